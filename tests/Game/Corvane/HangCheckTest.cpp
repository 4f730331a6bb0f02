/*
 * Feeds small scenes to the content check and compares the problems it reports with those
 * expected. Every scene is written to a file of its own, the check runs over all content, and just
 * the lines that name the new file are kept. Bad turns must be reported with a telling message,
 * and good ones must leave the result empty.
 */
#include "Engine/Core/ContentCheck.h"
#include "Support/GameTest.h"

namespace {

using testing::HasSubstr;

/// The content check finds the turns that would hold a level up for ever, and passes those that end.
class HangCheckTest : public GameTest {
 protected:
  HangCheckTest() {
    // Fire has an empty action list, but its name is enough for a trigger to refer to.
    AddFile("templates/Flyer.yaml",
            "{PathFollower: , Asteroid: {ID: Flyer, maxHP: 1, m_Action: [{displayName: Fire, action: []}]}}");
  }

  /// The problems found in a scene of a single turn.
  std::string ProblemsOf(const std::string& turn) {
    return ProblemsOfWaves("[{use: battle/Wave, turns: [" + turn + "]}]");
  }
  /// Each scene is a new file, since content is read once.
  std::string ProblemsOfWaves(const std::string& waves) {
    // The counter gives each scene in a test a fresh name.
    const std::string scene = "Hang" + std::to_string(scenes_++);
    AddFile("scenes/" + scene + ".yaml", "children: [{use: battle/Level, waves: " + waves + "}]");
    std::string found;
    for (const std::string& problem : Engine::ContentCheck::RunAll()) {
      // Including the extension keeps Hang1 from also matching Hang10.
      if (problem.find(scene + ".yaml") != std::string::npos) found += problem + "\n";
    }
    return found;
  }

 private:
  int scenes_ = 0;
};

TEST_F(HangCheckTest, EachWayToHangALevelIsNamed) {
  // A turn ends when its enemies are gone or its time is up. These have no time-out and either no
  // enemies at all, or enemies that stop or circle where neither the player nor the dead zone gets
  // them. The last two name a missing action, and the very last shows that free turns are checked
  // too.
  const std::pair<const char*, const char*> cases[] = {
      {"{MiniDesignEx1: {path: {Path: [[0, 9], [0, 0], [12.5, 0]]}, listMiniTurn: []}}",
       "a turn of no enemies needs a time-out"},
      {"{TurnManager: {totalEnemy: 1}}", "a turn of no enemies needs a time-out"},
      {"{MiniDesignEx1: {path: {Path: [[0, 9], [0, 0], [7, -10]]}, listMiniTurn: [{enemyTemplate: Flyer}]}}",
       "the path ends at (7, -10), out of reach and short of the dead zone"},
      {"{position: [0, 12], MiniDesignEx1: {path: {Path: {looped: true, points: [[0, 0], [1, 0], [0, 1]]}}, "
       "listMiniTurn: [{enemyTemplate: Flyer}]}}",
       "the path loops out of the player's reach"},
      {"{MiniDesignEx1: {path: {Path: [[0, 9], [0, -20]]}, listMiniTurn: [{enemyTemplate: Flyer, "
       "pointAndAction: [{type: Point = X, x: 1}]}]}}",
       "a trigger of the kind 'Point = X' names no action"},
      {"{FreeTurn: {path: {Path: [[0, 9], [0, -20]]}, listMiniTurn: [{enemyTemplate: Flyer, "
       "pointAndAction: [{type: Started, actionName: Launch}]}]}}",
       "a trigger names the action 'Launch', which Flyer does not have"},
  };
  for (const auto& [turn, message] : cases) EXPECT_THAT(ProblemsOf(turn), HasSubstr(message)) << turn;
}

TEST_F(HangCheckTest, TurnsThatEndPass) {
  // Each has one way to end: a time-out, a path down to the dead zone at -17.5, a stop within
  // reach at height 3, or a loop that starts from height 4 instead of 12.
  const char* cases[] = {
      "{TurnManager: {timeToEnd: 5}}",
      "{MiniDesignEx1: {path: {Path: [[0, 9], [0, 0], [-3, -17.5]]}, listMiniTurn: [{enemyTemplate: Flyer, "
      "pointAndAction: [{type: Point = X, x: 1, actionName: Fire}]}]}}",
      "{MiniDesignEx1: {path: {Path: [[0, 9], [0, 3]]}, listMiniTurn: [{enemyTemplate: Flyer}]}}",
      "{position: [0, 4], MiniDesignEx1: {path: {Path: {looped: true, points: [[0, 0], [9, 0], [0, 9]]}}, "
      "listMiniTurn: [{enemyTemplate: Flyer}]}}",
  };
  // Comparing with an empty string also catches an unexpected problem of another kind.
  for (const char* turn : cases) EXPECT_EQ(ProblemsOf(turn), "") << turn;
}

TEST_F(HangCheckTest, ALevelHasOneTransitionAndItsFreeTurnsOutsideTheWaves) {
  EXPECT_THAT(ProblemsOfWaves("[{use: waves/Transition}, {use: waves/Transition}]"),
              HasSubstr("a level has room for one transition"));
  // A single transition next to an ordinary wave is accepted, so it is the second one that is
  // reported above.
  EXPECT_EQ(ProblemsOfWaves("[{use: waves/Transition}, {use: battle/Wave, turns: [{TurnManager: {timeToEnd: 1}}]}]"),
            "");
  EXPECT_THAT(ProblemsOf("{use: bosses/parts/Escorts}, {TurnManager: {timeToEnd: 1}}"),
              HasSubstr("a FreeWave sits outside the waves"));
}

}  // namespace
