#include "Patience.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Patience {
namespace {

// Given once, in patience.sh beside this file, which the build reads for it.
constexpr double kBaseSeconds = VELDRA_PATIENCE_SECONDS;
constexpr const char* kSlowdownVariable = "VELDRA_TEST_SLOWDOWN";

double Slowdown() {
  const char* text = std::getenv(kSlowdownVariable);
  if (text == nullptr || *text == '\0') return 1;
  char* end = nullptr;
  const double factor = std::strtod(text, &end);
  // A mistyped factor would quietly make every wait short or endless, so it stops the test instead.
  if (*end != '\0' || !(factor >= 1)) {
    throw std::invalid_argument(std::string(kSlowdownVariable) + " must be a number of 1 or more, not " + text);
  }
  return factor;
}

}  // namespace

double Seconds() {
  static const double seconds = kBaseSeconds * Slowdown();
  return seconds;
}

std::chrono::steady_clock::time_point Deadline() {
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(Seconds()));
}

}  // namespace Patience
