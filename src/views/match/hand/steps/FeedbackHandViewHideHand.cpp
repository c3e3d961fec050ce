/*
 * Assembles the closing of the hand as a fixed sequence that undoes what the show step did. One
 * pass over the widgets fills two lists: the flights, which run together with the narrowing
 * banner, and the hiding of the cards, which comes last. The bar's width, the icon's position and
 * the list of cards are read while the constructor runs, so the step describes the hand as it
 * stood when it was built.
 */
#include "views/match/hand/steps/FeedbackHandViewHideHand.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/ParallelFeedback.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/PlayerHandFeedbackSettings.h"
#include "presentation/steps/common/FeedbackQuadBezier.h"
#include "presentation/steps/common/FeedbackRotate.h"
#include "presentation/steps/common/FeedbackScale.h"
#include "presentation/steps/common/FeedbackSetSize.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "presentation/widgets/Banner.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/hand/PlayerHandView.h"
#include "views/match/hand/steps/HandFlightSupport.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"

namespace Vesko::Feedback {

using Common::ECoordinates;
using Settings::PlayerHandFeedbackSettings;

FeedbackHandViewHideHand::FeedbackHandViewHideHand(View::PlayerHandView* playerHandView,
                                                   View::ViriSheetOwnerHandIndicator* viriSheetOwnerHandIndicator) {
  // Without a view the sequence stays empty, so starting it moves and hides nothing.
  if (!playerHandView) {
    QztLogger::M::LogError(View::PlayerHandView::kLogChannel, "No hand view to hide");
    return;
  }
  const auto settings = Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<PlayerHandFeedbackSettings>();
  if (UI::VeskoButton* close = playerHandView->CloseButton())
    Add(std::make_shared<FeedbackScenodeChangeState>(close->sceneObject(), false));

  const Engine::Vector3 unit(1.0f);
  const Engine::Quaternion back = Engine::Quat::Euler(0.0f, 180.0f, 0.0f);
  const float duration = settings->CardHideDuration;
  const EEasing easing = settings->CardHideEasing;
  auto flights = std::make_shared<ParallelFeedback>();
  UI::Banner* banner = playerHandView->BackgroundBanner();
  // The starting width is the bar's width at construction, so a step built while the bar is still
  // widening narrows from that width.
  if (Engine::UI::RectTransform* bar = banner ? banner->BannerRectTransform() : nullptr)
    flights->Add(std::make_shared<Common::FeedbackSetWidth>(bar, bar->rect().width, 0.0f,
                                                            settings->BgBannerHideDuration,
                                                            settings->BgBannerHideEasing));
  // Filled in the same loop as the flights but added after the view is hidden, so no card vanishes
  // before its flight is over. Hiding each card still matters: the show step reveals them one by
  // one.
  auto hideCards = std::make_shared<SequentialFeedback>();
  for (const auto& widget : playerHandView->SuggestionCardViews()) {
    View::SuggestionCardView* card = widget.get();
    if (!card) continue;
    Engine::Transform* transform = card->sceneObject()->transform();
    const Engine::Vector3 to = HandFlight::IndicatorInCardSpace(viriSheetOwnerHandIndicator, *transform);
    // Measured from the origin, where the flight starts, so the card swings right before it turns
    // to the icon. With an offset of 500 and an icon at (-800, 300), the curve's halfway point is
    // (250 - 200, 75) = (50, 75).
    const Engine::Vector3 control = Engine::Vector3(1.0f, 0.0f, 0.0f) * settings->ControlPointOffset;
    flights->Add(std::make_shared<Common::FeedbackViewSetInteractable>(card, false));
    flights->Add(std::make_shared<Common::FeedbackQuadBezier>(transform, Engine::Vector3(0.0f), to, control, duration,
                                                              ECoordinates::Local, easing));
    // Starts from the scale the show step ends on, not from the card's current one; the move and
    // the turn likewise assume a card at rest, at the origin and face up.
    flights->Add(std::make_shared<Common::FeedbackScale>(transform, unit * settings->CardShowScaleMultiplier,
                                                         unit * settings->CardHideScaleMultiplier, duration, easing));
    flights->Add(std::make_shared<Common::FeedbackRotate>(transform, Engine::Quat::Identity(), back, duration,
                                                          true));
    hideCards->Add(std::make_shared<Common::FeedbackViewSetVisible>(card, false));
  }
  Add(flights);
  if (viriSheetOwnerHandIndicator)
    Add(std::make_shared<FeedbackScenodeChangeState>(viriSheetOwnerHandIndicator->sceneObject(), true));
  Add(std::make_shared<Common::FeedbackViewSetVisible>(playerHandView, false));
  Add(hideCards);
}

}  // namespace Vesko::Feedback
