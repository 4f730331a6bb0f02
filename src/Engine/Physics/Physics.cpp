#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Grid.h"
#include "Engine/Physics/PairSet.h"
#include "Engine/Physics/RigidBody.h"

namespace Engine::Physics {
namespace {

/// A collider as it was when a contact was found. Nothing is freed before the end of the frame.
struct Side {
  explicit Side(Collider& collider) : collider(&collider), identity(collider.Identity()) {}

  /// False once an earlier contact has hidden it, even if its pool has handed it out again since.
  bool IsUnchanged() const { return collider->Identity() == identity; }

  Collider* collider;
  uint32_t identity;
};

struct Contact {
  Side first, second;
};

/// One layer's shapes in this frame, in the order of its colliders.
struct LayerView {
  std::vector<Shape> shapes;
  Grid grid;
  bool isGridFilled = false;
};

// These keep their room from frame to frame.
std::array<LayerView, Layer::kMost> views;
std::vector<Layer> occupiedLayers;
std::vector<Contact> contacts;
PairSet touching, touchingBefore;

void TakeShapes() {
  occupiedLayers.clear();
  for (Layer layer; layer.index < Layer::kMost; ++layer.index) {
    if (Collider::EnabledOn(layer).empty()) continue;
    occupiedLayers.push_back(layer);
    LayerView& view = views[layer.index];
    view.isGridFilled = false;
    view.shapes.clear();
    for (Collider* collider : Collider::EnabledOn(layer)) view.shapes.push_back(collider->WorldShape());
  }
}

// The layer with fewer colliders goes into a grid, and each collider of the other looks into it.
void FindContacts(Layer first, Layer second) {
  const bool firstIsFewer = views[first.index].shapes.size() <= views[second.index].shapes.size();
  const auto [few, many] = firstIsFewer ? std::pair(first, second) : std::pair(second, first);
  LayerView& gridded = views[few.index];
  if (!std::exchange(gridded.isGridFilled, true)) gridded.grid.Fill(gridded.shapes);

  const std::vector<Shape>& shapes = views[many.index].shapes;
  const std::vector<Collider*>& seekers = Collider::EnabledOn(many);
  const std::vector<Collider*>& sought = Collider::EnabledOn(few);
  const bool withinOneLayer = first.index == second.index;
  for (int i = 0; i < std::ssize(shapes); ++i) {
    gridded.grid.ForEachNear(shapes[i].bounds, [&](int j) {
      if ((withinOneLayer && j >= i) || !shapes[i].Overlaps(gridded.shapes[j])) return;
      if (&seekers[i]->Owner() == &sought[j]->Owner()) return;
      const Side seeker(*seekers[i]), found(*sought[j]);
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

void ReportContacts() {
  std::swap(touching, touchingBefore);
  touching.Reset(contacts.size());
  for (const auto& [first, second] : contacts) {
    if (!first.IsUnchanged() || !second.IsUnchanged()) continue;
    touching.Insert(first.identity, second.identity);
    const bool stays = touchingBefore.Contains(first.identity, second.identity);
    const auto hook = stays ? &Component::OnTriggerStay : &Component::OnTriggerEnter;
    Component::Broadcast(first.collider->Owner(), hook, *second.collider);
    Component::Broadcast(second.collider->Owner(), hook, *first.collider);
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
