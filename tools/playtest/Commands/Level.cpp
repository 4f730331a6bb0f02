// A short cut into the campaign.
#include "Command.h"
#include "Engine/Core/Value.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Foundation/Helper.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Stage.h"

namespace Playtest {
namespace {

const Command level("level", Command::Needs::RunningGame, [](Words& words) {
  ShowPopUpChoose::openLevel = Engine::Value(words.Word()).AsInt();
  ShowPopUpChoose::modePlay = Engine::Value(words.Word()).AsInt();
  ShowPopUpChoose::isFightBoss = ShowPopUpChoose::isFightEndLess = false;
  Helper::isDemo = Helper::isAssaultMode = false;
  Engine::Scenes::Load("Loading");
  Stage::RunFrames();
});

}  // namespace
}  // namespace Playtest
