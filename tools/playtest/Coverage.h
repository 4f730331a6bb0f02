#pragma once

#ifdef VELDRA_COVERAGE
extern "C" void __gcov_dump();  // NOLINT(bugprone-reserved-identifier): the compiler's own runtime
#endif

namespace Playtest {

/// Writes the line counts of a coverage build now. A game killed on purpose, or a fork that ends without the exit
/// handlers, would otherwise leave no trace of what it ran.
inline void FlushCoverage() {
#ifdef VELDRA_COVERAGE
  __gcov_dump();
#endif
}

}  // namespace Playtest
