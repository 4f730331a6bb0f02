/*
 * Sets the clock before it opens the stores, and in `Suspend` shifts the clock only between pause
 * and resume, with no frame run in between.
 */
#include "Support/GameTest.h"

#include "Engine/Application.h"
#include "Platform/Storage/DataFolder.h"

GameTest::GameTest() {
  Engine::Clock::Set(kStartTime);
  ReopenStores();
}

void GameTest::ReopenStores() const { Platform::DataFolder::Open(DataFolder()); }

void GameTest::StartServices() {
  LoadSceneText("children: [{use: Services}]");
  RunFrames(2);
}

void GameTest::Suspend(double seconds) {
  Engine::Application::SetPaused(true);
  Engine::Clock::Shift(seconds);
  Engine::Application::SetPaused(false);
}
