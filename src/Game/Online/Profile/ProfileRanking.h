#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Image;
class InputField;
class Text;
}  // namespace Engine

/// The player's online profile that the rankings show: the name, which the player edits and the server is told of,
/// the id code, the country and the avatar.
class ProfileRanking : public Corvane::CrvSingleton<ProfileRanking> {
 public:
  static void Describe(Engine::Schema<ProfileRanking>& schema);

  /// Raised when the name has changed, here or by a social login.
  static inline Engine::Event<> ChangeName;
  /// Set by the menu: the sign-up was opened on the way to the rankings.
  static inline bool isShowRanking = false;

  void LoadAvatar(std::string ID);
  void ButtonProfile();
  void SumitName(std::string text);

  Engine::Ref<Engine::Text> txtName;
  Engine::Ref<Engine::InputField> inputField;
  Engine::Ref<Engine::Text> txtIDInProfile;
  Engine::Ref<Engine::Image> CoInProfile;
  Engine::Ref<Engine::Image> avartar;
  std::string fbID, onlineCode, onlineName, onlineCountry;
  bool isLoaded = false;

 protected:
  void OnStart() override;

 private:
  void OnNameChanged();
  Engine::Routine ShowAtEndOfFrame();
  void ShowName(const std::string& name);

  Engine::Task avatarTask_;
};
