/*
 * Checks that CSV text becomes a list of maps keyed by the header, and that errors carry the file
 * name and line.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Csv.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Csv, ReadsWhatASpreadsheetWrites) {
  // Covers a byte order mark, CRLF ends, a quoted comma, doubled quotes and a blank line. A column
  // named with "[]" is split at semicolons into a list, and an empty cell there gives an empty
  // list.
  const Value::List rows =
      ParseCsv("\xEF\xBB\xBFid,note,odds[]\r\n0,\"a, \"\"b\"\"\",1; 2\r\n\r\n1,,\r\n", "Boxes.csv");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], Value(Value::Map{{"id", "0"}, {"note", "a, \"b\""}, {"odds", Value::List{"1", "2"}}}));
  EXPECT_EQ(rows[1], Value(Value::Map{{"id", "1"}, {"note", ""}, {"odds", Value::List{}}}));
  // The skipped blank line still counts: header 1, first row 2, blank 3, this row 4.
  EXPECT_EQ(rows[1]["note"].GetOrigin().ToString(), "Boxes.csv:4");
}

TEST(Csv, ErrorsNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"a,b\n1,2\n3", "t.csv:3: expected 2 cells, found 1"},
      {"a,b\n1,2\"", "t.csv:2: a quotation mark"},
      {"a,b\n1,\"2", "t.csv:2: a quoted cell is never closed"},
      {"a,a\n1,2", "t.csv:1: there are two columns named 'a'"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([text = text] { ParseCsv(text, "t.csv"); }, ThrowsMessage<DataError>(HasSubstr(message)));
  }
}
