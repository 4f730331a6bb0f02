#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Pointer.h"
#include "Engine/UI/Widget.h"

namespace Engine {
class Text;
}
class IMapProgressManager;

/// A node's row of stars for one difficulty.
struct StarMode {
  static void Describe(Engine::Schema<StarMode>& schema);

  void SelfCheck(int stars) const;

  Engine::Ref<Engine::Object> Star1, Star2, Star3, host;
};

/// One level on the map. A locked one can be tapped too, to see what it offers.
class MapLevel : public Engine::Widget, public Engine::PressHandler {
 public:
  static void Describe(Engine::Schema<MapLevel>& schema);

  void SetUnlock(bool isLock);
  void UpdateUnlockTrue() { Unlock->SetActive(true); }
  void UpdateUnlockFalse() { Unlock->SetActive(false); }
  void DisableHardCrazy();
  /// Shows that difficulty's row once the one before it has a star.
  void SelfCheckMode(const IMapProgressManager& progress, int row);
  void UpdateStars(int stars, int mode);
  void UpdateState(int stars, bool locked, int mode);
  void UpdateStarsType() {}
  /// Notes what is under the pointer, front to back.
  const std::vector<Engine::Ref<Engine::Object>>& GetRaycastInfomation();

  int Number = 0;
  Engine::Ref<Engine::Text> TextNumber;
  bool IsLocked = false;
  Engine::Ref<Engine::Object> Lock, Unlock;
  /// Where the aircraft stands.
  Engine::Ref<Engine::Object> PathPivot;
  /// A scene to load when the aircraft arrives, if any.
  std::string SceneName;
  float OverScale = 1.05f;
  float ClickScale = 0.95f;
  StarMode modeNormal, modeHard, modeCrazy;

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnPointerClick(const Engine::PointerEvent& event) override;

  const StarMode& Row(int mode) const;
  bool IsHovered() const;
  void Resize(float factor);
  Engine::Routine SelectUnlessDragged();

  Engine::Vec2 restScale_{1};
  bool pressed_ = false;
  bool hovered_ = false;
  std::vector<Engine::Ref<Engine::Object>> hits_;
};
