#pragma once

#include <string>
#include <vector>

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class ParticleSystem;
class RectTransform;
class ScrollView;
class Skeleton;
class Text;
}  // namespace Engine
class AircraftItem;
class StepBarUpgrade;

/// The hangar's list of aircraft beside the large display of the current one. Selecting a cell makes its aircraft
/// current, owned or not; the aircraft in use is the saved choice, which only a cell's Use button changes.
class StepBarSelectPlane : public Corvane::CrvSingleton<StepBarSelectPlane> {
 public:
  static constexpr char StartingAnim[] = "animation";
  static constexpr char IdleAnim[] = "animation idle";

  /// A trial flight was asked for.
  static inline bool isTryPlayGame = false;

  static void Describe(Engine::Schema<StepBarSelectPlane>& schema);

  /// The saved aircraft in use, brought into range.
  static int SavedPlane();

  int ValueIdPlane() const { return IDPlane; }
  void SetValueIdPlane(int id) { IDPlane = id; }

  /// Any id outside the ten selects the aircraft in use.
  void OpenSelectPlane(int id);
  void OpenPlane(int id);
  void ReturnToSavePlane();
  void ChangeStatePlaneUI(int kind);
  void UpdateBoardPlane();
  void CheckNotify();
  void ActiveParticlePlane();
  /// Brings the cell at local height `y` into view.
  void ScrollTo(float y);
  void OnClickInformation();
  void OnClickUpgrade();
  void ResetDrone();

  int IDPlane = 0;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particlePlanes;
  std::vector<Engine::Ref<Engine::Skeleton>> avatarPlane;
  Engine::Ref<Engine::ScrollView> scroll;
  Engine::Ref<Engine::RectTransform> content;
  float contentHeight = 0;
  std::vector<Engine::Ref<Engine::Object>> listPlane;
  Engine::Ref<Engine::Text> txtNamePlane;
  std::vector<Engine::Ref<StepBarUpgrade>> listStepBatUpgrade;
  std::vector<Engine::Ref<AircraftItem>> listAircraftItem;
  Engine::Ref<Engine::Object> upgradeNoftication;
  Engine::Ref<Engine::Object> handTap;

 protected:
  void OnStart() override;

 private:
  void ShowOnlyPlane(int id);
  void RefreshBar(StepBarUpgrade& bar) const;
};
