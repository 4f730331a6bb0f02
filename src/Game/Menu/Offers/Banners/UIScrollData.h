#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/Ease.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

/// One banner of the carousel: a picture and a title, which is a term or a text.
struct ScrollData {
  static void Describe(Engine::Schema<ScrollData>& schema);

  Engine::Sprite sprite;
  bool useTermLocalize = true;
  std::string termID;
  std::string content;
};

/// The banners of a carousel, in order.
class UIScrollData : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UIScrollData>& schema);

  std::vector<ScrollData> data;
};

enum class ScrollType { XAxis, YAxis, PointAxis };

/// One of the two cells of the carousel, which slides a banner in or out.
class UIScrollItem : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UIScrollItem>& schema);

  void SetUpMovement(ScrollType movement, float seconds, Engine::Ease easing);
  /// Slides along the cell's own axis.
  void Move(Engine::Vec2 position, std::function<void()> actionEnd);
  void MoveX(float endX, float seconds, Engine::Ease easing, std::function<void()> actionEnd);
  void MoveY(float endY, float seconds, Engine::Ease easing, std::function<void()> actionEnd);
  void Move(Engine::Vec2 position, float seconds, Engine::Ease easing, std::function<void()> actionEnd);
  void SetPosition(Engine::Vec2 position);
  void SetVisualize(const Engine::Sprite& picture);
  void SetContent(const std::string& text);
  /// Shows the banner in the cell.
  void Show(const ScrollData& banner);
  Engine::Vec2 GetOriginPosition() const { return originPosition; }

  Engine::Ref<Engine::Image> image;
  Engine::Vec2 originPosition;
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<Engine::Text> title;
  float duration = 0.5f;
  Engine::Ease ease = Engine::Ease::Linear;
  ScrollType type = ScrollType::XAxis;

 protected:
  void OnWake() override;
};
