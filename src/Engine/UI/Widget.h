#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

/// A component that works on its object's rectangle. An object that is written without one fills its parent.
class Widget : public Component {
 public:
  RectTransform& Rect() const {
    if (!rect_) rect_ = RectTransform::Of(Owner());
    return *rect_;
  }

 protected:
  void OnAssembled() override { Rect(); }

 private:
  mutable Ref<RectTransform> rect_;
};

}  // namespace Engine
