#pragma once

#include "Engine/UI/RectTransform.h"
#include "Support/EngineTest.h"

/// The fixture for tests that work a canvas by pointer. Points are the screen's.
class UiTest : public EngineTest {
 protected:
  /// Loads a scene with one canvas, whose children are the items of a YAML list.
  void LoadCanvas(const std::string& children);

  template <class T>
  static Engine::Ref<T> On(const std::string& path) {
    return Named(path)->Get<T>();
  }
  static Engine::Bounds BoundsOf(const std::string& path);

  static void Press(Engine::Vec2 point);
  static void Release();
  static void Tap(Engine::Vec2 point);
  static void Tap(const std::string& path) { Tap(BoundsOf(path).Center()); }
  /// Presses, moves over that many frames, and lets go while still moving.
  static void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);
};
