#include <gtest/gtest.h>

#include "Engine/Core/Log.h"

using Engine::Log::Level;
using Engine::Log::LineFor;

namespace {

constexpr std::string_view kSent = "<color=#0092cc>CSInitSession</color>";

// What a terminal, and what a file, is given for a line.
TEST(LogTest, ATerminalDrawsTheTagsAsColoursAndAFileGetsTheTextWithoutThem) {
  const struct {
    Level level;
    std::string_view text, terminal, file;
  } cases[] = {
      // The game's console lines keep their level and their colour, and are not labelled as warnings.
      {Level::Warning, kSent, "\x1b[38;2;0;146;204mCSInitSession\x1b[39m\n", "CSInitSession\n"},
      {Level::Warning, "Wait 5s For Next Update", "warning: Wait 5s For Next Update\n",
       "warning: Wait 5s For Next Update\n"},
      {Level::Error, kSent, "error: \x1b[38;2;0;146;204mCSInitSession\x1b[39m\n", "error: CSInitSession\n"},
      {Level::Warning, "<color=#0092cc>a</color> b", "warning: \x1b[38;2;0;146;204ma\x1b[39m b\n", "warning: a b\n"},
      // An inner colour gives way to the outer one, a colour that is no number to the terminal's own, alpha is left.
      {Level::Info, "<color=#ff000080>a<color=gold>b</color>c</color>",
       "\x1b[38;2;255;0;0ma\x1b[39mb\x1b[38;2;255;0;0mc\x1b[39m\n", "abc\n"},
      {Level::Info, "<b>a</b><i>b</i>", "\x1b[1ma\x1b[22m\x1b[3mb\x1b[23m\n", "ab\n"},
      // What is no tag of ours stays; an open tag ends with the line; a stray closing tag goes.
      {Level::Info, "a <3 <x> {\"k\": \"<\"}", "a <3 <x> {\"k\": \"<\"}\n", "a <3 <x> {\"k\": \"<\"}\n"},
      {Level::Info, "<b><color=#010203>a", "\x1b[1m\x1b[38;2;1;2;3ma\x1b[0m\n", "a\n"},
      {Level::Info, "a</color></b>", "a\n", "a\n"},
      // Control characters that the text brings never reach a terminal; a file keeps them as they came.
      {Level::Info, "a\x1b[2Jb\r\tc\xc2\x9b", "a?[2Jb?\tc?\n", "a\x1b[2Jb\r\tc\xc2\x9b\n"},
      {Level::Info, "Ñúñez 佐藤", "Ñúñez 佐藤\n", "Ñúñez 佐藤\n"},
  };
  for (const auto& line : cases) {
    SCOPED_TRACE(line.text);
    EXPECT_EQ(LineFor(line.level, line.text, true), line.terminal);
    EXPECT_EQ(LineFor(line.level, line.text, false), line.file);
  }
}

}  // namespace
