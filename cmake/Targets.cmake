# Headers that nearly every file needs and that never change.
set(VELDRA_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp>
    <glm/vec2.hpp>)

function(veldra_glob result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# veldra_layer(<name> [ABOVE <layers>] [WRAPS <libraries>]) builds src/<name>, less any Main.cpp.
#
# A layer is an object library, so that classes which only register themselves reach every program. Its include path
# holds a link to its own folder and to those of the layers below, so including upwards does not compile.
function(veldra_layer name)
  cmake_parse_arguments(LAYER "" "" "ABOVE;WRAPS" ${ARGN})
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  set(includes ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${folder} ${includes}/${name} SYMBOLIC)

  veldra_glob(sources ${folder})
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${includes})
  target_link_libraries(${name} PUBLIC fmt::fmt ${LAYER_ABOVE} PRIVATE ${LAYER_WRAPS})
  target_precompile_headers(${name} PRIVATE ${VELDRA_PRECOMPILED})
endfunction()

# veldra_program(<name> <folder> <libraries>...) builds a folder into bin/<name>.
function(veldra_program name folder)
  veldra_glob(sources ${folder})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${folder})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
