// The pictures of an exchange through the match's dispatches: the asker in
// the accusation pose for an accusation and the suggestion pose otherwise,
// the answerer in the answer pose, hidden again by the hide dispatches; a
// picked key-question target hides the asker on the view's own controller
// while the match's queue still holds a long step.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/FeedbackController.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "tests/views/match/interaction/InteractionMatchFixture.h"
#include "views/match/interaction/InteractingPlayerView.h"
#include "views/match/interaction/PlayerInteractionView.h"

namespace {

using namespace Vesko;
using View::EInteractionType;
using View::InteractingPlayerView;
using Pose = InteractingPlayerView::EPose;

class PlayerInteractionViewTest : public InteractionTesting::InteractionMatchTest {
protected:
  void SetUp() override {
    InteractionTesting::InteractionMatchTest::SetUp();
    Engine::SceneObject* object = Engine::SceneObject::Create("PlayerInteractionView", root);
    object->AddComponent<Engine::UI::RectTransform>();
    active = MakePicture("Active", object);
    passive = MakePicture("Passive", object);
    view = object->AddComponent<View::PlayerInteractionView>();
    view->SetParts(active, passive, nullptr);
    view->Init(match.context);
    active->Init(match.context);
    passive->Init(match.context);
  }
  void TearDown() override {
    view->Cleanup();
    InteractionTesting::InteractionMatchTest::TearDown();
  }
  static InteractingPlayerView* MakePicture(const char* name, Engine::SceneObject* parent) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({40.0f, 0.0f});
    auto* image = object->AddComponent<Engine::UI::Image>();
    auto* picture = object->AddComponent<InteractingPlayerView>();
    picture->SetParts(image);
    return picture;
  }
  void Play(Feedback::FeedbackPtr step) {
    Feedback::FeedbackController controller;
    controller.Add(std::move(step));
    ASSERT_TRUE(PlayToEnd(controller));
  }

  InteractingPlayerView* active = nullptr;
  InteractingPlayerView* passive = nullptr;
  View::PlayerInteractionView* view = nullptr;
};

TEST_F(PlayerInteractionViewTest, PosesFollowTheInteraction) {
  auto& dispatchers = registry.ViewFeedbackDispatchers;
  EXPECT_TRUE(view->Visible());
  const std::pair<EInteractionType, Pose> cases[] = {{EInteractionType::Accusation, Pose::Accusation},
                                                     {EInteractionType::Suggestion, Pose::Suggestion},
                                                     {EInteractionType::FollowUpQuestion, Pose::Suggestion},
                                                     {EInteractionType::ViriCard, Pose::Suggestion}};
  for (const auto& [type, pose] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    Play(dispatchers.ShowActivePlayerInteractionViewDispatcher.Dispatch("bo", type));
    EXPECT_TRUE(active->Visible());
    EXPECT_EQ(active->Pose(), pose);
    EXPECT_EQ(active->SuspectId(), *match.Player("bo").SuspectId());
    // This match ships no pose pictures: the picture draws nothing (an
    // image without one would be a blank slab).
    EXPECT_FALSE(active->sceneObject()->GetComponent<Engine::UI::Image>()->enabled());
  }
  Play(dispatchers.ShowPassivePlayerInteractionViewDispatcher.Dispatch("cy"));
  EXPECT_TRUE(passive->Visible());
  EXPECT_EQ(passive->Pose(), Pose::Answer);
  EXPECT_EQ(passive->SuspectId(), *match.Player("cy").SuspectId());

  Play(dispatchers.HideActivePlayerInteractionViewDispatcher.Dispatch());
  Play(dispatchers.HidePassivePlayerInteractionViewDispatcher.Dispatch());
  EXPECT_FALSE(active->Visible());
  EXPECT_FALSE(passive->Visible());
  // The safe area keeps the pictures' horizontal place.
  EXPECT_FLOAT_EQ(active->RectTransform()->anchoredPosition().x, 40.0f);
  EXPECT_FLOAT_EQ(View::PlayerInteractionView::SafeAreaOffset(48.0f, 2.0f), -24.0f);
  EXPECT_FLOAT_EQ(View::PlayerInteractionView::SafeAreaOffset(48.0f, 0.0f), -48.0f);
}

TEST_F(PlayerInteractionViewTest, APickedTargetHidesTheAskerAtOnce) {
  Play(registry.ViewFeedbackDispatchers.ShowActivePlayerInteractionViewDispatcher.Dispatch(
      "ada", EInteractionType::FollowUpQuestion));
  ASSERT_TRUE(active->Visible());
  // The match's queue is busy; the view's own controller is not.
  Feedback::FeedbackController matchQueue;
  matchQueue.Add(std::make_shared<Feedback::FeedbackWait>(10.0f));
  matchQueue.OnUpdate();
  registry.InputDispachers.FollowUpQuestionPlayerPickedDispatcher.Dispatch("bo");
  Frame(0.1f);
  view->Update();
  EXPECT_FALSE(active->Visible());
  EXPECT_FALSE(matchQueue.IsFinished());

  // After the clean-up the pick reaches the view no more.
  view->Cleanup();
  active->SetVisible(true);
  registry.InputDispachers.FollowUpQuestionPlayerPickedDispatcher.Dispatch("bo");
  view->Update();
  EXPECT_TRUE(active->Visible());
  view->Init(match.context);
}

}  // namespace
