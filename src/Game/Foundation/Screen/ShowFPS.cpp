/*
 * Counts frames over a stretch of real time and shows their average rate, with the number's text
 * kept in a cache for reuse.
 */
#include "Game/Foundation/Screen/ShowFPS.h"

#include <cmath>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"

REGISTER_COMPONENT(ShowFPS);

void ShowFPS::Describe(Engine::Schema<ShowFPS>& schema) {
  schema.Field("text", &ShowFPS::text).Required();
  schema.Field("f_UpdateInterval", &ShowFPS::f_UpdateInterval);
}

const std::string& ShowFPS::GetIntString(int number) {
  return _intStrings.try_emplace(number, std::to_string(number)).first->second;
}

void ShowFPS::OnStart() {
  if (std::exchange(isInstance, true)) Owner().Destroy();
  Owner().KeepAcrossScenes();
  f_LastInterval = static_cast<float>(Engine::Time::RealNow());
}

void ShowFPS::OnUpdate() {
  ++i_Frames;
  const auto now = static_cast<float>(Engine::Time::RealNow());
  if (now <= f_LastInterval + f_UpdateInterval) return;
  // Divides by the time that really passed, since a frame rarely ends exactly on the interval: 33
  // frames in 0.55 s give 60. The exchange also restarts the count.
  f_Fps = static_cast<float>(std::exchange(i_Frames, 0)) / (now - f_LastInterval);
  f_LastInterval = now;
  text->SetText(GetIntString(static_cast<int>(std::lrint(f_Fps))));
}
