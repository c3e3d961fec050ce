# vesko_precompile(<target> [TEST]): the standard library, glm (and, for a
# test program, GoogleTest) headers that nearly every source includes are
# parsed once per target into a precompiled header instead of once per
# source: a quarter of the compiling of the test programs, an eighth of the
# libraries'. Only headers of other projects go in, never ours: a change to
# one of ours rebuilds just what includes it. A source compiled with options
# of its own (another optimisation level) keeps out of it
# (SKIP_PRECOMPILE_HEADERS). GCC's precompiled headers are large (85 MB a
# library, 120 MB a test program, against clang's 18 and 25): with GCC only
# the test programs, whose unoptimised sources gain the most, take one.
option(VESKO_PCH "Precompile the common standard library and third-party headers per target" ON)
set(VESKO_PCH_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <functional> <map> <memory> <optional> <ostream>
    <set> <span> <sstream> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <glm/ext/matrix_float4x4.hpp> <glm/ext/quaternion_float.hpp> <glm/ext/vector_float2.hpp>
    <glm/ext/vector_float3.hpp> <glm/ext/vector_float4.hpp> <glm/ext/vector_int2.hpp> <glm/ext/vector_int3.hpp>
    <glm/geometric.hpp> <glm/matrix.hpp> <glm/trigonometric.hpp>)
function(vesko_precompile target)
  if(NOT VESKO_PCH OR VESKO_FUZZ)
    return()
  endif()
  set(headers ${VESKO_PCH_HEADERS})
  if("TEST" IN_LIST ARGN)
    list(APPEND headers <gtest/gtest.h>)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  # C sources take none; $<ANGLE-R> is a header name's closing bracket.
  list(TRANSFORM headers REPLACE "^<(.*)>$" "$<$<COMPILE_LANGUAGE:CXX>:<\\1$<ANGLE-R>>")
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# vesko_unity(<target> <source>...): with VESKO_UNITY_BUILD (CI turns it on)
# a target's sources are compiled in groups of about eight from one folder,
# each group one translation unit: the headers they share are parsed, and
# their inline code optimised, once a group instead of once a source. A
# source's group comes from a hash of its path, so adding or removing one
# source moves no other between groups (only a change in its folder's source
# count by a multiple of eight does).
# A source whose file-local names clash with a neighbour's in the same group
# is listed in cmake/UnitySeparate.cmake and compiled on its own.
option(VESKO_UNITY_BUILD "Compile each target's sources in groups of about eight" OFF)
include("${CMAKE_CURRENT_LIST_DIR}/UnitySeparate.cmake")
function(vesko_unity target)
  if(NOT VESKO_UNITY_BUILD OR VESKO_FUZZ)
    return()
  endif()
  # Sources share most headers with their folder's: each folder (its first
  # three levels: src/views/match, tests/game/ai) is grouped apart. The
  # number of a folder's groups counts its separate sources too, so listing
  # one moves no other source.
  set(folders "")
  foreach(source ${ARGN})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
    get_filename_component(folder "${relative}" DIRECTORY)
    string(REGEX MATCH "^[^/]+(/[^/]+)?(/[^/]+)?" folder "${folder}")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT key IN_LIST folders)
      list(APPEND folders ${key})
      set(count_${key} 0)
      set(sources_${key} "")
    endif()
    math(EXPR count_${key} "${count_${key}} + 1")
    if(NOT relative IN_LIST VESKO_UNITY_SEPARATE)
      list(APPEND sources_${key} "${source}")
    endif()
  endforeach()
  foreach(key ${folders})
    math(EXPR groups "(${count_${key}} + 7) / 8")
    foreach(source ${sources_${key}})
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
      string(MD5 hash "${relative}")
      string(SUBSTRING "${hash}" 0 6 hash)
      math(EXPR group "0x${hash} % ${groups}")
      set_property(SOURCE "${source}" PROPERTY UNITY_GROUP "${key}_${group}")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# vesko_needs_content(<executable>...): a program that reads the built
# content. Building it builds the content first, but only its link waits for
# the content (the content's stamp file is one the link depends on): a target
# dependency would hold back the compiling of all its sources as well, and
# the build would run the content tool nearly alone.
function(vesko_needs_content)
  foreach(target ${ARGN})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_BINARY_DIR}/content-build.stamp")
  endforeach()
endfunction()

# vesko_library(<name> <folder>... [DEPS ...] [PRIVATE_DEPS ...] [EXCLUDE <path>...] [FILES <path>...]):
# a static library of every source below the folders but the excluded ones
# (paths relative to the current source folder; an excluded folder drops
# everything below it; FILES adds single sources). Headers are included relative to the repository root
# for engine code and relative to src/ for game code.
#
# The libraries link downwards only (see the layout section of README.md);
# tools/layers/check_layers.sh, run by ctest as "layering", checks it.
function(vesko_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE;FILES" ${ARGN})
  set(patterns "")
  foreach(folder ${ARG_UNPARSED_ARGUMENTS})
    list(APPEND patterns "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  endforeach()
  set(sources "")
  if(patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  endif()
  foreach(excluded ${ARG_EXCLUDE})
    set(path "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
    list(REMOVE_ITEM sources "${path}")
    list(FILTER sources EXCLUDE REGEX "^${path}/")
  endforeach()
  foreach(file ${ARG_FILES})
    list(APPEND sources "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  vesko_precompile(${name})
  vesko_unity(${name} ${sources})
endfunction()

# vesko_test(<name> <folder> [DEPS ...] [PROPERTIES ...]): one GoogleTest binary of every test
# source below <folder>, registered with ctest, each test labelled with the
# binary's name (PROPERTIES: more ctest properties of each of its tests).
function(vesko_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;PROPERTIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  vesko_precompile(${name} TEST)
  vesko_unity(${name} ${sources})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" LABELS ${name} ${ARG_PROPERTIES})
endfunction()
