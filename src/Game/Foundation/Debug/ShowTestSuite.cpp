/*
 * Draws two buttons on every update and writes a log line when one is pressed; neither press opens
 * anything. The dismissal handler only logs as well.
 */
#include "Game/Foundation/Debug/ShowTestSuite.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Gui.h"

namespace {

constexpr Engine::Gui::Area kSuiteButton{210, 0, 200, 50};
// The offset of 55 is the first button's height of 50 and a gap of 5.
constexpr Engine::Gui::Area kInterstitialButton{210, 55, 200, 50};

}  // namespace

REGISTER_COMPONENT(ShowTestSuite);

void ShowTestSuite::Describe(Engine::Schema<ShowTestSuite>& schema) {
  using Self = ShowTestSuite;
  schema.Field("admob_app_id_android", &Self::admob_app_id_android);
  schema.Field("admob_app_id_ios", &Self::admob_app_id_ios);
  schema.Operation("HandleMediationTestSuiteDismissed", &Self::HandleMediationTestSuiteDismissed);
}

// `appID` is copied once, so a later change of the Android id does not reach it.
void ShowTestSuite::OnStart() { appID = admob_app_id_android; }

void ShowTestSuite::OnUpdate() {
  if (Engine::Gui::Button(kSuiteButton, "Show Test Suite")) Engine::Log::Info("Test Suite created");
  if (Engine::Gui::Button(kInterstitialButton, "Show Interestial")) Engine::Log::Info("Show ads");
}

void ShowTestSuite::HandleMediationTestSuiteDismissed() {
  Engine::Log::Info("HandleMediationTestSuiteDismissed event received");
}
