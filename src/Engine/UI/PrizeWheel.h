#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

namespace Engine {

/// A slot on the disc of a `PrizeWheel`. It is under the pointer when its object stands upright.
class PrizeSlot final : public Component {
 public:
  static void Describe(Schema<PrizeSlot>& schema);

  /// Its chance is its share of all the weights.
  float weight = 1;
};

/// Draws a slot by weight, and turns its disc clockwise until that slot is at the top. A spin runs in real time, and on
/// to its end even if the wheel is hidden, so that a prize that was paid for is never lost.
class PrizeWheel final : public Component {
 public:
  static void Describe(Schema<PrizeWheel>& schema);

  /// Does nothing during a spin.
  void Spin();
  bool IsSpinning() const { return spinning_; }

  Ref<Object> disc;
  /// Those on the disc unless given.
  std::vector<Ref<PrizeSlot>> slots;
  /// Is knocked aside by each slot that passes.
  Ref<Object> pointer;
  float spinSeconds = 4;
  int turns = 5;

  Signal<> onStopped;
  /// After `onStopped`, with the slot's index.
  Signal<int> onPrize;

 protected:
  void OnAssembled() override;

 private:
  std::optional<int> DrawSlot() const;
  float SlotAngle() const { return 360.0f / static_cast<float>(slots.size()); }
  Routine TurnTo(int slot);

  bool spinning_ = false;
};

}  // namespace Engine
