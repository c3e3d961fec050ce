# The layer check (tools/layers/check_layers.sh) as the ctest test
# "layering". Included from tests/CMakeLists.txt once every target exists.
#
# Both the optimised and the sanitizer (Debug) builds are checked: an
# unoptimised build keeps an out-of-line copy of every header function it
# calls, and those copies must not reach a higher layer either.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.so
                OUTPUT_VARIABLE vesko_layers_stdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
set(vesko_layers_inputs "source ${PROJECT_SOURCE_DIR}\nstdcxx ${vesko_layers_stdcxx}\n")
# The rules, what they may use, and everything above them.
string(APPEND vesko_layers_inputs "build ${CMAKE_BINARY_DIR}\nknown ${PROJECT_SOURCE_DIR}/tools/layers/known-edges.txt\n"
       "owners ${PROJECT_SOURCE_DIR}/tools/layers/header-owners.txt\n")
foreach(library vesko_game vesko_core vesko_import_names vesko_net vesko_app vesko_ui vesko_presentation vesko_views vesko_frontend
        vesko_progression vesko_progression_screens vesko_orbix vesko_core_web vesko_diagnostics vesko_boot content_readers content_build
        engine_core engine_model engine_media engine_navigation engine_physics engine_web)
  get_target_property(folder ${library} SOURCE_DIR)
  file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${folder})
  set(objects "${CMAKE_BINARY_DIR}/layers/${library}.objects")
  # A target's objects include its precompiled header (clang's .pch): only the .o files are code.
  file(GENERATE OUTPUT ${objects} CONTENT "$<JOIN:$<FILTER:$<TARGET_OBJECTS:${library}>,INCLUDE,\\.o$>,\n>\n")
  string(APPEND vesko_layers_inputs "library ${library} ${prefix}/ ${objects}\n")
  # Its sources (absolute or relative to its folder) and what it links, for
  # the edge check (check_edges.sh).
  set(sources "${CMAKE_BINARY_DIR}/layers/${library}.sources")
  file(GENERATE OUTPUT ${sources} CONTENT "$<JOIN:$<TARGET_PROPERTY:${library},SOURCES>,\n>\n")
  string(APPEND vesko_layers_inputs "sources ${library} ${sources} ${folder}\n"
         "links ${library} $<JOIN:$<TARGET_PROPERTY:${library},LINK_LIBRARIES>,;>\n")
endforeach()
# What the interface targets pass on to the libraries that link them.
foreach(library vesko_vocabulary)
  string(APPEND vesko_layers_inputs "links ${library} $<JOIN:$<TARGET_PROPERTY:${library},INTERFACE_LINK_LIBRARIES>,;>\n")
endforeach()
foreach(binary vesko-sim game_tests content_tool)
  string(APPEND vesko_layers_inputs "binary ${binary} $<TARGET_FILE:${binary}>\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers/inputs.txt CONTENT "${vesko_layers_inputs}")
add_test(NAME layering COMMAND ${PROJECT_SOURCE_DIR}/tools/layers/check_layers.sh ${CMAKE_BINARY_DIR}/layers/inputs.txt
         --strict)
# The edge check on a small project of its own, with a planted use of each spelling.
add_test(NAME layering_check_test COMMAND ${PROJECT_SOURCE_DIR}/tools/layers/check_edges.test.sh)
