/*
 * Checks how records described by a Schema are read from JSON and written back, and what the JSON
 * parser itself refuses. The small structs below supply the cases: an optional, inheritance,
 * nested containers and a rule on a field.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Json.h"
#include "Engine/Core/Schema.h"

namespace {

using namespace Engine;

struct Pilot {
  static void Describe(Schema<Pilot>& schema) { schema.Field("name", &Pilot::name); }

  std::optional<std::string> name;
};

struct Ace : Pilot {
  static void Describe(Schema<Ace>& schema) {
    // Takes in the fields of Pilot ahead of its own, so "name" comes first when an Ace is written.
    schema.Extends<Pilot>();
    schema.Field("accuracy", &Ace::accuracy);
    schema.Field("since", &Ace::since);
    schema.Field("wing", &Ace::wing);
    schema.Field("kills", &Ace::kills);
  }

  float accuracy = 0;
  int64_t since = 0;
  std::vector<Pilot> wing;
  std::map<int, bool> kills;
};

struct Flight {
  // An empty string accepts the value; other text is the reason for refusing it, and ends up in
  // the DataError.
  static std::string InPairs(const int& size) { return size % 2 == 0 ? "" : "a flight flies in pairs"; }
  static void Describe(Schema<Flight>& schema) { schema.Field("size", &Flight::size).Required().Rule(&InPairs); }

  int size = 2;
};

// Has no fields or Describe of its own, so reading one relies on the Describe inherited from
// Flight.
struct Escort : Flight {};

TEST(SchemaTest, AFieldsRuleRefusesTheValuesThatItFindsFaultWithAndNamesTheField) {
  EXPECT_EQ(FromValue<Escort>(ParseJson(R"({"size":4})")).size, 4);
  try {
    FromValue<std::vector<Escort>>(ParseJson(R"([{"size":2},{"size":3}])"));
    ADD_FAILURE() << "an odd flight was read";
  } catch (const DataError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("size: a flight flies in pairs"));
  }
  EXPECT_THROW(FromValue<Flight>(ParseJson("{}")), DataError);  // still required
}

TEST(SchemaTest, ARecordGoesThroughJsonUnchanged) {
  // The text must come back exactly, so keys stand in the order of description. It tells an empty
  // name from null, holds a number too large for 32 bits, and has an integer map key written as a
  // string.
  const std::string json =
      R"({"name":"","accuracy":0.1,"since":1704103200000,"wing":[{"name":null}],"kills":{"7":true}})";
  EXPECT_EQ(ToJson(ToValue(FromValue<Ace>(ParseJson(json)))), json);
}

TEST(SchemaTest, UnknownFieldsFailUnlessTheReaderSkipsThem) {
  const Value newer = ParseJson(R"({"rank":3,"name":"Ada"})");
  EXPECT_THROW(FromValue<Pilot>(newer), DataError);
  EXPECT_EQ(FromValue<Pilot>(newer, {.skipUnknownFields = true}).name, "Ada");
}

TEST(SchemaTest, ARepeatedNameReadsAsItPrints) {
  const Value read = ParseJson(R"({"id":1,"at":{"x":[],"x":2},"id":{"won":true}})");
  // The last value wins whole, without merging, but keeps the place where the name first stood.
  EXPECT_EQ(ToJson(read), R"({"id":{"won":true},"at":{"x":2}})");
  EXPECT_EQ(read, ParseJson(ToJson(read)));
  EXPECT_TRUE(read["id"]["won"].AsBool());
}

TEST(SchemaTest, MalformedOrBottomlessJsonIsRefused) {
  // In turn: an object never closed, a number beyond the range of a double, and nesting deep
  // enough to exhaust the stack of a parser that recurses without a limit.
  for (const std::string& text : {std::string("{"), std::string("1e999"), std::string(100'000, '[')}) {
    EXPECT_THROW(ParseJson(text), DataError);
  }
}

}  // namespace
