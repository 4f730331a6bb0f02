#include <gtest/gtest.h>

#include "Engine/Core/Json.h"

namespace {

using namespace Engine;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A server written in JavaScript cuts a name inside an emoji and sends half of its pair of escapes.
TEST(JsonTest, AnEscapedSurrogateAloneReadsAsTheReplacementCharacter) {
  const std::string replaced(kReplacement);
  const std::pair<std::string_view, std::string> cases[] = {
      {R"(["Kenji\ud83d"])", "Kenji" + replaced},
      {R"(["\ude80Kenji"])", replaced + "Kenji"},
      {R"(["\uD83D\u0041"])", replaced + "A"},
      {R"(["\ud83d\ud83d\ude80"])", replaced + "\xF0\x9F\x9A\x80"},
      {R"(["\ud83d\ude80"])", "\xF0\x9F\x9A\x80"},
      // An escaped backslash before "u" begins no escape.
      {R"(["\\ud83d"])", R"(\ud83d)"},
      {R"(["\\\ud83d"])", "\\" + replaced},
  };
  for (const auto& [text, name] : cases) {
    Value read;
    ASSERT_NO_THROW(read = ParseJson(text)) << text;
    EXPECT_EQ(read.Items()[0].AsText(), name) << text;
  }
  const Value board = ParseJson(R"({"rows":[{"name":"Kenji\ud83d","score":7},{"name":"Ada","score":5}]})");
  EXPECT_EQ(board["rows"].Items().size(), 2u);
  EXPECT_EQ(board["rows"].Items()[1]["score"].AsInt64(), 5);
}

TEST(JsonTest, EscapesThatAreNotSurrogatesAreLeftAsTheyAre) {
  for (const std::string_view text : {R"(["\u12"])", R"(["\uzzzz"])", R"(["\u+d83"])", "[\"\\"}) {
    EXPECT_THROW(ParseJson(text), DataError) << text;
  }
  EXPECT_EQ(ParseJson(R"(["\u00e9\n\/"])").Items()[0].AsText(), "\xC3\xA9\n/");
}

}  // namespace
