/*
 * Draws the prize first and then turns the disc to fit it. `Spin` lets one spin run at a time,
 * `DrawSlot` picks an index by weight, and the routine `TurnTo` eases the disc there frame by
 * frame before it raises the signals.
 */
#include "Engine/UI/PrizeWheel.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Ease.h"

namespace Engine {
namespace {

/// How far from a slot's middle the wheel may stop, as a share of the slot.
constexpr float kScatter = 0.3f;
constexpr float kPointerKnock = 24;
constexpr float kKnockKeptPerFrame = 0.8f;

}  // namespace

REGISTER_COMPONENT(PrizeSlot);
REGISTER_COMPONENT(PrizeWheel);

void PrizeSlot::Describe(Schema<PrizeSlot>& schema) { schema.Field("weight", &PrizeSlot::weight); }

void PrizeWheel::Describe(Schema<PrizeWheel>& schema) {
  schema.Field("disc", &PrizeWheel::disc).Required();
  schema.Field("slots", &PrizeWheel::slots);
  schema.Field("pointer", &PrizeWheel::pointer);
  schema.Field("spinSeconds", &PrizeWheel::spinSeconds);
  schema.Field("turns", &PrizeWheel::turns);
  schema.Field("onStopped", &PrizeWheel::onStopped);
  schema.Field("onPrize", &PrizeWheel::onPrize);
  schema.Operation("Spin", &PrizeWheel::Spin);
}

void PrizeWheel::Spin() {
  if (spinning_) return;
  const std::optional<int> slot = DrawSlot();
  if (!slot) return ReportProblem("no slot of the wheel has a weight");
  spinning_ = true;
  RunUntilDestroyed(this, TurnTo(*slot));
}

void PrizeWheel::OnAssembled() {
  if (slots.empty() && disc) slots = disc->GetAllInChildren<PrizeSlot>(Search::IncludeInactive);
}

std::optional<int> PrizeWheel::DrawSlot() const {
  float total = 0;
  for (const Ref<PrizeSlot>& slot : slots) total += std::max(slot->weight, 0.0f);

  // With weights 1, 0 and 3 and a draw of 1.5, slot 0 leaves 0.5, slot 1 is skipped and slot 2
  // goes below zero, so 2 is drawn. If rounding leaves a remainder at the end, the last slot with
  // a weight stands. Without weights the result is empty.
  float left = Random::Range(0.0f, total);
  std::optional<int> drawn;
  for (int i = 0; i < std::ssize(slots) && left >= 0; ++i) {
    if (slots[i]->weight <= 0) continue;
    drawn = i;
    left -= slots[i]->weight;
  }
  return drawn;
}

Routine PrizeWheel::TurnTo(int slot) {
  const float from = disc->LocalAngle();
  // The opposite of the slot's own angle sets it upright. With 8 slots of 45 degrees the scatter
  // is at most 13.5, short of the edge at 22.5.
  const float rest = Random::Range(-kScatter, kScatter) * SlotAngle() - slots[slot]->Owner().LocalAngle();
  // Differs from `rest` by whole turns: from 0 to a rest of -90 with 5 turns it is -1890.
  const float to = from + DeltaAngle(from, rest) - 360.0f * static_cast<float>(turns);

  int passed = RoundToInt(from / SlotAngle());
  for (float elapsed = 0; elapsed < spinSeconds; elapsed += Time::RealDelta()) {
    const float angle = Lerp(from, to, Eased(Ease::OutCubic, elapsed / spinSeconds));
    disc->SetLocalAngle(angle);
    // The rounded count changes halfway between two slots, at their common edge. Several edges in
    // one frame make a single knock.
    const int passing = RoundToInt(angle / SlotAngle());
    const bool ticks = std::exchange(passed, passing) != passing;
    if (pointer) pointer->SetLocalAngle(ticks ? kPointerKnock : pointer->LocalAngle() * kKnockKeptPerFrame);
    co_await NextFrame();
  }

  // The loop ends without drawing the final angle. Setting `rest` does that and drops the whole
  // turns.
  disc->SetLocalAngle(rest);
  if (pointer) pointer->SetLocalAngle(0);
  // Cleared before the signals, so that a listener can start the next spin.
  spinning_ = false;
  onStopped.Raise();
  onPrize.Raise(slot);
}

}  // namespace Engine
