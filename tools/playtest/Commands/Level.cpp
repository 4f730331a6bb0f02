// A short cut into the campaign.
#include <string>

#include <fmt/format.h>

#include "Command.h"
#include "Engine/Core/Value.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Stage.h"

namespace Playtest {
namespace {

constexpr int kLevels = 50;
constexpr int kDifficulties = 3;

// Both ends of the range are allowed. A number outside it ends the command with a failure that
// names the range and the number read.
int TakeNumber(Words& words, int lowest, int highest, std::string_view what) {
  const int number = Engine::Value(words.Word()).AsInt();
  if (number < lowest || number > highest) {
    throw Failure(fmt::format("{} from {} to {}", what, lowest, highest), std::to_string(number));
  }
  return number;
}

// What the level popup's Play does, without the price.
const Command level("level", Command::Needs::RunningGame, [](Words& words) {
  const int number = TakeNumber(words, 1, kLevels, "a level");
  // Difficulties count from zero and levels from one, so 0 to 2 pass here and 1 to 50 above.
  const int difficulty = TakeNumber(words, 0, kDifficulties - 1, "a difficulty");
  // Checked after both numbers are read, so a number out of range is reported first, whatever the
  // scene.
  if (Engine::Scenes::ActiveName() != "Menu") throw Failure("scene Menu", Engine::Scenes::ActiveName());
  ShowPopUpChoose::ChooseCampaignPlay(number, difficulty);
  Engine::Scenes::Load("Loading");
  Stage::RunFrames();
});

}  // namespace
}  // namespace Playtest
