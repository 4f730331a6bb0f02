#include "Engine/Core/Json.h"
#include "Engine/UI/Image.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"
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
};

TEST_F(AvatarCacheTest, OneManagerServesTheProcessAndNoIdMeansTheDefaultAvatar) {
  EXPECT_FALSE(Engine::Scenes::FindObject("Second"));
  const auto cache = CacheAvatarManager::Instance();
  ASSERT_TRUE(cache->defaultAvatar);
  Avatar::ShowRow(Card(), "");
  EXPECT_EQ(Card().GetSprite(), cache->defaultAvatar);
  RunFrames(3);
  EXPECT_EQ(peer.Ask("requests"), Engine::ParseJson("[]"));
}

TEST_F(AvatarCacheTest, AnIdCannotReshapeTheAddressAndAFailedDownloadStoresNothing) {
  peer.Ask(R"(respond GET ^/a {"body": "<html>not a picture</html>"})");
  peer.Ask(R"(respond GET ^/gone {"status": 404})");
  const auto before = Engine::Sprite::Load("pvp/flags/unknown");
  Card().SetSprite(before);
  Avatar::ShowRow(Card(), "a b/../x?y#z");
  Avatar::ShowPanel(Card(), "gone");
  ASSERT_TRUE(RunUntil([&] { return peer.Ask("requests").Items().size() == 2; }));
  RunSeconds(0.5);
  const auto requests = peer.Ask("requests").Items();
  EXPECT_EQ(requests[0]["url"].AsText(), "/a%20b%2F..%2Fx%3Fy%23z/picture?type=small&width=135&height=135");
  EXPECT_TRUE(CacheAvatarManager::Instance()->dictImageDownloaded.empty());
  EXPECT_EQ(Card().GetSprite(), before);
}

}  // namespace
