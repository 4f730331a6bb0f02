/*
 * Applies the frame rate set in the scene at start, and again whenever `SetValue` is called.
 */
#include "Game/Foundation/Screen/SetFameRate.h"

#include <algorithm>

#include "Engine/Render/Display.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr int kHighestRate = 120;

}  // namespace

REGISTER_COMPONENT(SetFameRate);

void SetFameRate::Describe(Engine::Schema<SetFameRate>& schema) {
  schema.Field("m_frameRate", &SetFameRate::m_frameRate);
  schema.Operation("SetValue", &SetFameRate::SetValue);
}

void SetFameRate::SetValue() {
  // The limited value is written back, so the field shows the rate requested: 0 becomes 1, and 240
  // becomes 120.
  m_frameRate = std::clamp(m_frameRate, 1, kHighestRate);
  Engine::Display::targetFrameRate = m_frameRate;
}
