#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

/// Makes calls on the back key, besides whatever `KivManager` does with it.
class NavBack : public Engine::Component {
 public:
  static void Describe(Engine::Schema<NavBack>& schema);

  Engine::Signal<> eventBack;

 private:
  void OnUpdate() override;
};

/// Keeps the `NavBack` on its object enabled only while the back key has nothing to close and no page to return to.
class LastResortBack : public Engine::Component {
 private:
  // Late, so that the key which closes the last popup does not count twice.
  void OnLateUpdate() override;
};
