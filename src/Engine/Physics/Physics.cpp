#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Grid.h"
#include "Engine/Physics/PairSet.h"
#include "Engine/Physics/RigidBody.h"

namespace Engine::Physics {
namespace {

/// A collider as it was when the step began. Nothing is freed before the end of the frame.
struct Side {
  explicit Side(Collider& collider) : collider(&collider), object(&collider.Owner()), identity(collider.Identity()) {}

  /// False once an earlier contact has hidden it, even if its pool has handed it out again since.
  bool IsUnchanged() const { return collider->Identity() == identity; }

  Collider* collider;
  Object* object;
  uint32_t identity;
};

struct Contact {
  Side first, second;
};

/// One layer's colliders in this frame, laid flat so that the search for contacts visits no object.
struct LayerView {
  std::vector<Side> sides;
  std::vector<Shape> shapes;
  Grid grid;
  bool isGridFilled = false;
};

// These keep their room from frame to frame.
std::array<LayerView, Layer::kMost> views;
std::vector<Layer> occupiedLayers;
std::vector<Contact> contacts;
PairSet touching, touchingBefore;

// Objects lie scattered in memory, and with thousands of them most of a step would go on waiting for it. So the two
// walks that visit them ask for what they will need some items ahead, one link of each pointer chain at a time.
constexpr size_t kLookAhead = 6;

template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* thing) {
  constexpr size_t kCacheLine = 64;
  const auto* bytes = reinterpret_cast<const char*>(thing);
  for (size_t at = 0; at < sizeof(T); at += kCacheLine) __builtin_prefetch(bytes + at);
  __builtin_prefetch(bytes + sizeof(T) - 1);
}

void TakeShapes(const std::vector<Collider*>& colliders, LayerView& view) {
  view.isGridFilled = false;
  view.sides.clear();
  view.shapes.clear();
  for (size_t i = 0; i < colliders.size(); ++i) {
    if (i + 2 * kLookAhead < colliders.size()) {
      Prefetch(colliders[i + 2 * kLookAhead]);
      Prefetch(&colliders[i + kLookAhead]->Owner());
    }
    view.sides.emplace_back(*colliders[i]);
    view.shapes.push_back(colliders[i]->WorldShape());
  }
}

void TakeShapes() {
  occupiedLayers.clear();
  for (Layer layer; layer.index < Layer::kMost; ++layer.index) {
    if (Collider::EnabledOn(layer).empty()) continue;
    occupiedLayers.push_back(layer);
    TakeShapes(Collider::EnabledOn(layer), views[layer.index]);
  }
}

// The layer with fewer colliders goes into a grid, and each collider of the other looks into it.
void FindContacts(Layer first, Layer second) {
  const bool firstIsFewer = views[first.index].shapes.size() <= views[second.index].shapes.size();
  const auto [few, many] = firstIsFewer ? std::pair(first, second) : std::pair(second, first);
  LayerView& gridded = views[few.index];
  if (!std::exchange(gridded.isGridFilled, true)) gridded.grid.Fill(gridded.shapes);

  const LayerView& seeking = views[many.index];
  const std::vector<Shape>& shapes = seeking.shapes;
  const bool withinOneLayer = first.index == second.index;
  for (int i = 0; i < std::ssize(shapes); ++i) {
    gridded.grid.ForEachNear(shapes[i].bounds, [&](int j) {
      if ((withinOneLayer && j >= i) || !shapes[i].Overlaps(gridded.shapes[j])) return;
      const Side& seeker = seeking.sides[i];
      const Side& found = gridded.sides[j];
      if (seeker.object == found.object) return;
      contacts.push_back(firstIsFewer ? Contact{found, seeker} : Contact{seeker, found});
    });
  }
}

void FindContacts() {
  contacts.clear();
  for (auto first = occupiedLayers.begin(); first != occupiedLayers.end(); ++first) {
    for (auto second = first; second != occupiedLayers.end(); ++second) {
      if (first->Meets(*second)) FindContacts(*first, *second);
    }
  }
}

[[gnu::always_inline]] inline void PrefetchBeyond(size_t contact, Side Contact::*side) {
  if (contact + 3 * kLookAhead >= contacts.size()) return;
  const auto componentsAt = [&](size_t stage) -> auto& {
    return (contacts[contact + stage * kLookAhead].*side).object->Components();
  };
  __builtin_prefetch(&componentsAt(3));
  __builtin_prefetch(componentsAt(2).data());
  for (const auto& component : componentsAt(1)) Prefetch(component.get());
}

void ReportContacts() {
  std::swap(touching, touchingBefore);
  touching.Reset(contacts.size());
  for (size_t i = 0; i < contacts.size(); ++i) {
    PrefetchBeyond(i, &Contact::first);
    PrefetchBeyond(i, &Contact::second);
    if (i + kLookAhead < contacts.size()) {
      // With thousands of contacts the two tables outgrow the cache, and each pair visits both.
      const Contact& soon = contacts[i + kLookAhead];
      touching.Prefetch(soon.first.identity, soon.second.identity);
      touchingBefore.Prefetch(soon.first.identity, soon.second.identity);
    }
    const auto& [first, second] = contacts[i];
    if (!first.IsUnchanged() || !second.IsUnchanged()) continue;
    touching.Insert(first.identity, second.identity);
    const bool stays = touchingBefore.Contains(first.identity, second.identity);
    const auto hook = stays ? &Component::OnTriggerStay : &Component::OnTriggerEnter;
    Component::Broadcast(*first.object, hook, *second.collider);
    Component::Broadcast(*second.object, hook, *first.collider);
  }
}

}  // namespace

std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  direction = Normalized(direction);
  std::optional<RayHit> nearest;
  for (Layer layer; layer.index < Layer::kMost; ++layer.index) {
    if (!layers.Has(layer)) continue;
    for (Collider* collider : Collider::EnabledOn(layer)) {
      const std::optional<RayEntry> entry = collider->WorldShape().Cast(origin, direction, distance);
      if (!entry || (nearest && nearest->distance <= entry->distance)) continue;
      nearest = RayHit{collider, origin + direction * entry->distance, entry->normal, entry->distance};
    }
  }
  return nearest;
}

void Step() {
  if (Time::Delta() == 0) return;
  RigidBody::MoveAll(Time::Delta());
  TakeShapes();
  FindContacts();
  ReportContacts();
}

}  // namespace Engine::Physics
