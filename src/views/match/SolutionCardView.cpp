/*
 * Lays the card face down on Init and builds the step that turns it over, with sound and rotation
 * running side by side.
 */
#include "views/match/SolutionCardView.h"

#include <memory>

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/feedback/ParallelFeedback.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "views/match/FeedbackFlipCard.h"

namespace Vesko::View {

namespace {
const Engine::Quaternion kFaceDown = Engine::Quat::Euler(0.0f, 180.0f, 0.0f);
}  // namespace

void SolutionCardView::Init(Logic::GameContext& gameContext) {
  SuggestionCardView::Init(gameContext);
  ShowBack();
}

void SolutionCardView::ShowBack() {
  if (Engine::SceneObject* object = sceneObject()) object->transform()->SetLocalRotation(kFaceDown);
  // The visible face follows from the rotation, so it is refreshed after the rotation has changed.
  UpdateFacing();
}

Feedback::FeedbackPtr SolutionCardView::ConstructFlipCardFeedback() {
  // Without a scene object there is no transform to turn, so callers can get null.
  if (!sceneObject()) return nullptr;
  auto flip = std::make_shared<Feedback::ParallelFeedback>();
  flip->Add(std::make_shared<Feedback::FeedbackAudio>(kFlipSound));
  flip->Add(std::make_shared<FeedbackFlipCard>(this, kFlipDuration));
  return flip;
}

}  // namespace Vesko::View
