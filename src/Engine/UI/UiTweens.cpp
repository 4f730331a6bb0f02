/*
 * Builds tweens from a getter, a setter and a final value, which To joins, with the component as
 * target. The lambdas hold their own copy of the reference, so they outlast the call that made
 * them. Values are written through the component's setters, even where they are read straight from
 * a field. TypeOut alone uses Between, because its number is a share of the text and not a
 * property.
 */
#include "Engine/UI/UiTweens.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace Engine::Tweens {

Tween Fade(Ref<Visual> visual, float alpha, float seconds) {
  const auto get = [=] { return visual->color.a; };
  // An easing curve may overshoot its ends, and the clamp keeps such alpha values within 0 to 1.
  const auto set = [=](float now) { visual->SetAlpha(Clamp01(now)); };
  return To(visual, get, set, alpha, seconds);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
  const auto get = [=] { return group->alpha; };
  const auto set = [=](float now) { group->SetAlpha(Clamp01(now)); };
  return To(group, get, set, alpha, seconds);
}

// Alpha is part of the colour, so this drives it too and would compete with a Fade of the same
// visual.
Tween Tint(Ref<Visual> visual, Color to, float seconds) {
  const auto get = [=] { return visual->color; };
  const auto set = [=](Color now) { visual->SetColor(now); };
  return To(visual, get, set, to, seconds);
}

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds) {
  const auto get = [=] { return rect->AnchoredPosition(); };
  const auto set = [=](Vec2 now) { rect->SetAnchoredPosition(now); };
  return To(rect, get, set, to, seconds);
}

Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds) {
  const auto get = [=] { return rect->AnchoredPosition().x; };
  // The other coordinate is read afresh at each step, so an AnchoredMoveX and an AnchoredMoveY can
  // run on one rectangle together. AnchoredMove writes both and would override either.
  const auto set = [=](float now) { rect->SetAnchoredPosition({now, rect->AnchoredPosition().y}); };
  return To(rect, get, set, to, seconds);
}

Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds) {
  const auto get = [=] { return rect->AnchoredPosition().y; };
  const auto set = [=](float now) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, now}); };
  return To(rect, get, set, to, seconds);
}

Tween AnchorMin(Ref<RectTransform> rect, Vec2 to, float seconds) {
  const auto get = [=] { return rect->AnchorMin(); };
  const auto set = [=](Vec2 now) { rect->SetAnchorMin(now); };
  return To(rect, get, set, to, seconds);
}

Tween AnchorMax(Ref<RectTransform> rect, Vec2 to, float seconds) {
  const auto get = [=] { return rect->AnchorMax(); };
  const auto set = [=](Vec2 now) { rect->SetAnchorMax(now); };
  return To(rect, get, set, to, seconds);
}

Tween SizeDelta(Ref<RectTransform> rect, Vec2 to, float seconds) {
  const auto get = [=] { return rect->SizeDelta(); };
  const auto set = [=](Vec2 now) { rect->SetSizeDelta(now); };
  return To(rect, get, set, to, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
  const auto get = [=] { return image->fillAmount; };
  const auto set = [=](float now) { image->SetFillAmount(now); };
  return To(image, get, set, amount, seconds);
}

Tween Slide(Ref<Slider> slider, float value, float seconds) {
  const auto get = [=] { return slider->GetValue(); };
  const auto set = [=](float now) { slider->SetValue(now); };
  return To(slider, get, set, value, seconds);
}

Tween TypeOut(Ref<Text> label, std::string text, float seconds) {
  // Where each character begins, so that none is cut in the middle of its UTF-8 bytes.
  std::vector<size_t> cuts;
  // The loop runs one past the last byte on purpose: a std::string has a zero there, which counts
  // as a beginning and so adds the end of the text as the last cut. For "Aé", whose bytes are 41
  // C3 A9, the cuts are 0, 1 and 3.
  for (size_t i = 0; i <= text.size(); ++i) {
    if ((text[i] & 0xC0) != 0x80) cuts.push_back(i);
  }
  // One cut more than there are characters. An empty text has the single cut 0, so the count is 0
  // and the label stays empty.
  const auto count = static_cast<float>(cuts.size() - 1);
  // The clamp keeps the index inside the cuts. With cuts 0, 1 and 3, a share of 0.5 gives index 1
  // and shows "A"; a share of 1 gives index 2 and shows all three bytes.
  const auto show = [=](float share) { label->SetText(text.substr(0, cuts[RoundToInt(Clamp01(share) * count)])); };
  return Between(label, 0, 1, seconds, show).Eased(Ease::Linear);
}

}  // namespace Engine::Tweens
