#include "Engine/Core/Content.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using ContentFilesTest = EngineTest;

TEST_F(ContentFilesTest, AListingHoldsTheFilesOfThatExtensionAtAnyDepthByTheirNames) {
  for (const char* file : {"listed/Top.yaml", "listed/deep/er/Down.yaml", "listed/.yaml", "listed/Other.yml",
                           "listed/Kept.yaml.old", "listed/two.dots.yaml"})
    AddFile(file, "{}");
  const std::vector<std::string> names = Content::List("listed", ".yaml");
  EXPECT_EQ(names, (std::vector<std::string>{"Top", "deep/er/Down", "two.dots"}));
  EXPECT_THAT(Content::List("templates", ".yaml"), IsSupersetOf({"Services", "enemies/Scout"}));
  EXPECT_THAT(Content::List("templates/", ".yaml"), Contains("Services"));
  EXPECT_THAT(Content::List("nowhere", ".yaml"), Not(Contains(testing::_)));
}

}  // namespace
