#include "Pilot/Pilot.h"

#include <limits>

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Player/PlayerController.h"
#include "Hand.h"
#include "Pilot/Dodge.h"
#include "Sight.h"

namespace Playtest {
namespace {

namespace Feed = Engine::Input::Feed;
namespace Player = Corvane::QuickAccess::Player;
using Engine::Vec2;

/// It takes two looks to tell how a thing moves, so the pilot reacts in about a tenth of a second.
constexpr int kFramesPerLook = 3;
constexpr Vec2 kHome{0, -5};
constexpr Engine::Bounds kPicture{{-4.5f, -8}, {4.5f, 8}};

constexpr float kShotSpeed = 18;
constexpr float kLeastRange = 1;
/// Some things cannot be hurt yet, so no target keeps the pilot's attention for longer.
constexpr double kPatienceSeconds = 3;
constexpr float kWhim = 2;

// How far the pilot goes out of its way for a pick-up while there are enemies, and how high. Even in a lull it keeps
// away from the top, where the next ones come in.
constexpr float kItemDetour = 3.5f;
constexpr float kItemCeiling = -1;
constexpr float kLullCeiling = 3;

// The strike is kept for a crowd, a hail of bullets, or something that takes long to kill.
constexpr size_t kCrowd = 6;
constexpr size_t kHail = 15;
constexpr int kToughSeconds = 5;
constexpr double kStrikeCheckSeconds = 0.5;

Vec2 OnScreen(Vec2 point) {
  const auto camera = Engine::Camera::Main();
  return camera ? camera->WorldToScreen(point) : Engine::Screen::kWorldToPicture.Point(point);
}

/// The blip with the least score, or null. A score of nothing rules one out.
template <class Score>
const Blip* Best(const std::vector<Blip>& blips, Score score) {
  const Blip* best = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const Blip& blip : blips) {
    if (!kPicture.Contains(blip.Center())) continue;
    if (const std::optional<float> value = score(blip); value && *value < least) {
      least = *value;
      best = &blip;
    }
  }
  return best;
}

/// Where to press for the air strike, if it is ready.
std::optional<Vec2> ReadyStrikeButton() {
  for (const auto& button : Engine::Scenes::FindAll<Engine::Button>()) {
    const Engine::Object& object = button->Owner();
    const bool strikes = std::ranges::any_of(
        CallsOfControl(object), [](const Engine::BoundCall& call) { return call.OperationName() == "UseSkill"; });
    if (strikes && button->IsUsable() && IsVisible(object) && !CoverOf(object)) return PointOn(object);
  }
  return {};
}

}  // namespace

void Pilot::SetStyle(Style style) {
  style_ = style;
  strikeAt_.reset();  // a strike that it was on its way to is no longer its to make
  LetGo();
}

void Pilot::Act() {
  if (style_ == Style::Off) return;
  if (Hand::IsBusy()) {
    holding_ = false;
    return;
  }
  const auto plane = Player::Move().As<PlayerController>();
  if (!plane || plane->LockMove() || Engine::Time::Scale() == 0) {
    strikeAt_.reset();
    return LetGo();
  }

  if (--framesToPlan_ <= 0) Plan(plane->Owner().Position());

  if (strikeAt_) {
    if (holding_) return LetGo();
    Feed::MovePointer(*std::exchange(strikeAt_, {}));
    Feed::PressPointer();
    Feed::ReleasePointer();
  } else if (holding_) {
    Steer(*plane);
  } else if (!Engine::Input::IsPointerHeld()) {
    Grip(*plane);
  }
}

void Pilot::Plan(Vec2 position) {
  framesToPlan_ = kFramesPerLook;
  radar_.Look();
  if (style_ == Style::Ram) {
    waypoint_ = glm::clamp(ThingToRam(position), kAirspace.min, kAirspace.max);
    return;
  }

  const auto firingPosition = FiringPosition(position);
  waypoint_ = SafestStep(position, ItemToCollect(position).value_or(firingPosition.value_or(kHome)), radar_);
  if (style_ == Style::Fly && Engine::Time::Now() >= nextStrikeCheck_ && WantsStrike()) {
    nextStrikeCheck_ = Engine::Time::Now() + kStrikeCheckSeconds;
    strikeAt_ = ReadyStrikeButton();
  }
}

std::optional<Vec2> Pilot::ItemToCollect(Vec2 position) const {
  const Blip* item = Best(radar_.items, [&](const Blip& blip) -> std::optional<float> {
    const float distance = glm::distance(blip.Center(), position);
    if (target_ != 0 && (distance > kItemDetour || blip.Center().y > kItemCeiling)) return {};
    return blip.Center().y < kLullCeiling ? std::optional(distance) : std::nullopt;
  });
  return item ? std::optional(item->Center()) : std::nullopt;
}

std::optional<Vec2> Pilot::FiringPosition(Vec2 position) {
  const Blip* target = ChooseTarget(position);
  if (!target) return {};
  const float flightSeconds = (target->Center().y - position.y) / kShotSpeed;
  return Vec2(target->Center().x + target->velocity.x * flightSeconds, kHome.y);
}

const Blip* Pilot::ChooseTarget(Vec2 position) {
  const bool tired = Engine::Time::Now() >= tiredOfTargetAt_;
  const Blip* target = Best(radar_.enemies, [&](const Blip& blip) -> std::optional<float> {
    if (blip.Center().y < std::min(position.y, kHome.y) + kLeastRange) return {};
    if (blip.identity == target_) return tired ? kPicture.Size().x + kWhim : -1;
    return std::abs(blip.Center().x - position.x) + random_.Range(0.0f, kWhim);
  });
  const uint32_t chosen = target ? target->identity : 0;
  if (tired || chosen != target_) tiredOfTargetAt_ = Engine::Time::Now() + kPatienceSeconds;
  target_ = chosen;
  if (!target) lastCalm_ = Engine::Time::Now();
  return target;
}

// Only a new contact hurts, so the pilot backs off while the plane is immune.
Vec2 Pilot::ThingToRam(Vec2 position) const {
  const auto distance = [&](const Blip& blip) {
    return blip.hurts ? std::optional(glm::distance(blip.Center(), position)) : std::nullopt;
  };
  const Blip* thing = Best(radar_.enemies, distance);
  if (!thing) thing = Best(radar_.shots, distance);
  if (!thing) return kHome;
  if (Player::Health()->playerCanTakeDamage) return thing->Center();
  // Out of the line of fire, or there would be nothing left to fly into.
  return {thing->Center().x > 0 ? kAirspace.min.x : kAirspace.max.x, thing->Center().y};
}

bool Pilot::WantsStrike() const {
  const bool isLongFight = target_ != 0 && Engine::Time::Now() - lastCalm_ > kToughSeconds;
  return radar_.enemies.size() >= kCrowd || radar_.shots.size() >= kHail || isLongFight;
}

// Puts the finger down on the plane, or as near to it as the UI leaves free.
void Pilot::Grip(const PlayerController& plane) {
  constexpr float kSearchStep = 20;
  const Vec2 middle = Engine::Screen::kBounds.Center();
  Vec2 point = OnScreen(plane.Owner().Position() - plane.offsetTouch);
  while (!Engine::Screen::kBounds.Contains(point) || Engine::Canvas::Raycast(point)) {
    if (point == middle) return;
    point = Engine::MoveTowards(point, middle, kSearchStep);
  }
  Feed::MovePointer(point);
  Feed::PressPointer();
  holding_ = true;
}

void Pilot::Steer(const PlayerController& plane) const {
  const Vec2 position = plane.Owner().Position();
  const Vec2 next = Engine::MoveTowards(position, waypoint_, kPilotSpeed * Engine::Time::kStep);
  if (plane.IsInRelativeMode()) {
    Feed::MovePointer(Engine::Input::PointerPosition() + (OnScreen(next) - OnScreen(position)) / plane.relativeScale);
  } else {
    Feed::MovePointer(OnScreen(next - plane.offsetTouch));
  }
}

void Pilot::LetGo() {
  if (std::exchange(holding_, false)) Feed::ReleasePointer();
}

}  // namespace Playtest
