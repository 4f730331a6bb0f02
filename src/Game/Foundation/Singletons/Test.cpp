#include "Engine/Scene/Describe.h"
#include "Engine/UI/TextLayout.h"
#include "Game/Foundation/Singletons/PersistentHumbleSingleton.h"

/// A debug component for trying out `PersistentHumbleSingleton`. It prepares a text style and draws nothing.
class Test : public TessalyGame::Tools::PersistentHumbleSingleton<Test> {
 protected:
  void OnStart() override { style_.emplace(); }

 private:
  std::optional<Engine::TextStyle> style_;
};

REGISTER_COMPONENT(Test);
