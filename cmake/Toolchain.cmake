# How every target is compiled and linked.
option(VELDRA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Contraction is off so that a seed gives the same game on every processor. g++ 12 reports overlaps that do not exist
# in std::string's operator+, hence no -Wrestrict.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -ffp-contract=off)

if(VELDRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(-Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Coverage-guided fuzzing of the readers of outside input, with clang's libFuzzer. Only the fuzz targets are meant to be
# built this way (the fuzz preset).
option(VELDRA_FUZZ "Build the fuzz targets for libFuzzer, with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VELDRA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # clang 14 cannot build coroutines with coverage and the check of calls through function pointers together.
  add_compile_options(-fno-sanitize=function -Wno-unknown-warning-option)
  add_link_options(-fsanitize=address,undefined)
endif()

# Line and function counts of every run, for scripts/coverage. Processes that end without running the exit handlers
# (the explorer's forks, a game killed on purpose) write their counts first through Engine::Coverage::Flush.
option(VELDRA_COVERAGE "Build with line and function counts" OFF)
if(VELDRA_COVERAGE)
  add_compile_options(--coverage -fprofile-update=atomic)
  add_compile_definitions(VELDRA_COVERAGE)
  add_link_options(--coverage)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let the cache work with precompiled headers, and across checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
