#pragma once

#include <map>
#include <string>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/Task.h"

namespace Engine {
class Image;
}

/// Keeps the profile pictures of players, fetched once a process by social id, and the avatar of players who have none.
/// One lives across scenes; a second destroys its own object.
class CacheAvatarManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CacheAvatarManager>& schema);

  static Engine::Ref<CacheAvatarManager> Instance();

  /// Where the social network keeps the picture of that id.
  static std::string AvatarAddress(const std::string& id);
  /// What a ranking's avatar does: the default picture for no id, a cached one at once, or else a download that the
  /// image takes once it is in, for as long as `widget`'s object stays shown. A widget that shows another player
  /// later cancels the task that this returns.
  static Engine::Task ShowAvatar(Engine::Component& widget, Engine::Ref<Engine::Image> image, const std::string& id);

  void DownloadImageFormUrl(const std::string& imageLink, const std::string& id);
  /// Stores what arrives under the id, unless an earlier download got there first.
  Engine::Routine DownloadImage(std::string imageLink, std::string id);

  /// The sprite of the id, once it has arrived.
  Engine::Sprite Find(const std::string& id) const;

  /// Only grows; a sprite once stored is kept.
  std::map<std::string, Engine::Sprite> dictImageDownloaded;
  Engine::Sprite defaultAvatar;

 protected:
  bool AgreesToWake() override;

 private:
  static inline Engine::Ref<CacheAvatarManager> _instance;
  bool _enabled = false;
};

/// The three ways a widget shows the avatar of a social id.
namespace Avatar {

/// A match card: only for an id; the cached picture, or the default one while it downloads, and no later refresh.
void ShowCard(Engine::Image& image, const std::string& id);
/// A panel: the default avatar for no id, the cached picture, or what it showed while the download runs.
void ShowPanel(Engine::Image& image, const std::string& id);
/// A row: as a panel, and then it takes the picture in the frame it arrives, for as long as it is shown.
void ShowRow(Engine::Image& image, const std::string& id);

}  // namespace Avatar
