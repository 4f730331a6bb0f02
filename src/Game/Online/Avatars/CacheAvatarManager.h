#pragma once

#include <map>
#include <string>

#include "Engine/Render/Sprite.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"

namespace Engine {
class Image;
}

/// Players' pictures from the social network, by social id: each is downloaded once and kept for the process.
class CacheAvatarManager : public PersistentSingleton<CacheAvatarManager> {
 public:
  static void Describe(Engine::Schema<CacheAvatarManager>& schema);

  /// The graph's picture of that player.
  static std::string AvatarUrl(const std::string& id);
  /// What every avatar widget does: the default picture for no id, a cached one at once, or else a download that the
  /// image takes once it is in, for as long as `widget`'s object stays shown. A widget that shows another player
  /// later cancels the task that this returns.
  static Engine::Task ShowAvatar(Engine::Component& widget, Engine::Ref<Engine::Image> image, const std::string& id);

  void DownloadImageFormUrl(std::string imageLink, std::string id);
  Engine::Routine DownloadImage(std::string imageLink, std::string id);

  std::map<std::string, Engine::Sprite> dictImageDownloaded;  // entries are never replaced
  Engine::Sprite defaultAvatar;
  bool _enabled = false;

 protected:
  void OnWake() override { _enabled = true; }
};
