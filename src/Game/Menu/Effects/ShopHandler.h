#pragma once

#include "Engine/Scene/Component.h"

namespace Vuzad::Data {

/// A marker of the older shop's object. It does nothing.
class ShopHandler : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ShopHandler>& schema);
};

}  // namespace Vuzad::Data
