/*
 * Plays a timed scene as soon as the component starts. `Play` holds the whole order: the sound of
 * the raiders, three explosions each followed by its fire, the take-off, and a glide to `endPoint`
 * after which the ship is hidden. The steps are also registered as operations, so content can call
 * them one at a time, without the waits.
 */
#include "Game/Stages/Scenery/Ship.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Foundation/Audio/SoundBase.h"

namespace {

constexpr float kBlastVolume = 0.5f;
constexpr float kEngineVolume = 0.7f;
constexpr float kSecondsToSailOff = 8;

void Explode(Engine::Template explosion, const Engine::Object& point) {
  Corvane::Fu::SpawnExplosion(explosion, point.Position());
  SoundBase::Play(&SoundBase::Explose, kBlastVolume);
}

}  // namespace

REGISTER_COMPONENT(Ship);

void Ship::Describe(Engine::Schema<Ship>& schema) {
  schema.Field("Ex1", &Ship::Ex1).Required();
  schema.Field("Ex2", &Ship::Ex2).Required();
  schema.Field("point1", &Ship::point1).Required();
  schema.Field("point2", &Ship::point2).Required();
  schema.Field("point3", &Ship::point3).Required();
  schema.Field("partical1", &Ship::partical1).Required();
  schema.Field("partical2", &Ship::partical2).Required();
  schema.Field("partical3", &Ship::partical3).Required();
  schema.Field("tauvo", &Ship::tauvo).Required();
  // Not required, unlike the references above; left alone, it is the origin.
  schema.Field("endPoint", &Ship::endPoint);
  schema.Operation("E1", &Ship::E1);
  schema.Operation("E2", &Ship::E2);
  schema.Operation("E3", &Ship::E3);
  schema.Operation("Music", &Ship::Music);
  schema.Operation("Maybaycatcanh", &Ship::Maybaycatcanh);
  schema.Operation("DestroyAnim", &Ship::DestroyAnim);
}

void Ship::OnStart() {
  thisTrans = Owner();
  Run(Play());
}

Engine::Routine Ship::Play() {
  // The waits add up: raiders at 5 seconds, hits at 8, 8.3 and 8.6, each fire 0.1 after its hit,
  // take-off at 8.8, and the glide from 9.3 to 17.3.
  co_await Engine::Seconds(5);
  Music();
  co_await Engine::Seconds(3);
  E1();
  co_await Engine::Seconds(0.1);
  partical1->SetActive(true);
  co_await Engine::Seconds(0.2);
  E2();
  co_await Engine::Seconds(0.1);
  partical2->SetActive(true);
  co_await Engine::Seconds(0.2);
  E3();
  co_await Engine::Seconds(0.1);
  partical3->SetActive(true);
  co_await Engine::Seconds(0.1);
  Maybaycatcanh();
  co_await Engine::Seconds(0.5);
  // The routine ends here while the tween runs on, so hiding the ship has to wait for the tween's
  // completion.
  Engine::Tweens::Move(thisTrans, endPoint, kSecondsToSailOff).OnComplete(this, [this] { DestroyAnim(); });
}

void Ship::E1() { Explode(Ex1, *point1); }

void Ship::E2() { Explode(Ex2, *point2); }

void Ship::E3() {
  // Two templates serve three hits, so the third uses `Ex2` again.
  Explode(Ex2, *point3);
  tauvo->SetActive(true);
}

void Ship::Music() { SoundBase::Play(&SoundBase::PlaneEnemy, kEngineVolume); }

void Ship::Maybaycatcanh() { SoundBase::Play(&SoundBase::StartLevel, kEngineVolume); }
