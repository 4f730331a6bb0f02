#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <sys/wait.h>

#include "Engine/Render/Bitmap.h"
#include "Support/EngineTest.h"

namespace {

using testing::HasSubstr;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Runs the built tools as a developer would.
class ToolTest : public EngineTest {
 protected:
  struct Outcome {
    int status;
    std::string output;
  };

  Outcome RunTool(const std::string& tool, const std::string& arguments) const {
    return RunProgram(tool,
                      fmt::format("--content content --content '{}/content' {}", TempFolder().string(), arguments));
  }

  Outcome RunProgram(const std::string& tool, const std::string& arguments) const {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(tool);
    const std::string command = fmt::format("'{}' {} 2>&1", program.string(), arguments);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    return {WEXITSTATUS(pclose(pipe)), output};
  }

  Outcome Play(const std::string& script) {
    AddFile("script", script);
    return RunTool("playtest", "--content tests/content - <'" + (TempFolder() / "content/script").string() + "'");
  }
};

TEST_F(ToolTest, AScriptThatHoldsExitsZero) {
  const Outcome outcome = Play(R"(
put save Pilot {"name": "A # B", "kills": [1, 2.0]}   # a comment
launch PlaytestSample
tap "Open"
tap @Button.SetInteractable(false)
note visible Sheet
tap Sheet/Close
expect hidden Sheet
note visible Sheet
expect seen Sheet
tap Beacon
tap Sheet/Close
expect field @Button.interactable false
tap Switch
expect visible @Toggle.whenOn
call Toggle.SetOn false
expect hidden Lamp
expect text Open Open
kill
expect save Pilot {"kills": [1, 2]}
expect pref Pilot absent
launch PlaytestSample
expect field @Button.interactable true
allow log no scene 'Nowhere'
load Nowhere
expect log Nowhere
monkey 20
)");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST_F(ToolTest, AScriptThatDoesNotHoldSaysWhereAndWhy) {
  const std::pair<std::string, std::string> cases[] = {
      {"tap Close", "found UI/Sheet/Close inactive"},
      {"tap Open\ntap Open", "covered by UI/Sheet"},
      {"tap Far", "Far off the screen"},
      {"put save Coins 40\nnote save Coins\nexpect save change Coins by Prize Prize", "changed by 50, found 0"},
      {"put save Coins 40\nnote save Coins\nexpect save change Coins by Caption",
       R"(Caption to read a number, found "Open")"},
      {"expect text Caption Shut", R"(expected "Shut", found "Open")"},
      {"note visible Sheet\nexpect seen Sheet", "Sheet to show at one of its notes, found hidden at all 1"},
      {"expect visible Nothing", "nothing of the kind"},
      {"until scene Menu 1", "still PlaytestSample"},
      {"expect save Missing 1", "expected 1, found absent"},
      {"load Nowhere", "logged an error: there is no scene 'Nowhere'"},
      {"expect log Hacked", "found none"},
      {"quit\nwait 1", "expected a running game"},
      {"wait 1 2", "the end of the line"},
      {"dance", "expected a command"},
  };
  for (const auto& [lines, message] : cases) {
    const Outcome outcome = Play("launch PlaytestSample\n" + lines + "\nprint screen\n");
    EXPECT_EQ(outcome.status, 1) << lines;
    EXPECT_THAT(outcome.output, HasSubstr(fmt::format("-:{}: ", 2 + std::ranges::count(lines, '\n'))));
    EXPECT_THAT(outcome.output, HasSubstr(message));
  }
}

TEST_F(ToolTest, AnIncludedFileRunsInPlaceAndIsNamedWhereItFails) {
  AddFile("steps/open.steps", "tap \"Open\"\ninclude shut.steps\n");
  AddFile("steps/shut.steps", "# closes the sheet\ntap Sheet/Close\nexpect visible Sheet\n");
  AddFile("main", "launch PlaytestSample\ninclude steps/open.steps\nexpect hidden Sheet\n");
  const std::string main = (TempFolder() / "content/main").string();
  const Outcome outcome = RunTool("playtest", "--content tests/content '" + main + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, HasSubstr("steps/shut.steps:3: expect visible Sheet"));

  AddFile("loop", "include loop\n");
  const Outcome looped =
      RunTool("playtest", "--content tests/content '" + (TempFolder() / "content/loop").string() + "'");
  EXPECT_EQ(looped.status, 1);
  EXPECT_THAT(looped.output, HasSubstr("nested too deep"));
  EXPECT_THAT(Play("include nowhere.steps\n").output, HasSubstr("line 1: cannot read ./nowhere.steps"));
}

TEST_F(ToolTest, TheContentCheckFailsOnABrokenFileWithOneMessage) {
  AddFile("templates/Broken.yaml", "name: Broken\nNoSuchClass:\n");
  AddFile("scenes/UsesIt.yaml", "children: [{use: Broken}]");
  const Outcome outcome = RunTool("check-content", "");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, testing::EndsWith("templates/Broken.yaml:2: unknown class 'NoSuchClass'\n"));
  EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
}

/// The pictures, each of one colour, saved in the temporary folder; gives their paths for a command line.
std::string SavePictures(const std::filesystem::path& folder, const std::vector<std::pair<Engine::Pixel, int>>& fills) {
  std::string paths;
  for (size_t i = 0; i < fills.size(); ++i) {
    const std::string path = (folder / fmt::format("picture{}.png", i)).string();
    Engine::Bitmap(fills[i].second, 2 * fills[i].second, fills[i].first).SavePng(path);
    paths += fmt::format(" '{}'", path);
  }
  return paths;
}

// Three pictures two a row: the third one, twice the size of the others, is shrunk to their tile, and the fourth tile
// is left blank. Tiles are 20 x 40 with 8 px of the background between and around them.
TEST_F(ToolTest, TheContactSheetLaysPicturesOutInRows) {
  constexpr Engine::Pixel kRed{200, 0, 0, 255}, kBlue{0, 0, 200, 255}, kGreen{0, 200, 0, 255};
  constexpr Engine::Pixel kBackground{0x0e, 0x1a, 0x33, 255};
  const std::string pictures = SavePictures(TempFolder(), {{kRed, 40}, {kBlue, 40}, {kGreen, 80}});
  const std::string sheetPath = (TempFolder() / "sheet.png").string();
  const Outcome outcome = RunProgram("contact-sheet", "--columns 2 --width 20 -o '" + sheetPath + "'" + pictures);
  ASSERT_EQ(outcome.status, 0) << outcome.output;

  const std::optional<Engine::Bitmap> sheet = Engine::Bitmap::Decode(ReadFile(sheetPath));
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->Width(), 2 * 28 + 8);
  EXPECT_EQ(sheet->Height(), 2 * 48 + 8);
  EXPECT_EQ(sheet->At(8, 8), kRed);
  EXPECT_EQ(sheet->At(27, 47), kRed);
  EXPECT_EQ(sheet->At(36, 8), kBlue);
  EXPECT_EQ(sheet->At(8, 56), kGreen);
  EXPECT_EQ(sheet->At(27, 95), kGreen);
  for (const auto& [x, y] : {std::pair{0, 0}, {28, 20}, {20, 50}, {40, 60}, {63, 103}}) {
    EXPECT_EQ(sheet->At(x, y), kBackground) << x << ", " << y;
  }

  // The same sheet as a JPEG, for the README: smaller, and blurred in colour at the edges of so small a tile.
  const std::string jpegPath = (TempFolder() / "sheet.jpg").string();
  ASSERT_EQ(RunProgram("contact-sheet", "-c 2 -w 20 -o '" + jpegPath + "'" + pictures).status, 0);
  const std::optional<Engine::Bitmap> jpeg = Engine::Bitmap::Decode(ReadFile(jpegPath));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->Width(), sheet->Width());
  const Engine::Pixel blue = jpeg->At(45, 28);
  EXPECT_GT(blue.b, blue.r + 100);
  EXPECT_GT(blue.b, blue.g + 100);
}

TEST_F(ToolTest, TheContactSheetNamesWhatItCannotReadOrWrite) {
  const std::string picture = SavePictures(TempFolder(), {{Engine::Pixel{1, 2, 3, 255}, 10}});
  const std::string folder = TempFolder().string();
  AddFile("notes.txt", "not a picture");
  const struct {
    std::string arguments, says;
  } cases[] = {
      {"-o '" + folder + "/sheet.gif'" + picture, "sheet.gif should end in .png, .jpg or .jpeg"},
      {"-o '" + folder + "/sheet.png' '" + folder + "/missing.png'", "cannot read " + folder + "/missing.png"},
      {"-o '" + folder + "/sheet.png'" + picture + " '" + folder + "/content/notes.txt'", "notes.txt as a PNG"},
      {"-o '" + folder + "/no/such/folder/sheet.png'" + picture, "cannot write"},
  };
  for (const auto& [arguments, says] : cases) {
    const Outcome outcome = RunProgram("contact-sheet", arguments);
    EXPECT_EQ(outcome.status, 1) << arguments;
    EXPECT_THAT(outcome.output, HasSubstr(says)) << arguments;
  }
}

// The explorer takes a control that a battle's replay no longer finds as the battle's doing, but an error that the
// game logs in a battle is still a fault of the game.
TEST_F(ToolTest, TheExplorerFailsOnAnErrorLoggedInABattle) {
  const std::string loader = "  - {use: ui/SceneLoader, name: Loader}\n  - name: UI\n    Canvas:\n    children:\n";
  AddFile("scenes/ExploreHome.yaml", "children:\n" + loader +
                                         "      - {name: Fly, RectTransform: {size: [200, 80]}, Button: "
                                         "Loader:SceneLoader.LoadScene(ExploreField)}\n");
  AddFile("scenes/ExploreField.yaml", "children:\n" + loader +
                                          "      - {name: Wreck, RectTransform: {size: [200, 80]}, Button: "
                                          "Loader:SceneLoader.LoadScene(Nowhere)}\n");
  const Outcome outcome =
      Play(fmt::format("set scene=ExploreHome\nexplore {} depth 3\n", (TempFolder() / "explored.map").string()));
  EXPECT_EQ(outcome.status, 1) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("Fly > Wreck: "));
  EXPECT_THAT(outcome.output, HasSubstr("Nowhere"));
}

// A control left in front of a popup's dimmer takes the taps that the player means for the popup: the explorer fails on
// it wherever it lies, and takes one that the dimmer covers as the dimmer's.
TEST_F(ToolTest, TheExplorerFailsOnAControlOverAPopupsDimmer) {
  const std::string dialog =
      "      - name: Dialog\n        RectTransform: {anchor: stretch}\n        Popup:\n        children:\n"
      "          - {use: ui/Dimmer, RectTransform: {anchor: stretch}}\n"
      "          - {name: Ok, RectTransform: {size: [200, 80]}, Image: , Button: }\n";
  const std::string bar =
      "      - name: Bar\n        RectTransform: {anchor: stretch-top, size: [0, 84]}\n        Image:\n"
      "        children: [{name: Plus, RectTransform: {size: [80, 80]}, Image: , Button: }]\n";
  struct Case {
    std::string scene;
    bool fails;
  };
  for (const Case& test : {Case{dialog + bar, true}, Case{bar + dialog, false}}) {
    AddFile("scenes/ExploreDimmed.yaml", "children:\n  - name: UI\n    Canvas:\n    children:\n" + test.scene);
    const Outcome outcome =
        Play(fmt::format("set scene=ExploreDimmed\nexplore {} depth 1\n", (TempFolder() / "explored.map").string()));
    EXPECT_EQ(outcome.status, test.fails ? 1 : 0) << outcome.output;
    EXPECT_EQ(outcome.output.find("UI/Bar/Plus takes taps over the dimmer of Dialog") != std::string::npos, test.fails)
        << outcome.output;
  }
}

// What a player reaches by pulling a lever to its end, which a tap on its middle does not, the explorer reaches by a
// drag of its handle, and its map says so.
TEST_F(ToolTest, TheExplorerDragsALeverToItsEnd) {
  AddFile("scenes/ExploreLever.yaml",
          "children:\n  - {use: ui/SceneLoader, name: Loader}\n  - name: UI\n    Canvas:\n    children:\n"
          "      - {use: ui/Slider, name: Lever, size: [400, 64], position: [0, -300], value: -1, "
          "change: ../Prize:CanvasGroup.SetAlpha, Slider: {min: -1, max: 1}}\n"
          "      - name: Prize\n        position: [0, 300]\n        RectTransform: {size: [200, 80]}\n"
          "        CanvasGroup: {alpha: 0}\n"
          "        children: [{name: Claim, RectTransform: {size: [200, 80]}, Image: , Button: "
          "Loader:SceneLoader.LoadScene(ExploreClaimed)}]\n");
  AddFile("scenes/ExploreClaimed.yaml", "children: []\n");
  const std::string map = (TempFolder() / "explored.map").string();
  const Outcome outcome = Play(fmt::format("set scene=ExploreLever\nexplore {} depth 2\n", map));
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(ReadFile(map), HasSubstr("\nExploreClaimed\tdrag Lever to its end > Claim\t")) << ReadFile(map);
}

// A battle's first screen is flown on with the scenarios' pilot, to the level's end and until the plane is lost, and
// the screens that follow are explored by taps.
TEST_F(ToolTest, TheExplorerFliesABattleToItsEndScreens) {
  AddFile("scenes/ExploreHangar.yaml",
          "children:\n  - {use: Services}\n  - {name: Play, LevelLoadedConfig: {level: 1}}\n"
          "  - {use: ui/SceneLoader, name: Loader}\n  - name: UI\n    Canvas:\n    children:\n"
          "      - {name: Fly, RectTransform: {size: [200, 80]}, Image: , Button: "
          "Loader:SceneLoader.LoadScene(Level1)}\n");
  const std::string map = (TempFolder() / "explored.map").string();
  const Outcome outcome = Play(fmt::format("put pref Key_Demo 1\nset scene=ExploreHangar\nexplore {} depth 3\n", map));
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const std::string explored = ReadFile(map);
  for (const std::string line :
       {"\nWin + Bonus(Icon Label Extra) + Replay(Icon Label) + Next(Icon Label)\tFly > fly to the end\t",
        " / ThemMang\tFly > let the plane be shot down\t",
        " / CallForBackup\tFly > let the plane be shot down > the back key\t"}) {
    EXPECT_THAT(explored, HasSubstr(line)) << explored;
  }
}

// A flight that neither ends the battle nor finds it held for the player within the longest a level lasts is a problem
// of the game's, a battle that never ends, and not a screen reached by flying to the end.
TEST_F(ToolTest, TheExplorerFailsOnABattleThatNeverEnds) {
  AddFile("scenes/ExploreStill.yaml", "children:\n  - {name: F1, PlayerController: }\n");
  AddFile("scenes/ExploreStart.yaml",
          "children:\n  - {use: ui/SceneLoader, name: Loader}\n  - name: UI\n    Canvas:\n    children:\n"
          "      - {name: Fly, RectTransform: {size: [200, 80]}, Image: , Button: "
          "Loader:SceneLoader.LoadScene(ExploreStill)}\n");
  const std::string map = (TempFolder() / "explored.map").string();
  const Outcome outcome = Play(fmt::format("set scene=ExploreStart\nexplore {} depth 2\n", map));
  EXPECT_EQ(outcome.status, 1) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("Fly > fly to the end: ")) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("600 seconds")) << outcome.output;
}

}  // namespace
