#pragma once

#include "Engine/Time/Clock.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"
#include "Support/EngineTest.h"
#include "Support/Tables.h"

/// The fixture for tests of the game: a fresh installation with real stores in a folder of its own, on a clock that
/// starts at `kStartTime` and moves with the frames. A test that reads a table calls `LoadTables` or `ReplaceTable`
/// first, unless it starts at the first scene, which loads them.
class GameTest : public EngineTest {
 protected:
  /// A Wednesday.
  static constexpr const char* kStartTime = "2026-06-10T10:00:00+02:00";

  GameTest();

  std::filesystem::path DataFolder() const { return TempFolder() / "data"; }
  /// Makes the stores forget what they have read, so that the next read shows what is really on disk.
  void ReopenStores() const;
  /// A scene of the game's services alone, two frames on, once they have read the stores.
  void StartServices();
  /// Pauses the application, lets that much wall-clock time pass, and resumes it.
  static void Suspend(double seconds);
};
