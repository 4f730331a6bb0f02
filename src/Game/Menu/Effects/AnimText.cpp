/*
 * Plays six count-ups as one sequence, which `OnStart` creates and the first press of the button
 * fills.
 */
#include "Game/Menu/Effects/AnimText.h"

#include <cmath>

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/Text.h"

REGISTER_COMPONENT(AnimText);

void AnimText::Describe(Engine::Schema<AnimText>& schema) {
  using Self = AnimText;
  schema.Field("textAnim1", &Self::textAnim1).Required();
  schema.Field("textAnim2", &Self::textAnim2).Required();
  schema.Field("textAnim3", &Self::textAnim3).Required();
  schema.Field("textAnim4", &Self::textAnim4).Required();
  schema.Field("textAnim5", &Self::textAnim5).Required();
  schema.Field("textAnim6", &Self::textAnim6).Required();
  schema.Operation("ButtonAnimText", &Self::ButtonAnimText);
}

// The sequence has to exist before `ButtonAnimText` appends to it.
void AnimText::OnStart() { sequence = Engine::Tweens::NewSequence(this); }

void AnimText::ButtonAnimText() {
  // `exchange` returns the old flag while setting it, so the first press passes and later ones
  // stop here, adding no second run.
  if (std::exchange(check, true)) return;
  const std::pair<Engine::Ref<Engine::Text>, int> counts[] = {{textAnim1, 5000},  {textAnim2, 10000},
                                                              {textAnim3, 25000}, {textAnim4, 5000},
                                                              {textAnim5, 10000}, {textAnim6, 25000}};
  // Appended tweens run end to end, so six of one second take six seconds. Rounding turns 2499.6
  // into "+2500", where a plain cast would show 2499.
  for (const auto& [label, to] : counts) {
    // The label is captured by name, since clang before 16 cannot capture a structured binding.
    sequence.Append(Engine::Tweens::Between(
        label, 0, static_cast<float>(to), kCountSeconds,
        [label = label](float value) { label->SetText("+" + std::to_string(static_cast<int>(std::lround(value)))); }));
  }
}
