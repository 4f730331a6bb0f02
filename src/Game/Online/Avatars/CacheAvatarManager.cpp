#include "Game/Online/Avatars/CacheAvatarManager.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Image.h"
#include "Platform/Net/Http.h"
#include "Platform/Net/Url.h"
#include "Platform/Social/Social.h"

namespace {

constexpr char kPictureQuery[] = "/picture?type=small&width=135&height=135";
// The graph is asked for 135 pixels, and may send the picture as it was uploaded. Anything larger is no avatar: a
// file of a megabyte can hold a picture that takes a gigabyte once decoded.
constexpr int kLongestAvatarSide = 1024;

/// Waits, a frame at a time, until the picture is in.
Engine::Routine TakeWhenIn(Engine::Ref<Engine::Image> image, std::string id) {
  while (true) {
    if (const auto sprite = CacheAvatarManager::Instance()->Find(id)) {
      if (image) image->SetSprite(sprite);
      co_return;
    }
    co_await Engine::NextFrame();
  }
}

}  // namespace

REGISTER_COMPONENT(CacheAvatarManager);

void CacheAvatarManager::Describe(Engine::Schema<CacheAvatarManager>& schema) {
  schema.Field("defaultAvatar", &CacheAvatarManager::defaultAvatar);
}

Engine::Ref<CacheAvatarManager> CacheAvatarManager::Instance() {
  if (_instance) return _instance;
  if (const auto found = Engine::Scenes::Find<CacheAvatarManager>()) return found;
  return Engine::Object::Create()->Add<CacheAvatarManager>();
}

bool CacheAvatarManager::AgreesToWake() {
  if (_instance && _instance.Get() != this) {
    Owner().Destroy();
    return false;
  }
  _instance = this;
  Owner().KeepAcrossScenes();
  _enabled = true;
  return true;
}

std::string CacheAvatarManager::AvatarAddress(const std::string& id) {
  // The id comes from other players' records, so it must not be able to reshape the address.
  return Platform::Social::GraphUrl() + Platform::PercentEncode(id) + kPictureQuery;
}

Engine::Task CacheAvatarManager::ShowAvatar(Engine::Component& widget, Engine::Ref<Engine::Image> image,
                                            const std::string& id) {
  const auto manager = Instance();
  if (id.empty()) {
    image->SetSprite(manager->defaultAvatar);
    return {};
  }
  if (const auto sprite = manager->Find(id)) {
    image->SetSprite(sprite);
    return {};
  }
  // An image that shows nobody yet would be a blank box until the picture is in.
  if (!image->sprite) image->SetSprite(manager->defaultAvatar);
  manager->DownloadImageFormUrl(AvatarAddress(id), id);
  return widget.Run(TakeWhenIn(image, id));
}

void CacheAvatarManager::DownloadImageFormUrl(const std::string& imageLink, const std::string& id) {
  Run(DownloadImage(imageLink, id));
}

Engine::Routine CacheAvatarManager::DownloadImage(std::string imageLink, std::string id) {
  if (Platform::Social::GraphUrl().empty()) co_return;  // nothing leaves the machine
  auto reply = std::make_shared<std::optional<Platform::Http::Response>>();
  Platform::Http::Get(this, imageLink, [reply](const Platform::Http::Response& response) { *reply = response; });
  while (!*reply) co_await Engine::NextFrame();
  if (!(*reply)->Succeeded()) {
    Engine::Log::Info(fmt::format("The avatar of {} did not come: {}", id, (*reply)->error));
    co_return;
  }
  // A page of text, a broken file or a vast picture decodes to nothing, and nothing is stored.
  const Engine::Sprite picture = Engine::Sprite::Decode((*reply)->body, kLongestAvatarSide);
  if (!picture) {
    Engine::Log::Info(
        fmt::format("The avatar of {} is not a PNG or JPEG of at most {} pixels a side", id, kLongestAvatarSide));
    co_return;
  }
  dictImageDownloaded.try_emplace(id, picture);
}

Engine::Sprite CacheAvatarManager::Find(const std::string& id) const {
  const auto found = dictImageDownloaded.find(id);
  return found != dictImageDownloaded.end() ? found->second : Engine::Sprite();
}

namespace Avatar {

namespace {

/// The cached picture, or else a download started and nothing.
Engine::Sprite CachedOrFetch(const std::string& id) {
  const auto cache = CacheAvatarManager::Instance();
  if (auto sprite = cache->Find(id)) return sprite;
  cache->DownloadImageFormUrl(CacheAvatarManager::AvatarAddress(id), id);
  return {};
}

}  // namespace

void ShowCard(Engine::Image& image, const std::string& id) {
  if (id.empty()) return;
  const auto sprite = CachedOrFetch(id);
  image.SetSprite(sprite ? sprite : CacheAvatarManager::Instance()->defaultAvatar);
}

void ShowPanel(Engine::Image& image, const std::string& id) {
  if (id.empty()) return image.SetSprite(CacheAvatarManager::Instance()->defaultAvatar);
  if (const auto sprite = CachedOrFetch(id)) image.SetSprite(sprite);
}

void ShowRow(Engine::Component& row, Engine::Ref<Engine::Image> image, const std::string& id, Engine::Task& look) {
  look.Cancel();
  if (!image) return;
  // What a recycled row shows is the picture of whoever it showed before; while this player's picture is on its way,
  // or if it never comes, the row shows the default avatar rather than someone else.
  const auto cache = CacheAvatarManager::Instance();
  if (!id.empty() && !cache->Find(id)) image->SetSprite(cache->defaultAvatar);
  look = CacheAvatarManager::ShowAvatar(row, image, id);
}

}  // namespace Avatar
