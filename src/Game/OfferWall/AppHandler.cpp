/*
 * Fills one game's bar on the offerwall from an `AppInfo`. The missions decide both the bar's
 * colour and the progress text, while the icon has its own method so that it can be refreshed
 * alone.
 */
#include "Game/OfferWall/AppHandler.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

REGISTER_COMPONENT(AppHandler);

void AppHandler::Describe(Engine::Schema<AppHandler>& schema) {
  schema.Field("icon", &AppHandler::icon).Required();
  schema.Field("appName", &AppHandler::appName).Required();
  schema.Field("process", &AppHandler::process).Required();
  schema.Field("tittleBar", &AppHandler::tittleBar).Required();
  // Unlike the references above, which are used without a check, the colour has a default, white.
  schema.Field("canClaimColor", &AppHandler::canClaimColor);
}

void AppHandler::UpdateAppInfoToUI(const AppInfo& game) {
  UpdateIcon(game);
  appName->SetText(game.name);
  const auto claimable = [](const MissionInfo& mission) { return mission.isFinish && !mission.isClaimed; };
  const auto done = [](const MissionInfo& mission) { return mission.isFinish && mission.isClaimed; };
  if (std::ranges::any_of(game.missions, claimable)) tittleBar->SetColor(canClaimColor);
  // Finished missions that still await claiming colour the bar but do not count: with three
  // missions, one claimed and one claimable, the text is "1/3".
  process->SetText(Engine::Format("{0}/{1}", static_cast<int>(std::ranges::count_if(game.missions, done)),
                                  static_cast<int>(game.missions.size())));
}

void AppHandler::UpdateIcon(const AppInfo& game) {
  icon->SetSprite(game.icon);
  icon->Owner().SetActive(static_cast<bool>(game.icon));  // no grey box while it downloads
}
