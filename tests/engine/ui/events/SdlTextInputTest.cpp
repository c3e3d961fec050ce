/*
 * Feeds hand-built SDL events through PlatformEvents and checks what a default BaseInput then
 * reports, so composition, active state and clipboard are tested without a real input method. The
 * SDL service keeps static state that outlives a test, so the fixture resets it before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/platform/PlatformEvents.h"
#include "engine/ui/events/BaseInput.h"
#include "engine/ui/events/SdlTextInput.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class SdlTextInputTest : public ::testing::Test {
protected:
  void SetUp() override { SdlTextInput::ResetForTests(); }
  void TearDown() override { SdlTextInput::ResetForTests(); }

  // Zeroing the event first keeps the text terminated: strncpy gets one byte less than the buffer
  // and adds no terminator when the text fills that space.
  static SDL_Event Editing(const char* text, int start) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, text, sizeof(e.edit.text) - 1);
    e.edit.start = start;
    return e;
  }
};

TEST_F(SdlTextInputTest, TheCompositionFollowsEditingEventsUntilTextIsCommitted) {
  BaseInput input;  // the default reads this service
  input.StartTextInput(Rect(10, 10, 100, 20));
  EXPECT_TRUE(SdlTextInput::isActive());
  // The cursor must come back as sent: 1, though the first kana alone takes three bytes in UTF-8.
  PlatformEvents::Dispatch(Editing("にほ", 1));
  EXPECT_EQ(input.compositionString(), "にほ");
  EXPECT_EQ(input.compositionCursorPos(), 1);

  SDL_Event commit;
  std::memset(&commit, 0, sizeof(commit));
  commit.type = SDL_TEXTINPUT;
  std::strncpy(commit.text.text, "日本", sizeof(commit.text.text) - 1);
  PlatformEvents::Dispatch(commit);
  EXPECT_EQ(input.compositionString(), "");

  // A composition left when the field lets go is dropped, and none is
  // taken while no field edits.
  PlatformEvents::Dispatch(Editing("x", 1));
  input.StopTextInput();
  EXPECT_FALSE(SdlTextInput::isActive());
  EXPECT_EQ(input.compositionString(), "");
  PlatformEvents::Dispatch(Editing("y", 1));
  EXPECT_EQ(input.compositionString(), "");
}

TEST_F(SdlTextInputTest, WithoutVideoTheClipboardIsKeptInProcess) {
  // With video initialised this would no longer test the in-process clipboard, so the test stops
  // here.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  BaseInput input;
  input.SetClipboard("copied");
  EXPECT_EQ(input.clipboard(), "copied");
}

}  // namespace
