#include "Game/Menu/Offers/Banners/UIScrollData.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"

REGISTER_COMPONENT(UIScrollData);
REGISTER_COMPONENT(UIScrollItem);

void ScrollData::Describe(Engine::Schema<ScrollData>& schema) {
  schema.Field("sprite", &ScrollData::sprite);
  schema.Field("useTermLocalize", &ScrollData::useTermLocalize);
  schema.Field("termID", &ScrollData::termID);
  schema.Field("content", &ScrollData::content);
}

void UIScrollData::Describe(Engine::Schema<UIScrollData>& schema) { schema.Field("data", &UIScrollData::data); }

void UIScrollItem::Describe(Engine::Schema<UIScrollItem>& schema) {
  using Self = UIScrollItem;
  schema.Field("image", &Self::image).Required();
  schema.Field("title", &Self::title).Required();
  schema.Field("duration", &Self::duration);
  schema.Field("ease", &Self::ease);
  schema.Field("type", &Self::type);
}

void UIScrollItem::OnWake() {
  rect = Owner().Get<Engine::RectTransform>();
  originPosition = rect->AnchoredPosition();
}

void UIScrollItem::SetUpMovement(ScrollType movement, float seconds, Engine::Ease easing) {
  type = movement;
  duration = seconds;
  ease = easing;
}

void UIScrollItem::Move(Engine::Vec2 position, std::function<void()> actionEnd) {
  switch (type) {
    case ScrollType::XAxis:
      return MoveX(position.x, duration, ease, std::move(actionEnd));
    case ScrollType::YAxis:
      return MoveY(position.y, duration, ease, std::move(actionEnd));
    case ScrollType::PointAxis:
      return Move(position, duration, ease, std::move(actionEnd));
  }
}

void UIScrollItem::MoveX(float endX, float seconds, Engine::Ease easing, std::function<void()> actionEnd) {
  Engine::Tweens::AnchoredMoveX(rect, endX, seconds).Eased(easing).InRealTime().OnComplete(this, std::move(actionEnd));
}

void UIScrollItem::MoveY(float endY, float seconds, Engine::Ease easing, std::function<void()> actionEnd) {
  Engine::Tweens::AnchoredMoveY(rect, endY, seconds).Eased(easing).InRealTime().OnComplete(this, std::move(actionEnd));
}

void UIScrollItem::Move(Engine::Vec2 position, float seconds, Engine::Ease easing, std::function<void()> actionEnd) {
  Engine::Tweens::AnchoredMove(rect, position, seconds)
      .Eased(easing)
      .InRealTime()
      .OnComplete(this, std::move(actionEnd));
}

void UIScrollItem::SetPosition(Engine::Vec2 position) { rect->SetAnchoredPosition(position); }

void UIScrollItem::SetVisualize(const Engine::Sprite& picture) { image->SetSprite(picture); }

void UIScrollItem::SetContent(const std::string& text) { title->SetText(text); }

void UIScrollItem::Show(const ScrollData& banner) {
  SetVisualize(banner.sprite);
  if (banner.useTermLocalize) {
    title->SetTerm(banner.termID);
  } else {
    SetContent(banner.content);
  }
}
