#include "Engine/Scene/Lifecycle.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// The components that a pass calls, in the order that they were enabled. One that leaves makes a hole.
struct PassList {
  std::vector<Component*> components;
  size_t holes = 0;
};

// The roots are freed by `DestroyEverything` alone: at exit the statics that components use may already be gone.
Object* sceneRoot = nullptr;
Object* keptRoot = nullptr;
std::array<PassList, 2> passes;
std::vector<Ref<Component>> pendingStarts;
/// True from the moment a scene's objects arrive until their starts begin.
bool sceneWaking = false;
std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

}  // namespace

Object& Lifecycle::SceneRoot() { return Root(sceneRoot); }

Object& Lifecycle::KeptRoot() { return Root(keptRoot); }

Object& Lifecycle::Root(Object*& root) {
  if (root == nullptr) {
    root = new Object("");
    root->isSceneRoot_ = root->activeInHierarchy_ = true;
  }
  return *root;
}

void Lifecycle::Launch(Object& tree) {
  tree.parent_->Tell(&Component::OnChildrenChanged);
  tree.RefreshActivity();
}

void Lifecycle::Assemble(Object& tree) {
  tree.Tell(&Component::OnAssembled);
  for (size_t i = 0, count = tree.children_.size(); i < count; ++i) Assemble(*tree.children_[i]);
}

void Lifecycle::List(Component& component) {
  if (!component.started_) {
    if (!std::exchange(component.startPending_, true)) pendingStarts.emplace_back(component);
    return;
  }
  for (int pass = 0; pass < Component::kPassCount; ++pass) {
    if (component.slots_[pass] != Component::kUnlisted) continue;
    component.slots_[pass] = static_cast<int>(passes[pass].components.size());
    passes[pass].components.push_back(&component);
  }
}

void Lifecycle::Unlist(Component& component) {
  for (int pass = 0; pass < Component::kPassCount; ++pass) {
    if (component.slots_[pass] < 0) continue;
    passes[pass].components[std::exchange(component.slots_[pass], Component::kUnlisted)] = nullptr;
    ++passes[pass].holes;
  }
}

void Lifecycle::NeverList(Component& component, Component::Pass pass) {
  passes[pass].components[std::exchange(component.slots_[pass], Component::kNeverListed)] = nullptr;
  ++passes[pass].holes;
}

void Lifecycle::RunStarts() {
  // By index, because a start can make more components, which start in the same pass.
  for (size_t i = 0; i < pendingStarts.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = pendingStarts[i].Get();
    // One that was started early is still listed, and has had its start.
    if (component == nullptr || !component->startPending_) continue;
    if (MayStart(*component)) {
      Start(*component);
    } else {
      component->startPending_ = false;
    }
  }
  pendingStarts.clear();
}

// By index and in the list's order, as in `RunStarts`; what these starts make within the tree starts too. The entries
// stay listed, and the frame's pass skips them.
void Lifecycle::StartEarly(const Object& tree) {
  if (sceneWaking) return;
  for (size_t i = 0; i < pendingStarts.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = pendingStarts[i].Get();
    if (component == nullptr || !component->startPending_ || !MayStart(*component)) continue;
    if (component->Owner().IsWithin(tree)) Start(*component);
  }
}

bool Lifecycle::MayStart(const Component& component) {
  return component.running_ && !component.doomed_ && !component.Owner().IsDoomed();
}

void Lifecycle::Start(Component& component) {
  component.startPending_ = false;
  component.started_ = true;
  List(component);
  component.Call(&Component::OnStart);
}

void Lifecycle::RunUpdates() { RunPass(Component::kUpdate, &Component::OnUpdate); }

void Lifecycle::RunLateUpdates() { RunPass(Component::kLateUpdate, &Component::OnLateUpdate); }

void Lifecycle::RunPass(Component::Pass pass, void (Component::*hook)()) {
  const std::vector<Component*>& components = passes[pass].components;
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (Component* component = components[i]) component->Call(hook);
  }
  if (passes[pass].holes > 0) Compact(pass);
}

void Lifecycle::Compact(Component::Pass pass) {
  std::vector<Component*>& components = passes[pass].components;
  std::erase(components, nullptr);
  for (size_t i = 0; i < components.size(); ++i) components[i]->slots_[pass] = static_cast<int>(i);
  passes[pass].holes = 0;
}

void Lifecycle::Doom(Object& object) { doomedObjects.emplace_back(object); }

void Lifecycle::Doom(Component& component) { doomedComponents.emplace_back(component); }

void Lifecycle::RunDestroys() {
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    const auto components = std::exchange(doomedComponents, {});
    const auto objects = std::exchange(doomedObjects, {});
    for (const Ref<Component>& component : components) {
      if (component) Retire(*component);
    }
    for (const Ref<Object>& object : objects) {
      if (object) Retire(*object);
    }
    for (const Ref<Component>& component : components) {
      if (!component) continue;
      auto& siblings = component->Owner().components_;
      siblings.erase(std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get));
    }
    for (const Ref<Object>& object : objects) {
      if (!object) continue;
      Object& parent = *object->parent_;
      object->Detach();
      parent.Tell(&Component::OnChildrenChanged);
    }
  }
}

void Lifecycle::Retire(Object& tree) {
  tree.SetActive(false);
  for (Component* component : tree.FindAllBelow(Object::Is<Component>, Search::IncludeInactive)) Retire(*component);
}

void Lifecycle::Retire(Component& component) {
  if (component.retired_) return;
  if (component.running_) component.SetEnabled(false);
  component.retired_ = true;
  if (component.awake_) component.Call(&Component::OnDestroy);
}

void Lifecycle::UnloadScene() { Unload(sceneRoot); }

// What the hooks create meanwhile goes under a new root, where it wakes like anything else.
void Lifecycle::Unload(Object*& root) {
  const std::unique_ptr<Object> leaving(std::exchange(root, nullptr));
  if (leaving) Retire(*leaving);
}

void Lifecycle::EnterScene(std::unique_ptr<Object> scene) {
  Object& root = SceneRoot();
  const std::vector<Ref<Object>> arrivals = scene->Children();
  sceneWaking = true;
  for (auto& child : scene->children_) root.Attach(std::move(child));
  for (const Ref<Object>& object : arrivals) Assemble(*object);

  // The whole scene is active before anything wakes, so that a wake hook finds what comes later in the file.
  std::vector<Component*> waking;
  for (const Ref<Object>& object : arrivals) {
    if (object->active_) object->SpreadActivity(true, waking);
  }
  for (Component* component : waking) component->Refresh();
  sceneWaking = false;
  RunStarts();
}

void Lifecycle::DestroyEverything() {
  // A destroy hook can bring a service back, whose own destroy hook can do the same.
  constexpr int kMostRounds = 8;
  for (int round = 0; round < kMostRounds && (sceneRoot || keptRoot); ++round) {
    Unload(sceneRoot);
    Unload(keptRoot);
  }
}

}  // namespace Engine
