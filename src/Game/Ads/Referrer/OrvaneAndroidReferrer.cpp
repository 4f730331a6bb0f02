/*
 * Creates one referrer component that outlives scene changes and keeps the install referrer's
 * text. A scene change triggers Instance(), waking the component starts the query, and the answer
 * lands in OnAnswered.
 */
#include "Game/Ads/Referrer/OrvaneAndroidReferrer.h"

#include "Engine/Scene/Scenes.h"
#include "Game/Ads/Referrer/PlayInstallReferrerAndroid.h"

namespace Log = Engine::Log;

Engine::Ref<OrvaneAndroidReferrer> OrvaneAndroidReferrer::Instance() {
  if (!_instance) {
    _instance = Engine::Object::Create("Android Referrer")->Add<OrvaneAndroidReferrer>();
    _instance->Owner().KeepAcrossScenes();
  }
  return _instance;
}

// After later scenes the instance is there already.
void OrvaneAndroidReferrer::CreateAfterFirstScene() { Engine::Scenes::Changed.Subscribe(Engine::kForever, AutoCreate); }

void OrvaneAndroidReferrer::OnWake() {
  // The answer comes in a later frame, so the reference is tested first in case the component has
  // gone by then.
  PlayInstallReferrerAndroid::GetInstallReferrerInfo([self = Engine::Ref(this)](const auto& details) {
    if (self) self->OnAnswered(details);
  });
}

void OrvaneAndroidReferrer::OnAnswered(const PlayInstallReferrerDetails& details) {
  // A failure is only logged, and _installReferrer stays as it was.
  if (const auto& error = details.Error) {
    Log::Error("Error occurred!");
    if (error->Exception) Log::Error("Exception message: " + *error->Exception);
    Log::Error("Response code: " + std::to_string(error->ResponseCode));
    return;
  }
  _installReferrer = details.InstallReferrer;
  Log::Info("InstallReferrer : " + _installReferrer);
}
