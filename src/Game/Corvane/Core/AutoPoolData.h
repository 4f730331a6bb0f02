#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Corvane {

struct PoolItem {
  static void Describe(Engine::Schema<PoolItem>& schema);

  Engine::Template template_;
  int preloadAmount = 0;
};

/// A list of templates with the number of copies to prepare. It is a note for whoever sets up pools; no code reads it.
class AutoPoolData : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AutoPoolData>& schema);

  std::vector<PoolItem> poolItemList;
};

}  // namespace Corvane
