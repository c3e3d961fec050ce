// The UI's input as the event system reads it from the engine's input.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/events/BaseInput.h"

namespace {

using Engine::Input;
using Engine::KeyCode;

class BaseInputTest : public ::testing::Test {
protected:
  void SetUp() override { Input::ResetForTests(); }
  void TearDown() override { Input::ResetForTests(); }
  Engine::UI::BaseInput input;
};

// An arrow pressed and released between two frames (a quick press on a slow
// frame) still moves the selection once: the axis reads it for that frame.
TEST_F(BaseInputTest, AnArrowTappedBetweenTwoFramesPushesItsAxisForOneFrame) {
  struct Case {
    KeyCode key;
    const char* axis;
    float value;
  };
  for (const Case c : {Case{KeyCode::RightArrow, "Horizontal", 1.0f}, Case{KeyCode::LeftArrow, "Horizontal", -1.0f},
                       Case{KeyCode::DownArrow, "Vertical", -1.0f}, Case{KeyCode::W, "Vertical", 1.0f}}) {
    Input::InjectKey(c.key, true);
    Input::InjectKey(c.key, false);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw(c.axis), c.value) << c.axis;
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw(c.axis), 0.0f) << c.axis << " after the tap's frame";
  }
  // Held, it reads on every frame until it goes up.
  Input::InjectKey(KeyCode::UpArrow, true);
  for (int frame = 0; frame < 3; ++frame) {
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 1.0f) << frame;
  }
  Input::InjectKey(KeyCode::UpArrow, false);
  Input::BeginFrame();
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
}

}  // namespace
