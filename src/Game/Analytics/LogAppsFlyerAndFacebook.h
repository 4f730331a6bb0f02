#pragma once

#include <string_view>

/// The app events that go to the social network.
namespace LogAppsFlyerAndFacebook {

void TrackFacebookCompleteLevel(std::string_view level, std::string_view mode);
void LogCompleteViewVideo();

}  // namespace LogAppsFlyerAndFacebook
