/*
 * Runs the network client against a test server and checks both directions: the exact JSON that
 * goes out and what a reply or push changes in the account, the stores and the logs. NetManager
 * holds the connection and the queue of important messages, and AccountManager numbers the updates
 * that wait for the server. Destroying NetManager stands for the end of a launch, after which the
 * next instance must pick up what was queued. Many tests fix the clock, because the sending time
 * is part of the messages.
 */
#include <fstream>

#include <fmt/format.h>

#include "Engine/Core/Json.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Ext/Messages/PvPMessages.h"
#include "Game/Ext/Messages/RankMessages.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Startup/InitGame.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/NetSdk/Config/MediationManager.h"
#include "Game/NetSdk/Messages/SessionMessages.h"
#include "Game/NetSdk/NetManager.h"
#include "Game/Online/PvP/EndPVP.h"
#include "Game/Online/PvP/UIManagerPVP.h"
#include "Platform/Device/Device.h"
#include "Platform/Settings.h"
#include "Support/PeerTest.h"

using namespace BrimwellTarnel::Network;
using Engine::kForever;
using Engine::ToJson;
using TesNet::NetManager;
using testing::ElementsAre;

class SessionTest : public PeerTest {
 protected:
  // The id travels as the sessionId of cs_update_ad_log, which is how AdsReceived tells the logs
  // apart.
  static void LogAd(const char* id) { LogManager::UpdateLogAds(id, AdsStatus::Open); }

  std::vector<std::string> AdsReceived() const {
    // Serves as an end mark: messages arrive in order, so once this one is in, the ad logs sent
    // before it are too, and their number need not be known. It needs a running session.
    CSFinishMatch().Send();
    Received("cs_finish_match");
    std::vector<std::string> ids;
    for (const Engine::Value& log : Received("cs_update_ad_log", 0)) ids.push_back(log["sessionId"].AsText());
    return ids;
  }

  AccountManager& account = AccountManager::Instance();
};

TEST_F(SessionTest, MessagesTravelInTheirWireForm) {
  GoOnline();
  // The client time is the local wall clock counted as if it were UTC: midnight is 1704067200000,
  // and ten hours add 36000000, giving 1704103200000. The +07:00 is not subtracted.
  Engine::Clock::Set("2024-01-01T10:00:00+07:00");
  CSGetLeaderboard request;
  request.scope = 2;
  request.Send();
  CSConnectFacebook connect;
  connect.fbId = "";
  connect.Send();
  // An unset list is left out of the message, while an empty one is sent as []. The first message
  // therefore has no friends field and the second has one.
  connect.friends.emplace();
  connect.Send();
  LogManager::LogLevel(3, 2, LevelDifficulty::Normal, 60, PassLevelStatus::FailAfterPassed, "w");
  // Going online has already sent one session start, so this is the second, found at index 1
  // below.
  NetManager::Instance().SendSessionStart();

  EXPECT_EQ(ToJson(Received("cs_get_leaderboard")[0]),
            R"({"type":0,"scope":2,"eventName":null,"clientTime":1704103200000})");
  EXPECT_EQ(ToJson(Received("cs_connect_facebook", 2)),
            R"([{"fbId":"","clientTime":1704103200000},{"fbId":"","friends":[],"clientTime":1704103200000}])");
  EXPECT_EQ(
      ToJson(Received("cs_level_log")[0]),
      R"({"level":3,"maxPassedLevel":2,"difficulty":"normal","duration":60,"status":"failafterpassed","where":"w",)"
      R"("DIFFUCULTY_EASY":"easy","DIFFUCULTY_NORMAL":"normal","DIFFUCULTY_HARD":"hard","STATUS_EXIT":"exit",)"
      R"("STATUS_FAIL":"fail","STATUS_PASS":"pass","clientTime":1704103200000})");
  EXPECT_THAT(ToJson(Received("cs_init_session", 2)[1]), testing::EndsWith(R"("clientTime":1704103200000})"));
}

TEST_F(SessionTest, FirstContactPresentsTheLocalClockAndTheZoneInWholeHours) {
  account.SetDeviceId("phone");  // so that the connection itself sends the session start
  Engine::Clock::Set("2024-01-01T10:00:00+07:00");
  NetManager::Instance().Start(peer.Url());
  // Completions without frames, so that the clock stands still until the session start has gone.
  ASSERT_TRUE(DeliverUntil([&] { return !peer.Ask("received cs_init_session").Items().empty(); }));
  const Engine::Value start = Received("cs_init_session")[0];
  // Compared as a 64-bit number, since milliseconds since 1970 do not fit into 32 bits.
  EXPECT_EQ(start["clientTime"], Engine::Value(int64_t{1704103200000}));
  EXPECT_EQ(start.Entries().back().first, "clientTime");
  const std::string query = fmt::format(
      R"({{"EIO":"4","transport":"websocket","version":"{}","platform":"android","timezone":"7","language":"{}",)"
      R"("code":"-1"}})",
      Platform::Device::AppVersion(), Platform::Device::Language());
  EXPECT_EQ(ToJson(peer.Ask("connections").Items().at(0)["query"]), query);

  // Minutes are cut off towards zero: -05:30 gives -5, where rounding down would give -6, and
  // +05:45 gives 5.
  for (const auto& [zone, hours] : {std::pair{"-05:30", "-5"}, {"+05:45", "5"}, {"+00:00", "0"}}) {
    Engine::Clock::Set(std::string("2024-01-01T10:00:00") + zone);
    // Counted before the restart: the new connection is made on the socket's thread, and may reach the peer first.
    const size_t seen = peer.Ask("connections").Items().size();
    // The zone is part of the connection's query, so a changed clock shows only on a new
    // connection.
    NetManager::Instance().Restart();
    ASSERT_TRUE(RunUntil([&] { return peer.Ask("connections").Items().size() > seen; }));
    EXPECT_EQ(peer.Ask("connections").Items().at(seen)["query"]["timezone"].AsText(), hours) << zone;
  }
}

TEST_F(SessionTest, BadInputIsDroppedAndChangesNothing) {
  GoOnline();
  // Pairs a command for the peer with a piece of the complaint it must cause. The cases go from
  // broken text, through size and depth (99 lists inside an object), to single fields of the wrong
  // kind.
  const std::pair<std::string, const char*> cases[] = {
      {R"(raw "2[\"sc_finish_match\",{")", "malformed JSON"},
      {R"(raw "2[\"sc_finish_match\",{\"a\":\")" + std::string(1 << 20, 'x') + R"(\"}]")", "oversized"},
      {R"(emit sc_finish_match {"a":)" + std::string(99, '[') + std::string(99, ']') + "}", "nested too deeply"},
      {"emit sc_surprise", "unknown event sc_surprise"},
      {R"(emit sc_finish_match [])", "sc_finish_match: expected an object"},
      {R"(emit sc_finish_match {"result": null})", "found nothing"},
      {R"(emit sc_finish_match {"result": 3000000000})", "32-bit integer"},
      {R"(emit sc_finish_match {"result": 1, "player": {"squad": null}})", "expected a list"},
      {R"(emit sc_finish_match {"opponent": null})", "opponent"},
      {R"(emit sc_multiplayer {"pvpInfos": [1]})", "pvpInfos"},
      {R"(emit sc_init_session {"type": -1, "TYPE_OK": 0})", "TYPE_OK is a constant"},
  };
  for (const auto& [command, complaint] : cases) {
    // Checked before the command as well, so that a complaint left by an earlier case cannot pass
    // for this one.
    EXPECT_FALSE(Logged(complaint)) << complaint;
    peer.Ask(command);
    CatchUp();
    EXPECT_TRUE(Logged(complaint)) << complaint;
  }
  // Nothing of the bad messages may remain: no match result, the account code still 1, and the
  // first connection still the only one.
  EXPECT_FALSE(EndPVP::MatchResultIns);
  EXPECT_EQ(account.Code(), 1);
  EXPECT_EQ(peer.Ask("connections").Items().size(), 1u);

  int result = -1;
  UIManagerPVP::OnFinishBattle.Subscribe(kForever, [&](int value) { result = value; });
  // The result 0.9 is rounded to 1, where cutting it off would give 0. The unknown field is
  // ignored, a null name stays unset, and an empty fbId is kept as an empty text.
  peer.Ask(R"(emit sc_finish_match {"result": 0.9, "extra": 1, "player": {"name": null, "fbId": "", "squad": [2]}})");
  CatchUp();
  EXPECT_EQ(result, 1);
  const PlayerPvPInfo player = EndPVP::MatchResultIns.value().player.value();
  EXPECT_FALSE(player.name);
  EXPECT_EQ(player.fbId, "");
  EXPECT_EQ(player.squad, std::vector{2});
}

TEST_F(SessionTest, ImportantMessagesOfTwoLaunchesArriveOnceInOrder) {
  int notices = 0;
  NetManager::OnServerNotAvailable.Subscribe(kForever, [&] { ++notices; });
  NetManager::Instance().showStatus = true;
  LogAd("a");
  // Sent without a session and not marked important, so both are dropped, and the player is
  // notified once rather than for each message.
  for (int i = 0; i < 2; ++i) CSMultiplayer().Send();
  EXPECT_EQ(notices, 1);

  // Ends the first launch. What was queued must now come from the stored file, and "b" must line
  // up behind "a".
  NetManager::Destroy();
  LogAd("b");
  NetManager::Instance().StartSession();  // with no connection, so that the replay can send nothing
  LogAd("c");
  // The first round delivers the queue. The second would deliver it again if sent messages were
  // not taken off, and the exact list below would then fail.
  for (int launch = 0; launch < 2; ++launch) {
    NetManager::Destroy();
    GoOnline();
  }
  EXPECT_THAT(AdsReceived(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(Received("cs_multiplayer", 0), testing::IsEmpty());
}

// What `Send` tells its caller decides whether a screen waits for a reply.
TEST_F(SessionTest, SendSaysWhetherAMessageWentOrWaits) {
  EXPECT_FALSE(CSMultiplayer().Send());  // dropped without a session
  EXPECT_TRUE(CSMultiplayer().Send(/*isImportant=*/true));
  TesNet::CSInitSession start;
  EXPECT_FALSE(start.Send());  // allowed to go without a session, but there is no connection to take it

  GoOnline();
  EXPECT_TRUE(CSFinishMatch().Send());
  EXPECT_TRUE(CSMultiplayer().Send(/*isImportant=*/true));
  // These are the one that waited and the one just sent; the first, unimportant one never arrives.
  EXPECT_EQ(Received("cs_multiplayer", 2).size(), 2);
}

TEST_F(SessionTest, AnAdLogWaitsForTheNextLaunchAndTheLoadTimeGoesOnlyOnline) {
  Engine::Clock::Set("2024-01-01T10:00:00+07:00");
  LogManager::LogAds("s1", AdsType::Interstitial, "unit", "admob", "inter", "end_game", 4);
  // Logged offline, so it is dropped: the only load time the server gets is the 2500 sent later.
  LogManager::LogTimeLoadGame(1500, 4);
  NetManager::Destroy();
  GoOnline();
  // Going online lets the clock move on, so it is set again to give the second log a known time.
  Engine::Clock::Set("2024-01-01T10:00:00+07:00");
  LogManager::LogTimeLoadGame(2500, 5);

  EXPECT_EQ(ToJson(Received("cs_ad_log")[0]),
            R"({"sessionId":"s1","type":"Interstitial","adId":"unit","adSource":"admob","adName":"inter",)"
            R"("adWhere":"end_game","level":4,"clientTime":1704103200000})");
  EXPECT_EQ(ToJson(Received("cs_load_game_log", 1)), R"([{"timeLoadGame":2500,"level":5,"clientTime":1704103200000}])");
}

TEST_F(SessionTest, TheServersReceiptsAndNoticesAreTakenAndChangeNothing) {
  GoOnline();
  // Holds the event, its argument if it has one, and the name that must appear in the log when the
  // message is taken.
  const struct {
    std::string event, argument, message;
  } cases[] = {{"sc_ad_log", R"({"sessionId": "s1"})", "SCAdLog"},
               {"sc_update_ad_log", "", "SCUpdateAdLog"},
               {"sc_load_game_log", "", "SCLoadGameLog"},
               {"sc_force_update_version", "", "SCForceUpdateVersion"},
               {"sc_force_close", "", "SCForceClose"}};
  for (const auto& [event, argument, message] : cases) {
    peer.Ask(fmt::format("emit {} {}", event, argument));
    CatchUp();
    EXPECT_TRUE(Logged(message)) << event;
    EXPECT_FALSE(Logged("unknown event " + event)) << event;
  }
  // Even the notices to update and to close leave the client connected, with no update announced
  // and no second connection made.
  EXPECT_TRUE(NetManager::Instance().IsOnline());
  EXPECT_EQ(InitGame::NotifyUpdate, -1);
  EXPECT_EQ(peer.Ask("connections").Items().size(), 1u);
}

TEST_F(SessionTest, ABrokenQueueFileLosesNothingThatIsInMemory) {
  ExpectError("Progress cannot be saved");
  // Cut-off JSON makes reading the queue fail, yet "a" must stay queued in memory.
  std::ofstream(DataFolder() / "ImportantMessage") << "[{";
  LogAd("a");
  EXPECT_TRUE(Logged("Error read file"));
  // A directory under the temporary file's name cannot be opened for writing, so saving the queue
  // fails from here on.
  std::filesystem::create_directory(DataFolder() / "ImportantMessage.tmp");
  LogAd("b");
  EXPECT_TRUE(Logged("Exception caught in process: "));
  GoOnline();
  // Asks for another push after the one on connecting; both logs must still arrive just once.
  NetManager::Instance().PushQueue();
  EXPECT_THAT(AdsReceived(), ElementsAre("a", "b"));
}

TEST_F(SessionTest, ComesBackToARestartedServerWithWhatChanged) {
  // Without an advertising id the device id falls back to a fixed text.
  Platform::Settings::Set("device.advertisingId", "false");
  GoOnline();
  EXPECT_EQ(account.DeviceId(), "UnSupported");
  account.UpdateToServer("end_game", true);
  // Comes right after the forced update and is not forced itself, so it is held back and takes no
  // number: the later updates get 3 and 4.
  account.UpdateToServer("too_soon", false);
  EXPECT_EQ(Received("cs_update_account")[0]["whatChanged"].AsText(), "2:end_game");
  // The server's reply takes the update off the list, so that it is not sent again after the
  // restart.
  ASSERT_TRUE(RunUntil([&] { return account.GetWhatChangedString().empty(); }));
  // Read now because the restarted peer begins with an empty record, and the id is needed for the
  // check below.
  const Engine::Value first = peer.Ask("connections").Items().at(0);

  peer.Kill();
  ASSERT_TRUE(RunUntil([] { return !NetManager::Instance().isSessionStarted; }));
  account.UpdateToServer("end_game", true);
  account.UpdateToServer("change_name", true);
  peer.Start(getpid());
  // Otherwise the client would wait out its delay before trying to connect again.
  SkipBackOff();
  ASSERT_TRUE(RunUntil([] { return NetManager::Instance().IsOnline(); }));

  const Engine::Value query = peer.Ask("connections").Items().at(0)["query"];
  EXPECT_FALSE(first["query"].Find("session"));
  // The client names its earlier session on reconnecting, while the very first connection had none
  // to name.
  EXPECT_EQ(query["session"], first["id"]);
  EXPECT_EQ(query["code"].AsText(), "1");
  // The new server does not know the token, so the client asks a second time without it.
  const Engine::Value second = Received("cs_init_session", 2)[1];
  // Both updates made while the server was down are still listed in the second request, though its
  // server data has been reset. The list empties once that request is answered.
  EXPECT_EQ(second["whatChanged"].AsText(), "{3:end_game}{4:change_name}");
  EXPECT_EQ(ToJson(second["accountData"]["serverData"]), R"({"code":-1,"token":"","country":null})");
  EXPECT_EQ(account.GetWhatChangedString(), "");
}

TEST_F(SessionTest, ASessionReplyCountsAsFarAsItGoes) {
  // Each row builds on the state left by those before it, so their order matters. The sequence 9
  // from the third row is still there in the fourth, which changes only the code to 7, and the
  // last row changes neither but sets the reload flag.
  const struct {
    const char* reply;
    int code, sequence;
    bool reload;
  } cases[] = {
      {R"({"type": 0})", -1, 1, false},
      {R"({"type": 0, "account": {"clientData": {"sequence": 1}, "serverData": {"code": 5, "country": "SE"}}})", -1, 1,
       false},
      {R"({"type": 0, "account": {"clientData": {"sequence": 9}}})", -1, 9, false},
      {R"({"type": 1, "account": {"serverData": {"code": 7}}})", 7, 9, false},
      {R"({"type": 2, "account": {}})", 7, 9, true},
  };
  for (const auto& [reply, code, sequence, reload] : cases) {
    peer.Ask(std::string("answer cs_init_session sc_init_session ") + reply);
    GoOnline();
    EXPECT_EQ(std::tuple(account.Code(), account.Sequence(), InitGame::FLAG_RELOAD), std::tuple(code, sequence, reload))
        << reply;
  }
  // Comes from the second row: its country was kept although its code 5 was not taken.
  EXPECT_EQ(OnlineCache::Country(), "SE");
}

TEST_F(SessionTest, PushedConfigurationIsStored) {
  GoOnline();
  EXPECT_EQ(ConfigManager().Data().levelToStartShowInterstitial, 5);
  peer.Ask(R"(emit sc_client_config {"configData": {"levelToStartShowInterstitial": 8}, "extConfigData": null})");
  peer.Ask(R"(emit sc_mediation_info {"enable": 1, "videos": {"instances": [{"eCPM": 2.5}]}})");
  CatchUp();
  // Drops what is held in memory, so the values checked next must have been written to the store.
  ReopenStores();
  EXPECT_EQ(ConfigManager().Data().levelToStartShowInterstitial, 8);
  const TesNet::SCMediationInfo stored = MediationManager().MediationInfo().value();
  // A part that the message leaves out stays unset and is not filled with an empty one.
  EXPECT_FALSE(stored.interstitials);
  EXPECT_EQ(stored.videos.value().instances.value().at(0).eCPM, 2.5);

  // A message that switches mediation off removes the stored information, so the 2.5 from before
  // must not come back.
  peer.Ask(R"(emit sc_mediation_info {"enable": 0})");
  CatchUp();
  EXPECT_FALSE(MediationManager().MediationInfo());
}
