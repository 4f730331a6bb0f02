/*
 * Keeps one record under a fixed key, to show whether values survive in the save store. `Test`
 * creates or loads it, and `DelKeyTest` removes it so that the next `Test` starts again from the
 * defaults.
 */
#include "Game/Foundation/Debug/TestSaveGame.h"

#include <sstream>

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Logger.h"
#include "Platform/Storage/SaveStore.h"

REGISTER_COMPONENT(TestSaveGame);

void TestSaveGame::TestClass::Describe(Engine::Schema<TestClass>& schema) {
  schema.Field("integerA", &TestClass::integerA);
  schema.Field("floatB", &TestClass::floatB);
  schema.Field("booleanC", &TestClass::booleanC);
  schema.Field("booleanC2", &TestClass::booleanC2);
  schema.Field("stringD", &TestClass::stringD);
  schema.Field("stringD2", &TestClass::stringD2);
}

std::string TestSaveGame::TestClass::ToText() const {
  std::ostringstream text;
  // Without `boolalpha` the booleans would print as 1 and 0. A default record begins "intA:
  // 1|floatB: 1|booleanC: true".
  text << std::boolalpha << "intA: " << integerA << "|floatB: " << floatB << "|booleanC: " << booleanC
       << "|booleanC2: " << booleanC2 << "|stringD: " << stringD << "|stringD2: " << stringD2;
  return text.str();
}

void TestSaveGame::Describe(Engine::Schema<TestSaveGame>& schema) {
  schema.Operation("Test", &TestSaveGame::Test);
  schema.Operation("DelKeyTest", &TestSaveGame::DelKeyTest);
}

std::string TestSaveGame::Test() {
  TestClass record;
  if (Platform::SaveStore::Exists(KEY_TEST)) {
    record = Platform::SaveStore::Load<TestClass>(KEY_TEST);
  } else {
    // The text of this first call comes from the record in memory; only a later call shows what
    // the store gives back.
    Platform::SaveStore::Save(KEY_TEST, record);
  }
  std::string text = record.ToText();
  Vorn::Logger::Log(text);
  return text;
}

void TestSaveGame::DelKeyTest() { Platform::SaveStore::Delete(KEY_TEST); }
