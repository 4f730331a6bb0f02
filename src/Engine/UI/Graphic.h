#pragma once

#include "Engine/Render/Visual.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

/// A visual that fills its object's rectangle. An object that is written without one fills its parent.
class Graphic : public Visual {
 public:
  static void Describe(Schema<Graphic>& schema);

  RectTransform& Rect() const;

  /// Whether it stops the pointer. A press on it goes to the nearest control at or above it.
  bool raycastTarget = true;

 protected:
  void OnAssembled() override { Rect(); }
  /// The axes along which content has given the rectangle neither a size nor a stretch.
  Axes UnsizedAxes() const;

 private:
  mutable Ref<RectTransform> rect_;
};

}  // namespace Engine
