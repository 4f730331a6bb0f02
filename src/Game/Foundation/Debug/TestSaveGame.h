#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"

/// Testers' buttons that write a record to the save store and read it back.
class TestSaveGame : public Engine::Component {
 public:
  static constexpr std::string_view KEY_TEST = "KeyTest";

  /// A record with a field of every kind that the store keeps.
  struct TestClass {
    static void Describe(Engine::Schema<TestClass>& schema);
    std::string ToText() const;

    int integerA = 1;
    float floatB = 1;
    bool booleanC = true;
    bool booleanC2 = true;
    std::string stringD = "thisIsString";
    std::string stringD2 = "AnotherString";
  };

  static void Describe(Engine::Schema<TestSaveGame>& schema);

  /// Loads the record, or saves the first one; gives its text.
  std::string Test();
  void DelKeyTest();
};
