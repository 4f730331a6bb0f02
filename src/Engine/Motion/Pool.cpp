/*
 * Keeps a stock of copies for each template and a record for each copy, found by the object's
 * address. `Spawn` takes an idle copy or makes one, places it and then activates it; `Despawn`
 * hides it and puts it back in its stock. Pools are looked up by name through `knownPools`, which
 * is filled again from the scene when a name is not found there.
 */
#include "Engine/Motion/Pool.h"

#include <fmt/format.h>

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {
namespace {

std::vector<Ref<Pool>> knownPools;

Ref<Pool> KnownAs(std::string_view name) {
  for (const Ref<Pool>& pool : knownPools) {
    // A pool that is gone leaves an empty reference here, which is passed over.
    if (pool && pool->Owner().Name() == name) return pool;
  }
  return {};
}

}  // namespace

REGISTER_COMPONENT(Pool);

void Preloaded::Describe(Schema<Preloaded>& schema) {
  schema.Field("template", &Preloaded::source).Required();
  schema.Field("count", &Preloaded::count);
}

void Pool::Describe(Schema<Pool>& schema) { schema.Field("preload", &Pool::preload); }

// The scene is searched, so that a pool is found before its turn to wake has come.
Ref<Pool> Pool::Named(std::string_view name) {
  if (Ref<Pool> known = KnownAs(name)) return known;
  knownPools = Scenes::FindAll<Pool>(Search::IncludeInactive);
  return KnownAs(name);
}

Ref<Pool> Pool::NamedOrNew(std::string_view name) {
  const Ref<Pool> pool = Named(name);
  return pool ? pool : Object::Create(std::string(name))->Add<Pool>();
}

void Pool::OnWake() {
  for (const auto& [source, count] : preload) Preload(source, count);
}

Ref<Object> Pool::Spawn(Template source, const Placement& placement) {
  const Ref<Object> copy = Take(StockOf(source));
  // Marked before it is activated, so that a component which releases the copy at once finds it
  // spawned.
  copies_.at(copy.Get()).isSpawned = true;

  // The parent comes first, since the template's local position counts from it; a position or
  // angle from `placement` then replaces the template's. Both are set each time, as a reused copy
  // still has those of its last use.
  copy->SetParent(placement.parent ? placement.parent : Owner(), Keep::Local);
  copy->SetLocalPosition(source->LocalPosition());
  if (placement.position) copy->SetPosition(*placement.position);
  if (placement.angle) {
    copy->SetAngle(*placement.angle);
  } else {
    copy->SetLocalAngle(source->LocalAngle());
  }

  copy->SetActive(placement.active.value_or(true));
  Broadcast(*copy, &Component::OnSpawned);
  return copy;
}

Ref<Object> Pool::Spawn(Template source, Vec2 position, float angle, Ref<Object> parent) {
  return Spawn(source, {.parent = parent, .position = position, .angle = angle});
}

Ref<Object> Pool::SpawnNamed(std::string_view templateName, const Placement& placement) {
  // Waking stocks the preloaded templates, which could not be found by name before.
  WakeNow();
  for (const Stock& stock : stocks_) {
    if (stock.source && stock.source->Name() == templateName) return Spawn(stock.source, placement);
  }
  throw std::out_of_range(fmt::format("{} knows no template called '{}'", Owner().Name(), templateName));
}

void Pool::Despawn(Ref<Object> copy, Ref<Object> parent) {
  if (!IsSpawned(copy)) return;
  Copy& record = copies_.at(copy.Get());
  // Cleared before anything is told or hidden, so that a nested `Despawn` from `OnDespawned` or
  // `OnDisable` returns at once. The copy becomes idle only at the end, so it cannot be handed out
  // again halfway through.
  record.isSpawned = false;
  Broadcast(*copy, &Component::OnDespawned);
  copy->SetActive(false);
  if (parent) copy->SetParent(parent, Keep::Local);
  stocks_[record.stock].idle.push_back(copy);
}

bool Pool::IsSpawned(Ref<Object> copy) const {
  const auto found = copies_.find(copy.Get());
  // The address may be that of a copy destroyed long ago, hence the test of the record's own reference.
  return found != copies_.end() && found->second.isSpawned && found->second.object;
}

bool Pool::IsCopy(Ref<Object> object) const {
  const auto found = copies_.find(object.Get());
  return found != copies_.end() && found->second.object;
}

void Pool::Preload(Template source, int count) {
  const size_t stock = StockOf(source);
  // Copies in use count too: with 3 made, a `count` of 5 makes 2 more.
  while (stocks_[stock].made < count) {
    const Ref<Object> copy = Make(stock);
    stocks_[stock].idle.push_back(copy);
  }
}

// Copies destroyed since are still counted, as `made` never falls.
int Pool::CopiesMade() const {
  int made = 0;
  for (const Stock& stock : stocks_) made += stock.made;
  return made;
}

// Finds the template's stock or adds an empty one. It gives an index because a reference into
// `stocks_` would not survive the vector's growth.
size_t Pool::StockOf(Template source) {
  if (!source) throw std::invalid_argument(Owner().Name() + " was given no template");
  for (size_t i = 0; i < stocks_.size(); ++i) {
    if (stocks_[i].source.Get() == source.Get()) return i;
  }
  stocks_.push_back({source});
  return stocks_.size() - 1;
}

Ref<Object> Pool::Take(size_t stock) {
  std::vector<Ref<Object>>& idle = stocks_[stock].idle;
  while (!idle.empty()) {
    const Ref<Object> copy = idle.back();
    idle.pop_back();
    // An idle copy goes down with the parent that it was left under.
    if (copy && !copy->IsDoomed()) return copy;
  }
  return Make(stock);
}

Ref<Object> Pool::Make(size_t stock) {
  const Ref<Object> copy = Instantiate(stocks_[stock].source, {.parent = Owner(), .active = false});
  ++stocks_[stock].made;
  // Replaces the record of a destroyed copy that had the same address.
  copies_[copy.Get()] = {copy, stock};
  if (const Ref<ParticleSystem> particles = copy->Get<ParticleSystem>()) {
    // Goes back under the pool's object, so that it does not perish with the parent it was spawned
    // under.
    particles->Finished.Subscribe(this, [this, copy] { Despawn(copy, Owner()); });
  }
  return copy;
}

namespace Pooler {
namespace {

// Looked up on each call, since the pool goes with its scene and a kept reference would not.
Pool& ThePool() { return *Pool::NamedOrNew("Pooler"); }

}  // namespace

void Preload(Template source, int count) { ThePool().Preload(source, count); }

Ref<Object> Spawn(Template source, const Placement& placement) { return ThePool().Spawn(source, placement); }

void Despawn(Ref<Object> copy) { ThePool().Despawn(copy); }

}  // namespace Pooler
}  // namespace Engine
