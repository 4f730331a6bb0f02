/*
 * Keeps a tree in which a parent owns its children and an object its components, and tells
 * components of changes through their hooks. Angles, scales and positions are stored relative to
 * the parent, and world values are derived up the chain. `Attach` and `Detach` only relink the
 * tree; the methods that use them call the hooks and refresh activity afterwards. Destroying marks
 * an object and leaves the freeing to `Lifecycle`.
 */
#include "Engine/Scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Lifecycle.h"

namespace Engine {

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  Object& holder = parent ? *parent : Lifecycle::SceneRoot();
  Object& created = holder.Attach(std::make_unique<Object>(std::move(name)));
  // The object must hang in the tree by now, as `Launch` tells its parent of the new child and
  // derives its activity from that parent.
  Lifecycle::Launch(created);
  return created;
}

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

void Object::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (parent_) parent_->Tell(&Component::OnChildrenChanged);
  // Works from the flags as the parent's hooks left them. If one of those hooks has switched the
  // object back, nothing is left to do here.
  RefreshActivity();
}

void Object::Destroy() {
  if (parent_ == nullptr) throw std::logic_error("a template cannot be destroyed: " + name_);
  if (!std::exchange(doomed_, true)) Lifecycle::Doom(*this);
}

// Doom is looked up through the parents rather than copied down, so a child that is moved out of a
// doomed parent in time is no longer doomed.
bool Object::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

void Object::StartNow() { Lifecycle::StartEarly(*this); }

void Object::KeepAcrossScenes() { MoveUnder(Lifecycle::KeptRoot(), Keep::World); }

// Hides the scene root, so that a top object seems to have no parent. Code that must reach the
// root uses `parent_`.
Ref<Object> Object::Parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }

void Object::SetParent(Ref<Object> parent, Keep keep) { MoveUnder(parent ? *parent : Lifecycle::SceneRoot(), keep); }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

Ref<Object> Object::Find(std::string_view path) const {
  auto* at = const_cast<Object*>(this);
  for (const std::string_view name : Split(path, '/')) {
    if (name == "..") {
      // This can step onto the hidden root, which is how '../Door' finds one top object from
      // another.
      at = at->parent_;
    } else if (name != ".") {
      const auto child = std::ranges::find(at->children_, name, &Object::name_);
      at = child == at->children_.end() ? nullptr : child->get();
    }
    if (at == nullptr) break;
  }
  return at;
}

int Object::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  const auto from = parent_->children_.begin() + SiblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  // The index is the final place. Of A B C D, moving A to 2 gives B C A D, and moving D to 1 gives
  // A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  parent_->Tell(&Component::OnChildrenChanged);
}

void Object::BringToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

void Object::SetLocalAngle(float angle) {
  if (angle == angle_) return;
  angle_ = angle;
  heading_ = Rotated({1, 0}, angle);
  Moved();
}

void Object::SetLocalScale(Vec2 scale) {
  scale_ = scale;
  Moved();
}

void Object::SetPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->ToWorld().Inverse().Point(position) : position);
}

float Object::Angle() const { return parent_ ? parent_->Angle() + angle_ : angle_; }

void Object::SetAngle(float angle) { SetLocalAngle(parent_ ? angle - parent_->Angle() : angle); }

Vec2 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Vec2 Object::Right() const {
  if (parent_ == nullptr) return heading_;
  const Vec2 outer = parent_->Right();
  // Adds the two angles without trigonometry: an outer (0, 1) and a heading of (0, 1), two quarter
  // turns, give (-1, 0). Scale has no part in it.
  return outer * heading_.x + Vec2(-outer.y, outer.x) * heading_.y;
}

Vec2 Object::Up() const {
  const Vec2 right = Right();
  return {-right.y, right.x};
}

// A stale object has only stale descendants, so the walk stops at the first that already is.
void Object::MarkWorldStale() {
  worldStale_ = true;
  for (const auto& child : children_) child->Moved();
}

void Object::UpdateWorld() const {
  const Affine local{heading_ * scale_.x, Vec2(-heading_.y, heading_.x) * scale_.y, position_};
  world_ = parent_ ? parent_->ToWorld() * local : local;
  worldStale_ = false;
}

Lifetime Object::LifeOf(Component* component) { return component; }

Component* Object::FindComponent(Filter filter) const {
  for (const auto& component : components_) {
    if (filter(component.get())) return component.get();
  }
  return nullptr;
}

// Searches this object first, even when it is inactive itself. `ActiveOnly` leaves out inactive
// children together with all below them.
Component* Object::FindBelow(Filter filter, Search search) const {
  if (Component* own = FindComponent(filter)) return own;
  for (const auto& child : children_) {
    if (!child->active_ && search == Search::ActiveOnly) continue;
    if (Component* found = child->FindBelow(filter, search)) return found;
  }
  return nullptr;
}

Component* Object::FindAbove(Filter filter) const {
  Component* own = FindComponent(filter);
  return own || parent_ == nullptr ? own : parent_->FindAbove(filter);
}

std::vector<Component*> Object::FindComponents(Filter filter) const {
  std::vector<Component*> found;
  for (const auto& component : components_) {
    if (filter(component.get())) found.push_back(component.get());
  }
  return found;
}

std::vector<Component*> Object::FindAllBelow(Filter filter, Search search) const {
  std::vector<Component*> found;
  CollectBelow(filter, search, found);
  return found;
}

// Parents are listed before their children, so `Lifecycle::Retire` calls destroy hooks from the
// top down.
void Object::CollectBelow(Filter filter, Search search, std::vector<Component*>& found) const {
  for (const auto& component : components_) {
    if (filter(component.get())) found.push_back(component.get());
  }
  for (const auto& child : children_) {
    if (child->active_ || search == Search::IncludeInactive) child->CollectBelow(filter, search, found);
  }
}

void Object::Adopt(std::unique_ptr<Component> component) {
  // Sets the owner before any hook can ask for it. `OnAssembled` comes on an inactive object too,
  // while `Refresh` goes by the component's state.
  Component& added = Attach(std::move(component), true);
  added.Call(&Component::OnAssembled);
  added.Refresh();
}

Component& Object::Attach(std::unique_ptr<Component> component, bool enabled) {
  component->owner_ = this;
  component->enabled_ = enabled;
  return *components_.emplace_back(std::move(component));
}

Object& Object::Attach(std::unique_ptr<Object> child) {
  child->parent_ = this;
  child->Moved();
  return *children_.emplace_back(std::move(child));
}

// The caller receives ownership, and dropping the result frees the whole subtree, as
// `Lifecycle::RunDestroys` does. The object must have a parent.
std::unique_ptr<Object> Object::Detach() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*slot);
  parent_->children_.erase(slot);
  parent_ = nullptr;
  return self;
}

void Object::MoveUnder(Object& parent, Keep keep) {
  if (parent_ == &parent) return;
  if (parent_ == nullptr) throw std::logic_error("a template cannot be given a parent: " + name_);
  if (parent.IsWithin(*this)) throw std::logic_error("an object cannot be put below itself: " + Path());

  Object& formerParent = *parent_;
  // Read before the move, since afterwards the same calls would answer for the new parent.
  const Vec2 position = Position();
  const Vec2 scale = WorldScale();
  const float angle = Angle();
  parent.Attach(Detach());
  if (keep == Keep::World) {
    SetPosition(position);
    SetAngle(angle);
    // A world scale of 6 below a parent of 2 becomes a local 3. Where the parent is flattened to 0
    // there is nothing to divide by, and the local scale stays.
    if (const Vec2 outer = parent.WorldScale(); outer.x != 0 && outer.y != 0) SetLocalScale(scale / outer);
  }
  formerParent.Tell(&Component::OnChildrenChanged);
  Tell(&Component::OnParentChanged);
  parent.Tell(&Component::OnChildrenChanged);
  RefreshActivity();
}

void Object::Tell(void (Component::*hook)()) {
  // By index and with the count taken first, because a hook may add components, which can move the
  // vector's storage. Those added meanwhile are not told.
  for (size_t i = 0, count = components_.size(); i < count; ++i) components_[i]->Call(hook);
}

// The whole subtree changes state before any hook runs, so a hook sees a consistent hierarchy and may change it again.
void Object::RefreshActivity() {
  // A tree with neither a parent nor the root flag, such as a template, is never active, whatever
  // its own switch says.
  const bool activeInHierarchy = active_ && (isSceneRoot_ || (parent_ && parent_->activeInHierarchy_));
  if (activeInHierarchy == activeInHierarchy_) return;

  // One stack serves nested calls too, so that showing a pooled object allocates nothing.
  static std::vector<Component*> affected;
  const size_t first = affected.size();
  SpreadActivity(activeInHierarchy, affected);
  // A hook may come back into this function. If 3 components are listed here, the nested call uses
  // the places from 3 on and cuts the stack back to 3, so these indices stay good even if the
  // storage has moved.
  for (size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Refresh();
  affected.resize(first);
}

void Object::SpreadActivity(bool activeInHierarchy, std::vector<Component*>& affected) {
  activeInHierarchy_ = activeInHierarchy;
  for (const auto& component : components_) {
    // Routines end here, before `Refresh` gets to call any disable hook.
    if (!activeInHierarchy) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) {
    // A child that is switched off is already inactive in the hierarchy and stays so whatever
    // happens above it, so its subtree needs no visit.
    if (child->active_) child->SpreadActivity(activeInHierarchy, affected);
  }
}

}  // namespace Engine
