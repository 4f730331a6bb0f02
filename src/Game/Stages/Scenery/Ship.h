#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// A cut scene: a ship is bombed three times, and limps off in flames.
class Ship : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Ship>& schema);

  // The three hits.
  void E1();
  void E2();
  void E3();
  /// The sound of the raiders.
  void Music();
  /// The sound of the take-off that answers them.
  void Maybaycatcanh();
  void DestroyAnim() { Owner().SetActive(false); }

  Engine::Template Ex1, Ex2;
  Engine::Ref<Engine::Object> point1, point2, point3;
  /// The fires that the hits leave.
  Engine::Ref<Engine::Object> partical1, partical2, partical3;
  /// The broken ship.
  Engine::Ref<Engine::Object> tauvo;
  Engine::Vec2 endPoint{0};

 protected:
  void OnStart() override;

 private:
  Engine::Routine Play();

  Engine::Ref<Engine::Object> thisTrans;
};
