/*
 * Turns two view events into step sequences for the start of a game: the draw of the first player,
 * then the announcement of who it is. Init blanks the parts and subscribes the two handlers;
 * Cleanup undoes the subscription. The announcement sets its text, sprite and positions at once
 * when the event arrives, while the movement is returned as steps that show the view, bring its
 * parts in and out and hide it again. Both of its transitions come from _Transition, run forwards
 * and then backwards.
 */
#include "views/match/playerorder/PlayerOrderDeterminationView.h"

#include <memory>

#include "app/ResourceManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/StartTurnFeedbackSettings.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/widgets/Banner.h"
#include "views/match/playerorder/LoadingRevolverIndicator.h"

namespace Vesko::View {

using Engine::Vector3;
using Feedback::EEasing;
using Feedback::FeedbackPtr;
using Feedback::ParallelFeedback;
using Feedback::SequentialFeedback;
using Feedback::Common::FeedbackFadeAlpha;

namespace {

std::shared_ptr<const Feedback::Settings::StartTurnFeedbackSettings> StartTurnSettings() {
  return Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<
      Feedback::Settings::StartTurnFeedbackSettings>();
}

}  // namespace

// The copy takes the part handles but not m_Subscribed, so it listens to nothing until its own
// Init, and its Cleanup cannot unsubscribe the source.
PlayerOrderDeterminationView::PlayerOrderDeterminationView(const PlayerOrderDeterminationView& other)
    : Cloneable(other),
      m_PlayerAvatar(other.m_PlayerAvatar),
      m_InfoBanner(other.m_InfoBanner),
      m_ChoosingFirstPlayerBanner(other.m_ChoosingFirstPlayerBanner),
      m_RevolverIndicator(other.m_RevolverIndicator) {}

void PlayerOrderDeterminationView::SetParts(const Parts& parts) {
  m_PlayerAvatar = parts.playerAvatar;
  m_InfoBanner = parts.infoBanner;
  m_ChoosingFirstPlayerBanner = parts.choosingFirstPlayerBanner;
  m_RevolverIndicator = parts.revolverIndicator;
}

void PlayerOrderDeterminationView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // The parts start at alpha 0, since the handlers' steps make the view visible before the fades
  // begin; a part left opaque could flash up for that moment. A missing part is skipped.
  if (UI::Banner* choosing = m_ChoosingFirstPlayerBanner.get()) {
    choosing->SetText(U::GetLocalization(kTurnOrderTerm));
    choosing->SetTransparency(0.0f);
  }
  if (LoadingRevolverIndicator* revolver = m_RevolverIndicator.get()) revolver->SetAlpha(0.0f);
  if (Engine::UI::Image* avatar = m_PlayerAvatar.get()) {
    Engine::Color color = avatar->color();
    color.a = 0.0f;
    avatar->SetColor(color);
  }
  if (UI::Banner* info = m_InfoBanner.get()) info->SetTransparency(0.0f);
  // The registry is kept so that Cleanup unsubscribes from the same one. Without a registry the
  // view is still initialised but hears neither event.
  m_Subscribed = gameContext.GetEventDispatcher();
  if (!m_Subscribed) return;
  auto& views = m_Subscribed->ViewFeedbackDispatchers;
  views.ShowFirstPlayerPickDispatcher.Subscribe<&PlayerOrderDeterminationView::_OnFirstPlayerPick>(this);
  views.ShowStartGameViewDispatcher.Subscribe<&PlayerOrderDeterminationView::_OnShowStartGame>(this);
}

void PlayerOrderDeterminationView::Cleanup() {
  // The null reset makes a second Cleanup skip the unsubscribing. This runs before the base
  // cleanup, so neither event reaches a view that is already torn down.
  if (m_Subscribed) {
    auto& views = m_Subscribed->ViewFeedbackDispatchers;
    views.ShowFirstPlayerPickDispatcher.Unsubscribe<&PlayerOrderDeterminationView::_OnFirstPlayerPick>(this);
    views.ShowStartGameViewDispatcher.Unsubscribe<&PlayerOrderDeterminationView::_OnShowStartGame>(this);
    m_Subscribed = nullptr;
  }
  BaseView::Cleanup();
}

FeedbackPtr PlayerOrderDeterminationView::_OnFirstPlayerPick() {
  UI::Banner* choosing = m_ChoosingFirstPlayerBanner.get();
  LoadingRevolverIndicator* revolver = m_RevolverIndicator.get();
  Engine::UI::CanvasGroup* choosingGroup = choosing ? choosing->CanvasGroup() : nullptr;
  Engine::UI::CanvasGroup* revolverGroup = revolver ? revolver->CanvasGroup() : nullptr;
  auto steps = std::make_shared<SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  auto in = std::make_shared<ParallelFeedback>();
  in->Add(std::make_shared<FeedbackFadeAlpha>(choosingGroup, 0.0f, 1.0f, kPickFadeInDuration, EEasing::EaseOut));
  in->Add(std::make_shared<FeedbackFadeAlpha>(revolverGroup, 0.0f, 1.0f, kPickFadeInDuration, EEasing::EaseOut));
  // The spin starts together with the fade in. It runs for 1.9 s against 0.35 s of fading, so the
  // drum is fully visible for most of it, and the fade out below waits in the sequence until the
  // spin has settled.
  if (revolver) in->Add(revolver->CreateFeedback());
  steps->Add(in);
  auto out = std::make_shared<ParallelFeedback>();
  out->Add(std::make_shared<FeedbackFadeAlpha>(choosingGroup, 1.0f, 0.0f, kPickFadeOutDuration, EEasing::EaseOut));
  out->Add(std::make_shared<FeedbackFadeAlpha>(revolverGroup, 1.0f, 0.0f, kPickFadeOutDuration, EEasing::EaseOut));
  steps->Add(out);
  steps->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  return steps;
}

FeedbackPtr PlayerOrderDeterminationView::_OnShowStartGame(std::string firstPlayerId) {
  const auto settings = StartTurnSettings();
  Engine::UI::Image* avatar = m_PlayerAvatar.get();
  UI::Banner* info = m_InfoBanner.get();
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto player = gameData ? gameData->GetPlayerById(firstPlayerId) : nullptr;
  const DataStore::VeskoDataStore* dataStore = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  // A portrait needs the player, a chosen suspect and the data store. If one is missing, or the
  // sprite fails to load, the image keeps the sprite it had and the announcement still runs.
  if (avatar && player && player->SuspectId() && dataStore) {
    if (const auto suspect = dataStore->GetSuspectById(*player->SuspectId()))
      if (auto sprite =
              ResourceManager::LoadGameAssetResource<Engine::Sprite>(*suspect, "", kAvatarContextTag, {kAvatarVariation}))
        avatar->SetSprite(sprite);
  }
  // The portrait shares the banner's local y so that the two sit on one line; without a banner or
  // its rect it falls back to 0.
  float y = 0.0f;
  if (info) {
    // An id that matches no player is shown as it stands instead of a coloured name.
    info->SetText(U::GetLocalizationWithParams(
        kPlaysFirstTerm, {player && m_GameContext ? U::GetColorizedPlayerName(*m_GameContext, *player) : firstPlayerId}));
    info->SetTransparency(0.0f);
    if (const Engine::UI::RectTransform* rect = info->BannerRectTransform()) y = rect->localPosition().y;
  }
  // Alpha and position are put to the transition's starting values now, because the view becomes
  // visible one step before the incoming transition takes over.
  if (avatar) {
    Engine::Color color = avatar->color();
    color.a = 0.0f;
    avatar->SetColor(color);
    avatar->transform()->SetLocalPosition(Vector3(settings->StartAvatarPosition.x, y, 0.0f));
  }
  auto steps = std::make_shared<SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  // Both transitions get the same y, so the way out retraces the line of the way in.
  steps->Add(_Transition(true, y));
  steps->Add(std::make_shared<Feedback::FeedbackWait>(settings->WaitDuration));
  steps->Add(_Transition(false, y));
  steps->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  return steps;
}

// Called with in false, it swaps the two ends of each value: the portrait goes back from the end x
// to the start x, alpha runs from 1 to 0 and the banner shrinks from wide to narrow.
FeedbackPtr PlayerOrderDeterminationView::_Transition(bool in, float y) const {
  const auto settings = StartTurnSettings();
  const float duration = settings->TransitionDuration;
  Engine::UI::Image* avatar = m_PlayerAvatar.get();
  UI::Banner* info = m_InfoBanner.get();
  const Vector3 start(settings->StartAvatarPosition.x, y, 0.0f);
  const Vector3 end(settings->EndAvatarPosition.x, y, 0.0f);
  const float fromAlpha = in ? 0.0f : 1.0f;
  const float toAlpha = in ? 1.0f : 0.0f;
  auto steps = std::make_shared<ParallelFeedback>();
  if (avatar) {
    steps->Add(std::make_shared<Feedback::Common::FeedbackTranslate>(avatar->transform(), in ? start : end,
                                                                     in ? end : start, duration,
                                                                     Feedback::Common::ECoordinates::Local));
    steps->Add(std::make_shared<FeedbackFadeAlpha>(avatar, fromAlpha, toAlpha, duration));
  }
  if (info) {
    const float narrow = settings->InfoBannerStartWidth, wide = settings->InfoBannerEndWidth;
    steps->Add(info->ConstructChangeWidthFeedback(in ? narrow : wide, in ? wide : narrow, duration));
    steps->Add(info->ConstructFadeBannerFeedback(fromAlpha, toAlpha, duration, EEasing::None));
  }
  // The transition lasts its duration even without parts.
  steps->Add(std::make_shared<Feedback::FeedbackWait>(duration));
  return steps;
}

}  // namespace Vesko::View
