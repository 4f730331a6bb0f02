// Sessions and accounts, kept in memory. Other services find a player's in `socket.data.account` and `peer.accounts`.
import {randomUUID} from 'node:crypto';

const [INVALID_TOKEN, OK, CREATE_NEW, NEED_UPDATE] = [-1, 0, 1, 2];

export default function(peer) {
  const accounts = peer.accounts = new Map();  // by code

  function resume(clientData, {code, token}) {
    const account = accounts.get(code);
    if (!account || account.serverData.token !== token) return {type: INVALID_TOKEN};
    if (account.clientData.sequence > clientData.sequence) return {type: NEED_UPDATE, account};
    account.clientData = clientData;
    return {type: OK, account};
  }

  // A client without a code gets back the account of its device, or else a new one.
  function admit(clientData) {
    const known = [...accounts.values()].find(account => account.clientData.deviceId === clientData.deviceId);
    if (known) return {type: NEED_UPDATE, account: known};
    const account = {clientData, serverData: {code: accounts.size + 1, token: randomUUID(), country: 'VN'}};
    accounts.set(account.serverData.code, account);
    return {type: CREATE_NEW, account};
  }

  // Messages that follow the start of every session from now on, such as an update notice:
  // `notice sc_update_notify {"type": 2}`.
  const notices = [];
  peer.command('notice', (event, data = {}) => void notices.push([event, data]));

  peer.on('cs_init_session', (socket, {accountData: {clientData, serverData}}) => {
    const reply = serverData.code === -1 ? admit(clientData) : resume(clientData, serverData);
    socket.data.account = reply.account;
    socket.emit('sc_init_session', reply);
    for (const [event, data] of notices) socket.emit(event, data);
  });

  peer.on('cs_update_account', (socket, {accountData: {clientData}}) => {
    if (socket.data.account) socket.data.account.clientData = clientData;
    socket.emit('sc_update_account_rsp', {sequence: clientData.sequence});
  });

  peer.command('accounts', () => [...accounts.values()]);
}
