#include "View.h"

#include <array>
#include <map>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Helper.h"
#include "Game/Menu/Hangar/AircraftInformation.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Player/PlayerController.h"
#include "Hand.h"
#include "Pilot/Pilot.h"
#include "Script.h"
#include "Sight.h"
#include "Stage.h"
#include "Target.h"

namespace Playtest::View {
namespace {

using Engine::Object;
using Engine::Ref;
using Objects = std::vector<Ref<Object>>;

/// What a drag's id puts before the id of the control that it drags.
constexpr std::string_view kDragOf = "drag ";
constexpr double kDragSeconds = 0.5;

/// A battle flown on by the scenarios' pilot, in one of its styles, until it is over or holds for the player.
struct Flight {
  std::string_view id;
  std::string_view shown;
  Pilot::Style style;
};
constexpr std::array kFlights = {
    Flight{"pilot fly", "fly to the end", Pilot::Style::Fly},
    Flight{"pilot ram", "let the plane be shot down", Pilot::Style::Ram},
};
/// Longer than any level takes: a flight that has not ended by then has found a battle that does not end.
constexpr double kLongestFlightSeconds = 600;

bool IsInSight(const Object& object) { return IsVisible(object) && Engine::Screen::kBounds.Contains(PointOn(object)); }

bool IsShownView(const Object& object) {
  const Ref<Engine::AnimatedView> view = object.Get<Engine::AnimatedView>();
  return view && view->IsVisible() && IsVisible(object);
}

/// A layer of its own: it takes the pointer from the whole picture behind it, as a dimmer or a page's backdrop does.
bool CoversThePicture(const Object& object) {
  const std::optional<Engine::Bounds> seen = Engine::Canvas::VisibleBounds(object);
  return seen && *seen == Engine::Screen::kBounds;
}

/// The popup whose dimmer lies next under the control at its point, when nothing between them, of the control's own or
/// not, covers the picture. A control of that popup, or of another popup that is not its parent, is in front of it by
/// right; a control of none, as a bar left in front of the popups is, is not.
Ref<Engine::Popup> DimmedPopupUnder(const Object& control) {
  const Ref<Engine::Popup> own = control.GetInParents<Engine::Popup>();
  for (const Ref<Object>& hit : Engine::Canvas::RaycastAll(PointOn(control))) {
    const bool ownLayer = hit->IsWithin(control) || control.IsWithin(*hit);
    const Ref<Engine::Popup> popup = hit->GetInParents<Engine::Popup>();
    if (ownLayer || !popup) {
      if (CoversThePicture(*hit)) return {};
      continue;
    }
    const bool byRight = own && (own == popup || !popup->Owner().IsWithin(own->Owner()));
    return byRight ? nullptr : popup;
  }
  return {};
}

/// The aircraft that a popup puts on show, one of several that the player picks among, as its name label reads:
/// " [Swiftling]", or nothing. The home page holds the hangar too, out of sight until the hangar's popup takes it in.
std::string AircraftOnShow(const Object& view) {
  if (!view.Get<Engine::Popup>()) return "";
  Ref<Engine::Text> name;
  if (const Ref<StepBarSelectPlane> hangar = view.GetInChildren<StepBarSelectPlane>()) name = hangar->txtNamePlane;
  if (const Ref<AircraftInformation> information = view.Get<AircraftInformation>()) name = information->aircraftName;
  return name ? fmt::format(" [{}]", name->PlainText()) : "";
}

bool IsInAny(const Object& object, const Objects& views) {
  return std::ranges::any_of(views, [&](const Ref<Object>& view) { return object.IsWithin(*view); });
}

/// A control with an id that tells apart those that share a path, as the rows of a list do.
struct Control {
  std::string id;
  Ref<Object> object;
};

/// The scene as it stands, taken in one pass, since each look goes through every object.
struct Scan {
  Objects objects;
  Objects views;
  std::vector<Control> inReach;
  /// No control of a page or popup takes the pointer, as under a tutorial that lies over the whole screen and passes
  /// on only the tap that it asks for.
  bool blocked = false;

  Scan() : objects(AllObjects()) {
    for (const Ref<Object>& object : objects) {
      if (IsShownView(*object)) views.push_back(object);
    }
    inReach = Controls([](const Object& object) { return IsInSight(object) && !CoverOf(object); });
    blocked = std::ranges::none_of(inReach, [&](const Control& control) { return IsInAny(*control.object, views); });
  }

  std::vector<Control> Controls(const std::function<bool(const Object&)>& wanted) const {
    std::vector<Control> controls;
    std::map<std::string, int> seen;
    for (const Ref<Object>& object : objects) {
      if (!IsControl(*object) || !wanted(*object)) continue;
      const std::string path = object->Path();
      const int repeat = seen[path]++;
      controls.push_back({repeat == 0 ? path : fmt::format("{}#{}", path, repeat), object});
    }
    return controls;
  }

  std::vector<Control> Movable() const { return blocked ? Controls(IsInSight) : inReach; }

  std::string Open() const {
    std::vector<std::string> names;
    for (const Ref<Object>& view : views) names.push_back(view->Name());
    return fmt::format("{}", fmt::join(names, " / "));
  }

  std::vector<std::string> OverDimmers() const {
    std::vector<std::string> found;
    for (const Control& control : inReach) {
      if (const Ref<Engine::Popup> popup = DimmedPopupUnder(*control.object)) {
        found.push_back(
            fmt::format("{} takes taps over the dimmer of {}", control.object->Path(), popup->Owner().Name()));
      }
    }
    return found;
  }

  /// A view counts as seen unless another view covers its middle and all of its controls: a popup's backdrop covers
  /// the page below it, but a bar along the edge of a page that leaves the rest free still shows. An overlay that is
  /// no view, such as a tutorial's, hides nothing.
  bool IsUncovered(const Object& view) const {
    const Ref<Object> cover = CoverOf(view);
    if (!cover || !IsInAny(*cover, views)) return true;
    return std::ranges::any_of(inReach, [&](const Control& control) { return control.object->IsWithin(view); });
  }

  /// The overlay's name, with the names of its parts in sight.
  std::string PartsInSight(const Object& overlay) const {
    std::vector<std::string> parts;
    for (const Ref<Object>& part : objects) {
      if (part.Get() != &overlay && part->IsWithin(overlay) && IsVisible(*part)) parts.push_back(part->Name());
    }
    return fmt::format("{}({})", overlay.Name(), fmt::join(parts, " "));
  }

  /// The aircraft that a battle flies, which the player sees: " [F100]", or nothing out of a battle.
  std::string AircraftFlown() const {
    for (const Ref<Object>& object : objects) {
      if (object->Get<PlayerController>() && object->IsActiveInHierarchy()) return fmt::format(" [{}]", object->Name());
    }
    return "";
  }

  /// A plane is in the air and the game's time runs, so that the pilot can take it on; a pause or a panel that waits
  /// for the player's choice holds the time.
  bool IsBattleUnderWay() const { return !AircraftFlown().empty() && Engine::Time::Scale() > 0; }

  std::string Seen() const {
    std::string seen = Engine::Scenes::ActiveName() + AircraftFlown();
    for (const Ref<Object>& view : views) {
      if (IsUncovered(*view)) seen += " / " + view->Name() + AircraftOnShow(*view);
    }
    if (blocked) {
      for (const Control& overlay : inReach) seen += " + " + PartsInSight(*overlay.object);
    }
    return seen;
  }
};

/// A slider that the player moves by its handle, as a lever or a setting's scale; one without a handle only shows a
/// value.
Ref<Engine::Slider> DraggedSlider(const Object& control) {
  const Ref<Engine::Slider> slider = control.Get<Engine::Slider>();
  return slider && slider->handle && slider->IsUsable() ? slider : nullptr;
}

/// Pulls the handle from where it stands to the end of its travel where the value is highest, as a lever is pulled.
void DragToTheEnd(const Engine::Slider& slider) {
  using enum Engine::Slider::Direction;
  const Object& handle = slider.handle->Owner();
  const Engine::Bounds travel = handle.Parent()->GetInParents<Engine::RectTransform>()->ScreenBounds();
  Engine::Vec2 end = travel.Center();
  switch (slider.direction) {
    case LeftToRight:
      end.x = travel.max.x;
      break;
    case RightToLeft:
      end.x = travel.min.x;
      break;
    case BottomToTop:
      end.y = travel.max.y;
      break;
    case TopToBottom:
      end.y = travel.min.y;
      break;
  }
  Hand::Drag(PointOn(handle), end, kDragSeconds);
}

/// Lets the pilot fly until the battle's scene has gone, as to its end screen, or the game holds its time, as for the
/// revive; or, failing both, for longer than a level lasts.
void Fly(Pilot::Style style) {
  // A copy, since the name that it is compared with changes as the scene does.
  const std::string scene(Engine::Scenes::ActiveName());  // NOLINT(performance-unnecessary-copy-initialization)
  Pilot pilot;
  pilot.SetStyle(style);
  const Engine::Subscription flying = Stage::BeforeFrame.Subscribe(Engine::kForever, [&pilot] { pilot.Act(); });
  // Landed whatever ends the flight, an error that the game logs as much as its end.
  const auto land = [&] {
    Stage::BeforeFrame.Unsubscribe(flying);
    pilot.SetStyle(Pilot::Style::Off);
  };
  bool over = false;
  try {
    over = Stage::RunUntil([&] { return Engine::Scenes::ActiveName() != scene || Engine::Time::Scale() == 0; },
                           kLongestFlightSeconds);
  } catch (...) {
    land();
    throw;
  }
  land();
  // A battle still under way after so long is one that never ends, and what shows then is no end of it.
  if (!over) {
    throw Failure(fmt::format("the battle over or held for the player within {} seconds", kLongestFlightSeconds),
                  "it still under way");
  }
}

/// The control's name, with what its label reads when it has one short enough.
std::string Describe(const Object& control) {
  constexpr size_t kLongestLabel = 32;
  const Ref<Engine::Text> label = control.GetInChildren<Engine::Text>();
  const std::string text = label ? label->PlainText() : "";
  if (text.empty() || text.size() > kLongestLabel) return control.Name();
  return fmt::format("{} \"{}\"", control.Name(), text);
}

}  // namespace

std::string Sight::Key() const {
  std::set<std::string> controls;
  for (const Move& move : moves) controls.insert(move.id.substr(0, move.id.find('#')));
  return fmt::format("{}\n{}", seen, fmt::join(controls, "\n"));
}

/// Controls that read alike, as the counters' "+" buttons do, are told apart by what holds them, where that does. The
/// first move is the back key, and the rest are the controls in order.
void TellApart(std::vector<Move>& moves, const std::vector<Control>& controls) {
  std::vector<std::string> apart;
  std::map<std::string, int> uses, usesApart;
  for (size_t index = 0; index < controls.size(); ++index) {
    const Ref<Object> holder = controls[index].object->Parent();
    const std::string& shown = moves[index + 1].shown;
    apart.push_back(holder ? fmt::format("{} ({})", shown, holder->Name()) : shown);
    ++uses[shown];
    ++usesApart[apart.back()];
  }
  for (size_t index = 0; index < controls.size(); ++index) {
    Move& move = moves[index + 1];
    if (uses[move.shown] > 1 && usesApart[apart[index]] == 1) move.shown = apart[index];
  }
}

bool IsFlight(const Move& move) {
  return std::ranges::any_of(kFlights, [&](const Flight& flight) { return move.id == flight.id; });
}

Sight Look() {
  const Scan scan;
  Sight sight{scan.Seen(), {{std::string(kBack), "the back key"}}, scan.OverDimmers(), scan.Open()};
  const std::vector<Control> controls = scan.Movable();
  for (const Control& control : controls) sight.moves.push_back({control.id, Describe(*control.object)});
  TellApart(sight.moves, controls);
  for (const Control& control : controls) {
    if (!DraggedSlider(*control.object)) continue;
    sight.moves.push_back(
        {fmt::format("{}{}", kDragOf, control.id), fmt::format("{}{} to its end", kDragOf, Describe(*control.object))});
  }
  if (scan.IsBattleUnderWay()) {
    for (const Flight& flight : kFlights) {
      // An assault's waves go on until the plane is lost, so it has no end to fly to.
      if (flight.style == Pilot::Style::Fly && Helper::IsInAssault()) continue;
      sight.moves.push_back({std::string(flight.id), std::string(flight.shown)});
    }
  }
  return sight;
}

namespace {

/// Tells the views that a tap on a button opens by its own calls from those that the game opens in answer to what the
/// tap did: while a view that the tap closes is hiding, as the offers open once the day's reward is claimed, or later
/// in the frame. Its subscriptions come after the content's and the game's, so a view that hides has told its own
/// listeners by the time this hears of it, and the click has run all of its calls.
class OpeningWatch : public Engine::Tracked {
 public:
  OpeningWatch(const Object& control, const Objects& objects) {
    const Ref<Engine::Button> button = control.Get<Engine::Button>();
    if (!button) return;
    for (const Ref<Object>& object : objects) {
      const Ref<Engine::AnimatedView> view = object->Get<Engine::AnimatedView>();
      if (!view) continue;
      if (IsShownView(*object)) {
        shown_.push_back(view);
        view->onHide.Subscribe(this, [this, view] { hidden_.push_back(view); });
      } else {
        view->onShow.Subscribe(this, [this, object] { Opened(object->Name()); });
      }
    }
    button->onClick.Subscribe(this, [this] { clicked_ = true; });
  }

  const std::vector<std::string>& Own() const { return own_; }

 private:
  /// A view that no longer shows and has not yet told its listeners so is hiding now.
  bool IsAnyHiding() const {
    return std::ranges::any_of(shown_, [&](const Ref<Engine::AnimatedView>& view) {
      return !view->IsVisible() && std::ranges::find(hidden_, view) == hidden_.end();
    });
  }

  void Opened(const std::string& name) {
    if (!clicked_ && !IsAnyHiding()) own_.push_back(name);
  }

  std::vector<Ref<Engine::AnimatedView>> shown_, hidden_;
  std::vector<std::string> own_;
  bool clicked_ = false;
};

}  // namespace

std::optional<std::vector<std::string>> Make(const std::string& id) {
  if (id == kBack) {
    Hand::PressBack();
    return std::vector<std::string>{};
  }
  if (const auto flight = std::ranges::find(kFlights, id, &Flight::id); flight != kFlights.end()) {
    if (!Scan().IsBattleUnderWay()) return std::nullopt;
    Fly(flight->style);
    return std::vector<std::string>{};
  }
  const bool drags = id.starts_with(kDragOf);
  const std::string controlId = drags ? id.substr(kDragOf.size()) : id;
  const Scan scan;
  for (const Control& control : scan.Movable()) {
    if (control.id != controlId) continue;
    if (drags) {
      const Ref<Engine::Slider> slider = DraggedSlider(*control.object);
      if (!slider) return std::nullopt;
      DragToTheEnd(*slider);
      return std::vector<std::string>{};
    }
    const OpeningWatch watch(*control.object, scan.objects);
    Hand::Tap(PointOn(*control.object));
    return watch.Own();
  }
  return std::nullopt;
}

namespace {

template <typename Kind>
std::vector<std::string> NamesOf(const Object& tree) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const Ref<Kind>& view : tree.GetAllInChildren<Kind>(Engine::Search::IncludeInactive)) {
    if (seen.insert(view->Owner().Name()).second) names.push_back(view->Owner().Name());
  }
  return names;
}

}  // namespace

std::vector<std::string> ViewsIn(const Object& tree) { return NamesOf<Engine::AnimatedView>(tree); }
std::vector<std::string> PopupsIn(const Object& tree) { return NamesOf<Engine::Popup>(tree); }

}  // namespace Playtest::View
