// What a player does, and `call`, which goes round the screen.
#include "Command.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Linker.h"
#include "Engine/Scene/Scenes.h"
#include "Hand.h"
#include "Sight.h"
#include "Stage.h"
#include "Target.h"

namespace Playtest {
namespace {

using enum Command::Needs;

Engine::Vec2 TakePoint(Words& words) {
  const double x = words.Number();
  return {x, words.Number()};
}

/// Of the objects that the target names, the first that a press would reach. An object of the world off the screen,
/// such as a service that shares a control's name, is out of reach.
Engine::Vec2 PointToPress(const Target& target) {
  for (const Engine::Ref<Engine::Object>& object : target.Matches()) {
    if (IsVisible(*object) && Engine::Screen::kBounds.Contains(PointOn(*object)) && !CoverOf(*object))
      return PointOn(*object);
  }
  const Engine::Ref<Engine::Object> visible = target.Visible();
  const Engine::Ref<Engine::Object> cover = visible ? CoverOf(*visible) : nullptr;
  if (cover) throw Failure(target.Text() + " within reach", "it covered by " + cover->Path());
  throw Failure(target.Text() + " within reach", visible ? visible->Path() + " off the screen" : target.Absence());
}

const Command tap("tap", RunningGame, [](Words& words) { Hand::Tap(PointToPress(Target(words))); });
const Command tapAt("tap at", RunningGame, [](Words& words) { Hand::Tap(TakePoint(words)); });

const Command drag("drag", RunningGame, [](Words& words) {
  const Engine::Vec2 from = TakePoint(words);
  const Engine::Vec2 to = TakePoint(words);
  Hand::Drag(from, to, words.Number());
});

const Command wheel("wheel", RunningGame, [](Words& words) {
  Engine::Input::Feed::MovePointer(TakePoint(words));
  Engine::Input::Feed::TurnWheel(static_cast<float>(words.Number()));
  Stage::RunFrames();
});

const Command type("type", RunningGame, [](Words& words) {
  Engine::Input::Feed::Type(words.Text());
  Stage::RunFrames();
});

const Command back("back", RunningGame, [](Words&) { Hand::PressBack(); });

const Command call("call", RunningGame, [](Words& words) {
  const Member member(words.Word());
  const Engine::OperationInfo* operation = member.Description().FindOperation(member.name);
  if (operation == nullptr) throw Failure("a described operation of " + member.type->name, "'" + member.name + "'");
  std::shared_ptr<void> argument;
  if (operation->parameter) {
    Engine::Linker linker(*Engine::Scenes::Roots().back());
    argument = operation->parameter->create();
    operation->parameter->read(argument.get(), words.Text(), {.linker = &linker});
  }
  operation->Invoke(member.Instance(), argument.get());
});

}  // namespace
}  // namespace Playtest
