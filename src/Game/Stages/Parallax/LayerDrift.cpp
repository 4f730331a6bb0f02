/*
 * Moves a parallax set in one of two ways: with `useLoop` on, its elements wrap or scatter through
 * their own Update; with it off, the objects drift until they are gone. Move reads the flag anew
 * each time, so a running set can be switched from looping to drifting. OnStart and AddElement
 * count the objects in, and DriftOut counts them out and turns the owner off when none are left.
 */
#include "Game/Stages/Parallax/LayerDrift.h"

#include <fmt/format.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(LayerDrift);

void LayerDrift::Describe(Engine::Schema<LayerDrift>& schema) {
  schema.Field("activeUpdate", &LayerDrift::activeUpdate);
  schema.Field("useLoop", &LayerDrift::useLoop);
  schema.Field("autoDeactiveObject", &LayerDrift::autoDeactiveObject);
  schema.Field("offsetDeactiveObject", &LayerDrift::offsetDeactiveObject);
  schema.Field("firstResetPosition", &LayerDrift::firstResetPosition);
  schema.Field("parallaxCamera", &LayerDrift::parallaxCamera);
  schema.Field("Speed", &LayerDrift::Speed);
  schema.Field("Elements", &LayerDrift::Elements);
  schema.Field("IsHorizontal", &LayerDrift::IsHorizontal);
  schema.Field("WrapOverlap", &LayerDrift::WrapOverlap);
  schema.Operation("SetupElements", &LayerDrift::SetupElements);
  schema.Operation("Reset", &LayerDrift::Reset);
}

void LayerDrift::SetPosition(Engine::Object& object, const Engine::SpriteRenderer& renderer, float x, float y) {
  // Moves by the distance from the present corner to the wanted one, so the result does not depend
  // on where the picture's pivot is.
  object.Translate(Engine::Vec2(x, y) - renderer.WorldBounds().min);
}

void LayerDrift::OnStart() {
  if (useLoop) SetupElements();
  // Counted after the setup, which gives a lone tile its twin: else the set would vanish with one still on screen.
  tempCountObject = 0;
  for (const LayerDriftElement& element : Elements) tempCountObject += static_cast<int>(element.Objects.size());
  // Takes a first step at once, even while `activeUpdate` is off.
  if (useLoop) Move();
}

bool LayerDrift::FindCamera() {
  if (!parallaxCamera) parallaxCamera = Engine::Camera::Main();
  if (!parallaxCamera) Engine::Log::Error("Cannot run parallax without a camera");
  return static_cast<bool>(parallaxCamera);
}

void LayerDrift::SetupElements() {
  if (!FindCamera()) return;
  for (int index = 0; index < std::ssize(Elements); ++index) SetUp(index);
}

void LayerDrift::AddElement(LayerDriftElement element) {
  Elements.push_back(std::move(element));
  if (FindCamera()) SetUp(static_cast<int>(Elements.size()) - 1);
  // An element added before OnStart is not counted twice, since OnStart begins again from zero.
  tempCountObject += static_cast<int>(Elements.back().Objects.size());
}

void LayerDrift::SetUp(int index) {
  LayerDriftElement& element = Elements[index];
  if (element.Objects.empty()) {
    return Engine::Log::Error(
        fmt::format("No game objects found at element index {}, be sure to set at least one game object for each "
                    "element in the parallax",
                    index));
  }
  if (std::ranges::any_of(element.Objects, std::logical_not())) {
    return Engine::Log::Error(fmt::format("Null game object found at element index {}", index));
  }
  // The order matters: scaling needs the renderers that SetupState collects, and the layout needs
  // the final sizes. An element that fails here is left out, and the others are still set up.
  if (!element.SetupState(index)) return;
  element.SetupScale(*this, index);
  element.SetupPosition(*this);
}

void LayerDrift::OnLateUpdate() {
  if (activeUpdate) Move();
}

void LayerDrift::Move() {
  // A frame of 0.02 seconds at a speed of -2 gives -0.04 units, which each element then multiplies
  // by its own ratio.
  const float t = Engine::Time::Delta() * Speed;
  if (!useLoop) return DriftOut(t);
  for (LayerDriftElement& element : Elements) element.Update(*this, t);
}

void LayerDrift::DriftOut(float t) {
  for (const LayerDriftElement& element : Elements) {
    for (const Engine::Ref<Engine::Object>& object : element.Objects) {
      // Hidden objects are passed over, so one that has drifted out is not counted out again.
      if (!object || !object->IsActive()) continue;
      // Follows the object's own up direction even in a horizontal set.
      object->Translate(object->Up() * t * element.SpeedRatio);
      if (autoDeactiveObject && object->Position().y <= -offsetDeactiveObject) {
        object->SetActive(false);
        --tempCountObject;
      }
    }
  }
  // With `autoDeactiveObject` off this method never lowers the count, so the owner stays active
  // unless the set had no objects to begin with.
  if (tempCountObject <= 0) Owner().SetActive(false);
}
