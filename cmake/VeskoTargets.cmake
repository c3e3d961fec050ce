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
endfunction()

# vesko_test(<name> <folder> [DEPS ...]): one GoogleTest binary of every test
# source below <folder>, registered with ctest.
function(vesko_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
