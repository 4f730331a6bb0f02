/*
 * Turns the names that a script writes into objects of the scene. A `Target` holds just the
 * written text, and `Matches` chooses the way to search by its form. `Visible`, `Any` and
 * `Absence` call it afresh, so their answers can differ once the scene has changed. Names with `@`
 * go through `Member`, which finds a component by its class and gives the description and address
 * that fields are read with.
 */
#include "Target.h"

#include <fmt/format.h>

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Sight.h"

namespace Playtest {
namespace {

using Engine::Component;
using Engine::Object;
using Engine::Ref;
using Objects = std::vector<Ref<Object>>;

void Collect(const Object& parent, Objects& objects) {
  for (const auto& child : parent.ChildList()) {
    // Adding a child before its own children gives the order that "first match" relies on. The
    // parent passed in is not added.
    objects.emplace_back(*child);
    Collect(*child, objects);
  }
}

template <class Predicate>
Objects ObjectsWhere(Predicate predicate) {
  Objects objects = AllObjects();
  std::erase_if(objects, [&](const Ref<Object>& object) { return !predicate(*object); });
  return objects;
}

/// Writes down the objects that a value refers to.
struct ReferenceList final : Engine::ReferenceVisitor {
  Engine::Tracked* Visit(Engine::Tracked* target) override {
    // A component stands for the object that owns it. An empty reference gets an entry too, so
    // that subscripts keep their positions.
    auto* component = dynamic_cast<Component*>(target);
    objects.emplace_back(component ? &component->Owner() : dynamic_cast<Object*>(target));
    return target;
  }

  Objects objects;
};

/// Splits "name(inside)" or "name[inside]".
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char bracket) {
  const size_t open = text.find(bracket);
  if (open == text.npos) return {text, {}};
  // Drops the bracket and the last character: "Door.Open(1)" gives "Door.Open" and "1".
  return {text.substr(0, open), text.substr(open + 1, text.size() - open - 2)};
}

const Engine::FieldInfo& FieldOf(const Member& member) {
  const Engine::FieldInfo* field = member.Description().FindField(member.name);
  if (field == nullptr) throw Failure("a described field of " + member.type->name, "'" + member.name + "'");
  return *field;
}

Objects ReferredToBy(std::string_view written) {
  const auto [name, subscript] = SplitAt(written, '[');
  const Member member(name);
  // Without a component there is simply no match; `FieldOf` would throw here.
  if (!member.component) return {};
  ReferenceList references;
  FieldOf(member).type->visitReferences(FieldOf(member).In(member.Instance()), references);
  // No subscript means the first reference. A negative one becomes a huge `size_t` and so counts
  // as out of range.
  const size_t index = subscript.empty() ? 0 : Engine::Value(subscript).AsInt();
  if (index >= references.objects.size() || !references.objects[index]) return {};
  return {references.objects[index]};
}

Objects BoundTo(std::string_view written) {
  const auto split = SplitAt(written, '(');
  const Member member(split.first);
  // Needs the member's class and name but not its component, since the call brings its own target.
  // Arguments are compared as text.
  const auto isTheCall = [&](const Engine::BoundCall& call) {
    return call.OperationName() == member.name && call.ArgumentText() == split.second &&
           member.type->cast(call.Target().As<Component>().Get());
  };
  return ObjectsWhere([&](const Object& object) { return std::ranges::any_of(CallsOfControl(object), isTheCall); });
}

}  // namespace

// `isLabel_` is declared before `text_` and so is set first, while the word that may be quoted is
// still unread.
Target::Target(Words& words) : isLabel_(words.NextIsQuoted()), text_(words.Word()) {}

Objects Target::Matches() const {
  if (isLabel_) return ObjectsWhere([&](const Object& object) { return LabelOf(object) == text_; });
  if (text_.starts_with('@')) return text_.ends_with(')') ? BoundTo(text_.substr(1)) : ReferredToBy(text_.substr(1));
  // The slash on both sides makes whole names match: "Menu/Play" finds "Root/Menu/Play" but not
  // "Root/SubMenu/Play".
  const std::string ending = "/" + text_;
  return ObjectsWhere(
      [&](const Object& object) { return text_.ends_with(object.Name()) && ("/" + object.Path()).ends_with(ending); });
}

Ref<Object> Target::Visible() const {
  for (const Ref<Object>& object : Matches()) {
    if (IsVisible(*object)) return object;
  }
  return {};
}

Object& Target::Any() const {
  if (const Ref<Object> visible = Visible()) return *visible;
  const Objects matches = Matches();
  if (matches.empty()) throw Failure(text_, Absence());
  return *matches[0];
}

Engine::Value Target::FieldValue() const {
  // Labels, paths, calls and subscripts have no value. A plain field whose component is missing
  // throws instead, from `Description`.
  if (isLabel_ || !text_.starts_with('@') || text_.ends_with(')') || text_.ends_with(']')) return {};
  const Member member(std::string_view(text_).substr(1));
  return FieldOf(member).type->write(FieldOf(member).In(member.Instance()));
}

std::string Target::Absence() const {
  const Objects matches = Matches();
  if (matches.empty()) return fmt::format("nothing of the kind in scene {}", Engine::Scenes::ActiveName());
  return fmt::format("{} {}", matches[0]->Path(), matches[0]->IsActiveInHierarchy() ? "out of sight" : "inactive");
}

Member::Member(std::string_view written) {
  // The last dot splits, so a class name may hold dots itself.
  const size_t dot = written.rfind('.');
  type = Engine::ComponentClass::Find(written.substr(0, dot));
  if (type == nullptr || dot == written.npos) throw Failure("a known Class.member", fmt::format("'{}'", written));
  name = written.substr(dot + 1);
  for (const Ref<Component>& candidate : Engine::Scenes::FindAll<Component>(Engine::Search::IncludeInactive)) {
    if (!type->cast(candidate.Get())) continue;
    const bool active = candidate->Owner().IsActiveInHierarchy();
    // The first inactive candidate is kept until an active one replaces it and ends the search.
    if (active || !component) component = candidate;
    if (active) break;
  }
}

const Engine::Description& Member::Description() const {
  if (!component) throw Failure("a " + type->name, "none in scene " + Engine::Scenes::ActiveName());
  const Engine::ComponentClass* own = Engine::ComponentClass::Of(*component);
  if (own == nullptr) throw Failure("a registered class", component->Whereabouts());
  return own->describe();
}

// Gives the address of the complete object, to go with the description of its own class; a
// `Component*` may point elsewhere inside it.
void* Member::Instance() const { return dynamic_cast<void*>(component.Get()); }

Objects AllObjects() {
  Objects objects;
  for (const Object* root : Engine::Scenes::Roots()) Collect(*root, objects);
  return objects;
}

}  // namespace Playtest
