/*
 * Checks the JSON reader, printer, builder and number conversions against each other, with no game
 * or engine around them. The reader forgives stray commas, trailing text and unknown escapes, but
 * reports real damage through its success flag instead of throwing. The builder and the
 * conversions do throw when used on the wrong kind of value.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Game/Foundation/Json/ExJSON.h"

using namespace ExJSON;

TEST(ExJson, ParsesLenientlyAndPrintsInOneForm) {
  // A repeated key keeps its first place and takes the last value, so "a" ends as 2.
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that whole numbers are
  // kept as integers.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":1,"b":[true,null,"x"]})", R"({"a":1, "b":[true, null, "x"]})"},
      {R"( {,"a":1,, "b":false, "a":2,} )", R"({"a":2, "b":false})"},
      {"[1, 2.5, -3e2, 12-]", "[1, 2.5, -300, -12]"},
      {"5x", "5"},
      {"null", "null"},
      {"9007199254740993", "9007199254740993"},
      {R"("\u00E9\/\q\n\"")", R"("\u00e9/\n\"")"},
      {R"("\ud83d\ude80\u20ac")", R"("\ud83d\ude80\u20ac")"},
      // An unknown escape drops its character, also one of several bytes, and never a part of one.
      {"[\"a\\\xC3\xA9"
       "b\", \"\\\xE2\x82\xAC\", \"\\\xF0\x9F\x9A\x80!\", \"\\\xC3\"]",
       R"(["ab", "", "!", ""])"},
  };
  for (const auto& [text, printed] : cases) {
    // The flag starts out opposite to the expected result, so the reader has to set it.
    bool success = false;
    EXPECT_EQ(JsonEncode(JsonDecode(text, success)), printed);
    EXPECT_TRUE(success) << text;
  }
  EXPECT_EQ(JsonDecode(R"("\ud83d\ude80")")->ToText(), "\xF0\x9F\x9A\x80");
  EXPECT_EQ(JsonDecode("-3e2")->GetType(), JSONObject::TYPE::DOUBLE);
}

TEST(ExJson, MalformedTextFailsWithoutThrowing) {
  // A million open brackets must end in a reported failure, not in an exhausted stack. The string
  // is declared outside the loop because the list holds only a pointer into it.
  const std::string bottomless(1'000'000, '[');
  for (const char* text : {"", "+1", R"({"a" 1})", "[1", "[}", R"("open)", R"("\)", R"("\u12")", R"("\uzzzz")",
                           R"("\ud83d")", R"("\ude80")", "1-2", "99999999999999999999", bottomless.c_str()}) {
    bool success = true;
    JsonDecode(text, success);
    EXPECT_FALSE(success) << std::string_view(text).substr(0, 30);
  }
}

TEST(ExJson, BuildsADocumentInOneChain) {
  const JSONObject::Ptr document = JSONObject::CreateObject();
  // AddObject returns the new child and AddItem stays on it, so Next is what leads back up to the
  // document.
  EXPECT_EQ(document->AddObject("a")->AddItem("x", 1)->Next(), document);
  document->AddList("b")->AddItem(1.5f)->AddItem(nullptr)->AddObject()->AddItem("s", "t");
  EXPECT_EQ(ExJSONExtensions::ToJson(document), R"({"a":{"x":1}, "b":[1.5, null, {"s":"t"}]})");

  EXPECT_EQ((*document)[1], (*document)["b"]);
  EXPECT_EQ((*document)[2], nullptr);
  // Inside the chain above Next gave the document, but on the same child looked up later it
  // throws.
  EXPECT_THROW((*document)["a"]->Next(), std::out_of_range);
  EXPECT_THROW(document->AddItem("a", 2), std::invalid_argument);
  EXPECT_THROW(document->AddItem(2), InvalidCast);
  // JSON has no NaN, so encoding gives nothing. This comes last because the added item stays in
  // the document.
  EXPECT_EQ(JsonEncode(document->AddItem("empty", JSONObject::Wrap(std::nan("")))), std::nullopt);
}

TEST(ExJson, ConvertsBetweenKindsOfNumber) {
  EXPECT_EQ(JSONObject(-2.7).ToInt(), -2);
  // Only the low 32 bits remain: 0x100000005 becomes 5.
  EXPECT_EQ(JSONObject(int64_t{0x100000005}).ToInt(), 5);
  EXPECT_EQ(JSONObject("2.5").ToFloat(), 2.5f);
  EXPECT_EQ(JSONObject(true).ToDouble(), 1);
  // Text is parsed strictly for the kind asked for: "2.5" serves as a float but is not cut down to
  // a whole number.
  EXPECT_THROW(JSONObject("2.5").ToLong(), InvalidCast);
  EXPECT_THROW(JSONObject(1).ToBool(), InvalidCast);
}
