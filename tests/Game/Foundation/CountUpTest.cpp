/*
 * Checks that a label counts up over time, ends on the exact value and can be restarted or
 * completed early.
 */
#include "Engine/UI/Text.h"
#include "Game/Foundation/DOTweenExtension.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace DOTweenExtension::DOTweenExtension;

namespace {

using CountUpTest = EngineTest;

TEST_F(CountUpTest, CountsToTheExactValueAndRestartsFromTheFirst) {
  const Ref<Text> label = Object::Create()->Add<Text>();
  const Tween tween = DOTextInt(label, 0, 5000, 1, [](int gold) { return "+" + std::to_string(gold); }).Reusable();
  RunSeconds(0.5);
  // The count slows towards its end: at half the time it is three quarters done.
  EXPECT_EQ(label->GetText(), "+3750");
  RunSeconds(0.5);
  EXPECT_EQ(label->GetText(), "+5000");
  tween.Restart();
  EXPECT_EQ(label->GetText(), "+0");

  // This is 2^53 + 1, which a double cannot hold.
  DOTextLong(label, 0, 9007199254740993, 1).Complete();
  EXPECT_EQ(label->GetText(), "9007199254740993");
  DOTextFloat(label, 0, 0.1f, 1).Complete();
  EXPECT_EQ(label->GetText(), "0.1");
}

}  // namespace
