#pragma once

#include "Engine/Scene/Component.h"

/// The ranking sign-up: asks the player to log in to the social network before the friends' rankings can be shown,
/// then ties the account to it and reloads the rankings.
class Register : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Register>& schema);

  void ButtonLoginFB();

  /// Shown when the account is tied already.
  Engine::Ref<Engine::Object> warningNotLogin;

 protected:
  void OnEnable() override;

 private:
  void OnLoginSucceeded();
};
