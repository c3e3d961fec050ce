# Extra ctest entries for the renderer, to include from tests/CMakeLists.txt
# once engine_tests exists:
#   include(${CMAKE_CURRENT_SOURCE_DIR}/engine/render/RenderTests.cmake)
#
# engine_render_xvfb: the golden scene in a real, shown window under Xvfb
#   (the x11 driver's GL), next to the offscreen run every test does.
# engine_render_without_gl: the rendering tests with SDL's dummy driver,
#   where no GL exists and the null renderer must carry them.

set(VESKO_RENDER_TEST_SUITES
    "GoldenSceneTest.*:CameraTest.*:GraphicsTest.*:RenderTextureTest.*:SpriteAndTextureTest.*:RendererMaterialTest.*:ScreenTest.*:PlatformEventsTest.*:UIGoldenSceneTest.*:SkinnedMeshRendererTest.*:ShaderPropertiesTest.*")

find_program(VESKO_XVFB_RUN xvfb-run)
if(VESKO_XVFB_RUN)
  add_test(NAME engine_render_xvfb
           COMMAND ${VESKO_XVFB_RUN} -a -s "-screen 0 1024x768x24"
                   $<TARGET_FILE:engine_tests> --gtest_filter=GoldenSceneTest.*:UIGoldenSceneTest.*)
  set_tests_properties(engine_render_xvfb PROPERTIES
                       ENVIRONMENT "VESKO_TEST_REAL_WINDOW=1;SDL_AUDIODRIVER=dummy"
                       TIMEOUT 120)
else()
  message(STATUS "xvfb-run not found (Debian package xvfb): the real-window render test is left out")
endif()

add_test(NAME engine_render_without_gl
         COMMAND $<TARGET_FILE:engine_tests> --gtest_filter=${VESKO_RENDER_TEST_SUITES})
# Without GL the golden tests skip (their pictures are compared in the other
# runs), even where the run must compare pictures.
set_tests_properties(engine_render_without_gl PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;VESKO_TEST_REQUIRE_GL=0"
                     TIMEOUT 120)
