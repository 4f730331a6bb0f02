/*
 * Finds, builds and switches scenes, and searches the objects that are live. A load request only
 * fills the `pending` slot; `RunPendingLoad` later builds the tree through `Build` and passes it
 * to `Lifecycle` in `Activate`. So the running scene is not unloaded until its successor has been
 * built. The searches share one depth-first walk.
 */
#include "Engine/Scene/Scenes.h"

#include <optional>

#include <fmt/format.h>

#include "Engine/Core/Content.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/TreeBuilder.h"

namespace Engine::Scenes {
namespace {

struct PendingLoad {
  std::string name;
  std::shared_ptr<SceneLoad> state;
  bool inBackground = false;
  std::unique_ptr<Object> scene;
};

std::string activeName;
std::optional<PendingLoad> pending;

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is kept.
// "menus/Title" gives "Title".
std::string_view Stem(std::string_view file) { return file.substr(file.rfind('/') + 1); }

// A scene is named by its file alone, so that folders can group them.
std::optional<std::string> FileOf(std::string_view name) {
  for (const std::string& file : Content::List("scenes", ".yaml")) {
    if (Stem(file) == name) return fmt::format("scenes/{}.yaml", file);
  }
  return std::nullopt;
}

/// Walks the active objects depth first until `visit` returns true.
template <class Visit>
bool AnyActive(const Object& parent, Visit visit) {
  // An inactive child cuts off everything below it. `parent` itself is not visited, which keeps
  // the hidden roots out of the results.
  return std::ranges::any_of(parent.ChildList(), [&](const std::unique_ptr<Object>& child) {
    return child->IsActive() && (visit(*child) || AnyActive(*child, visit));
  });
}

template <class Visit>
void WalkActive(Visit visit) {
  std::ranges::any_of(Roots(), [&](const Object* root) { return AnyActive(*root, visit); });
}

bool BuildPending() {
  try {
    pending->scene = Build(pending->name);
    pending->state->progress = SceneLoad::kReady;
    return true;
  } catch (const DataError& error) {
    // Emptied before the event is raised, so that a subscriber may request another scene without
    // losing that request here.
    pending.reset();
    Log::Error(error.what());
    LoadFailed.Raise(error.what());
    return false;
  }
}

// Takes the load by value, with the slot already empty, so a `Load` called by code that runs in
// here waits for a later `RunPendingLoad`.
void Activate(PendingLoad load) {
  Lifecycle::UnloadScene();
  activeName = load.name;
  Lifecycle::EnterScene(std::move(load.scene));
  load.state->progress = 1;
  load.state->isDone = true;
  Changed.Raise(load.name);
  Lifecycle::RunDestroys();
}

}  // namespace

void Load(std::string name) { pending = {std::move(name), std::make_shared<SceneLoad>()}; }

std::shared_ptr<SceneLoad> LoadInBackground(std::string name) {
  pending = {std::move(name), std::make_shared<SceneLoad>(), true};
  return pending->state;
}

const std::string& ActiveName() { return activeName; }

bool Exists(std::string_view name) { return FileOf(name).has_value(); }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const std::string& file : Content::List("scenes", ".yaml")) names.emplace_back(Stem(file));
  return names;
}

std::array<Object*, 2> Roots() { return {&Lifecycle::KeptRoot(), &Lifecycle::SceneRoot()}; }

Ref<Object> FindObject(std::string_view path) {
  const size_t slash = path.find('/');
  Ref<Object> found;
  WalkActive([&](Object& object) {
    // For "UI/Pause", an active "UI" without a "Pause" leaves `found` empty, and the walk goes on
    // to the next "UI".
    if (object.Name() == path.substr(0, slash))
      found = slash == path.npos ? object : object.Find(path.substr(slash + 1));
    return static_cast<bool>(found);
  });
  return found;
}

Ref<Object> FindWithTag(std::string_view tag) {
  Ref<Object> found;
  WalkActive([&](Object& object) {
    if (object.HasTag(tag)) found = object;
    return static_cast<bool>(found);
  });
  return found;
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  WalkActive([&](Object& object) {
    if (object.HasTag(tag)) found.emplace_back(object);
    return false;
  });
  return found;
}

std::unique_ptr<Object> Build(std::string_view name) {
  const std::optional<std::string> file = FileOf(name);
  if (!file) throw DataError({}, fmt::format("there is no scene '{}'", name));
  const std::shared_ptr<const Blueprint> blueprint = Blueprint::OfFile(*file);
  // Most of a scene's first build goes to the templates that its fields name.
  const Blueprint::Ahead templates = Template::WorkOutAhead(blueprint);
  return TreeBuilder::BuildScene(*blueprint);
}

void RunPendingLoad() {
  if (!pending) return;
  // A background load builds in one frame and activates in a later one, so that its progress gets drawn.
  if (!pending->scene && (!BuildPending() || pending->inBackground)) return;
  // While activation is held, the built scene stays in the slot and each later call checks again.
  if (pending->state->allowActivation) Activate(*std::exchange(pending, std::nullopt));
}

}  // namespace Engine::Scenes
