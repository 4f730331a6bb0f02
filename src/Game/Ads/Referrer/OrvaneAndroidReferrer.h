#pragma once

#include <string>

#include "Engine/Scene/Component.h"

struct PlayInstallReferrerDetails;

/// Asks for the install referrer once a launch, and keeps its text.
class OrvaneAndroidReferrer : public Engine::Component {
 public:
  static Engine::Ref<OrvaneAndroidReferrer> Instance();
  static void CreateAfterFirstScene();

  /// Empty until it has come, and when the query has failed.
  const std::string& GetInstallReferrer() const { return _installReferrer; }

 protected:
  void OnWake() override;

 private:
  static void AutoCreate() { Instance(); }
  void OnAnswered(const PlayInstallReferrerDetails& details);

  static inline Engine::Ref<OrvaneAndroidReferrer> _instance;
  std::string _installReferrer;
};
