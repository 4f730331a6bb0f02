/*
 * On waking, gives the canvas scaler a match value chosen from `Engine::Screen::kAspect`.
 */
#include "Game/Foundation/Screen/CheckRatioCanvas.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Canvas.h"
#include "Game/Foundation/Logger.h"

REGISTER_COMPONENT(CheckRatioCanvas);

void CheckRatioCanvas::Describe(Engine::Schema<CheckRatioCanvas>& schema) {
  schema.Field("scaler", &CheckRatioCanvas::scaler).Required();
}

float CheckRatioCanvas::MatchFor(float aspect) {
  // The upper bound is exclusive: 0.5 gives 0, while exactly 9:16 (0.5625) gives 1, as does
  // anything below 0.42.
  const bool isTall = aspect >= 0.42f && aspect < 9.0f / 16;
  return isTall ? 0 : 1;
}

void CheckRatioCanvas::CheckScalerOnEditor() const {
  Vorn::Logger::Log("Scaler Canvas On Editor");
  scaler->SetMatchWidthOrHeight(MatchFor(Engine::Screen::kAspect));
}
