/*
 * Checks how content files are listed by folder and extension, and that a document is shared when
 * several threads ask for it at once. Both tests write their own files first and then read them
 * back through Content.
 */
#include <thread>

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
  // The result is compared whole, so order counts: names sort by bytes, capitals first. ".yaml"
  // has no name before its extension and is left out, and "two.dots.yaml" loses only its last
  // part.
  const std::vector<std::string> names = Content::List("listed", ".yaml");
  EXPECT_EQ(names, (std::vector<std::string>{"Top", "deep/er/Down", "two.dots"}));
  EXPECT_THAT(Content::List("templates", ".yaml"), IsSupersetOf({"Services", "enemies/Scout"}));
  EXPECT_THAT(Content::List("templates/", ".yaml"), Contains("Services"));
  EXPECT_THAT(Content::List("nowhere", ".yaml"), Not(Contains(testing::_)));
}

// Threads that ask for a file at once wait for the one that parses it, and each one is told of an error in it.
TEST_F(ContentFilesTest, AFileAskedForOnSeveralThreadsAtOnceIsTheSameForAll) {
  AddFile("listed/Good.yaml", "{hull: 10}");
  AddFile("listed/Bad.yaml", "{hull: 10");
  constexpr int kThreads = 8;
  std::vector<const Value*> good(kThreads);
  // Each thread writes its own slot, so the vectors need no lock.
  std::vector<std::string> bad(kThreads);
  {
    // A jthread joins when destroyed, so the end of this block waits for every thread before the
    // results are read.
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&, i] {
        good[i] = &Content::Document("listed/Good.yaml");
        try {
          Content::Document("listed/Bad.yaml");
        } catch (const DataError& error) {
          bad[i] = error.what();
        }
      });
    }
  }
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_EQ(good[i], good[0]);
    EXPECT_THAT(bad[i], testing::HasSubstr("Bad.yaml:1")) << i;
  }
  EXPECT_EQ((*good[0])["hull"].AsInt(), 10);
}

}  // namespace
