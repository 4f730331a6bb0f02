#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

class IAPUnit;

/// The offer packs of one screen, in the order that its sale rules count them.
class IAPManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<IAPManager>& schema);

  std::vector<Engine::Ref<IAPUnit>> listIAP;
};
