#include "Game/Online/Avatars/CacheAvatarManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Platform/Net/Http.h"
#include "Platform/Net/Url.h"
#include "Platform/Social/Social.h"

REGISTER_COMPONENT(CacheAvatarManager);

namespace {

/// Waits, a frame at a time, until the picture is in.
Engine::Routine TakeWhenIn(Engine::Ref<Engine::Image> image, std::string id) {
  while (true) {
    const auto manager = CacheAvatarManager::Instance();
    if (const auto found = manager->dictImageDownloaded.find(id); found != manager->dictImageDownloaded.end()) {
      if (image) image->SetSprite(found->second);
      co_return;
    }
    co_await Engine::NextFrame();
  }
}

}  // namespace

void CacheAvatarManager::Describe(Engine::Schema<CacheAvatarManager>& schema) {
  schema.Field("defaultAvatar", &CacheAvatarManager::defaultAvatar);
}

std::string CacheAvatarManager::AvatarUrl(const std::string& id) {
  return Platform::Social::GraphUrl() + Platform::PercentEncode(id) + "/picture?type=small&width=135&height=135";
}

Engine::Task CacheAvatarManager::ShowAvatar(Engine::Component& widget, Engine::Ref<Engine::Image> image,
                                            const std::string& id) {
  const auto manager = Instance();
  if (id.empty()) {
    image->SetSprite(manager->defaultAvatar);
    return {};
  }
  if (const auto found = manager->dictImageDownloaded.find(id); found != manager->dictImageDownloaded.end()) {
    image->SetSprite(found->second);
    return {};
  }
  // An image that shows nobody yet would be a blank box until the picture is in.
  if (!image->sprite) image->SetSprite(manager->defaultAvatar);
  manager->DownloadImageFormUrl(AvatarUrl(id), id);
  return widget.Run(TakeWhenIn(image, id));
}

void CacheAvatarManager::DownloadImageFormUrl(std::string imageLink, std::string id) {
  Run(DownloadImage(std::move(imageLink), std::move(id)));
}

Engine::Routine CacheAvatarManager::DownloadImage(std::string imageLink, std::string id) {
  if (Platform::Social::GraphUrl().empty()) co_return;  // nothing leaves the machine
  Platform::Http::Get(this, imageLink, [this, id](const Platform::Http::Response& response) {
    if (!response.Succeeded()) return;
    if (Engine::Sprite picture = Engine::Sprite::Decode(response.body)) dictImageDownloaded.try_emplace(id, picture);
  });
  co_return;
}
