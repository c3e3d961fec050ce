/*
 * Opens the hand in two stages of building. The constructor lays down the sequence of placement,
 * group and close button, and keeps a pointer to the group; OnStart then adds one flight per card
 * to that same group before the sequence begins to run. The split lets the step be built ahead of
 * the set-up that creates the widgets.
 */
#include "views/match/hand/steps/FeedbackHandViewShowHand.h"

#include "core/logging/M.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/ParallelFeedback.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/PlayerHandFeedbackSettings.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackQuadBezier.h"
#include "presentation/steps/common/FeedbackRotate.h"
#include "presentation/steps/common/FeedbackScale.h"
#include "presentation/steps/common/FeedbackSetSize.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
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

FeedbackHandViewShowHand::FeedbackHandViewShowHand(View::PlayerHandView* playerHandView,
                                                   View::ViriSheetOwnerHandIndicator* viriSheetOwnerHandIndicator,
                                                   bool isReply)
    : m_PlayerHandView(playerHandView),
      m_Indicator(viriSheetOwnerHandIndicator),
      m_Settings(Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<PlayerHandFeedbackSettings>()),
      m_Group(std::make_shared<ParallelFeedback>()) {
  // The group is never added to the sequence in this case, and OnStart finds no view either, so
  // the step plays nothing.
  if (!playerHandView) {
    QztLogger::M::LogError(View::PlayerHandView::kLogChannel, "No hand view to show");
    return;
  }
  UI::Banner* banner = playerHandView->BackgroundBanner();
  Engine::UI::RectTransform* bar = banner ? banner->BannerRectTransform() : nullptr;
  const Engine::Vector3 unit(1.0f);

  auto placement = std::make_shared<ParallelFeedback>();
  if (bar) placement->Add(std::make_shared<Common::FeedbackSetWidth>(bar, 0.0f));
  for (const auto& widget : playerHandView->SuggestionCardViews()) {
    View::SuggestionCardView* card = widget.get();
    if (!card) continue;
    Engine::Transform* transform = card->sceneObject()->transform();
    placement->Add(
        std::make_shared<Common::FeedbackScale>(transform, unit * m_Settings->CardHideScaleMultiplier));
    // The icon and the card have different parents, so the card is placed by world position; the
    // flight later uses the same spot converted to the card's parent space.
    if (viriSheetOwnerHandIndicator)
      placement->Add(std::make_shared<Common::FeedbackTranslate>(
          transform, viriSheetOwnerHandIndicator->sceneObject()->transform()->position(), ECoordinates::World));
  }
  // Added after the width, scale and position changes, so that the view appears with its bar
  // closed and its cards already at the icon.
  placement->Add(std::make_shared<Common::FeedbackViewSetVisible>(playerHandView, true));
  Add(placement);

  if (bar) {
    // A parent that is no RectTransform counts as width 0, which leaves the bar closed. Under the
    // template's root the target is 1.2 x 1600 = 1920.
    const auto* parent = dynamic_cast<const Engine::UI::RectTransform*>(bar->sceneObject()->transform()->parent());
    const float parentWidth = parent ? parent->rect().width : 0.0f;
    m_Group->Add(std::make_shared<Common::FeedbackSetWidth>(bar, 0.0f, kBannerWidthFactor * parentWidth,
                                                            m_Settings->BgBannerShowDuration,
                                                            m_Settings->BgBannerShowEasing));
  }
  if (viriSheetOwnerHandIndicator)
    m_Group->Add(std::make_shared<FeedbackScenodeChangeState>(viriSheetOwnerHandIndicator->sceneObject(), false));
  m_Group->Add(std::make_shared<FeedbackAudio>(kCardsTurnSound));
  // The sequence and m_Group share one object, so flights added in OnStart still play as part of
  // this entry.
  Add(m_Group);

  // Set explicitly in both cases, since an earlier opening for browsing may have left the button
  // on.
  if (UI::VeskoButton* close = playerHandView->CloseButton())
    Add(std::make_shared<FeedbackScenodeChangeState>(close->sceneObject(), !isReply));
}

// Each start appends its flights to m_Group, so one step object serves one opening. Both
// references are resolved again here, as the view or the icon may have gone since construction.
void FeedbackHandViewShowHand::OnStart() {
  View::PlayerHandView* view = m_PlayerHandView.get();
  const View::ViriSheetOwnerHandIndicator* indicator = m_Indicator.get();
  if (view) {
    const Engine::Vector3 unit(1.0f);
    const Engine::Quaternion back = Engine::Quat::Euler(0.0f, 180.0f, 0.0f);
    const auto& widgets = view->SuggestionCardViews();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
      View::SuggestionCardView* card = widgets[i].get();
      if (!card) continue;
      Engine::Transform* transform = card->sceneObject()->transform();
      const Engine::Vector3 from = HandFlight::IndicatorInCardSpace(indicator, *transform);
      // Measured from the start of the flight, unlike the hide step's, whose flight starts at the
      // origin. From (800, -300) with an offset of 500 the control point is (300, -300), and the
      // curve's halfway point is (350, -225).
      const Engine::Vector3 control = from + Engine::Vector3(-1.0f, 0.0f, 0.0f) * m_Settings->ControlPointOffset;
      const float duration = m_Settings->CardShowDuration;
      const EEasing easing = m_Settings->CardShowEasing;
      auto flight = std::make_shared<ParallelFeedback>();
      flight->Add(std::make_shared<Common::FeedbackQuadBezier>(transform, from, Engine::Vector3(0.0f), control,
                                                               duration, ECoordinates::Local, easing));
      flight->Add(std::make_shared<Common::FeedbackScale>(transform, unit * m_Settings->CardHideScaleMultiplier,
                                                          unit * m_Settings->CardShowScaleMultiplier, duration,
                                                          easing));
      flight->Add(std::make_shared<Common::FeedbackRotate>(transform, back, Engine::Quat::Identity(),
                                                           duration, true, easing));
      auto sequence = std::make_shared<SequentialFeedback>();
      // The first card leaves at once, the fifth after 0.6 s and a ninth after 1.2 s. The index
      // counts places in the list, so a skipped widget leaves its gap in the rhythm.
      sequence->Add(std::make_shared<FeedbackWait>(static_cast<float>(i) * kCardStagger));
      // Shown only after its wait; otherwise the later cards would be seen waiting at their
      // starting place.
      sequence->Add(std::make_shared<Common::FeedbackViewSetVisible>(card, true));
      sequence->Add(flight);
      // Comes after the flight, so a card cannot be clicked on its way, and the answer is taken
      // from the view at that moment: the seat's reply state may have changed since the start.
      sequence->Add(std::make_shared<HandFlight::FeedbackHandCardInteractable>(view, card));
      m_Group->Add(sequence);
    }
  }
  // Has to come last: the base start sets the sequence running, and the flights must be in the
  // group before it is reached.
  SequentialFeedback::OnStart();
}

}  // namespace Vesko::Feedback
