// Looking at the game.
#include <filesystem>

#include <fmt/format.h>

#include "Command.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scenes.h"
#include "Run.h"
#include "Sight.h"
#include "Target.h"

namespace Playtest {
namespace {

using enum Command::Needs;

// Prints an object before its children, each level two spaces deeper, so depth 3 is indented by
// six. Inactive objects are marked but still printed, along with what lies under them.
void PrintTree(const Engine::Object& object, int depth) {
  std::vector<std::string> classes;
  for (const auto& component : object.Components()) {
    // Through a reference to the object, `typeid` gives the class of the component itself rather
    // than the base class.
    const Engine::Component& part = *component;
    classes.push_back(Engine::TypeName(typeid(part)));
  }
  fmt::print("{:{}}{}{} ({:.4g}, {:.4g}) {}\n", "", 2 * depth, object.Name(), object.IsActive() ? "" : " [inactive]",
             object.LocalPosition().x, object.LocalPosition().y, fmt::join(classes, " "));
  for (const auto& child : object.ChildList()) PrintTree(*child, depth + 1);
}

// An object needs a label or must be a control, and must be visible as well; an empty label counts
// as none.
void PrintIfSeen(const Engine::Object& object) {
  const std::string label = LabelOf(object).value_or("");
  if ((label.empty() && !IsControl(object)) || !IsVisible(object)) return;
  // A label takes the place of the control mark, so a covered control that has a label prints just
  // the label.
  const std::string what = !label.empty() ? '"' + label + '"' : CoverOf(object) ? "[covered control]" : "[control]";
  fmt::print("{:4.0f} {:4.0f}  {}  {}\n", PointOn(object).x, PointOn(object).y, object.Path(), what);
}

const Command screen("print screen", RunningGame, [](Words&) {
  fmt::print("scene {}\n", Engine::Scenes::ActiveName());
  for (const Engine::Ref<Engine::Object>& object : AllObjects()) PrintIfSeen(*object);
});

// With a target, the tree starts at that object. Without one, the roots themselves are left out
// and their children start at depth 0.
const Command tree("print tree", RunningGame, [](Words& words) {
  if (!words.AtEnd()) return PrintTree(Target(words).Any(), 0);
  for (const Engine::Object* root : Engine::Scenes::Roots()) {
    for (const auto& object : root->ChildList()) PrintTree(*object, 0);
  }
});

const Command print("print", RunningGame, [](Words& words) {
  const Target target(words);
  // The value is printed only when the target matches no object; when there are both, the object
  // is what gets described below.
  if (const Engine::Value value = target.FieldValue(); !value.IsNull() && target.Matches().empty()) {
    return fmt::print("{} = {}\n", target.Text(), Engine::ToJson(value));
  }
  const Engine::Object& object = target.Any();
  const std::optional<std::string> label = LabelOf(object);
  fmt::print("{} = {}, {} at {:.0f} {:.0f}{}\n", target.Text(), object.Path(), IsVisible(object) ? "visible" : "hidden",
             PointOn(object).x, PointOn(object).y, label ? ", \"" + *label + '"' : "");
});

// The size is kept in the run's carried state, where `shot` reads it, so it can be given before
// any game runs.
const Command window("window", Nothing, [](Words& words) {
  Run::Carried& carried = *Run::Current().carried;
  carried.windowWidth = words.Integer();
  carried.windowHeight = words.Integer();
  if (carried.windowWidth <= 0 || carried.windowHeight <= 0) throw Failure("a window has a positive size");
});

const Command shot("shot", RunningGame, [](Words& words) {
  const std::filesystem::path file = words.Word();
  // A bare file name such as a.png has no parent path, so there is no folder to make. Otherwise
  // the missing folders are made before the picture is saved.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Engine::Renderer::SaveScreenshot(file, Run::Current().carried->windowWidth, Run::Current().carried->windowHeight);
});

}  // namespace
}  // namespace Playtest
