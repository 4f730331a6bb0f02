#include <set>

#include <fmt/format.h>

#include "Engine/Core/Content.h"
#include "Engine/Core/ContentCheck.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"

namespace Engine {
namespace {

void CheckComponents(const Object& tree) {
  for (const Ref<Component>& component : tree.GetAllInChildren<Component>(Search::IncludeInactive)) {
    ContentCheck::Try([&] { component->CheckContent(); });
  }
}

void CheckScenes() {
  std::set<std::string> seen;
  for (const std::string& name : Scenes::Names()) {
    if (!seen.insert(name).second) Log::Error(fmt::format("two scenes are called '{}'", name));
    ContentCheck::Try([&] {
      const std::unique_ptr<Object> scene = Scenes::Build(name);
      Lifecycle::Assemble(*scene);
      CheckComponents(*scene);
    });
  }
}

// A template may be a piece of a scene that refers to the rest of it. So each is only expanded here, and its fields are
// checked wherever a scene or a field uses it.
void CheckTemplates() {
  for (const std::string& name : Content::List("templates", ".yaml")) {
    ContentCheck::Try([file = fmt::format("templates/{}.yaml", name)] {
      if (!Blueprint::NeedsArguments(file)) Blueprint::OfFile(file);
    });
  }
  for (const Template& loaded : Template::AllLoaded()) CheckComponents(*loaded);
}

const ContentCheck check([] {
  CheckScenes();
  CheckTemplates();
});

}  // namespace
}  // namespace Engine
