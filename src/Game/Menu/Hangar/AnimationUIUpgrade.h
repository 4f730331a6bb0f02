#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine

/// Opening the upgrade view rearranges the home page: the rails slide off, the aircraft shrinks and rises, the bottom
/// bar and the play button sink, and the hangar block comes up into the space. Closing plays the way back. Both are
/// guarded by a screen lock and a back-key lock for as long as they run.
///
/// It sits on the hangar block rather than on the view, since the view is hidden when the scene starts, and the home
/// layout has to be recorded then.
class AnimationUIUpgrade : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AnimationUIUpgrade>& schema);

  void OnShowAnimationUIUpgrade();
  void OnHideAnimationUIUpgrade();

  Engine::Ref<Engine::Object> view;
  Engine::Ref<Engine::RectTransform> selectplane_upgrade;
  Engine::Ref<Engine::Object> planeName;
  Engine::Ref<Engine::Image> focusPlaneImage;
  std::vector<Engine::Ref<Engine::RectTransform>> spaceMiddle;
  Engine::Ref<Engine::RectTransform> BarMiddle_new;
  Engine::Ref<Engine::RectTransform> NewBottom_new;
  std::vector<Engine::Ref<Engine::RectTransform>> BarQuest_StarChest;
  Engine::Ref<Engine::RectTransform> SpaceButtonPlay;
  Engine::Ref<Engine::Object> RoadLight;
  Engine::Ref<Engine::Object> lockScreen;
  std::vector<Engine::Ref<Engine::Image>> imageBtnWingmanButtons;
  /// The aircraft cells, which take taps only in the view: a locked aircraft picked outside it would turn the next
  /// paid play into a trial flight.
  Engine::Ref<Engine::CanvasGroup> selectPlaneGroup;

 protected:
  void OnStart() override;

 private:
  /// The home layout, as recorded when the scene starts. The places among their siblings matter too: the aircraft
  /// is drawn below the home page's notices, and would cover them if it came back as the last child.
  struct Home {
    Engine::Vec2 blockPosition;
    Engine::Ref<Engine::Object> blockParent;
    int blockIndex = 0;
    Engine::Vec2 middlePosition, middleScale;
    Engine::Ref<Engine::Object> middleParent;
    int middleIndex = 0;
    float bottomY = 0, playY = 0;
    Engine::Vec2 questPosition;
    Engine::Vec2 bottomTarget, playTarget;
  };

  float EntrySeconds() const;
  float ExitSeconds() const;
  Engine::Vec2 BlockTarget() const;
  void LockFor(float seconds);
  void TakeTouches(bool taken);
  void EnterAnimated(float seconds);
  void EnterAtOnce();

  Home home_;
  /// Between the view's showing and its hiding. What the entry has still to do is dropped once it hides, however
  /// early, or it would leave the home page in the view's layout with its Play button off.
  bool shown_ = false;
};
