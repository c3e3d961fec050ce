// What a match asks of the front end, answered by the front end's own
// controllers: the game type of the menus that found the match, the
// rate-the-app flow and the first-time tutorials.

#include "frontend/host/FrontEndServices.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/FrontendController.h"
#include "frontend/RTA.h"
#include "frontend/tutorials/FTUEController.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/utils/UPlayersTestSupport.h"

namespace {

TEST(FrontEndServices, TheMatchsQuestionsAreAnsweredByTheFrontEndsControllers) {
  Vesko::FrontEndServices services;
  Vesko::Host::IFrontEnd& frontEnd = services;
  auto& settings = Vesko::FrontendController::GameSettings();
  const auto before = settings.MultiplayerGameType;
  settings.MultiplayerGameType = Vesko::FrontendController::EMultiplayerGameType::FindGame;
  EXPECT_EQ(frontEnd.MultiplayerGameType(), 2);
  settings.MultiplayerGameType = before;

  std::vector<bool> prompts;
  Vesko::RTA::SetTrigger([&](bool force) { prompts.push_back(force); });
  frontEnd.CheckReviewPrompt();
  Vesko::RTA::SetTrigger(nullptr);
  EXPECT_EQ(prompts, std::vector<bool>{false});

  // With no hint on screen the take-over's hide step is empty, never null.
  auto step = frontEnd.HideTutorialHints();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<Vesko::Feedback::ParallelFeedback>(step)->Count(), 0);

  frontEnd.SetTutorialHintsEnabled(false);
  EXPECT_FALSE(Vesko::FTUEController::FTUEEnabled());
  frontEnd.SetTutorialHintsEnabled(true);
  EXPECT_TRUE(Vesko::FTUEController::FTUEEnabled());
}

// The presenter's join and leave reach the tutorials: they answer the
// match's tutorial dispatchers in between (once, however often joined) and
// keep the match they joined.
TEST(FrontEndServices, TheTutorialsJoinAndLeaveTheMatchsTutorialDispatchers) {
  UPlayersTesting::Match match{{{"ada", Vesko::Data::EPlayerType::Human, "", "Ada"}}, "ada"};
  Vesko::Events::EventDispatcherRegistry registry;
  match.context.SetEventDispatcher(&registry);
  auto& views = registry.ViewFeedbackDispatchers;
  auto counts = [&] {
    return std::vector<int>{views.FTUEInGameDispatcher.SubscriberCount(), views.FTUEHideDispatcher.SubscriberCount()};
  };
  Vesko::FrontEndServices services;
  Vesko::Host::IFrontEnd& frontEnd = services;

  frontEnd.SubscribeFtueEvents(match.context);
  frontEnd.SubscribeFtueEvents(match.context);
  EXPECT_EQ(counts(), (std::vector<int>{1, 1}));
  EXPECT_EQ(Vesko::FTUEController::Context(), &match.context);

  frontEnd.UnSubscribeFtueEvents(match.context);
  EXPECT_EQ(counts(), (std::vector<int>{0, 0}));
  EXPECT_EQ(Vesko::FTUEController::Context(), nullptr);
  frontEnd.UnSubscribeFtueEvents(match.context);  // never joined again: nothing changes
  EXPECT_EQ(counts(), (std::vector<int>{0, 0}));
}

}  // namespace
