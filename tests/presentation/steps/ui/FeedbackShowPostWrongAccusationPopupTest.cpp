// The popup after a wrong accusation: made in the "ingame" context, given
// the match and shown as an overlay, with the step finished at once; a
// popup the registry cannot make is logged and the step still ends.

#include "presentation/steps/ui/FeedbackShowPostWrongAccusationPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../ui/menus/MenuTestSupport.h"
#include "../../StepsTestSupport.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "support/TestSupport.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PostWrongAccusationPopup.h"

namespace {

using namespace Vesko;
using UI::MenuSystem::PostWrongAccusationPopup;

class ShowPostWrongAccusationPopupTest : public StepsTesting::FrameTest {};

TEST_F(ShowPostWrongAccusationPopupTest, ShowsThePopupAsAnOverlayWithoutWaitingForIt) {
  MenuTesting::MenuTestSystem menus;
  menus.AddContent(PostWrongAccusationPopup::kMenuName);
  menus.Register("Screen", [] { return std::make_shared<UI::MenuSystem::Menu>(); });
  menus.manager.Show(UI::MenuSystem::MenuFactory::CreateInstanceByName("Screen", "global"));
  ASSERT_TRUE(menus.Settle());

  Logic::GameContext context;
  Feedback::FeedbackController controller;
  controller.Add(std::make_shared<Feedback::FeedbackShowPostWrongAccusationPopup>(context));
  controller.OnUpdate();
  EXPECT_TRUE(controller.IsFinished()) << "the step does not wait for the popup";
  ASSERT_TRUE(menus.Settle());
  EXPECT_EQ(menus.Made().back(), std::string(PostWrongAccusationPopup::kMenuName) + " ingame");
  // Above the screen, as an overlay that stays over the match.
  EXPECT_EQ(menus.Shown(), "Menu | PostWrongAccusationPopup");
  auto overlay = std::dynamic_pointer_cast<PostWrongAccusationPopup>(menus.manager.GetCurrentOverlay());
  ASSERT_NE(overlay, nullptr);
}

TEST_F(ShowPostWrongAccusationPopupTest, APopupTheRegistryCannotMakeIsLogged) {
  MenuTesting::MenuTestSystem menus;
  Logic::GameContext context;
  Testing::LogCapture log;
  Feedback::FeedbackShowPostWrongAccusationPopup step(context);
  step.OnStart();
  step.OnEnd();
  EXPECT_TRUE(step.IsFinished());
  EXPECT_GE(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_EQ(menus.manager.GetCurrentOverlay(), nullptr);
}

}  // namespace
