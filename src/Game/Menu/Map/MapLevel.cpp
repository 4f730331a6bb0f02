/*
 * Runs one node of the campaign map: its lock, its rows of stars and its answer to the pointer.
 * The display methods switch objects on and off from the values or the progress store passed in,
 * so the caller decides what is locked. The pointer methods share pressed_ and hovered_ and set
 * the node's scale, with a press overriding hover until it ends. A click goes to LevelsMap at the
 * end of the frame, unless the map camera is moving by then. New presses and clicks are ignored
 * while LevelsMap has clicks disabled.
 */
#include "Game/Menu/Map/MapLevel.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/MapCamera.h"
#include "Engine/UI/Text.h"
#include "Game/Menu/Map/LevelsMap.h"

void StarMode::Describe(Engine::Schema<StarMode>& schema) {
  schema.Field("Star1", &StarMode::Star1).Required();
  schema.Field("Star2", &StarMode::Star2).Required();
  schema.Field("Star3", &StarMode::Star3).Required();
  schema.Field("host", &StarMode::host).Required();
}

void StarMode::SelfCheck(int stars) const {
  // Stars fill from the first by count alone: 2 lights Star1 and Star2, whichever goals earned
  // them.
  Star1->SetActive(stars > 0);
  Star2->SetActive(stars > 1);
  Star3->SetActive(stars > 2);
}

REGISTER_COMPONENT(MapLevel);

void MapLevel::Describe(Engine::Schema<MapLevel>& schema) {
  schema.Field("Number", &MapLevel::Number).Required();
  schema.Field("TextNumber", &MapLevel::TextNumber).Required();
  schema.Field("IsLocked", &MapLevel::IsLocked);
  schema.Field("Lock", &MapLevel::Lock).Required();
  schema.Field("Unlock", &MapLevel::Unlock).Required();
  schema.Field("PathPivot", &MapLevel::PathPivot).Required();
  schema.Field("SceneName", &MapLevel::SceneName);
  schema.Field("OverScale", &MapLevel::OverScale);
  schema.Field("ClickScale", &MapLevel::ClickScale);
  schema.Field("modeNormal", &MapLevel::modeNormal).Required();
  schema.Field("modeHard", &MapLevel::modeHard).Required();
  schema.Field("modeCrazy", &MapLevel::modeCrazy).Required();
}

void MapLevel::OnWake() {
  // Resize multiplies this scale, not the current one, so factors never pile up and 1 brings back
  // the authored size.
  restScale_ = Owner().LocalScale();
  TextNumber->SetNumber(Number);
}

// ---- Locks and stars

const StarMode& MapLevel::Row(int mode) const {
  return mode == LevelsMap::kNormal ? modeNormal : mode == LevelsMap::kHard ? modeHard : modeCrazy;
}

void MapLevel::SetUnlock(bool isLock) {
  IsLocked = isLock;
  Lock->SetActive(isLock);
}

void MapLevel::DisableHardCrazy() {
  modeHard.host->SetActive(false);
  modeCrazy.host->SetActive(false);
}

void MapLevel::SelfCheckMode(const IMapProgressManager& progress, int row) {
  // The stars come from the difficulty before, so row must be 1 or 2: row 2 shows crazy once hard
  // has a star.
  Row(row).host->SetActive(progress.LoadLevelStarsCount(Number, row - 1) > 0);
}

void MapLevel::UpdateStars(int stars, int mode) { Row(mode).SelfCheck(stars); }

void MapLevel::UpdateState(int stars, bool locked, int mode) {
  UpdateStars(stars, mode);
  SetUnlock(locked);
  locked ? UpdateUnlockFalse() : UpdateUnlockTrue();
}

// ---- The pointer. A press on the UI in front of the map never gets here.

void MapLevel::OnDisable() {
  // A node switched off in mid-press must not come back still shrunk and deaf to hovering.
  pressed_ = hovered_ = false;
  Resize(1);
}

void MapLevel::OnUpdate() {
  // Acts only when hovering changes, and leaves the click scale alone during a press.
  if (pressed_ || IsHovered() == hovered_) return;
  hovered_ = !hovered_;
  Resize(hovered_ ? OverScale : 1);
}

bool MapLevel::IsHovered() const {
  return Rect().ContainsScreenPoint(Engine::Input::PointerPosition()) && LevelsMap::GetIsClickEnabled() &&
         Engine::MapCamera::PointerIsOnMap();
}

void MapLevel::OnPointerDown(const Engine::PointerEvent&) {
  pressed_ = LevelsMap::GetIsClickEnabled();
  if (pressed_) Resize(ClickScale);
}

void MapLevel::OnPointerUp(const Engine::PointerEvent&) {
  // With hovered_ cleared, the next update grows the node again if the pointer is still over it.
  pressed_ = hovered_ = false;
  Resize(1);
}

void MapLevel::OnPointerClick(const Engine::PointerEvent&) {
  if (LevelsMap::GetIsClickEnabled()) Run(SelectUnlessDragged());
}

Engine::Routine MapLevel::SelectUnlessDragged() {
  // A dragged map keeps the node under the pointer, and only the camera can tell that from a tap.
  co_await Engine::EndOfFrame();
  const auto camera = Engine::Scenes::Find<Engine::MapCamera>();
  if (!camera || !camera->IsMoving()) LevelsMap::OnLevelSelected(Number);
}

void MapLevel::Resize(float factor) { Owner().SetLocalScale(restScale_ * factor); }

const std::vector<Engine::Ref<Engine::Object>>& MapLevel::GetRaycastInfomation() {
  // The result refers to hits_, so the next call overwrites it.
  return hits_ = Engine::Canvas::RaycastAll(Engine::Input::PointerPosition());
}
