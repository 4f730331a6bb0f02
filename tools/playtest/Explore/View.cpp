#include "View.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Text.h"
#include "Hand.h"
#include "Sight.h"
#include "Target.h"

namespace Playtest::View {
namespace {

using Engine::Object;
using Engine::Ref;

bool IsInSight(const Object& object) { return IsVisible(object) && Engine::Screen::kBounds.Contains(PointOn(object)); }

/// In sight, on the screen, and not covered by anything else.
bool IsWithinReach(const Object& object) { return IsInSight(object) && !CoverOf(object); }

bool IsShownView(const Object& object);
std::vector<Ref<Object>> ShownViews();
bool IsInAny(const Object& object, const std::vector<Ref<Object>>& views);
std::vector<std::pair<std::string, Ref<Object>>> ControlsInReach(bool covered = false);

/// The overlay's name, with the names of its parts in sight.
std::string PartsInSight(const Object& overlay) {
  std::vector<std::string> parts;
  for (const Ref<Engine::Object>& part : AllObjects()) {
    if (part->IsWithin(overlay) && part.Get() != &overlay && IsVisible(*part)) parts.push_back(part->Name());
  }
  return fmt::format("{}({})", overlay.Name(), fmt::join(parts, " "));
}

/// No control of a page or popup takes the pointer, as under a tutorial that lies over the whole screen and passes on
/// only the tap that it asks for. Then the controls under it are tried too.
bool IsBlocked() {
  const std::vector<Ref<Object>> views = ShownViews();
  return std::ranges::none_of(ControlsInReach(), [&](const auto& control) { return IsInAny(*control.second, views); });
}

bool IsShownView(const Object& object) {
  const Ref<Engine::AnimatedView> view = object.Get<Engine::AnimatedView>();
  return view && view->IsVisible() && IsVisible(object);
}

std::vector<Ref<Object>> ShownViews() {
  std::vector<Ref<Object>> views;
  for (const Ref<Object>& object : AllObjects()) {
    if (IsShownView(*object)) views.push_back(object);
  }
  return views;
}

bool IsInAny(const Object& object, const std::vector<Ref<Object>>& views) {
  return std::ranges::any_of(views, [&](const Ref<Object>& view) { return object.IsWithin(*view); });
}

/// A view counts as seen unless another view covers its middle and all of its controls: a popup's backdrop covers the
/// page below it, but a bar along the edge of a page that leaves the rest free still shows. An overlay that is no view,
/// such as a tutorial's, hides nothing.
bool IsUncovered(const Object& view, const std::vector<Ref<Object>>& views, const std::vector<Ref<Object>>& controls) {
  const Ref<Object> cover = CoverOf(view);
  if (!cover || !IsInAny(*cover, views)) return true;
  return std::ranges::any_of(controls, [&](const Ref<Object>& control) { return control->IsWithin(view); });
}

/// The controls in reach, each with an id that tells apart those that share a path, as the rows of a list do. With
/// `covered`, those in sight under something else too.
std::vector<std::pair<std::string, Ref<Object>>> ControlsInReach(bool covered) {
  std::vector<std::pair<std::string, Ref<Object>>> controls;
  std::map<std::string, int> seen;
  for (const Ref<Object>& object : AllObjects()) {
    if (!IsControl(*object) || !(covered ? IsInSight(*object) : IsWithinReach(*object))) continue;
    const std::string path = object->Path();
    const int repeat = seen[path]++;
    controls.emplace_back(repeat == 0 ? path : fmt::format("{}#{}", path, repeat), object);
  }
  return controls;
}

/// The control's name, with what its label reads when it has one.
std::string Describe(const Object& control) {
  const Ref<Engine::Text> label = control.GetInChildren<Engine::Text>();
  const std::string text = label ? label->PlainText() : "";
  if (text.empty() || text.size() > 32) return control.Name();
  return fmt::format("{} \"{}\"", control.Name(), text);
}

}  // namespace

std::string Seen() {
  std::vector<Ref<Object>> controls;
  for (const auto& [id, control] : ControlsInReach()) controls.push_back(control);
  const std::vector<Ref<Object>> views = ShownViews();
  std::string seen = Engine::Scenes::ActiveName();
  for (const Ref<Object>& view : views) {
    if (IsUncovered(*view, views, controls)) seen += " / " + view->Name();
  }
  // An overlay that takes every tap, as a tutorial does, shows a step of its own in its parts.
  if (IsBlocked()) {
    for (const Ref<Object>& overlay : controls) {
      if (!IsInAny(*overlay, views)) seen += " + " + PartsInSight(*overlay);
    }
  }
  return seen;
}

std::vector<Move> Moves() {
  std::vector<Move> moves{{std::string(kBack), "the back key"}};
  for (const auto& [id, control] : ControlsInReach(IsBlocked())) moves.push_back({id, Describe(*control)});
  return moves;
}

bool Make(const std::string& id) {
  if (id == kBack) {
    Hand::PressBack();
    return true;
  }
  for (const auto& [candidate, control] : ControlsInReach(IsBlocked())) {
    if (candidate != id) continue;
    Hand::Tap(PointOn(*control));
    return true;
  }
  return false;
}

std::vector<std::string> ViewsIn(const Object& tree) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const Ref<Engine::AnimatedView>& view :
       tree.GetAllInChildren<Engine::AnimatedView>(Engine::Search::IncludeInactive)) {
    if (seen.insert(view->Owner().Name()).second) names.push_back(view->Owner().Name());
  }
  return names;
}

}  // namespace Playtest::View
