/*
 * Animates a label from one number to another. The four public functions differ just in their
 * number type and share one template, which tweens the progress from 0 to 1 and works out the
 * number to show at each step.
 */
#include "Game/Foundation/DOTweenExtension.h"

#include <fmt/format.h>

#include "Engine/Time/Tweens.h"
#include "Engine/UI/Text.h"

namespace DOTweenExtension::DOTweenExtension {
namespace {

template <class Number>
Number Interpolate(Number from, Number to, float progress) {
  // Wide enough to hold every 64-bit integer, so that both ends are exact.
  using Wide = long double;
  const Wide value = std::lerp(static_cast<Wide>(from), static_cast<Wide>(to), static_cast<Wide>(progress));
  // Whole numbers are rounded, as a plain cast would cut them off: from 0 to 10 at progress 0.25,
  // 2.5 shows as 3, not 2.
  return static_cast<Number>(std::is_integral_v<Number> ? std::round(value) : value);
}

template <class Number>
Engine::Tween Count(Engine::Ref<Engine::Text> text, Number from, Number to, float duration,
                    Convertor<Number> convertor) {
  // The tween runs over progress because a float cannot hold every large integer; 16777217, for
  // one, would be lost. The lambda copies its values, since it is called after this function has
  // returned.
  return Engine::Tweens::Between(text, 0, 1, duration, [=](float progress) {
    const Number value = Interpolate(from, to, progress);
    text->SetText(convertor ? convertor(value) : fmt::to_string(value));
  });
}

}  // namespace

Engine::Tween DOTextInt(Engine::Ref<Engine::Text> text, int initialValue, int finalValue, float duration,
                        Convertor<int> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

Engine::Tween DOTextFloat(Engine::Ref<Engine::Text> text, float initialValue, float finalValue, float duration,
                          Convertor<float> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

Engine::Tween DOTextLong(Engine::Ref<Engine::Text> text, int64_t initialValue, int64_t finalValue, float duration,
                         Convertor<int64_t> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

Engine::Tween DOTextDouble(Engine::Ref<Engine::Text> text, double initialValue, double finalValue, float duration,
                           Convertor<double> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

}  // namespace DOTweenExtension::DOTweenExtension
