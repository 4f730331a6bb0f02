#include "Engine/Scene/Template.h"

#include <map>
#include <mutex>

#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/TreeBuilder.h"

namespace Engine {
namespace {

// Keyed by what was written, so that a scene which is loaded again finds its variants already built. Never destroyed:
// at exit the statics that components use may already be gone.
auto& built = *new std::map<std::string, std::unique_ptr<Object>>;
// Only the main thread changes `built`, and it does so under this lock, as the threads of a `Blueprint::Ahead` read it.
std::mutex builtLock;

}  // namespace

Template Template::Load(std::string_view name) { return FromValue(name); }

std::vector<Template> Template::AllLoaded() {
  std::vector<Template> all;
  all.reserve(built.size());
  for (const auto& entry : built) all.emplace_back(*entry.second);
  return all;
}

Template Template::FromValue(const Value& from) {
  if (from.IsNull()) return {};
  const std::string key = Blueprint::KeyOf(from);
  if (const auto known = built.find(key); known != built.end()) return *known->second;

  const Blueprint blueprint = Blueprint::OfTemplate(from);
  // Known before its fields are read, because one of them may name this very template.
  auto made = std::make_unique<Object>("");
  Object& root = *made;
  {
    const std::scoped_lock locked(builtLock);
    built[key] = std::move(made);
  }
  try {
    TreeBuilder::BuildInto(root, blueprint);
  } catch (const DataError&) {
    const std::scoped_lock locked(builtLock);
    built.erase(key);
    throw;
  }
  Lifecycle::Assemble(root);
  return root;
}

Blueprint::Ahead Template::WorkOutAhead(const std::shared_ptr<const Blueprint>& blueprint) {
  return {blueprint, [](const Value& from) {
            const std::string key = Blueprint::KeyOf(from);
            const std::scoped_lock locked(builtLock);
            return !built.contains(key);
          }};
}

Value Template::ToValue() const { return *this ? Value(Get()->Name()) : Value(); }

Ref<Object> Instantiate(Ref<Object> source, const Placement& placement) {
  Object& copy = TreeBuilder::Copy(*source, placement.parent ? *placement.parent : Lifecycle::SceneRoot(),
                                   placement.active.value_or(source->IsActive()));
  Lifecycle::Assemble(copy);
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.angle) copy.SetAngle(*placement.angle);
  Lifecycle::Launch(copy);
  return copy;
}

}  // namespace Engine
