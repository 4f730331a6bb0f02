/*
 * Turns the enabled colliders of four layers into blips, and judges how each one moves by finding
 * its identity among the sightings of the look before. A look refills the three public lists and
 * then makes its own sightings the ones to compare with next time.
 */
#include "Pilot/Radar.h"

#include "Engine/Physics/Collider.h"

namespace Playtest {
namespace {

/// The picture and a little more.
constexpr Engine::Bounds kRange{{-5.5f, -9}, {5.5f, 9}};

}  // namespace

void Radar::Look() {
  enemies.clear();
  shots.clear();
  items.clear();
  Scan("Enemy", enemies);
  Scan("EnemyBullet", shots);
  Scan("Item", items);
  Scan("ItemBox", items);

  std::ranges::sort(now_, {}, &Sighting::identity);
  std::swap(before_, now_);
  now_.clear();
  // Set only after the scans, which measure the elapsed time from the look before.
  lastLook_ = Engine::Time::Now();
}

void Radar::Scan(std::string_view layer, std::vector<Blip>& blips) {
  // At least one step, so that two looks at the same instant do not divide by zero.
  const auto elapsed = static_cast<float>(std::max(Engine::Time::Now() - lastLook_, Engine::Time::kStep));
  for (Engine::Collider* collider : Engine::Collider::EnabledOn(Engine::Layer::Named(layer))) {
    Blip blip{.identity = collider->Identity(), .shape = collider->WorldShape()};
    if (!blip.shape.bounds.Overlaps(kRange)) continue;
    blip.hurts = collider->HasTag("Enemy") || collider->HasTag("EnemyBullet");
    const auto seen = std::ranges::lower_bound(before_, blip.identity, {}, &Sighting::identity);
    if (seen != before_.end() && seen->identity == blip.identity) {
      blip.velocity = (blip.Center() - seen->center) / elapsed;
    }
    now_.push_back({blip.identity, blip.Center()});
    blips.push_back(blip);
  }
}

}  // namespace Playtest
