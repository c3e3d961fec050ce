/*
 * Checks the per-frame view that Input gives of keys, mouse and text, and the table of key names.
 * Inject calls only queue events; BeginFrame turns them into held, down and up states that stay
 * the same until the next BeginFrame, so the tests count frames and read after each one. All state
 * is static and is reset before and after each test of the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "support/TestSupport.h"

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
  void SetUp() override { Input::ResetForTests(); }
  void TearDown() override { Input::ResetForTests(); }
};

struct KeyFrame {
  bool held, down, up;
};

KeyFrame Read(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }

// The frame number plays no part in the check. It only labels a failure, so that one of several
// calls in a test can be told from the others.
void ExpectKey(KeyCode k, KeyFrame expected, int frame) {
  KeyFrame got = Read(k);
  EXPECT_EQ(got.held, expected.held) << "frame " << frame;
  EXPECT_EQ(got.down, expected.down) << "frame " << frame;
  EXPECT_EQ(got.up, expected.up) << "frame " << frame;
}

TEST_F(InputTest, KeysReadAsHeldPressedAndReleasedPerFrame) {
  Input::InjectKey(KeyCode::Escape, true);
  ExpectKey(KeyCode::Escape, {false, false, false}, 0);  // nothing shows before the frame begins
  Input::BeginFrame();
  ExpectKey(KeyCode::Escape, {true, true, false}, 1);
  EXPECT_TRUE(Input::anyKey());
  EXPECT_TRUE(Input::anyKeyDown());
  // Only a change from up to down sets the down flag, so a repeated press leaves the key held and
  // nothing more.
  Input::InjectKey(KeyCode::Escape, true);  // auto-repeat is not a new press
  Input::BeginFrame();
  ExpectKey(KeyCode::Escape, {true, false, false}, 2);
  EXPECT_FALSE(Input::anyKeyDown());
  Input::InjectKey(KeyCode::Escape, false);
  Input::BeginFrame();
  ExpectKey(KeyCode::Escape, {false, false, true}, 3);
  EXPECT_FALSE(Input::anyKey());
  Input::BeginFrame();
  ExpectKey(KeyCode::Escape, {false, false, false}, 4);
}

TEST_F(InputTest, ATapBetweenFramesIsDownAndUpOnceAndDoesNotLinger) {
  Input::InjectKey(KeyCode::F1, true);
  Input::InjectKey(KeyCode::F1, false);
  Input::BeginFrame();
  // Both edges show in the same frame while held is already false, so code that only polls GetKey
  // would miss the tap.
  ExpectKey(KeyCode::F1, {false, true, true}, 1);
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::anyKey());
  Input::BeginFrame();
  ExpectKey(KeyCode::F1, {false, false, false}, 2);
  // A later press is a plain press, not a press and a stale release.
  Input::InjectKey(KeyCode::F1, true);
  Input::BeginFrame();
  ExpectKey(KeyCode::F1, {true, true, false}, 3);
}

TEST_F(InputTest, MouseButtonsPositionAndScroll) {
  Input::InjectMousePosition({100, 50});
  Input::InjectMouseButton(MouseButton::Right, true);
  Input::InjectMouseScroll({0, 1});
  Input::InjectMouseScroll({0, 2});
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
  // The numbered overload reads the same buttons as the enum: 1 is the right button.
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(7));  // no such button: simply not held
  EXPECT_TRUE(Input::anyKey());            // mouse buttons count as keys here
  EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 50));
  // The position starts at (0, 0) after a reset, so the first move counts in full.
  EXPECT_EQ(Input::mousePositionDelta(), glm::vec2(100, 50));
  // Scroll steps within a frame add up: 1 + 2 = 3. The next frame starts again from zero.
  EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 3));

  Input::InjectMousePosition({90, 70});
  Input::BeginFrame();
  // The change since the last frame: 90 - 100 = -10 and 70 - 50 = 20.
  EXPECT_EQ(Input::mousePositionDelta(), glm::vec2(-10, 20));
  EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
}

TEST_F(InputTest, ReleaseAllLetsHeldKeysGoUpAndTextIsPerFrame) {
  Input::InjectKey(KeyCode::LeftShift, true);
  Input::InjectMouseButton(MouseButton::Left, true);
  Input::InjectText("Ab");
  Input::InjectText("ç");
  Input::BeginFrame();
  // Text pieces are joined in the order they came, and characters of more than one byte stay
  // whole.
  EXPECT_EQ(Input::inputString(), "Abç");
  // The keys are not just cleared: they get a normal release in the next frame, so code waiting
  // for GetKeyUp still sees it.
  Input::ReleaseAll();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
  EXPECT_FALSE(Input::anyKey());
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, InjectingAnInvalidKeyIsAnErrorAndChangesNothing) {
  Testing::LogCapture capture;
  Input::InjectKey(KeyCode::None, true);
  Input::InjectKey(static_cast<KeyCode>(9999), true);
  Input::BeginFrame();
  EXPECT_FALSE(Input::anyKey());
  // Each bad key logs its own error, and neither reaches the key state.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST(KeyCodeNames, EveryKeyHasAControlNameThatReadsBack) {
  for (std::size_t i = 1; i < kKeyCodeCount; ++i) {
    auto key = static_cast<KeyCode>(i);
    std::string_view name = KeyControlName(key);
    // A missing name ends the test at once, since the check after it would have nothing to look
    // up. A failed round trip is noted and the loop goes on.
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_EQ(KeyFromControlName(name), key) << name;
  }
  // Reading a name ignores case and accepts more than one spelling for a key.
  EXPECT_EQ(KeyFromControlName("ESCAPE"), KeyCode::Escape);
  EXPECT_EQ(KeyFromControlName("return"), KeyCode::Return);
  EXPECT_EQ(KeyFromControlName("digit7"), KeyCode::Alpha7);
  EXPECT_EQ(KeyFromControlName("leftCtrl"), KeyCode::LeftControl);
  // A prefix without its digit is not a key. The result is then an empty optional, not some
  // default key.
  EXPECT_FALSE(KeyFromControlName("digit"));
  EXPECT_FALSE(KeyFromControlName(""));
  EXPECT_FALSE(KeyFromControlName("hyper"));
}

}  // namespace
