#pragma once

#include "Engine/Scene/Component.h"

/// Sets how many frames a second are shown.
class SetFameRate : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SetFameRate>& schema);

  void SetValue();

  int m_frameRate = 60;

 protected:
  void OnStart() override { SetValue(); }
};
