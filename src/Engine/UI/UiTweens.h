#pragma once

#include <string>

#include "Engine/Time/Tweens.h"

namespace Engine {

class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
class Visual;

/// Tweens of colours and widgets. Each one's target is the component.
namespace Tweens {

Tween Fade(Ref<Visual> visual, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Tint(Ref<Visual> visual, Color to, float seconds);

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds);
Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds);
Tween AnchorMin(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween AnchorMax(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween SizeDelta(Ref<RectTransform> rect, Vec2 to, float seconds);

Tween Fill(Ref<Image> image, float amount, float seconds);
Tween Slide(Ref<Slider> slider, float value, float seconds);
/// Shows plain text a character at a time, at an even pace.
Tween TypeOut(Ref<Text> label, std::string text, float seconds);

}  // namespace Tweens
}  // namespace Engine
