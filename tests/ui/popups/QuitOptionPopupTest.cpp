// The popup's extra button: every callback given is kept and runs on each
// click, the label follows the caller's text, and a popup without its button
// (or whose button is gone) ignores both calls.

#include "ui/popups/QuitOptionPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"

namespace {

using Engine::SceneObject;
using Vesko::UI::VeskoButton;
using Vesko::UI::MenuSystem::QuitOptionPopup;

class QuitOptionPopupTest : public ::testing::Test {
protected:
  void SetUp() override { Engine::FrameLoop::ResetForTests(); }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }

  // A button whose label sits on an inactive child, as templates often have it.
  VeskoButton* MakeButton(Engine::UI::TextLabel** label) {
    SceneObject* object = SceneObject::Create("QuitButton");
    object->AddComponent<Engine::UI::RectTransform>();
    auto* button = object->AddComponent<VeskoButton>();
    SceneObject* child = SceneObject::Create("Label", object);
    child->AddComponent<Engine::UI::RectTransform>();
    *label = child->AddComponent<Engine::UI::TextLabel>();
    child->SetActive(false);
    return button;
  }
};

TEST_F(QuitOptionPopupTest, EveryCallbackGivenRunsOnEachClickAndTheLabelFollowsTheText) {
  Engine::UI::TextLabel* label = nullptr;
  VeskoButton* button = MakeButton(&label);
  QuitOptionPopup popup(button);
  std::vector<std::string> calls;
  popup.SetQuitAppButtonCallback([&] { calls.push_back("quit"); });
  popup.SetQuitAppButtonCallback([&] { calls.push_back("log"); });
  popup.SetQuitAppButtonText("Leave the game");

  button->InvokeClick();
  button->InvokeClick();
  EXPECT_EQ(calls, (std::vector<std::string>{"quit", "log", "quit", "log"}));
  EXPECT_EQ(label->text(), "Leave the game");

  button->SetInteractable(false);
  button->InvokeClick();
  EXPECT_EQ(calls.size(), 4u) << "a disabled button is not pressed from code either";
}

TEST_F(QuitOptionPopupTest, APopupWithoutItsButtonIgnoresBothCalls) {
  QuitOptionPopup bare;
  bare.SetQuitAppButtonCallback([] { FAIL() << "no button to click"; });
  bare.SetQuitAppButtonText("ignored");

  Engine::UI::TextLabel* label = nullptr;
  VeskoButton* button = MakeButton(&label);
  QuitOptionPopup popup(button);
  Engine::Object::DestroyImmediate(button->sceneObject());
  popup.SetQuitAppButtonCallback([] {});
  popup.SetQuitAppButtonText("gone");  // must not touch the destroyed button
}

}  // namespace
