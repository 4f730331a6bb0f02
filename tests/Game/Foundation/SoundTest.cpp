/*
 * Drives the music and effect players through the sound settings and counts what was really
 * played. Each test loads the two player prefabs, flips a switch through SettingHandler, then
 * reads the volume or the number of times a clip has started. The switches toggle, so a second
 * call undoes the first.
 */
#include "Engine/Audio/Audio.h"
#include "Game/Foundation/Audio/MusicBase.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/SettingHandler.h"
#include "Support/GameTest.h"

using namespace Engine;
using Vuzad::Data::SettingHandler;

namespace {

using SoundTest = GameTest;

constexpr const char* kPlayers = "children: [{use: audio/Music}, {use: audio/Sound}]";

TEST_F(SoundTest, TheFirstMusicPlayerOutlastsACopyAndRunsOnWhenSwitchedOff) {
  LoadSceneText(kPlayers);
  const Ref<MusicBase> first = MusicBase::instance();
  first->Play(0);
  LoadSceneText(kPlayers);
  RunFrames();
  EXPECT_THAT(Scenes::FindAll<MusicBase>(), testing::ElementsAre(first));

  SettingHandler::Instance()->ChangeMusicSetting();
  EXPECT_EQ(first->audioSource->Volume(), 0);
  SettingHandler::Instance()->ChangeMusicSetting();
  EXPECT_EQ(first->audioSource->Volume(), 1);
  EXPECT_TRUE(first->audioSource->IsLooping());
  // Still one start after two toggles: switching off only silences the running track.
  EXPECT_EQ(Audio::TimesPlayed("music/Menu"), 1);
}

TEST_F(SoundTest, EffectsOverlapAndFollowTheSwitch) {
  SoundBase::Play(&SoundBase::Click);
  // No player is loaded yet, so the click above had nothing to play on and must pass quietly.
  EXPECT_FALSE(SoundBase::instance());

  SettingHandler::Instance()->ChangeSoundSetting();
  LoadSceneText(kPlayers);
  SoundBase::instance()->ClickActionSound();
  EXPECT_EQ(Audio::TimesPlayed("ui/Click"), 0);

  SettingHandler::Instance()->ChangeSoundSetting();
  SoundBase::Play(&SoundBase::Click);
  LoadSceneText("children: [{SoundCue: ui/Click}]");
  // One click from SoundBase and one from the SoundCue; the muted click added nothing.
  EXPECT_EQ(Audio::TimesPlayed("ui/Click"), 2);
}

}  // namespace
