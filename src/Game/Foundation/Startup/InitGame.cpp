/*
 * Picks the next scene from a stored flag, loads it behind the logo and lets it appear once the
 * delay is over.
 */
#include "Game/Foundation/Startup/InitGame.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Helper.h"
#include "Platform/Storage/Preferences.h"

namespace {

constexpr std::string_view kDemoKey = "Key_Demo";
constexpr float kLogoSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(InitGame);

void InitGame::OnStart() {
  Helper::isDemo = Platform::Preferences::GetInt(kDemoKey) == 0;
  const auto load = Engine::Scenes::LoadInBackground(Helper::isDemo ? "Demo" : "Menu");
  load->allowActivation = false;
  Run(DelayLoadScene(load));
  // Written after the choice above: a stored 0 picks the demo now, and the 1 picks the menu next
  // time.
  if (Helper::isDemo) Platform::Preferences::SetInt(kDemoKey, 1);
}

Engine::Routine InitGame::DelayLoadScene(std::shared_ptr<Engine::SceneLoad> operation) {
  co_await Engine::Seconds(kLogoSeconds);
  operation->allowActivation = true;
}
