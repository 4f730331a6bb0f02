#pragma once

#include <functional>
#include <string>

#include "Engine/Time/Tween.h"

namespace Engine {
class Text;
}

/// Tweens that count a number up in a label. Without a convertor the number is shown in plain decimals.
namespace DOTweenExtension::DOTweenExtension {

template <class Number>
using Convertor = std::function<std::string(Number)>;

Engine::Tween DOTextInt(Engine::Ref<Engine::Text> text, int initialValue, int finalValue, float duration,
                        Convertor<int> convertor = {});
Engine::Tween DOTextFloat(Engine::Ref<Engine::Text> text, float initialValue, float finalValue, float duration,
                          Convertor<float> convertor = {});
Engine::Tween DOTextLong(Engine::Ref<Engine::Text> text, int64_t initialValue, int64_t finalValue, float duration,
                         Convertor<int64_t> convertor = {});
Engine::Tween DOTextDouble(Engine::Ref<Engine::Text> text, double initialValue, double finalValue, float duration,
                           Convertor<double> convertor = {});

}  // namespace DOTweenExtension::DOTweenExtension
