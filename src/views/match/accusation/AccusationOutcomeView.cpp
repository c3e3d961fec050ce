/*
 * Fills the accusation banner and builds the sequences that open and close it. Init and Cleanup
 * pair the subscriptions of the two handlers. The show handler writes the banner's contents
 * directly and leaves only visibility, fade and width to steps, whereas the hide handler changes
 * nothing until its steps run. Without a banner both still return a sequence, which then only
 * switches the view's visibility.
 */
#include "views/match/accusation/AccusationOutcomeView.h"

#include <memory>

#include "app/ResourceManager.h"
#include "engine/assets/Sprite.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "presentation/settings/AccusationOutcomeFeedbackSettings.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackSetSize.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/match/IAccusationOutcomeBanner.h"

namespace Vesko::View {

namespace {
using ShowHandler = Events::Feedback::FeedbackEventDispatcher<bool, std::string>::Handler;
using HideHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;
using Feedback::EEasing;
using Feedback::Common::FeedbackFadeAlpha;
using Feedback::Common::FeedbackSetWidth;
using Feedback::Settings::AccusationOutcomeFeedbackSettings;
using Feedback::Settings::FeedbackAnimationSettings;

// Null is an ordinary result: no data store, a player without a suspect, or a suspect that is not
// found all end there. The caller passes it on to SetPlayerIcon unchanged.
std::shared_ptr<Engine::Sprite> PlayerIcon(const Logic::GameContext& context, const Data::PlayerData& player) {
  const DataStore::VeskoDataStore* dataStore = context.GetDataStore();
  const auto suspect = dataStore && player.SuspectId() ? dataStore->GetSuspectById(*player.SuspectId()) : nullptr;
  if (!suspect) return nullptr;
  return ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(
      *suspect, suspect->PosesAssetBundle, AccusationOutcomeView::kIconContextTag, {"Pose", "Default"});
}
}  // namespace

void AccusationOutcomeView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& view = registry->ViewFeedbackDispatchers;
    // The handlers are bound to this object; Cleanup has to build the same two to remove them.
    view.ShowAccusationOutcomeBannerView.Subscribe(
        ShowHandler::Bind<&AccusationOutcomeView::_ShowAccusationOutcome>(this));
    view.HideAccusationOutcomeBannerView.Subscribe(
        HideHandler::Bind<&AccusationOutcomeView::_HideAccusationOutcome>(this));
  }
}

void AccusationOutcomeView::Cleanup() {
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher()) {
      auto& view = registry->ViewFeedbackDispatchers;
      view.ShowAccusationOutcomeBannerView.Unsubscribe(
          ShowHandler::Bind<&AccusationOutcomeView::_ShowAccusationOutcome>(this));
      view.HideAccusationOutcomeBannerView.Unsubscribe(
          HideHandler::Bind<&AccusationOutcomeView::_HideAccusationOutcome>(this));
    }
  }
  // Comes last because the unsubscribing above still needs m_GameContext.
  BaseView::Cleanup();
}

Feedback::FeedbackPtr AccusationOutcomeView::_ShowAccusationOutcome(bool outcome, const std::string& text) {
  if (!m_GameContext) return nullptr;
  const auto settings = FeedbackAnimationSettings::GetSettingsOrDefaults<AccusationOutcomeFeedbackSettings>();
  IAccusationOutcomeBanner* banner = m_AccusationOutcomeBanner.get();
  if (banner) {
    const Data::GameData* gameData = m_GameContext->GetGameData();
    const auto accuser = gameData ? gameData->GetCurrentPlayer() : nullptr;
    const LocalGameData* local = m_GameContext->GetLocalGameData();
    // False also when the device has no local player id. A known accuser then counts as somebody
    // else and the icon is shown.
    const bool accuserIsLocal =
        accuser && local && local->LocalPlayerId() && *local->LocalPlayerId() == accuser->PlayerId();
    const bool showIcon = accuser && !accuserIsLocal;
    // Set in both cases, because the banner is used again: after another player's accusation it
    // would otherwise keep that player's icon when the local player accuses.
    banner->SetPlayerIconVisibility(showIcon);
    if (showIcon) banner->SetPlayerIcon(PlayerIcon(*m_GameContext, *accuser));
    banner->SetText(text);
    banner->SetAccusationOutcome(outcome);
    banner->SetColor(outcome ? Engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : Engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  }
  // The canvas group and the rectangle are tested separately, so a banner that lacks one of them
  // still gets the animation of the other.
  auto* group = banner ? banner->GetCanvasGroup() : nullptr;
  auto* rect = banner ? banner->GetBannerRectTransform() : nullptr;

  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // Alpha goes to 0 before the view is made visible; otherwise the banner would show for a moment
  // at whatever alpha it had.
  if (group) sequence->Add(std::make_shared<FeedbackFadeAlpha>(group, 0.0f));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  auto open = std::make_shared<Feedback::ParallelFeedback>();
  if (group) open->Add(std::make_shared<FeedbackFadeAlpha>(group, 0.0f, 1.0f, settings->ShowDuration, EEasing::None));
  // The width takes half the time of the fade: with a ShowDuration of 0.4 the banner is fully open
  // after 0.2 and goes on fading in until 0.4.
  if (rect)
    open->Add(std::make_shared<FeedbackSetWidth>(rect, settings->BannerCloseWidth, settings->BannerOpenWidth,
                                                 settings->ShowDuration * 0.5f, EEasing::EaseOut));
  sequence->Add(open);
  return sequence;
}

Feedback::FeedbackPtr AccusationOutcomeView::_HideAccusationOutcome() {
  const auto settings = FeedbackAnimationSettings::GetSettingsOrDefaults<AccusationOutcomeFeedbackSettings>();
  IAccusationOutcomeBanner* banner = m_AccusationOutcomeBanner.get();
  auto* group = banner ? banner->GetCanvasGroup() : nullptr;
  auto* rect = banner ? banner->GetBannerRectTransform() : nullptr;
  auto close = std::make_shared<Feedback::ParallelFeedback>();
  // The start values here, alpha 1 and BannerOpenWidth, are those the show sequence ends on, so
  // the closing joins on without a jump once that sequence has finished.
  if (group) close->Add(std::make_shared<FeedbackFadeAlpha>(group, 1.0f, 0.0f, settings->HideDuration, EEasing::None));
  if (rect)
    close->Add(std::make_shared<FeedbackSetWidth>(rect, settings->BannerOpenWidth, settings->BannerCloseWidth,
                                                  settings->HideDuration, EEasing::EaseIn));
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(close);
  // The view is switched off only after the closing has ended, since nobody would see the fade of
  // a hidden view.
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  return sequence;
}

}  // namespace Vesko::View
