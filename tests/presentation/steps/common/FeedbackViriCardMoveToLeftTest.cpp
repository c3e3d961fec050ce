// The drawn viri card's slide to the side: from where the card is when the
// step starts to its new parent's anchor, linearly, the time added before
// each move; the end sets (0, 0), also when skipped.

#include "presentation/steps/common/FeedbackViriCardMoveToLeft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../StepsTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/FeedbackController.h"

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;

class ViriCardMoveToLeftTest : public StepsTesting::FrameTest {};

TEST_F(ViriCardMoveToLeftTest, SlidesLinearlyToTheAnchorOfItsNewParent) {
  auto* left = SceneObject::Create("Left")->AddComponent<RectTransform>();
  auto* card = SceneObject::Create("Card", left->sceneObject())->AddComponent<RectTransform>();
  card->SetAnchoredPosition({400.0f, -100.0f});
  Vesko::Feedback::FeedbackController controller;
  controller.Add(std::make_shared<Vesko::Feedback::FeedbackViriCardMoveToLeft>(card, left, 0.4f));
  std::vector<std::string> trace;
  for (int frame = 0; frame < 10; ++frame) {
    Frame(0.1f);
    controller.OnUpdate();
    trace.push_back(std::to_string(static_cast<int>(card->anchoredPosition().x)) + "," +
                    std::to_string(static_cast<int>(card->anchoredPosition().y)));
    if (controller.IsFinished()) break;
  }
  // The queue drains in the update after the step has reached the anchor.
  EXPECT_EQ(trace, (std::vector<std::string>{"300,-75", "200,-50", "100,-25", "0,0", "0,0"}));

  card->SetAnchoredPosition({50.0f, 50.0f});
  Vesko::Feedback::FeedbackViriCardMoveToLeft skipped(card, nullptr, 1.0f);
  skipped.OnStart();
  skipped.OnEnd();
  EXPECT_FLOAT_EQ(card->anchoredPosition().x, 0.0f);
  Vesko::Feedback::FeedbackViriCardMoveToLeft orphan(nullptr, nullptr, 1.0f);
  orphan.OnStart();
  orphan.OnUpdate();
  orphan.OnEnd();
}

}  // namespace
