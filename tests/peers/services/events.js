// The special event. `event NAME CREATED EXPIRED` schedules one, with date-times in any form that Date reads (the game's
// clock in a script is not the peer's, so the dates are given rather than worked out); `event none` clears it. The
// game asks with "cs_get_special_event", and the answer comes under the same name.
export default function(peer) {
  let scheduled = [];

  peer.command('event', (name, created, expired) => {
    if (name === 'none') {
      scheduled = [];
      return scheduled;
    }
    const millis = text => {
      const value = Date.parse(text);
      if (Number.isNaN(value)) throw new Error(`not a date-time: ${text}`);
      return value;
    };
    scheduled = [{eventName: name, createdDate: millis(created), expiredDate: millis(expired), numItems: 0}];
    return scheduled;
  });

  peer.on('cs_get_special_event', socket => socket.emit('cs_get_special_event', {eventInfos: scheduled}));
}
