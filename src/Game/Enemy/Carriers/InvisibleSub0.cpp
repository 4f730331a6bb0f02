/*
 * Switches a submarine between surfaced and submerged by changing its collider, its sorting orders
 * and its shot controller together. The show and hide calls share Surface for the hull and
 * OrderGuns for the guns, the latter only when the gun flag is set. ShowOffGun stands apart: it
 * reorders the guns and plays an animation, but leaves the collider and the firing as they were.
 */
#include "Game/Enemy/Carriers/InvisibleSub0.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Motion/ShotController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"

namespace {

// Sorting orders: the sea is drawn at 10, so what lies below it is hidden.
constexpr int kHullUp = 15;
// One below kGunEnd, so that even the lower end guns of a layered boat are drawn over its hull.
constexpr int kHullUpLayered = 14;
constexpr int kHullDown = 9;
// One below kGunDown, which keeps the guns over the hull while both lie under the sea.
constexpr int kHullDownLayered = 8;
constexpr int kGunUp = 16;
constexpr int kGunEnd = 15;
constexpr int kGunDown = 9;

}  // namespace

REGISTER_COMPONENT(InvisibleSub0);

void InvisibleSub0::Describe(Engine::Schema<InvisibleSub0>& schema) {
  schema.Field("box", &InvisibleSub0::box).Required();
  schema.Field("sprite", &InvisibleSub0::sprite).Required();
  schema.Field("spriteGun", &InvisibleSub0::spriteGun);
  schema.Field("gun", &InvisibleSub0::gun);
  schema.Field("shotController", &InvisibleSub0::shotController);
  schema.Field("animShowOffGun", &InvisibleSub0::animShowOffGun);
  schema.Operation("ShowBox", &InvisibleSub0::ShowBox);
  schema.Operation("HideBox", &InvisibleSub0::HideBox);
  schema.Operation("ShowBoxExtend", &InvisibleSub0::ShowBoxExtend);
  schema.Operation("HideBoxExtend", &InvisibleSub0::HideBoxExtend);
  schema.Operation("ShowOffGun", &InvisibleSub0::ShowOffGun);
}

void InvisibleSub0::Surface(bool up, int hullOrder) {
  box->SetEnabled(up);
  sprite->order = hullOrder;
  if (!shotController) return;
  if (up) {
    shotController->Start();
  } else {
    shotController->Stop();
  }
}

void InvisibleSub0::OrderGuns(int ends, int middle) {
  for (size_t i = 0; i < spriteGun.size(); ++i) {
    // The first and last entries are the ends: of four guns, 0 and 3 get one order, 1 and 2 the
    // other. A lone gun counts as an end.
    const bool end = i == 0 || i + 1 == spriteGun.size();
    if (spriteGun[i]) spriteGun[i]->order = end ? ends : middle;
  }
}

void InvisibleSub0::ShowBox() {
  Surface(true, kHullUp);
  if (gun) OrderGuns(kGunUp, kGunUp);
}

void InvisibleSub0::HideBox() {
  Surface(false, kHullDown);
  if (gun) OrderGuns(kGunDown, kGunDown);
}

void InvisibleSub0::ShowBoxExtend() {
  Surface(true, kHullUpLayered);
  if (gun) OrderGuns(kGunEnd, kGunUp);
}

void InvisibleSub0::HideBoxExtend() {
  Surface(false, kHullDownLayered);
  if (gun) OrderGuns(kGunDown, kGunDown);
}

void InvisibleSub0::ShowOffGun() {
  // Only the first gun goes under the others here, unlike the layered surfacing.
  for (size_t i = 0; i < spriteGun.size(); ++i) {
    // Three guns get 15, 16, 16 here, where ShowBoxExtend gives them 15, 16, 15.
    if (spriteGun[i]) spriteGun[i]->order = i == 0 ? kGunEnd : kGunUp;
  }
  if (animShowOffGun) animShowOffGun->Play("Showing");
}
