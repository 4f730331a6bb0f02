#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Ads/Referrer/PlayInstallReferrerAndroid.h"

/// The install-referrer query, under a name that says nothing of the platform.
class PlayInstallReferrer : public Engine::Component {
 public:
  static void GetInstallReferrerInfo(PlayInstallReferrerAndroid::Callback callback) {
    PlayInstallReferrerAndroid::GetInstallReferrerInfo(std::move(callback));
  }
};
