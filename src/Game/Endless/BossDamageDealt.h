#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

/// The intercept's damage counter, in short numbers such as 12.345K.
class BossDamageDealt : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BossDamageDealt>& schema);

  Engine::Ref<Engine::Text> damageText;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Show(int total);
};
