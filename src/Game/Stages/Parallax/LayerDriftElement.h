#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

class LayerDrift;

/// The wrap modes lay objects end to end; the individual modes scatter them.
enum class LayerDriftPositionMode {
  WrapAnchorTop,
  WrapAnchorBottom,
  IndividualStartOffScreen,
  IndividualStartOnScreen,
  WrapAnchorNone,
};

/// Where a layer's objects start, and where they come back.
struct LayerDriftElementRepositionLogic {
  static void Describe(Engine::Schema<LayerDriftElementRepositionLogic>& schema);

  LayerDriftPositionMode PositionMode = LayerDriftPositionMode::WrapAnchorNone;
  /// Above 0, the share of the screen that an object is scaled to cover across the scroll axis.
  float ScaleHeight = 0;
  /// Replaces the renderers' own, unless it is 0.
  int SortingOrder = 0;
  // The part of the viewport that a scattered object's next place is drawn from.
  float MinYPercent = 0, MaxYPercent = 0;
  float MinXPercent = 0, MaxXPercent = 0;
};

/// One layer of a parallax set: objects that move at one speed.
struct LayerDriftElement {
  static void Describe(Engine::Schema<LayerDriftElement>& schema);

  // The steps of the setup, in order. `index` is the layer's, for messages.
  /// False when an object has no renderer.
  bool SetupState(int index);
  void SetupScale(const LayerDrift& parallax, int index);
  void SetupPosition(const LayerDrift& parallax);

  /// Moves the layer by its share of `t`, and brings back what has left the screen.
  void Update(LayerDrift& parallax, float t);

  /// Beside `Objects`, entry for entry. Wrapping keeps both in the order of their positions.
  std::vector<Engine::Ref<Engine::SpriteRenderer>> ObjectRenderers;
  std::vector<Engine::Ref<Engine::Object>> Objects;
  float SpeedRatio = 1;
  LayerDriftElementRepositionLogic RepositionLogic;
  /// Places a scattered object that has left the screen, in place of the random draw.
  std::function<void(LayerDrift&, LayerDriftElement&, float t, Engine::Object&, Engine::SpriteRenderer&)>
      RepositionLogicFunction;

 private:
  bool Wraps() const;
  void LayEndToEnd(const LayerDrift& parallax);
  void Wrap(const LayerDrift& parallax, size_t slot, bool forward);
  void Scatter(LayerDrift& parallax, size_t slot, bool forward);
  void Reorder(size_t from, size_t to);
};
