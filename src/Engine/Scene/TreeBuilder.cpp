/*
 * Builds object trees so that references between components can be settled last. From a blueprint,
 * `Construct` makes all objects and components, then `ReadFields` walks the same tree again with
 * one shared `Linker`. From an existing tree, `CopyTree` clones objects and field values while a
 * `CopyMap` records which copy belongs to which source, and `Copy` then redirects the references
 * and attaches the result.
 */
#include "Engine/Scene/TreeBuilder.h"

#include <stdexcept>
#include <unordered_map>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Linker.h"

namespace Engine {

/// Knows the copy of each object and component of a subtree, and points references at them.
class TreeBuilder::CopyMap final : public ReferenceVisitor {
 public:
  void Add(const Tracked& source, Tracked& copy) { copies_[&source] = &copy; }

  // A target outside the copied subtree, or a null one, has no entry and comes back unchanged, so
  // such a reference keeps its old target.
  Tracked* Visit(Tracked* target) override {
    const auto copy = copies_.find(target);
    return copy == copies_.end() ? target : copy->second;
  }

 private:
  std::unordered_map<const Tracked*, Tracked*> copies_;
};

std::unique_ptr<Object> TreeBuilder::BuildScene(const Blueprint& blueprint) {
  if (!blueprint.components.empty()) blueprint.components[0].fields.Fail("a scene holds objects, not components");
  auto scene = std::make_unique<Object>("");
  scene->isSceneRoot_ = true;
  BuildInto(*scene, blueprint);
  return scene;
}

void TreeBuilder::BuildInto(Object& root, const Blueprint& blueprint) {
  Construct(root, blueprint);
  Linker linker(root);
  ReadFields(root, blueprint, linker);
}

void TreeBuilder::Construct(Object& object, const Blueprint& blueprint) {
  object.origin_ = blueprint.origin;
  object.name_ = blueprint.name;
  object.tag_ = blueprint.tag;
  object.active_ = blueprint.active;
  object.SetLocalPosition(blueprint.position);
  object.SetLocalAngle(blueprint.angle);
  object.SetLocalScale(blueprint.scale);
  for (const Blueprint::Part& part : blueprint.components) {
    object.Attach(std::unique_ptr<Component>(part.type->create()), part.enabled);
  }
  for (const Blueprint& child : blueprint.children) Construct(object.Attach(std::make_unique<Object>("")), child);
}

// Pairs parts and children with the object's own by index, so `Construct` must have run over the
// same blueprint, on an object that held no components or children before.
void TreeBuilder::ReadFields(Object& object, const Blueprint& blueprint, Linker& linker) {
  linker.StandAt(object);
  for (size_t i = 0; i < blueprint.components.size(); ++i) {
    const Blueprint::Part& part = blueprint.components[i];
    try {
      part.type->describe().Read(part.type->cast(object.components_[i].get()), part.fields, {.linker = &linker});
    } catch (const DataError& error) {
      throw error.Within(part.type->name);
    }
  }
  for (size_t i = 0; i < blueprint.children.size(); ++i)
    ReadFields(*object.children_[i], blueprint.children[i], linker);
}

Object& TreeBuilder::Copy(const Object& source, Object& parent, bool active) {
  CopyMap copies;
  std::unique_ptr<Object> copy = CopyTree(source, copies);
  // This has to wait until the whole tree is cloned, since a component may refer to one further
  // on. Without the inactive ones, references in hidden branches would still lead into the source.
  for (Component* component : copy->FindAllBelow(Object::Is<Component>, Search::IncludeInactive)) {
    const ComponentClass& type = *ComponentClass::Of(*component);
    type.describe().VisitReferences(type.cast(component), copies);
  }
  // Overrides the switch of the copy's root alone; objects below keep the ones taken from the
  // source. It is set before attaching, so the parent receives the copy in its final state.
  copy->active_ = active;
  return parent.Attach(std::move(copy));
}

std::unique_ptr<Object> TreeBuilder::CopyTree(const Object& source, CopyMap& copies) {
  auto copy = std::make_unique<Object>(source.name_);
  copies.Add(source, *copy);
  copy->origin_ = source.origin_;
  copy->tag_ = source.tag_;
  copy->active_ = source.active_;
  copy->SetLocalPosition(source.position_);
  copy->SetLocalAngle(source.angle_);
  copy->SetLocalScale(source.scale_);
  for (const auto& component : source.components_) {
    const ComponentClass* type = ComponentClass::Of(*component);
    // Nothing is attached to the parent yet, so a throw here frees the partial copy and leaves the
    // parent as it was.
    if (type == nullptr) throw std::logic_error("cannot copy an unregistered component: " + component->Whereabouts());
    Component& added = copy->Attach(std::unique_ptr<Component>(type->create()), component->IsEnabled());
    type->describe().CopyFields(type->cast(&added), type->cast(component.get()));
    copies.Add(*component, added);
  }
  for (const auto& child : source.children_) copy->Attach(CopyTree(*child, copies));
  return copy;
}

}  // namespace Engine
