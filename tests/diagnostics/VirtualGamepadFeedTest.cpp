// The virtual gamepad's lines: what reads and what is refused with a reason,
// and a file of lines played frame by frame through SDL and the input
// back-end, a press and its release written together reaching the game as
// two frames.

#include "diagnostics/VirtualGamepadFeed.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/input/sdl/SdlVirtualGamepad.h"
#include "engine/platform/PlatformEvents.h"
#include "support/TestSupport.h"

namespace {

using Vesko::Diagnostics::VirtualGamepadFeed;
using Kind = VirtualGamepadFeed::Command::Kind;

TEST(VirtualGamepadFeed, ReadsEachCommandAndRefusesWhatDoesNotRead) {
  const int a = *Engine::SdlVirtualGamepad::ButtonNamed("a");
  const int dpdown = *Engine::SdlVirtualGamepad::ButtonNamed("dpdown");
  const int leftx = *Engine::SdlVirtualGamepad::AxisNamed("leftx");
  const int trigger = *Engine::SdlVirtualGamepad::AxisNamed("lefttrigger");
  struct Good {
    const char* line;
    Kind kind;
    int control;
    float value;
  };
  for (const Good& good : {Good{"press a", Kind::Press, a, 0.0f}, Good{"  tap   DPDown \r", Kind::Tap, dpdown, 0.0f},
                           Good{"release a", Kind::Release, a, 0.0f}, Good{"axis leftx -1.0", Kind::Axis, leftx, -1.0f},
                           Good{"axis lefttrigger 0.5", Kind::Axis, trigger, 0.5f}}) {
    SCOPED_TRACE(good.line);
    std::string error;
    const auto command = VirtualGamepadFeed::Parse(good.line, error);
    ASSERT_TRUE(command.has_value()) << error;
    EXPECT_EQ(command->kind, good.kind);
    EXPECT_EQ(command->control, good.control);
    EXPECT_FLOAT_EQ(command->value, good.value);
  }
  for (const char* quiet : {"", "   ", "# a note"}) {
    std::string error;
    EXPECT_FALSE(VirtualGamepadFeed::Parse(quiet, error).has_value());
    EXPECT_TRUE(error.empty()) << quiet;
  }
  for (const char* bad : {"push a", "press", "press z", "tap a b", "axis leftx", "axis leftx 2", "axis lefttrigger -0.5",
                          "axis nothing 0", "axis leftx nan"}) {
    std::string error;
    EXPECT_FALSE(VirtualGamepadFeed::Parse(bad, error).has_value()) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << "the reason quotes the line: " << error;
  }
}

class VirtualGamepadFeedThroughSdl : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::InputSystem::ResetForTests();
    Engine::Input::ResetForTests();
    Engine::PlatformEvents::ResetForTests();
    ASSERT_TRUE(Engine::SdlInputBackend::Install());
    path = Testing::NewTempSubdir("virtual-gamepad") + "/lines";
  }
  void TearDown() override {
    feed.reset();
    Engine::SdlInputBackend::Uninstall();
    Engine::PlatformEvents::ResetForTests();
    Engine::InputSystem::ResetForTests();
    Engine::Input::ResetForTests();
  }
  // One frame as the program runs it: SDL's events, the input state, then
  // the feed at the frame's end.
  void Frame() {
    Engine::PlatformEvents::Pump();
    Engine::Input::BeginFrame();
    feed->Tick();
  }
  void Write(const std::string& lines) { std::ofstream(path, std::ios::app) << lines << std::flush; }

  std::string path;
  std::unique_ptr<VirtualGamepadFeed> feed;
};

TEST_F(VirtualGamepadFeedThroughSdl, LinesWrittenTogetherReachTheGameFrameByFrame) {
  Testing::LogCapture log;
  feed = VirtualGamepadFeed::Start(path);
  ASSERT_NE(feed, nullptr);
  Frame();
  Engine::Gamepad* pad = Engine::Gamepad::current();
  ASSERT_NE(pad, nullptr);

  // A press and its release, a line that does not read, and a line still
  // being written.
  Write("press a\nrelease a\nwiggle a\naxis leftx -1\ntap b\ntap b\npress st");
  Frame();  // press a applied
  Frame();
  EXPECT_TRUE(pad->buttonSouth().WasPressedThisFrame());
  Frame();  // release a, and the axis and the first tap of b
  EXPECT_TRUE(pad->buttonSouth().WasReleasedThisFrame());
  EXPECT_TRUE(pad->buttonEast().WasPressedThisFrame());
  EXPECT_NEAR(pad->leftStick().ReadValue().vector.x, -1.0f, 0.01f);
  EXPECT_TRUE(log.Contains("'wiggle a'")) << "the bad line is logged";
  int presses = 1;
  for (int i = 0; i < 12; ++i) {
    Frame();
    if (pad->buttonEast().WasPressedThisFrame()) ++presses;
  }
  EXPECT_EQ(presses, 2) << "each tap is a press of its own";
  EXPECT_FALSE(pad->buttonEast().IsPressed());
  EXPECT_FALSE(pad->startButton().IsPressed()) << "half a line waits for its end";

  Write("art\n");
  Frame();
  Frame();
  EXPECT_TRUE(pad->startButton().IsPressed());
}

}  // namespace
