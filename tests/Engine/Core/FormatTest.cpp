/*
 * Checks how numbered places in a text are filled, by style and when they cannot be filled.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Format.h"

using namespace Engine;

TEST(FormatTest, FillsPlacesInTheirStyles) {
  EXPECT_EQ(Format("{1}, {0} and {1}", 2.5f, "text"), "text, 2.5 and text");
  EXPECT_EQ(Format("{0:D2}:{1:00}:{2:D2}", 7, 123, -5), "07:123:-05");
  EXPECT_EQ(Format("{0:000} {1}", 12, 3.0), "012 3");
  // Halves round away from zero, 16.25 to 16.3, and a value that rounds to zero loses its minus
  // sign.
  EXPECT_EQ(Format("{0:0.0} {1:0.} {2:0.00} {3:0.0}", 16.25, 59.5, 1, -0.01), "16.3 60 1.00 0.0");
}

TEST(FormatTest, LeavesWhatItCannotFillAsWritten) {
  EXPECT_EQ(Format("{{0}} {1} {x} {-1} {0", 7), "{0} {1} {x} {-1} {0");
}
