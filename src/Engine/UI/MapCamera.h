#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Lets the player drag and wheel the `Camera` on its object over a map that lies in the world. A press on the UI in
/// front of the world is left alone; one on a canvas in the world drags the map like any other.
class MapCamera final : public Component {
 public:
  static void Describe(Schema<MapCamera>& schema);

  /// False while the pointer is on the UI in front of the world.
  static bool PointerIsOnMap();

  /// Stops it there, or as near as keeps the view on the map.
  void SetPosition(Vec2 position);
  /// Whether the latest press became a drag. It holds until the next press, so a release can be told from a tap.
  bool IsMoving() const { return moving_; }

  /// The map's corners in the world.
  Vec2 min{0}, max{0};
  /// If given, the player moves the camera only while this object shows.
  Ref<Object> onlyWhile;
  /// In pixels of the picture.
  float dragThreshold = 12;
  /// World units for a notch of the wheel.
  float wheelStep = 1.5f;

 protected:
  void OnDisable() override { LetGo(); }

 private:
  void OnUpdate() override;
  void Press();
  void Drag();
  void Coast();
  void LetGo();
  void MoveTo(Vec2 position);

  bool held_ = false;
  bool moving_ = false;
  Vec2 pressedAt_{0};  // on the screen
  Vec2 grip_{0};       // the point of the map that stays under the pointer
  Vec2 step_{0};       // world units a frame
};

}  // namespace Engine
