#include "views/match/SolutionCardView.h"

#include <memory>

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/feedback/ParallelFeedback.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackRotate.h"

namespace Vesko::View {

namespace {
const Engine::Quaternion kFaceDown = Engine::Quat::Euler(0.0f, 180.0f, 0.0f);
const Engine::Quaternion kFaceUp{1.0f, 0.0f, 0.0f, 0.0f};

// The turn, with the card's face following it in every frame it changes.
class FeedbackFlipSolutionCard : public Feedback::Common::FeedbackRotate {
public:
  explicit FeedbackFlipSolutionCard(SolutionCardView* card)
      : FeedbackRotate(card->sceneObject()->transform(), kFaceDown, kFaceUp, SolutionCardView::kFlipDuration, true,
                       Vesko::Feedback::EEasing::EaseOut),
        m_Card(card) {}

protected:
  void _ApplyStart() override {
    FeedbackRotate::_ApplyStart();
    _Face();
  }
  void _ApplyProgress(float progress) override {
    FeedbackRotate::_ApplyProgress(progress);
    _Face();
  }
  void _ApplyEnd() override {
    FeedbackRotate::_ApplyEnd();
    _Face();
  }

private:
  void _Face() {
    if (auto* card = m_Card.get()) card->UpdateFacing();
  }
  Engine::Ref<SolutionCardView> m_Card;
};
}  // namespace

void SolutionCardView::Init(Logic::GameContext& gameContext) {
  SuggestionCardView::Init(gameContext);
  ShowBack();
}

void SolutionCardView::ShowBack() {
  if (Engine::SceneObject* object = sceneObject()) object->transform()->SetLocalRotation(kFaceDown);
  UpdateFacing();
}

Feedback::FeedbackPtr SolutionCardView::ConstructFlipCardFeedback() {
  if (!sceneObject()) return nullptr;
  auto flip = std::make_shared<Feedback::ParallelFeedback>();
  flip->Add(std::make_shared<Feedback::FeedbackAudio>(kFlipSound));
  flip->Add(std::make_shared<FeedbackFlipSolutionCard>(this));
  return flip;
}

}  // namespace Vesko::View
