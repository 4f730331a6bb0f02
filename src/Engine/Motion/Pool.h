#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Engine {

/// A template, and how many copies of it a pool makes in advance.
struct Preloaded {
  static void Describe(Schema<Preloaded>& schema);

  Template source;
  int count = 1;
};

/// Hands out copies of templates and takes them back for reuse, which resets no field. It is known by its object's
/// name, and lives and dies with its scene. A copy with a particle system at its top returns itself when that ends.
class Pool : public Component {
 public:
  static void Describe(Schema<Pool>& schema);

  /// Empty when the scene has no such pool.
  static Ref<Pool> Named(std::string_view name);
  static Ref<Pool> NamedOrNew(std::string_view name);

  /// The copy is in place before it is enabled; then its components get `OnSpawned`. Without a parent it goes under
  /// the pool's own object.
  Ref<Object> Spawn(Template source, const Placement& placement = {});
  Ref<Object> Spawn(Template source, Vec2 position, float angle = 0, Ref<Object> parent = {});
  /// The name is that of a template which the pool has preloaded or spawned before. Throws for any other.
  Ref<Object> SpawnNamed(std::string_view templateName, const Placement& placement = {});

  /// The copy's components get `OnDespawned`, and it is hidden; it keeps its parent unless given another. Harmless for
  /// anything that is not a spawned copy.
  void Despawn(Ref<Object> copy, Ref<Object> parent = {});
  bool IsSpawned(Ref<Object> copy) const;
  /// Whether this pool made the object, spawned or not.
  bool IsCopy(Ref<Object> object) const;

  /// Makes hidden copies until there are `count` in all. They wake when they are first spawned.
  void Preload(Template source, int count);
  /// How many copies the pool has had to make.
  int CopiesMade() const;

  std::vector<Preloaded> preload;

 protected:
  void OnWake() override;

 private:
  struct Stock {
    Template source;
    std::vector<Ref<Object>> idle;
    int made = 0;
  };

  struct Copy {
    Ref<Object> object;
    size_t stock = 0;
    bool isSpawned = false;
  };

  size_t StockOf(Template source);
  Ref<Object> Take(size_t stock);
  Ref<Object> Make(size_t stock);

  std::vector<Stock> stocks_;
  std::unordered_map<const Object*, Copy> copies_;
};

/// A pool for code that has only a template to go by. It comes into being in the scene that first uses it.
namespace Pooler {

void Preload(Template source, int count);
Ref<Object> Spawn(Template source, const Placement& placement = {});
void Despawn(Ref<Object> copy);

}  // namespace Pooler
}  // namespace Engine
