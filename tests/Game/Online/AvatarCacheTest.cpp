#include <sys/resource.h>

#include "Engine/Core/Json.h"
#include "Engine/UI/Image.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"
#include "Platform/Net/Http.h"
#include "Platform/Settings.h"
#include "Support/PeerTest.h"

namespace {

class AvatarCacheTest : public PeerTest {
 protected:
  AvatarCacheTest() {
    Platform::Settings::Set("social.graphUrl", peer.Url("http") + "/");
    LoadSceneText("children: [{use: Services}, {name: Second, CacheAvatarManager: }, {name: Card, Image: }]");
    RunFrames(2);
  }

  static Engine::Image& Card() { return *Named("Card")->Get<Engine::Image>(); }
  /// Runs until the replies of every download so far are in, and then the frames in which the downloads act on them.
  static bool AllAnswered() {
    if (!RunUntil([] { return Platform::Http::Unanswered() == 0; })) return false;
    RunFrames(2);
    return true;
  }
  void ShowRow(const std::string& id) { Avatar::ShowRow(Card(), &Card(), id, look); }

  Engine::Task look;
};

TEST_F(AvatarCacheTest, OneManagerServesTheProcessAndNoIdMeansTheDefaultAvatar) {
  EXPECT_FALSE(Engine::Scenes::FindObject("Second"));
  const auto cache = CacheAvatarManager::Instance();
  ASSERT_TRUE(cache->defaultAvatar);
  ShowRow("");
  EXPECT_EQ(Card().GetSprite(), cache->defaultAvatar);
  RunFrames(3);
  EXPECT_EQ(peer.Ask("requests"), Engine::ParseJson("[]"));
}

TEST_F(AvatarCacheTest, AnIdCannotReshapeTheAddressAndAFailedDownloadStoresNothing) {
  peer.Ask(R"(respond GET ^/a {"body": "<html>not a picture</html>"})");
  peer.Ask(R"(respond GET ^/gone {"status": 404})");
  const auto before = Engine::Sprite::Load("pvp/flags/unknown");
  ShowRow("a b/../x?y#z");
  Card().SetSprite(before);  // a panel keeps what it shows while the download runs, and after it fails
  Avatar::ShowPanel(Card(), "gone");
  ASSERT_TRUE(RunUntil([&] { return peer.Ask("requests").Items().size() == 2; }));
  ASSERT_TRUE(AllAnswered());
  const auto requests = peer.Ask("requests").Items();
  EXPECT_EQ(requests[0]["url"].AsText(), "/a%20b%2F..%2Fx%3Fy%23z/picture?type=small&width=135&height=135");
  EXPECT_TRUE(CacheAvatarManager::Instance()->dictImageDownloaded.empty());
  EXPECT_EQ(Card().GetSprite(), before);
}

/// The most memory that the process has held so far, in MB.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

TEST_F(AvatarCacheTest, APictureFarLargerThanAnAvatarIsRefusedUndecodedAndLoggedOnce) {
  Platform::Settings::Set("social.graphUrl", peer.Url("http") + "/graph/");
  const auto cache = CacheAvatarManager::Instance();
  const double before = PeakMegabytes();
  ShowRow("vast1");
  ASSERT_TRUE(RunUntil([&] { return Logged("The avatar of vast1 is not a PNG or JPEG of at most 1024 pixels"); }));
  RunSeconds(0.5);
  EXPECT_LT(PeakMegabytes() - before, 100);  // decoded, its 16,000 rows of 16,000 would have taken 256 MB and more
  EXPECT_EQ(Card().GetSprite(), cache->defaultAvatar);
  EXPECT_FALSE(cache->Find("vast1"));

  peer.Ask(R"(respond GET ^/graph/gone {"status": 404})");
  ShowRow("gone");
  ASSERT_TRUE(RunUntil([&] { return Logged("The avatar of gone did not come: HTTP status 404"); }));
  RunSeconds(0.5);
  EXPECT_EQ(TimesLogged("The avatar of"), 2);
}

TEST_F(AvatarCacheTest, ARecycledRowKeepsTheNewPlayersPictureWhenTheOldOneArrivesLate) {
  Platform::Settings::Set("social.graphUrl", peer.Url("http") + "/graph/");
  const auto cache = CacheAvatarManager::Instance();
  const auto cached = Engine::Sprite::Load("pvp/flags/unknown");
  cache->dictImageDownloaded.emplace("2002", cached);
  ShowRow("1002");  // still downloading when the row is reused
  ShowRow("2002");
  EXPECT_EQ(Card().GetSprite(), cached);
  ASSERT_TRUE(RunUntil([&] { return bool(cache->Find("1002")); }));
  RunFrames(3);
  EXPECT_EQ(Card().GetSprite(), cached);

  // Reused for a player whose picture never comes: the default avatar, not the earlier player's picture.
  peer.Ask(R"(respond GET ^/graph/gone {"status": 404})");
  ShowRow("gone");
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(Card().GetSprite(), cache->defaultAvatar);

  ShowRow("1003");  // a download that the row waits for shows up in the frame it is stored
  ASSERT_TRUE(RunUntil([&] { return bool(cache->Find("1003")); }));
  RunFrames(1);
  EXPECT_EQ(Card().GetSprite(), cache->Find("1003"));
}

}  // namespace
