#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"

namespace Engine {

/// The state of a scene that is loading in the background.
struct SceneLoad {
  /// Stops here while activation is held.
  static constexpr float kReady = 0.9f;

  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

/// The active scene: loading another, and searching this one and the objects kept across scenes.
namespace Scenes {

/// Replaces the active scene at the end of the frame. A later request replaces an earlier one. A scene that is unknown
/// or broken is logged as an error, and the active one stays.
void Load(std::string name);
std::shared_ptr<SceneLoad> LoadInBackground(std::string name);

const std::string& ActiveName();
bool Exists(std::string_view name);
std::vector<std::string> Names();

/// Raised with the new scene's name, after all of its components have started.
inline Event<std::string> Changed;
/// Raised with the message when a scene cannot be loaded.
inline Event<std::string> LoadFailed;

/// The hidden parents of the kept objects and of the scene's top objects, in the order that searches take them.
std::array<Object*, 2> Roots();

/// The first active object with that name, at any depth. In a path such as "UI/Pause" the later names are followed
/// through inactive objects too.
Ref<Object> FindObject(std::string_view path);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
  for (const Object* root : Roots()) {
    if (Ref<T> found = root->GetInChildren<T>(search)) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> all;
  for (const Object* root : Roots()) {
    for (const Ref<T>& found : root->GetAllInChildren<T>(search)) all.push_back(found);
  }
  return all;
}

/// Builds a scene without waking anything; its top objects are the result's children. Throws `DataError`.
std::unique_ptr<Object> Build(std::string_view name);

/// Carries out the pending load, if any. The frame loop calls it.
void RunPendingLoad();

}  // namespace Scenes
}  // namespace Engine
