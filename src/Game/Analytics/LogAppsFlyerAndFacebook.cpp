/*
 * Sends app events to the social network: a reached level carries its name and mode but no value,
 * a watched video the value 1 and no parameters.
 */
#include "Game/Analytics/LogAppsFlyerAndFacebook.h"

#include "Platform/Social/Social.h"

namespace LogAppsFlyerAndFacebook {

namespace Social = Platform::Social;

void TrackFacebookCompleteLevel(std::string_view level, std::string_view mode) {
  Social::LogAppEvent(Social::kAchievedLevelEvent, std::nullopt,
                      {{Social::kLevelParameter, level}, {Social::kDescriptionParameter, mode}});
}

void LogCompleteViewVideo() { Social::LogAppEvent("CompleteViewVideo", 1); }

}  // namespace LogAppsFlyerAndFacebook
