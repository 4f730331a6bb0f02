#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scenes.h"

/// The fixture for tests on the real engine. It sees the game's content, with `tests/content` and then the test's own
/// files laid over it. An error in the log fails the test unless the test expects it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// A folder of this test's own, removed afterwards.
  const std::filesystem::path& TempFolder() const { return tempFolder_; }
  /// Writes a content file, such as "templates/Foe.yaml".
  void AddFile(const std::string& file, const std::string& text);

  /// Loads a scene from its text, and runs the frame that activates it.
  void LoadSceneText(const std::string& yaml, const std::string& name = "");
  static void LoadScene(const std::string& name);

  static void RunFrames(int count = 1);
  /// Real seconds: frames pass whatever the time scale.
  static void RunSeconds(double seconds);

  /// The first `T` in the scene, active or not.
  template <class T>
  static Engine::Ref<T> The() {
    return Engine::Scenes::Find<T>(Engine::Search::IncludeInactive);
  }
  /// The first object whose path ends with `path`, active or not.
  static Engine::Ref<Engine::Object> Named(const std::string& path);

  /// Errors that hold the text do not fail the test, and one of them must be logged.
  void ExpectError(std::string text);
  bool Logged(std::string_view text) const;
  /// The lines of the log that hold the text.
  int TimesLogged(std::string_view text) const;

 private:
  std::filesystem::path tempFolder_;
  std::vector<std::string> log_;
  std::vector<std::string> expectedErrors_;
  int scenesWritten_ = 0;
};
