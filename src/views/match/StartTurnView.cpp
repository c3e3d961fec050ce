/*
 * Announces a player's turn: the avatar slides in while two banners widen and fade in, all stay
 * for a while, and then the same movement runs backwards. The start-turn event first fills in the
 * sprite, texts and colour, then returns the sequence for the caller to run. Entrance and exit
 * come from one method called with its start and end values swapped. Positions, widths and times
 * are taken from StartTurnFeedbackSettings.
 */
#include "views/match/StartTurnView.h"

#include <memory>

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/ServiceSteps.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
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
#include "views/virisheet/ViriSheetModeLayoutAdjuster.h"

namespace Vesko::View {

namespace {
using Handler = Events::Feedback::FeedbackEventDispatcher<std::string>::Handler;
using Settings = Feedback::Settings::StartTurnFeedbackSettings;
using Feedback::EEasing;
using Feedback::Common::ECoordinates;

// Callers dereference the result without a test and rely on the defaults being there when no
// settings are found.
std::shared_ptr<const Settings> TurnSettings() {
  return Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings>();
}
// The translate step works with three-dimensional vectors; anchored positions have no depth, so z
// is 0.
Engine::Vector3 ToAnchored(const Engine::Vector2& position) { return {position.x, position.y, 0.0f}; }
}  // namespace

StartTurnView::StartTurnView(const StartTurnView& other)
    : Cloneable(other),
      m_NextPlayerAvatarImage(other.m_NextPlayerAvatarImage),
      m_NextPlayerAvatarRectTransform(other.m_NextPlayerAvatarRectTransform),
      m_CharacterNameBanner(other.m_CharacterNameBanner),
      m_InfoBanner(other.m_InfoBanner),
      m_ViriSheetModeLayoutAdjuster(other.m_ViriSheetModeLayoutAdjuster) {}

void StartTurnView::SetParts(Engine::UI::Image* avatarImage, Engine::UI::RectTransform* avatarRectTransform,
                             UI::Banner* characterNameBanner, UI::Banner* infoBanner,
                             ViriSheetModeLayoutAdjuster* layoutAdjuster) {
  m_NextPlayerAvatarImage = avatarImage;
  m_NextPlayerAvatarRectTransform = avatarRectTransform;
  m_CharacterNameBanner = characterNameBanner;
  m_InfoBanner = infoBanner;
  m_ViriSheetModeLayoutAdjuster = layoutAdjuster;
}

ViriSheetModeLayoutAdjuster* StartTurnView::LayoutAdjuster() const { return m_ViriSheetModeLayoutAdjuster.get(); }

void StartTurnView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // The layout adjuster follows this view's life: it is initialised after the base part and
  // cleaned up before it.
  if (ViriSheetModeLayoutAdjuster* adjuster = m_ViriSheetModeLayoutAdjuster.get()) adjuster->Init(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher())
    registry->ViewFeedbackDispatchers.StartPlayerTurnDispatcher.Subscribe(
        Handler::Bind<&StartTurnView::_ShowPlayerStartTurn>(this));
}

void StartTurnView::Cleanup() {
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher())
      registry->ViewFeedbackDispatchers.StartPlayerTurnDispatcher.Unsubscribe(
          Handler::Bind<&StartTurnView::_ShowPlayerStartTurn>(this));
  }
  if (ViriSheetModeLayoutAdjuster* adjuster = m_ViriSheetModeLayoutAdjuster.get()) adjuster->Cleanup();
  BaseView::Cleanup();
}

// Needs a context, which _ShowPlayerStartTurn has checked. A player, suspect id or data store that
// is missing ends in the same logged error, and the banners are filled in all the same.
void StartTurnView::_SetUpBanners(const std::string& playerId) {
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  std::shared_ptr<DataStore::Suspect> suspect;
  if (player && player->SuspectId() && dataStore) suspect = dataStore->GetSuspectById(*player->SuspectId());
  if (!suspect) QztLogger::M::LogError(kLogChannel, "No suspect to show for the turn of " + playerId);

  // Without a suspect the image is left alone and keeps the sprite it had.
  if (auto* image = m_NextPlayerAvatarImage.get(); image && suspect)
    image->SetSprite(ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*suspect, suspect->PosesAssetBundle,
                                                                               kPoseContextTag, {"Pose", "Default"}));
  if (auto* banner = m_CharacterNameBanner.get()) {
    // A player with no suspect name gets an empty banner, so the name from the previous turn does
    // not remain.
    banner->SetText(U::GetLocalizedSuspectNameForPlayerId(*m_GameContext, playerId).value_or(""));
    banner->SetColor(U::GetPlayerColorForPlayerId(*m_GameContext, playerId));
  }
  if (auto* banner = m_InfoBanner.get())
    banner->SetText(
        U::GetLocalizationWithParams(kPlayerTurnTerm, {U::GetColorizedPlayerName(*m_GameContext, playerId)}));
}

// The content is replaced when the event is handled and the animation runs later, from the
// returned sequence. Null without a context.
Feedback::FeedbackPtr StartTurnView::_ShowPlayerStartTurn(const std::string& playerId) {
  if (m_GameContext == nullptr) return nullptr;
  _SetUpBanners(playerId);
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(CreateBannerFeedback());
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto current = gameData ? gameData->GetCurrentPlayer() : nullptr;
  // The rumble is for the device whose local player is the game's current player; this is settled
  // now and not when the step runs. As the last step, it comes after the banners have gone.
  if (local && local->LocalPlayerId() && current && current->PlayerId() == *local->LocalPlayerId())
    sequence->Add(std::make_shared<Feedback::FeedbackRumble>(Feedback::ERumbleMode::Soft));
  return sequence;
}

// Puts the parts in their starting state immediately, then builds the steps: show, enter, wait,
// leave, hide. With a transition of 0.4 seconds and a wait of 1 second, the whole takes 0.4 + 1 +
// 0.4 = 1.8 seconds.
Feedback::FeedbackPtr StartTurnView::CreateBannerFeedback() {
  const auto settings = TurnSettings();
  if (auto* image = m_NextPlayerAvatarImage.get()) {
    // Only the alpha is changed, so the tint of the image is kept.
    Engine::Color color = image->color();
    color.a = 0.0f;
    image->SetColor(color);
  }
  if (auto* banner = m_InfoBanner.get()) banner->SetTransparency(0.0f);
  if (auto* banner = m_CharacterNameBanner.get()) banner->SetTransparency(0.0f);
  // The avatar waits at the point where the entrance begins; without this it could be seen for a
  // moment where it was left before and then jump.
  if (auto* avatar = m_NextPlayerAvatarRectTransform.get()) avatar->SetAnchoredPosition(settings->StartAvatarPosition);

  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  sequence->Add(CreatingElementsTransitionFeedback(
      settings->StartAvatarPosition, settings->EndAvatarPosition, 0.0f, 1.0f, settings->CharacterBannerStartWidth,
      settings->CharacterBannerEndWidth, settings->InfoBannerStartWidth, settings->InfoBannerEndWidth));
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(settings->WaitDuration));
  // Each pair is swapped against the entrance, so the exit ends in the state from which the next
  // turn starts.
  sequence->Add(CreatingElementsTransitionFeedback(
      settings->EndAvatarPosition, settings->StartAvatarPosition, 1.0f, 0.0f, settings->CharacterBannerEndWidth,
      settings->CharacterBannerStartWidth, settings->InfoBannerEndWidth, settings->InfoBannerStartWidth));
  // The view is hidden only after the exit has ended.
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  return sequence;
}

// Builds one direction of the movement as a parallel group, so its parts start together. A banner
// that is not set is simply left out of the group.
Feedback::FeedbackPtr StartTurnView::CreatingElementsTransitionFeedback(
    const Engine::Vector2& startAvatarPosition, const Engine::Vector2& endAvatarPosition, float startAlpha,
    float endAlpha, float startCharacterBannerWidth, float endCharacterBannerWidth, float startInfoBannerWidth,
    float endInfoBannerWidth) {
  const float duration = TurnSettings()->TransitionDuration;
  // The direction is read from the alphas: 0 to 1 is the entrance, 1 to 0 the exit. Equal values
  // would count as an exit.
  const bool fadingIn = startAlpha < endAlpha;
  // On the way out the banners fade in half the time. With a duration of 0.4 seconds they are gone
  // after 0.2, while their widths and the avatar still move for the full 0.4.
  const float fadeDuration = fadingIn ? duration : duration * 0.5f;
  const EEasing fadeEasing = fadingIn ? EEasing::EaseIn : EEasing::EaseOut;

  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  // Anchored coordinates match the SetAnchoredPosition call in CreateBannerFeedback; another
  // coordinate space would make the avatar jump when the step starts.
  parallel->Add(std::make_shared<Feedback::Common::FeedbackTranslate>(
      m_NextPlayerAvatarRectTransform.get(), ToAnchored(startAvatarPosition), ToAnchored(endAvatarPosition), duration,
      ECoordinates::Anchored));
  if (auto* banner = m_CharacterNameBanner.get()) {
    parallel->Add(banner->ConstructChangeWidthFeedback(startCharacterBannerWidth, endCharacterBannerWidth, duration));
    parallel->Add(banner->ConstructFadeBannerFeedback(startAlpha, endAlpha, fadeDuration, fadeEasing));
  }
  if (auto* banner = m_InfoBanner.get()) {
    parallel->Add(banner->ConstructChangeWidthFeedback(startInfoBannerWidth, endInfoBannerWidth, duration));
    parallel->Add(banner->ConstructFadeBannerFeedback(startAlpha, endAlpha, fadeDuration, fadeEasing));
  }
  // The avatar fades over the full duration in both directions, so on the exit it outlasts the
  // banners and disappears as its slide ends.
  parallel->Add(std::make_shared<Feedback::Common::FeedbackFadeAlpha>(m_NextPlayerAvatarImage.get(), startAlpha,
                                                                      endAlpha, duration));
  return parallel;
}

}  // namespace Vesko::View
