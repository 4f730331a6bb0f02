/*
 * Resolves the paths that content writes to objects and components of one tree. The constructor
 * files each object under its name and its components' classes, so the tree must be complete by
 * then and keep its names while the linker is in use. A lookup gathers candidates, drops those
 * without the wanted component, and takes the one closest to `here_`, which `StandAt` has to set
 * before an object's references are read.
 */
#include "Engine/Scene/Linker.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"

namespace Engine {
namespace {

// Each match counts `ordinal` down, so 2 gives the second one. An ordinal of 0 or less never
// arrives at 0 and gives null.
Component* ComponentOn(const Object& object, Linker::Wanted wanted, int64_t ordinal = 1) {
  for (const auto& component : object.Components()) {
    if (ComponentClass::Is(*component, *wanted.type, wanted.cast) && --ordinal == 0) return component.get();
  }
  return nullptr;
}

// Compares from the last name upward: for 'Base/Gun' the object must be called 'Gun' and its
// parent 'Base'.
bool PathEndsWith(const Object* object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (object == nullptr || object->Name() != path.substr(slash + 1)) return false;
  return slash == path.npos || PathEndsWith(object->Parent().Get(), path.substr(0, slash));
}

std::string Describe(Linker::Wanted wanted) {
  return wanted.cast ? "object with a " + TypeName(*wanted.type) : "object";
}

}  // namespace

Linker::Linker(Object& root) : root_(root), here_(&root) { Index(root); }

Linker& Linker::Of(const Reader& reader, const Value& written) {
  if (reader.linker == nullptr) written.Fail("only a scene or a template can refer to an object");
  return *reader.linker;
}

Object& Linker::FindObject(std::string_view path, const Value& written) { return Find(path, {}, written); }

Component& Linker::FindComponent(std::string_view path, Wanted wanted, const Value& written) {
  return *ComponentOn(Find(path, wanted, written), wanted);
}

Component& Linker::FindComponent(std::string_view path, std::string_view className, const Value& written) {
  const std::vector<std::string_view> words = Split(className, '#');
  const ComponentClass* named = ComponentClass::Find(words[0]);
  if (named == nullptr) written.Fail(fmt::format("unknown class '{}'", words[0]));
  const Wanted wanted{named->cast, &named->type};
  // The ordinal plays no part in this search. For 'Turret#2' the closest object with a turret is
  // taken, and if it has just one the lookup fails, even when a farther object has two.
  const Object& object = Find(path, wanted, written);
  Component* component = ComponentOn(object, wanted, words.size() > 1 ? ParseInteger(words[1]).value_or(0) : 1);
  if (component == nullptr) written.Fail(fmt::format("'{}' has no {}", object.Path(), className));
  return *component;
}

void Linker::Index(Object& object) {
  const int order = indexed_++;
  byName_[object.Name()].push_back(&object);
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    Holders& holders = byOwnClass_[&typeid(component)];
    if (holders.sample == nullptr) holders.sample = &component;
    // Components of one object are filed in a row, so a look at the last entry is enough to enter
    // the object once per class.
    if (holders.objects.empty() || holders.objects.back().second != &object)
      holders.objects.emplace_back(order, &object);
  }
  for (const auto& child : object.ChildList()) Index(*child);
}

Object& Linker::Find(std::string_view path, Wanted wanted, const Value& written) {
  Object* closest = nullptr;
  Object* tied = nullptr;
  std::pair<int, int> fewestSteps;
  for (Object* candidate : Candidates(path, wanted)) {
    const std::pair<int, int> steps = StepsTo(*candidate);
    // Pairs compare by steps up first, so {1, 3} beats {2, 0}. A closer candidate also clears a
    // tie between farther ones.
    if (closest == nullptr || steps < fewestSteps) {
      closest = candidate;
      tied = nullptr;
      fewestSteps = steps;
    } else if (steps == fewestSteps) {
      tied = candidate;
    }
  }
  if (closest == nullptr) {
    written.Fail(fmt::format("'{}' names no {} (seen from '{}')", path, Describe(wanted), here_->Path()));
  }
  if (tied) written.Fail(fmt::format("'{}' could be '{}' or '{}'", path, closest->Path(), tied->Path()));
  return *closest;
}

std::vector<Object*> Linker::Candidates(std::string_view path, Wanted wanted) {
  const auto fitting = [&](std::vector<Object*> objects) {
    std::erase_if(objects, [&](Object* object) { return !object || (wanted.cast && !ComponentOn(*object, wanted)); });
    return objects;
  };
  if (path.starts_with('.')) return fitting({here_->Find(path).Get()});
  if (path.starts_with('/')) return fitting({root_.Find(path.substr(1)).Get()});
  // Of all objects, the closest is the reader itself.
  if (path == kNearest) return wanted.cast ? AllWith(wanted) : std::vector<Object*>{here_};
  const auto named = byName_.find(path.substr(path.rfind('/') + 1));
  if (named == byName_.end()) return {};
  std::vector<Object*> objects = named->second;
  std::erase_if(objects, [&](const Object* object) { return !PathEndsWith(object, path); });
  return fitting(std::move(objects));
}

// Asked of each class in the tree rather than of each component, since many components share a class.
const std::vector<Object*>& Linker::AllWith(Wanted wanted) {
  const auto [entry, isNew] = byWantedClass_.try_emplace(wanted.type);
  if (!isNew) return entry->second;
  std::vector<std::pair<int, Object*>> found;
  for (const auto& [type, holders] : byOwnClass_) {
    if (ComponentClass::Is(*holders.sample, *wanted.type, wanted.cast))
      found.insert(found.end(), holders.objects.begin(), holders.objects.end());
  }
  // An object with two classes that both fit is in the list twice. Sorting puts the two side by
  // side for `unique`, and restores the tree's order, which the map does not keep.
  std::ranges::sort(found);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (const auto& [order, object] : found) entry->second.push_back(object);
  return entry->second;
}

// Climbs from `here_` to the first object that also contains the target, then counts from the
// target up to it. From 'Base/Gun' to 'Base/Door/Lamp' that is {1, 2}, and to itself {0, 0}.
std::pair<int, int> Linker::StepsTo(const Object& object) const {
  int up = 0;
  const Object* shared = here_;
  for (; shared && !object.IsWithin(*shared); shared = shared->Parent().Get()) ++up;
  int down = 0;
  for (const Object* at = &object; at != shared; at = at->Parent().Get()) ++down;
  return {up, down};
}

}  // namespace Engine
