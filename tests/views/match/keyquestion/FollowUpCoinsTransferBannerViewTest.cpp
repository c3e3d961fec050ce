// The coin-transfer banner of a follow-up question: shown with its
// contents faded in and the two seats' poses, hidden with them faded out.

#include "views/match/keyquestion/FollowUpCoinsTransferBannerView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"

namespace {

using namespace Vesko;
using View::FollowUpCoinsTransferBannerView;

// Shows and hides the coin-transfer banner by dispatching through the event registry, as the
// banner hands back its steps there, and plays each one to its end. The root object's active flag
// tells whether the banner is up, and the alpha of the contents tells how far the fade has gone.
class CoinsBanner : public StepsTesting::FrameTest {};

TEST_F(CoinsBanner, ShowsThePosesWithTheContentsFadedInAndHidesThemFadedOut) {
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", "Ada"}, {"bo", Data::EPlayerType::AI, "", "Bo"}},
                               "ada"};
  Events::EventDispatcherRegistry registry;
  // The context needs its registry before Init, since the banner is reached only through the
  // dispatchers from then on.
  match.context.SetEventDispatcher(&registry);
  Engine::SceneObject* root = Engine::SceneObject::Create("CoinsBanner");
  root->AddComponent<Engine::UI::RectTransform>();
  auto* banner = root->AddComponent<FollowUpCoinsTransferBannerView>();
  auto* elements = Engine::SceneObject::Create("Elements", root)->AddComponent<Engine::UI::CanvasGroup>();
  auto* active = Engine::SceneObject::Create("Active", root)->AddComponent<Engine::UI::Image>();
  auto* passive = Engine::SceneObject::Create("Passive", root)->AddComponent<Engine::UI::Image>();
  // The first and last parts stay null, so the whole round of Init, show, hide and Cleanup has to
  // work without them.
  banner->SetParts(nullptr, elements, active, passive, nullptr);
  banner->Init(match.context);
  EXPECT_FALSE(root->activeSelf());

  Feedback::FeedbackController queue;
  queue.Add(registry.ViewFeedbackDispatchers.ShowTransferCoinsDispatcherBanner.Dispatch("ada", "bo"));
  // Checked before a frame has been played: asking for the step is enough to bring the alpha to 0,
  // so the fade starts from there.
  EXPECT_FLOAT_EQ(elements->alpha(), 0.0f) << "the contents start hidden";
  ASSERT_TRUE(PlayToEnd(queue));
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FLOAT_EQ(elements->alpha(), 1.0f);

  queue.Add(registry.ViewFeedbackDispatchers.HideTransferCoinsDispatcherBanner.Dispatch());
  ASSERT_TRUE(PlayToEnd(queue));
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FLOAT_EQ(elements->alpha(), 0.0f);

  banner->Cleanup();
  // After Cleanup a dispatch still returns a step, but an empty one, which shows that the banner
  // no longer answers.
  EXPECT_TRUE(registry.ViewFeedbackDispatchers.HideTransferCoinsDispatcherBanner.Dispatch()->Empty());
}

}  // namespace
