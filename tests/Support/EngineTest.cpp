/*
 * Gives each test an engine over layered content folders and a log that it can question. The
 * constructor installs a log sink that keeps each line and fails the test on an error that no
 * `ExpectError` text excuses, so expectations must be set before the error is logged. Scene texts
 * become files in the temporary folder, then load by name like any other scene.
 */
#include "Support/EngineTest.h"

#include <fstream>

#include "Engine/Application.h"
#include "Engine/Core/Content.h"
#include "Engine/Core/Variables.h"

namespace {

std::filesystem::path MakeTempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "veldra-test-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `pattern` then holds the name of the folder it made.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

// Searches depth first and tests only what lies below `parent`. The added slash makes whole names
// match: "/Foe" finds "Foe" and "Camp/Foe", but not "BigFoe".
Engine::Ref<Engine::Object> FindByPathEnd(const Engine::Object& parent, const std::string& ending) {
  for (const auto& child : parent.ChildList()) {
    if (("/" + child->Path()).ends_with(ending)) return *child;
    if (const auto found = FindByPathEnd(*child, ending)) return found;
  }
  return {};
}

}  // namespace

EngineTest::EngineTest() : tempFolder_(MakeTempFolder()) {
  static bool used = false;
  if (std::exchange(used, true)) ADD_FAILURE() << "Each test needs a process of its own: run them through ctest.";

  Engine::Content::AddFolder("content");
  Engine::Content::AddFolder("tests/content");
  Engine::Content::AddFolder(tempFolder_ / "content");
  Engine::Variables::DefineGlobal("testers", false);
  Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view text) {
    log_.emplace_back(text);
    const auto excuses = [&](const std::string& expected) { return text.find(expected) != text.npos; };
    if (level == Engine::Log::Level::Error && std::ranges::none_of(expectedErrors_, excuses)) ADD_FAILURE() << text;
  });
}

// The order matters: shutdown may still log, so the expected errors are checked after it, and the
// sink, which holds `this`, is removed before the log is destroyed.
EngineTest::~EngineTest() {
  Engine::Application::Shutdown();
  for (const std::string& expected : expectedErrors_) EXPECT_TRUE(Logged(expected)) << "never logged: " << expected;
  Engine::Log::SetSink({});
  std::error_code ignored;
  std::filesystem::remove_all(tempFolder_, ignored);
}

void EngineTest::AddFile(const std::string& file, const std::string& text) {
  const std::filesystem::path path = tempFolder_ / "content" / file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

void EngineTest::LoadSceneText(const std::string& yaml, const std::string& name) {
  const std::string scene = name.empty() ? "Test" + std::to_string(++scenesWritten_) : name;
  AddFile("scenes/" + scene + ".yaml", yaml);
  LoadScene(scene);
}

void EngineTest::LoadScene(const std::string& name) {
  Engine::Scenes::Load(name);
  RunFrames();
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Engine::Application::RunFrame();
}

void EngineTest::RunSeconds(double seconds) {
  // Rounds because a product can fall just short: 0.29 x 100 gives 28.999..., which a bare cast
  // would cut to 28.
  RunFrames(static_cast<int>(std::lround(seconds * Engine::Time::kFramesPerSecond)));
}

Engine::Ref<Engine::Object> EngineTest::Named(const std::string& path) {
  for (const Engine::Object* root : Engine::Scenes::Roots()) {
    if (const auto found = FindByPathEnd(*root, "/" + path)) return found;
  }
  return {};
}

void EngineTest::ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }

bool EngineTest::Logged(std::string_view text) const { return TimesLogged(text) > 0; }

// Counts lines, not occurrences: a line that holds the text twice counts once.
int EngineTest::TimesLogged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log_, [&](const std::string& line) { return line.find(text) != line.npos; }));
}
