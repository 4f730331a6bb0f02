#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Engine {
class Animation;
}

/// The wreck that a lesser boss leaves. It smoulders for a moment, blows up, and goes back to its pool.
class MiniBossDie : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MiniBossDie>& schema);

  Engine::Template Explose;
  Engine::Ref<Engine::Animation> anim;

 protected:
  void OnEnable() override;

 private:
  Engine::Routine BlowUp();
};
