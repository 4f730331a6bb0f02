/*
 * Raises a test exception on the first update after the start, and again each time sixty quiet
 * updates have passed.
 */
#include "Game/Ads/Diagnostics/CrashlyticTest.h"

#include "Engine/Scene/Describe.h"

namespace Orvane::Crashlytic::Test {

REGISTER_COMPONENT(CrashlyticTest);

void CrashlyticTest::ThrowExceptionEvery60Updates() {
  constexpr int kQuietUpdates = 60;
  if (--updatesBeforeException >= 0) return;
  // Set before the throw, since nothing after it runs.
  updatesBeforeException = kQuietUpdates;
  throw std::runtime_error("Test exception please ignore");
}

}  // namespace Orvane::Crashlytic::Test
