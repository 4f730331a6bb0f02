/*
 * Keeps the rectangle that a visual fills, looked up through the owner on first use and cached for
 * later calls, and tells which axes have neither a size nor stretched anchors.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(Graphic);

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Extends<Visual>();
  schema.Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform& Graphic::Rect() const {
  if (!rect_) rect_ = RectTransform::Of(Owner());
  return *rect_;
}

Axes Graphic::UnsizedAxes() const {
  const RectTransform& rect = Rect();
  int axes = 0;
  for (const int axis : {0, 1}) {
    if (rect.SizeDelta()[axis] == 0 && rect.AnchorMin()[axis] == rect.AnchorMax()[axis]) axes |= 1 << axis;
  }
  return static_cast<Axes>(axes);
}

}  // namespace Engine
