#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Value.h"
#include "Engine/Scene/ComponentClass.h"

namespace Engine {

class Component;

/// Whether a search looks into inactive objects. None skips disabled components.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object gets another parent.
enum class Keep { World, Local };

/// A node of the scene: a name, a place, components and children. It is its own transform.
class Object final : public Tracked {
 public:
  /// Makes an empty, active object, at the top of the active scene unless it is given a parent.
  static Ref<Object> Create(std::string name = "New Object", Ref<Object> parent = {});

  explicit Object(std::string name);
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  /// The names from the top of the scene down, such as "UI/Pause/Resume".
  std::string Path() const;
  std::string Whereabouts() const override { return Path(); }
  Origin WrittenAt() const { return origin_; }

  // ---- Life

  /// The object's own switch. It only shows and runs while its ancestors' are on too.
  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  /// Runs the wake, enable and disable hooks inside the call.
  void SetActive(bool active);

  /// Takes effect at the end of the frame, so the caller goes on running.
  void Destroy();
  /// Whether this or an ancestor will be destroyed at the end of the frame.
  bool IsDoomed() const;
  /// Runs at once the starts still to come in this object and below it, in the order that the frame would have run
  /// them, so that code which begins the work of a tree made in the same call finds it started. A component that may
  /// not start yet (hidden, disabled or doomed) is left as it is. While a scene is waking this does nothing: its starts
  /// follow its wakes within the same load, and none comes before the last wake.
  void StartNow();
  /// Moves the object out of its scene, so that it survives scene loads.
  void KeepAcrossScenes();

  // ---- Hierarchy

  /// Empty for an object at the top of its scene.
  Ref<Object> Parent() const;
  /// The object becomes the last child; no parent means the top of the active scene.
  void SetParent(Ref<Object> parent, Keep keep = Keep::World);
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Empty when there is no such child.
  Ref<Object> Child(int index) const;
  /// A snapshot, safe to walk while the hierarchy changes.
  std::vector<Ref<Object>> Children() const;
  /// The live list, for walks that call no game code.
  const std::vector<std::unique_ptr<Object>>& ChildList() const { return children_; }
  /// Follows child names, such as "Panel/Title", through inactive objects too. ".." is the parent.
  Ref<Object> Find(std::string_view path) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();

  // ---- Place. Angles are degrees, counter-clockwise.

  Vec2 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec2 position) {
    position_ = position;
    Moved();
  }
  float LocalAngle() const { return angle_; }
  void SetLocalAngle(float angle);
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  float Angle() const;
  void SetAngle(float angle);
  Vec2 WorldScale() const;
  /// The object's axes in the world, as unit vectors.
  Vec2 Up() const;
  Vec2 Right() const;
  /// Moves by an offset in the world.
  void Translate(Vec2 offset) { SetPosition(Position() + offset); }
  void Rotate(float angle) { SetLocalAngle(angle_ + angle); }

  /// From the object's own space to the world.
  const Affine& ToWorld() const {
    if (worldStale_) UpdateWorld();
    return world_;
  }

  // ---- Components. `T` may be a base class or an interface; searches go depth first and include this object.

  /// On an active object, the component wakes and is enabled inside the call.
  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Adopt(std::move(component));
    return added;
  }

  template <class T>
  Ref<T> Get() const {
    return Typed<T>(FindComponent(Is<T>));
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    return Typed<T>(FindBelow(Is<T>, search));
  }
  template <class T>
  Ref<T> GetInParents() const {
    return Typed<T>(FindAbove(Is<T>));
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Typed<T>(FindComponents(Is<T>));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    return Typed<T>(FindAllBelow(Is<T>, search));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Lifecycle;
  friend class TreeBuilder;

  using Filter = bool (*)(Component*);

  template <class T>
  static bool Is(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
      return component != nullptr;
    } else {
      constexpr ComponentClass::Cast cast = [](Component* candidate) -> void* { return dynamic_cast<T*>(candidate); };
      return component != nullptr && ComponentClass::Is(*component, typeid(T), cast);
    }
  }
  static Lifetime LifeOf(Component* component);
  template <class T>
  static Ref<T> Typed(Component* component) {
    return Ref<T>(dynamic_cast<T*>(component), LifeOf(component));
  }
  template <class T>
  static std::vector<Ref<T>> Typed(const std::vector<Component*>& components) {
    std::vector<Ref<T>> typed(components.size());
    for (size_t i = 0; i < typed.size(); ++i) typed[i] = Typed<T>(components[i]);
    return typed;
  }

  Component* FindComponent(Filter filter) const;
  Component* FindBelow(Filter filter, Search search) const;
  Component* FindAbove(Filter filter) const;
  std::vector<Component*> FindComponents(Filter filter) const;
  std::vector<Component*> FindAllBelow(Filter filter, Search search) const;
  void CollectBelow(Filter filter, Search search, std::vector<Component*>& found) const;

  void Adopt(std::unique_ptr<Component> component);
  Component& Attach(std::unique_ptr<Component> component, bool enabled);
  Object& Attach(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void MoveUnder(Object& parent, Keep keep);
  void Tell(void (Component::*hook)());
  void RefreshActivity();
  void SpreadActivity(bool activeInHierarchy, std::vector<Component*>& affected);

  void Moved() {
    if (!worldStale_) MarkWorldStale();
  }
  void MarkWorldStale();
  void UpdateWorld() const;

  // What every frame touches comes first.
  Object* parent_ = nullptr;
  Vec2 position_{0};
  Vec2 heading_{1, 0};  // the cosine and sine of `angle_`
  Vec2 scale_{1};
  mutable Affine world_;
  mutable bool worldStale_ = true;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool isSceneRoot_ = false;
  bool doomed_ = false;
  float angle_ = 0;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
  Origin origin_;
};

}  // namespace Engine
