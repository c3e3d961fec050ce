/*
 * Answers the events of the viri-card flow with feedback steps for the drawn card and its two
 * banners. Init registers the handlers with the match's dispatchers and Cleanup removes them. A
 * handler changes texts and the card's set-up at the moment it is called, while visibility, sound
 * and motion wait for the returned steps to run. The left position is the shared anchor: Setup
 * places it, the draw ends by handing the card over to it, and the hand travel later moves the
 * anchor rather than the card.
 */
#include "views/match/viricard/ViriCardDrawnView.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/ViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackBaseViewTweens.h"
#include "presentation/steps/common/FeedbackPropertySteps.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackViriCardMoveToLeft.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "presentation/widgets/Banner.h"
#include "views/match/avatar/steps/FeedbackHudSteps.h"
#include "views/match/viricard/ViriCardView.h"

namespace Vesko::View {

namespace {

using Feedback::FeedbackPtr;
using Feedback::ParallelFeedback;
using Feedback::SequentialFeedback;
using DataStore::EViriCardTarget;
using DataStore::EViriCardType;

// Null entries are left out, so a caller can pass the result of a function that may have no step
// to give.
FeedbackPtr Together(std::initializer_list<FeedbackPtr> steps) {
  auto parallel = std::make_shared<ParallelFeedback>();
  for (const FeedbackPtr& step : steps)
    if (step) parallel->Add(step);
  return parallel;
}

}  // namespace

// The subscription pointer and the revealed event keep their defaults. The copy has registered no
// handlers, so it must not inherit a match to unsubscribe from, and it receives view events only
// after its own Init. A new part has to be added to this list by hand.
ViriCardDrawnView::ViriCardDrawnView(const ViriCardDrawnView& other)
    : Engine::Cloneable<ViriCardDrawnView, BaseView>(other),
      m_DrawnCard(other.m_DrawnCard),
      m_LeftPosition(other.m_LeftPosition),
      m_NoOwnershipBanner(other.m_NoOwnershipBanner),
      m_NoOwnershipBannerScenode(other.m_NoOwnershipBannerScenode),
      m_CallToActionBanner(other.m_CallToActionBanner),
      m_CallToActionBannerScenode(other.m_CallToActionBannerScenode) {}

void ViriCardDrawnView::SetParts(ViriCardView* drawnCard, Engine::UI::RectTransform* leftPosition,
                                 UI::Banner* noOwnershipBanner, Engine::SceneObject* noOwnershipBannerObject,
                                 UI::Banner* callToActionBanner, Engine::SceneObject* callToActionBannerObject) {
  // The parts have to be set before a draw: without a card, OnViriCardDrawn logs an error and
  // returns null. The other parts are checked for null where they are used.
  m_DrawnCard = drawnCard;
  m_LeftPosition = leftPosition;
  m_NoOwnershipBanner = noOwnershipBanner;
  m_NoOwnershipBannerScenode = noOwnershipBannerObject;
  m_CallToActionBanner = callToActionBanner;
  m_CallToActionBannerScenode = callToActionBannerObject;
}

void ViriCardDrawnView::Init(Logic::GameContext& gameContext) {
  // Uses the match of an earlier Init, if there was one, so that a second Init does not leave
  // handlers registered with the old match. On the first Init the pointer is null and this does
  // nothing.
  _Subscribe(false);
  BaseView::Init(gameContext);
  // Set before subscribing, because _Subscribe finds the registry through this pointer and not
  // through the base class.
  m_Subscribed = &gameContext;
  _Subscribe(true);
}

void ViriCardDrawnView::Cleanup() {
  // Has to come before the pointer is cleared; afterwards _Subscribe would return early and leave
  // the handlers registered.
  _Subscribe(false);
  m_Subscribed = nullptr;
  BaseView::Cleanup();
}

void ViriCardDrawnView::_Subscribe(bool subscribe) {
  Events::EventDispatcherRegistry* registry = m_Subscribed ? m_Subscribed->GetEventDispatcher() : nullptr;
  if (!registry) return;
  auto& views = registry->ViewFeedbackDispatchers;
  if (subscribe) {
    views.ShowViriCardDrawn.Subscribe<&ViriCardDrawnView::OnViriCardDrawn>(this);
    views.ShowPlayerHandViewForViriCardDispatcher.Subscribe<&ViriCardDrawnView::TravelToTopPosition>(this);
    views.HidePlayerHandView.Subscribe<&ViriCardDrawnView::TravelToDefaultPosition>(this);
    views.ShowNoOwnershipBanner.Subscribe<&ViriCardDrawnView::OnShowNoOwnershipBanner>(this);
    views.ShowViriCardCallToActionBanner.Subscribe<&ViriCardDrawnView::OnShowViriCardCallToAction>(this);
    views.HideViriCardCallToActionBanner.Subscribe<&ViriCardDrawnView::OnHideViriCardCallToAction>(this);
    views.HideNoOwnershipBanner.Subscribe<&ViriCardDrawnView::OnHideNoOwnershipBanner>(this);
    views.HideViriCardDrawn.Subscribe<&ViriCardDrawnView::OnHideViriCardDrawn>(this);
  } else {
    // Mirrors the list above, handler for handler. One added only there would stay registered
    // after Cleanup.
    views.ShowViriCardDrawn.Unsubscribe<&ViriCardDrawnView::OnViriCardDrawn>(this);
    views.ShowPlayerHandViewForViriCardDispatcher.Unsubscribe<&ViriCardDrawnView::TravelToTopPosition>(this);
    views.HidePlayerHandView.Unsubscribe<&ViriCardDrawnView::TravelToDefaultPosition>(this);
    views.ShowNoOwnershipBanner.Unsubscribe<&ViriCardDrawnView::OnShowNoOwnershipBanner>(this);
    views.ShowViriCardCallToActionBanner.Unsubscribe<&ViriCardDrawnView::OnShowViriCardCallToAction>(this);
    views.HideViriCardCallToActionBanner.Unsubscribe<&ViriCardDrawnView::OnHideViriCardCallToAction>(this);
    views.HideNoOwnershipBanner.Unsubscribe<&ViriCardDrawnView::OnHideNoOwnershipBanner>(this);
    views.HideViriCardDrawn.Unsubscribe<&ViriCardDrawnView::OnHideViriCardDrawn>(this);
  }
}

int ViriCardDrawnView::_SeatCount() const {
  const Data::GameData* gameData = GameContext() ? GameContext()->GetGameData() : nullptr;
  // Without a match the count is 0, which is within the limit of three seats for the hand travel.
  return gameData ? gameData->GetNumPlayers(true) : 0;
}

bool ViriCardDrawnView::_DrawnElsewhereForReveal(const std::string& drawerId) const {
  const Logic::GameContext* context = GameContext();
  const Data::GameData* gameData = context ? context->GetGameData() : nullptr;
  const auto& card = gameData ? gameData->LatestViriCard() : nullptr;
  if (!card || card->Type != EViriCardType::RevealChoice || card->Target == EViriCardTarget::Player) return false;
  const LocalGameData* local = context->GetLocalGameData();
  // Without a local player the id is empty, so a card drawn by a seat with a real id counts as
  // drawn elsewhere.
  const std::string localPlayerId = local ? local->LocalPlayerId().value_or("") : std::string();
  return drawerId != localPlayerId;
}

Engine::Vector2 ViriCardDrawnView::GetCardPosition() const {
  const Data::GameData* gameData = GameContext() ? GameContext()->GetGameData() : nullptr;
  // The current player is taken as the drawer here, while OnViriCardDrawn tests the id it is
  // given. With no current player the id is empty.
  const auto current = gameData ? gameData->GetCurrentPlayer() : nullptr;
  return _DrawnElsewhereForReveal(current ? current->PlayerId() : std::string()) ? kRaisedSidePosition : kSidePosition;
}

void ViriCardDrawnView::Setup(const std::string& activePlayerId) {
  // The anchor goes to its resting place before the card is handed to it, so this also undoes a
  // hand travel left over from an earlier card.
  if (Engine::UI::RectTransform* left = m_LeftPosition.get()) left->SetAnchoredPosition(GetCardPosition());
  const Logic::GameContext* context = GameContext();
  const Data::GameData* gameData = context ? context->GetGameData() : nullptr;
  if (ViriCardView* card = m_DrawnCard.get(); card && context && context->GetDataStore() && gameData)
    card->Setup(*context->GetDataStore(), gameData->LatestViriCard(), U::GetCardBackId(*context, activePlayerId),
                true);
  // Both banners are switched off at once and not as steps, so nothing from the previous card is
  // still up when the new one appears.
  if (Engine::SceneObject* banner = m_NoOwnershipBannerScenode.get()) banner->SetActive(false);
  if (Engine::SceneObject* banner = m_CallToActionBannerScenode.get()) banner->SetActive(false);
}

// Builds two branches that run side by side. The travel branch raises, turns and parks the card;
// the other, present only for a reveal-choice card drawn elsewhere, waits for the travel branch to
// signal the turn and then shows the drawer's interaction view.
FeedbackPtr ViriCardDrawnView::OnViriCardDrawn(const std::string& activePlayerId) {
  Logic::GameContext* context = GameContext();
  ViriCardView* card = m_DrawnCard.get();
  if (!context || !card) {
    QztLogger::M::LogError(kLogChannel, "A drawn viri card with no match or no card view");
    return nullptr;
  }
  Setup(activePlayerId);
  // The card starts just below the parent's lower edge.
  Engine::UI::RectTransform* cardRect = card->RectTransform();
  Engine::UI::RectTransform* parent = RectTransform() ? RectTransform()->parentRectTransform() : nullptr;
  if (cardRect && parent) {
    // An earlier draw ended with the card under the left position, so it is brought back under
    // this view's parent first. The offset is then measured there: with a parent 1080 high the
    // card starts at (0, -1080).
    cardRect->sceneObject()->SetParent(parent->sceneObject(), false);
    cardRect->SetAnchoredPosition(Engine::Vector2(0.0f, -parent->rect().height));
  }
  // Read once and used for both the wait and the signal, so that the two are either both built or
  // both left out. A wait without its signal would hold the reveal branch back.
  const bool waitsForReveal = _DrawnElsewhereForReveal(activePlayerId);

  auto steps = std::make_shared<ParallelFeedback>();
  steps->Add(OnHideViriCardCallToAction());
  if (waitsForReveal) {
    auto reveal = std::make_shared<SequentialFeedback>();
    reveal->Add(std::make_shared<Feedback::FeedbackWaitForViriCardReveal>(this));
    const Data::GameData* gameData = context->GetGameData();
    const auto current = gameData ? gameData->GetCurrentPlayer() : nullptr;
    // The player is fixed while the steps are built, not when the card has turned. The drawer's id
    // stands in when there is no current player.
    if (Events::EventDispatcherRegistry* registry = context->GetEventDispatcher())
      reveal->Add(Feedback::MakeFeedbackDispatchEvent(
          registry->ViewFeedbackDispatchers.ShowActivePlayerInteractionViewDispatcher,
          current ? current->PlayerId() : activePlayerId, EInteractionType::ViriCard));
    steps->Add(reveal);
  }
  auto travel = std::make_shared<SequentialFeedback>();
  travel->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  travel->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(card, true));
  // The start position is read while the steps are built, so the card must already have been moved
  // below the edge above. The rise ends at (0, 0).
  travel->Add(Together({std::make_shared<Feedback::FeedbackAudio>(kTravelSound),
                        std::make_shared<Feedback::Common::FeedbackBaseViewTranslate>(
                            card, card->GetPosition(), Engine::Vector2(0.0f, 0.0f), kRiseDuration)}));
  travel->Add(std::make_shared<Feedback::FeedbackWait>(kBeforeFlip));
  travel->Add(Together({std::make_shared<Feedback::FeedbackAudio>(kDealSound), card->ConstructFlipCardFeedback()}));
  // Placed after the flip group and before the pause, so the interaction view appears as soon as
  // the card has turned and does not wait out the 2 s.
  if (waitsForReveal) travel->Add(std::make_shared<Feedback::FeedbackSignalViriCardReveal>(this));
  travel->Add(std::make_shared<Feedback::FeedbackWait>(kAfterFlip));
  // Without a left position the card stays where the rise ended. With one, the rise, the two
  // pauses and the slide take 0.5 + 1.2 + 2.0 + 0.2 = 3.9 s, and the flip comes on top.
  if (cardRect && m_LeftPosition) {
    travel->Add(std::make_shared<Feedback::Common::FeedbackChangeParent>(cardRect, m_LeftPosition.get()));
    travel->Add(Together({std::make_shared<Feedback::FeedbackAudio>(kWooshSound),
                          std::make_shared<Feedback::FeedbackViriCardMoveToLeft>(
                              cardRect, m_LeftPosition.get(), kToSideDuration)}));
  }
  steps->Add(travel);
  return steps;
}

// Moves the anchor the card rests on. The start is the anchor's position when the step is built,
// so a step built during another travel starts from wherever the anchor is at that moment.
FeedbackPtr ViriCardDrawnView::_MoveSide(const Engine::Vector2& to) const {
  Engine::UI::RectTransform* left = m_LeftPosition.get();
  if (!left) return nullptr;
  const Engine::Vector2 from = left->anchoredPosition();
  return std::make_shared<Feedback::Common::FeedbackTranslate>(
      left, Engine::Vector3(from.x, from.y, 0.0f), Engine::Vector3(to.x, to.y, 0.0f), kHandTravelDuration,
      Feedback::Common::ECoordinates::Anchored, Feedback::EEasing::None);
}

FeedbackPtr ViriCardDrawnView::TravelToTopPosition(const std::string& /*playerId*/,
                                                   const std::string& /*targetPlayer*/,
                                                   const Data::GameCardSet& /*suggestion*/,
                                                   Events::Input::InputEventDispatcher<Data::GameCardId>* /*dispatcher*/) {
  // With four seats or more the card stays where it is, and TravelToDefaultPosition applies the
  // same limit, so the two moves stay paired.
  if (_SeatCount() > kMaxSeatsForHandTravel) return nullptr;
  return _MoveSide(kTopPosition);
}

FeedbackPtr ViriCardDrawnView::TravelToDefaultPosition() {
  const Data::GameData* gameData = GameContext() ? GameContext()->GetGameData() : nullptr;
  // The hide event does not say why the hand was open, so with no viri card drawn there is nothing
  // to bring back.
  if (!gameData || !gameData->LatestViriCard() || _SeatCount() > kMaxSeatsForHandTravel) return nullptr;
  // Worked out again rather than remembered: a raised reveal card returns to (450, 660), any other
  // to (225, 0).
  return _MoveSide(GetCardPosition());
}

FeedbackPtr ViriCardDrawnView::OnShowNoOwnershipBanner(const std::string& textToDisplay) {
  // The text changes at once, even though the banner itself is only switched on when the last step
  // runs.
  if (UI::Banner* banner = m_NoOwnershipBanner.get()) banner->SetText(textToDisplay);
  auto steps = std::make_shared<SequentialFeedback>();
  const IGameView* gameView = GameContext() ? GameContext()->GetGameView() : nullptr;
  // On the companion app the call to action is taken down first, so the two banners are not up
  // together there.
  if (gameView && gameView->GetAppType() == Host::EAppType::CompanionApp) steps->Add(OnHideViriCardCallToAction());
  // The view itself is shown as well, because the banner may be asked for while the drawn card is
  // hidden.
  steps->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  steps->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(m_NoOwnershipBannerScenode.get(), true));
  return steps;
}

FeedbackPtr ViriCardDrawnView::OnShowViriCardCallToAction(const std::string& textToDisplay) {
  if (UI::Banner* banner = m_CallToActionBanner.get()) banner->SetText(textToDisplay);
  return std::make_shared<Feedback::FeedbackScenodeChangeState>(m_CallToActionBannerScenode.get(), true);
}

// Also the first step of every draw, so a prompt left from an earlier card goes as the new one
// rises.
FeedbackPtr ViriCardDrawnView::OnHideViriCardCallToAction() {
  return std::make_shared<Feedback::FeedbackScenodeChangeState>(m_CallToActionBannerScenode.get(), false);
}

FeedbackPtr ViriCardDrawnView::OnHideNoOwnershipBanner() {
  return std::make_shared<Feedback::FeedbackScenodeChangeState>(m_NoOwnershipBannerScenode.get(), false);
}

// Hides the view as a whole and leaves the card under the left position; the next draw puts it
// back at the bottom edge.
FeedbackPtr ViriCardDrawnView::OnHideViriCardDrawn() {
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false);
}

}  // namespace Vesko::View
