#pragma once

#include <string>

#include "Engine/Scene/Component.h"

/// The menu's offerwall button: shown while the offerwall has something to offer, it opens the screen and pays the
/// rewards claimed there into the wallet.
class OfferWallListenner : public Engine::Component {
 public:
  static void Describe(Engine::Schema<OfferWallListenner>& schema);

  void OpenOfferWall();
  void WhenSomethingChangeInOfferWall(bool available);
  /// "150 Star" pays 150 gold, "5 Gem" five gems, and anything else nothing.
  static void OnRewardClaim(const std::string& reward);

  Engine::Ref<Engine::Object> btnOfferWall;

 protected:
  void OnStart() override;
};
