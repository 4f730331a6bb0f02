#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// Knows whether the offerwall has something to show, and opens its screen over whatever scene is loaded.
class OfferWallController : public PersistentSingleton<OfferWallController> {
 public:
  static void Describe(Engine::Schema<OfferWallController>& schema);

  void ShowOfferWall();

  Engine::Template canvas;
  Engine::Template panelVertical;
  Engine::Template panelHorizontal;
  /// The engine's pointer needs none; content that brings one of its own sets it.
  Engine::Template eventSystem;
  Engine::Template panel;  // the one chosen at start
  bool isHasOfferWall = false;

 protected:
  void OnStart() override;

 private:
  void PayAcceptedClaim(const std::string& package, const std::string& code);
};
