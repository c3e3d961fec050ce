/*
 * Plays the opening of a match: the cards slide in as piles, the solution goes to the envelope,
 * the other cards are merged and dealt, and a hand is presented. Init hooks the shuffle and deal
 * handlers to the dispatchers; a handler prepares the card lists and returns a chain of steps to
 * be played afterwards. The lists are shared: the shuffle fills m_AllCardViews and m_CardsToDeal
 * and the table's deal reads them, so the shuffle has to come first. A companion app uses another
 * deal handler, which makes the cards itself if there are none. Cleanup disposes of the cards and
 * drops the subscriptions.
 */
#include "views/match/setup/ClassicGameModeSetupView.h"

#include <algorithm>
#include <memory>

#include "core/logging/M.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/ERemoteFeedbackEventSituation.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/GameSetupFeedbackSettings.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessage.h"
#include "presentation/steps/localplay/FeedbackWaitForAllPlayersMessage.h"
#include "presentation/steps/localplay/FeedbackWaitForConfirmation.h"
#include "presentation/steps/setup/FeedbackFlipCards.h"
#include "presentation/steps/setup/FeedbackShuffleCards.h"
#include "presentation/steps/setup/FeedbackTranslateCards.h"
#include "views/base/ViewFactory.h"
#include "views/layout/ICurveLayout.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/hand/PlayerHandView.h"
#include "views/match/setup/SetupLayoutSlots.h"
#include "views/match/setup/steps/FeedbackSuggestionCardsDealCards.h"
#include "views/match/setup/steps/FeedbackSuggestionCardsHandSteps.h"
#include "views/match/setup/steps/FeedbackSuggestionCardsPileSteps.h"

namespace Vesko::View {

namespace {

using Feedback::EEasing;
using Feedback::FeedbackPtr;
using Feedback::MakeFeedbackDispatchEvent;
using Feedback::ParallelFeedback;
using Feedback::SequentialFeedback;
using Feedback::Common::ECoordinates;
using Network::ERemoteFeedbackEventSituation;
using Settings = Feedback::Settings::GameSetupFeedbackSettings;
using StepHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;

// Keeps the order but closes the gaps: of three references with the second one dead, the third
// object comes back at index 1. An index into the result therefore matches the source list only
// while all its objects exist.
template <class T>
std::vector<T*> Live(const std::vector<Engine::Ref<T>>& refs) {
  std::vector<T*> live;
  for (const auto& ref : refs)
    if (T* item = ref.get()) live.push_back(item);
  return live;
}

// Unlike Live this keeps the index fixed, so a dead locator does not shift its neighbours. Null
// stands both for an index past the end and for a locator that is gone.
Engine::Transform* At(const std::vector<Engine::Ref<Engine::Transform>>& locators, std::size_t i) {
  return i < locators.size() ? locators[i].get() : nullptr;
}

}  // namespace

// Takes over only the references to the scene's objects. The card lists, the hand's slots and
// m_SubscribedCompanionDeal are left out, so a copy starts without cards and its Cleanup cannot
// dispose of the views made by the source.
ClassicGameModeSetupView::ClassicGameModeSetupView(const ClassicGameModeSetupView& other)
    : Cloneable(other),
      m_CardContainer(other.m_CardContainer),
      m_EnvelopeTransform(other.m_EnvelopeTransform),
      m_SlideStartLocators(other.m_SlideStartLocators),
      m_SlideEndLocators(other.m_SlideEndLocators),
      m_CenterLocators(other.m_CenterLocators),
      m_EnvelopeShowLocation(other.m_EnvelopeShowLocation),
      m_EnvelopeHideLocator(other.m_EnvelopeHideLocator),
      m_PlayerHandLayout(other.m_PlayerHandLayout),
      m_AvatarFrameViews(other.m_AvatarFrameViews) {}

bool ClassicGameModeSetupView::_IsCompanion() const { return m_GameContext && U::IsCompanionApp(*m_GameContext); }

void ClassicGameModeSetupView::Init(Logic::GameContext& gameContext) {
  GameModeSetupView::Init(gameContext);
  // The base Init has to run first: the subscriptions are made on m_Subscribed, and _IsCompanion
  // answers false as long as m_GameContext is null.
  if (m_Subscribed) {
    auto& view = m_Subscribed->ViewFeedbackDispatchers;
    view.SuggestionCardsShuffleDispatcher.Subscribe(
        StepHandler::Bind<&ClassicGameModeSetupView::_OnSuggestionCardsShuffle>(this));
    // The answer is stored, not asked again later, so that Cleanup unsubscribes the very handler
    // that was subscribed here even if _IsCompanion would answer differently by then.
    m_SubscribedCompanionDeal = _IsCompanion();
    if (m_SubscribedCompanionDeal)
      view.SuggestionCardsDealDispatcher.Subscribe(
          StepHandler::Bind<&ClassicGameModeSetupView::_ShowHandCardsFeedback>(this));
    else
      view.SuggestionCardsDealDispatcher.Subscribe(
          StepHandler::Bind<&ClassicGameModeSetupView::_OnSuggestionCardsDeal>(this));
  }
  // The envelope waits at its hidden place. The shuffle reads the envelope's current position as
  // the start of its slide-in, so this placement decides where it comes from.
  Engine::Transform* envelope = m_EnvelopeTransform.get();
  Engine::Transform* hidden = m_EnvelopeHideLocator.get();
  if (envelope && hidden) envelope->SetPosition(hidden->position());
}

void ClassicGameModeSetupView::Cleanup() {
  // The views are disposed of before the lists are cleared, since the lists are how this class
  // finds them. m_AllCardViews covers the solution too; the other three lists refer to the same
  // views and need no disposal of their own.
  for (SuggestionCardView* card : Live(m_AllCardViews)) ViewFactory::DisposeView(card);
  RemoveSetupLayoutSlots(m_PlayerHandLayout.get(), m_PlayerHandLocators);
  m_AllCardViews.clear();
  m_CategoryCardViews.clear();
  m_CardsToDeal.clear();
  m_CardViewsForLocalPlayer.clear();
  if (m_GameContext && m_Subscribed) {
    auto& view = m_Subscribed->ViewFeedbackDispatchers;
    view.SuggestionCardsShuffleDispatcher.Unsubscribe(
        StepHandler::Bind<&ClassicGameModeSetupView::_OnSuggestionCardsShuffle>(this));
    // Follows the flag set in Init and has to name the same handler as there, because a binding to
    // the other method would not match the subscription.
    if (m_SubscribedCompanionDeal)
      view.SuggestionCardsDealDispatcher.Unsubscribe(
          StepHandler::Bind<&ClassicGameModeSetupView::_ShowHandCardsFeedback>(this));
    else
      view.SuggestionCardsDealDispatcher.Unsubscribe(
          StepHandler::Bind<&ClassicGameModeSetupView::_OnSuggestionCardsDeal>(this));
  }
  GameModeSetupView::Cleanup();
}

// A local-play spectator has no hand of its own, so the first remote player's is taken; otherwise
// it is the first human's. Empty without game logic.
std::optional<std::string> ClassicGameModeSetupView::_PresentedHandOwner() const {
  const Logic::GameLogic* logic = m_GameContext ? m_GameContext->GetGameLogic() : nullptr;
  if (!logic) return std::nullopt;
  if (U::IsLocalPlaySpectator(*m_GameContext)) return logic->GetFirstRemoteFeedbackPlayerId(*m_GameContext);
  return logic->GetFirstHumanFeedbackPlayerId(*m_GameContext);
}

// Prepares the hand's layout at once, while the chain is being built; the returned step only makes
// the view visible.
FeedbackPtr ClassicGameModeSetupView::_OnGameSetupStart() {
  ICurveLayout* layout = m_PlayerHandLayout.get();
  Engine::Transform* layoutTransform = layout ? layout->LayoutTransform() : nullptr;
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // The slots are added only while there are none, so a second start does not double them.
  if (layoutTransform && gameData && m_PlayerHandLocators.empty()) {
    const auto ownerId = _PresentedHandOwner();
    const auto owner = ownerId ? gameData->GetPlayerById(*ownerId) : nullptr;
    if (owner) {
      // One slot for each card of the hand, named after the card's number: a hand of 6 gives the
      // curve 6 places before any card arrives. Without an owner the layout gets no slots but is
      // still updated and hidden.
      for (const std::int64_t card : owner->CardHand().Unpack())
        m_PlayerHandLocators.emplace_back(
            AddSetupLayoutSlot(*layout, std::to_string(card), {kHandSlotWidth, kHandSlotHeight}));
    }
    layout->UpdateLayout();
    layoutTransform->sceneObject()->SetActive(false);
  }
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true);
}

FeedbackPtr ClassicGameModeSetupView::_OnGameSetupEnd() {
  return std::make_shared<Feedback::Common::FeedbackCleanupView>(this);
}

// Appends one view per card of the deck to m_AllCardViews and one pile per category to
// m_CategoryCardViews. It does not clear them first, so callers check that m_AllCardViews is
// empty; a second run would double the deck. Categories of 6, 6 and 9 cards give 3 piles and 21
// views.
void ClassicGameModeSetupView::CreateCardViews() {
  if (!m_GameContext) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  if (!deck || !dataStore) {
    QztLogger::M::LogError(kLogChannel, "No card deck to make the card views of");
    return;
  }
  const Logic::GameLogic* logic = m_GameContext->GetGameLogic();
  const auto humanId = logic ? logic->GetFirstHumanFeedbackPlayerId(*m_GameContext) : std::nullopt;
  // One card back serves the whole deck, chosen for the first human player; without such a player
  // the id passed is empty.
  const std::string cardBack = U::GetCardBackId(*m_GameContext, humanId.value_or(std::string()));
  for (const auto& category : deck->Categories()) {
    std::vector<Engine::Ref<SuggestionCardView>> pile;
    for (const std::int64_t value : category.CardSet.Unpack()) {
      auto* card = ViewFactory::CreateView<SuggestionCardView>(*m_GameContext, m_CardContainer.get());
      // A card that could not be made is left out and the loop goes on, so its pile is shorter and
      // no list holds a null entry.
      if (!card) {
        QztLogger::M::LogError(kLogChannel, "No card widget could be made");
        continue;
      }
      const Data::GameCardId id(value);
      // Moving each new card to the end makes the sibling order in the container follow the deck's
      // order.
      card->sceneObject()->transform()->SetAsLastSibling();
      card->sceneObject()->SetName(category.Name + "_" + deck->GetCardIdByGameCardId(id));
      card->Setup(*dataStore, *deck, id, cardBack);
      pile.emplace_back(card);
      m_AllCardViews.emplace_back(card);
    }
    // Pushed even when the pile is empty, so a pile's index stays that of its category in the
    // deck.
    m_CategoryCardViews.push_back(std::move(pile));
  }
}

// The result follows the order of m_AllCardViews, not that of the solution, and is empty without
// game data.
std::vector<SuggestionCardView*> ClassicGameModeSetupView::_SolutionCards() const {
  std::vector<SuggestionCardView*> solution;
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData) return solution;
  for (SuggestionCardView* card : Live(m_AllCardViews))
    if (gameData->Solution().Contains(card->GameCardId())) solution.push_back(card);
  return solution;
}

// Rebuilds the list from scratch, so it may be called again. Of 21 cards with 3 in the solution,
// 18 remain. The card views must exist already, or the list ends up empty.
void ClassicGameModeSetupView::_SetCardsToDeal() {
  const auto solution = _SolutionCards();
  m_CardsToDeal.clear();
  for (SuggestionCardView* card : Live(m_AllCardViews))
    if (std::find(solution.begin(), solution.end(), card) == solution.end()) m_CardsToDeal.emplace_back(card);
}

// Builds the whole shuffle in one go. Card lists and locator positions are read now, before the
// first step plays, so a later step cannot rely on where an earlier one will have moved something.
FeedbackPtr ClassicGameModeSetupView::_OnSuggestionCardsShuffle() {
  if (!m_GameContext) return nullptr;
  // Cards from an earlier call are used again instead of being made twice.
  if (m_AllCardViews.empty()) CreateCardViews();
  const auto settings = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings>();
  auto& view = m_GameContext->GetEventDispatcher()->ViewFeedbackDispatchers;

  std::vector<std::vector<SuggestionCardView*>> piles;
  std::vector<std::vector<Engine::Transform*>> pileTransforms;
  for (const auto& pile : m_CategoryCardViews) {
    piles.push_back(Live(pile));
    pileTransforms.push_back(Feedback::CardTransforms(piles.back()));
  }
  const auto allCards = Live(m_AllCardViews);
  const auto solution = _SolutionCards();
  // Must come after the cards are made and before cardsToDeal is read. The deal handler later
  // works from the same m_CardsToDeal.
  _SetCardsToDeal();
  const auto cardsToDeal = Live(m_CardsToDeal);

  auto sequence = std::make_shared<SequentialFeedback>();
  // Cards and envelope move in side by side; the event and the flip come after this group in the
  // sequence.
  auto slideIn = std::make_shared<ParallelFeedback>();
  slideIn->Add(std::make_shared<Feedback::FeedbackSuggestionCardsSlideIn>(
      piles, Live(m_SlideStartLocators), Live(m_SlideEndLocators), settings->SlideInCardTravelDuration,
      settings->SlideInPileDelay, settings->SlideInCardDelay, settings->SlideInCardSeparation));
  Engine::Transform* envelope = m_EnvelopeTransform.get();
  Engine::Transform* envelopeShown = m_EnvelopeShowLocation.get();
  Engine::Transform* envelopeHidden = m_EnvelopeHideLocator.get();
  if (envelope && envelopeShown)
    slideIn->Add(std::make_shared<Feedback::Common::FeedbackTranslate>(
        envelope, envelope->position(), envelopeShown->position(), settings->EnvelopeSlideInDuration,
        ECoordinates::World, EEasing::EaseOut));
  sequence->Add(slideIn);
  sequence->Add(MakeFeedbackDispatchEvent(view.FTUEInGameDispatcher, EFTUEStep::ENVELOPE_CARDS));
  sequence->Add(
      std::make_shared<Feedback::FeedbackFlipCards>(Feedback::CardTransforms(allCards), settings->CardFlipDuration));
  sequence->Add(std::make_shared<Feedback::FeedbackShuffleCards>(pileTransforms, -1, settings->ShufflePairSwapDuration,
                                                                 settings->ShufflePairSwapDelay, kSwapOffset));
  // Which cards go to the envelope was settled above from the game data, so the shuffle played
  // before this step has no influence on the choice.
  sequence->Add(std::make_shared<Feedback::FeedbackSuggestionCardsChooseSolution>(
      solution, envelope, settings->ChooseSolutionCardTravelDuration, settings->ChooseSolutionPileDelay));

  auto exit = std::make_shared<ParallelFeedback>();
  Engine::Transform* slideEnd = At(m_SlideEndLocators, 0);
  Engine::Transform* center = At(m_CenterLocators, 0);
  // One offset, from the first slide end to the first centre locator, is handed over for all the
  // cards. With these at (-400, 0) and (0, 100) it is (400, 100), the same for each pile, so the
  // distances between piles do not enter into it.
  if (slideEnd && center)
    exit->Add(std::make_shared<Feedback::FeedbackTranslateCards>(Feedback::CardTransforms(cardsToDeal),
                                                                 center->position() - slideEnd->position(),
                                                                 settings->EnvelopeExitDuration, EEasing::None));
  // The start is the shown locator, not envelope->position() as in the slide-in: at this moment
  // the envelope has not moved yet, and its own position would still be the one before the
  // slide-in.
  if (envelope && envelopeShown && envelopeHidden)
    exit->Add(std::make_shared<Feedback::Common::FeedbackTranslate>(envelope, envelopeShown->position(),
                                                                    envelopeHidden->position(),
                                                                    settings->EnvelopeExitDuration,
                                                                    ECoordinates::World, EEasing::None));
  sequence->Add(exit);
  // The second centre locator is the merging point; without it this step is left out and the piles
  // stay apart.
  if (Engine::Transform* merge = At(m_CenterLocators, 1))
    sequence->Add(std::make_shared<Feedback::FeedbackSuggestionCardsMergePiles>(cardsToDeal, merge->position(),
                                                                                settings->MergePilesDuration));
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(kMergeWait));
  return sequence;
}

// Needs the m_CardsToDeal left by the shuffle; it makes no cards itself. The chain ends
// differently for a spectator's table, which waits for the phones, and for a device that shows the
// hand on its own screen.
FeedbackPtr ClassicGameModeSetupView::_OnSuggestionCardsDeal() {
  if (!m_GameContext) return nullptr;
  const auto settings = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings>();
  auto& view = m_GameContext->GetEventDispatcher()->ViewFeedbackDispatchers;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  std::vector<std::shared_ptr<Data::PlayerData>> players;
  // Without game data the list stays empty, and an index without a player is skipped, so the
  // dealing step receives no null players.
  for (int i = 0; gameData && i < gameData->GetNumPlayers(true); ++i)
    if (auto player = gameData->GetPlayerByIndex(i)) players.push_back(player);

  auto sequence = std::make_shared<SequentialFeedback>();
  // The dealing step reports the local player's cards through the callback, which stores them in
  // m_CardViewsForLocalPlayer. The callback holds this, so the view must outlive the chain.
  sequence->Add(std::make_shared<Feedback::FeedbackSuggestionCardsDealCards>(
      *m_GameContext, Live(m_CardsToDeal), players, _AvatarFrames(m_AvatarFrameViews),
      [this](const std::vector<SuggestionCardView*>& cards) { _SetLocalPlayerHandCardViews(cards); },
      settings->DealingCardTravelDuration));
  sequence->Add(MakeFeedbackDispatchEvent(view.FTUEInGameDispatcher, EFTUEStep::GAME_OBJECTIVE));
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(kDealWait));
  // The table first sends its message, then shows the call to look at the companion app for
  // exactly as long as it waits for SawPlayerHand. The phones send that message from
  // _ShowHandCardsFeedback after the player has confirmed. Afterwards all dealt cards are
  // dismissed, since no hand was set apart here.
  if (U::IsLocalPlaySpectator(*m_GameContext)) {
    sequence->Add(std::make_shared<Feedback::FeedbackSendNetworkMessage>(
        *m_GameContext, ERemoteFeedbackEventSituation::ShuffleCard, std::vector<std::string>()));
    sequence->Add(MakeFeedbackDispatchEvent(view.ChangeCompanionAppCallToCompanionAppVisibility, true));
    sequence->Add(std::make_shared<Feedback::FeedbackWaitForAllPlayersMessage>(
        *m_GameContext, ERemoteFeedbackEventSituation::SawPlayerHand));
    sequence->Add(MakeFeedbackDispatchEvent(view.ChangeCompanionAppCallToCompanionAppVisibility, false));
    sequence->Add(std::make_shared<Feedback::FeedbackSuggestionCardsDismissRemainingCards>(
        [this] { return _GetAllCardViews(); }, settings->RemainingCardsHideDuration));
  } else {
    // Called while the deal has not played yet, so the hand is still unknown; the steps it adds
    // ask for the cards through a function when they need them.
    sequence->Add(_ShowHandCardsFeedback());
  }
  return sequence;
}

// Serves two callers: on a companion app it is the deal handler itself, elsewhere it forms the
// tail of _OnSuggestionCardsDeal.
FeedbackPtr ClassicGameModeSetupView::_ShowHandCardsFeedback() {
  if (!m_GameContext) return nullptr;
  const auto settings = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings>();
  auto& view = m_GameContext->GetEventDispatcher()->ViewFeedbackDispatchers;
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  const std::string localPlayerId = local && local->LocalPlayerId() ? *local->LocalPlayerId() : std::string();
  if (m_AllCardViews.empty()) {
    // A phone: no shuffle played here, so the cards are made now.
    CreateCardViews();
    // Needed before the hand is picked, as the loop below searches m_CardsToDeal, and again at the
    // end, when _GetRemainingCardViews subtracts the hand from it.
    _SetCardsToDeal();
    const Data::GameData* gameData = m_GameContext->GetGameData();
    const auto player = gameData ? gameData->GetPlayerById(localPlayerId) : nullptr;
    std::vector<SuggestionCardView*> hand;
    // No dealing step runs on this path to report the hand, so it is found by comparing card ids
    // with the player's own cards. An unknown player leaves it empty.
    if (player)
      for (SuggestionCardView* card : Live(m_CardsToDeal))
        if (player->CardHand().Contains(card->GameCardId())) hand.push_back(card);
    _SetLocalPlayerHandCardViews(hand);
  }
  // A function instead of a list, because after a deal m_CardViewsForLocalPlayer is filled only
  // while the chain plays; a copy taken here could be empty or hold an earlier hand.
  auto getHand = [this] { return _GetLocalPlayerHandCardViews(); };

  auto sequence = std::make_shared<SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackSuggestionCardsPresentPlayerHand>(
      *m_GameContext, getHand, m_PlayerHandLayout.get(), settings->PresentPlayerHandDuration));
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(kPresentWait));
  sequence->Add(std::make_shared<Feedback::FeedbackSuggestionCardsShowCardOwnedViriSheet>(*m_GameContext, getHand));
  sequence->Add(MakeFeedbackDispatchEvent(view.FTUEInGameDispatcher, EFTUEStep::PLAYER_CARDS));
  // Only a companion app asks for confirmation. The message follows the wait, so the table is told
  // only after the player has confirmed, and the request is hidden before it is sent.
  if (_IsCompanion()) {
    sequence->Add(MakeFeedbackDispatchEvent(view.ShowConfirmReadyViewDispatcher, localPlayerId));
    sequence->Add(std::make_shared<Feedback::FeedbackWaitForConfirmation>(*m_GameContext));
    sequence->Add(MakeFeedbackDispatchEvent(view.HideConfirmReadyViewDispatcher));
    sequence->Add(std::make_shared<Feedback::FeedbackSendNetworkMessage>(
        *m_GameContext, ERemoteFeedbackEventSituation::SawPlayerHand, std::vector<std::string>()));
  }
  sequence->Add(std::make_shared<Feedback::FeedbackSuggestionCardsHidePlayerHand>(
      getHand, PlayerHandView::GetViriSheetOwnerHandIndicator(*m_GameContext)));
  sequence->Add(std::make_shared<Feedback::FeedbackSuggestionCardsDismissRemainingCards>(
      [this] { return _GetRemainingCardViews(); }, settings->RemainingCardsHideDuration));
  // Comes last, because hiding the whole view earlier would take the cards out of sight while the
  // steps above still move them away.
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  return sequence;
}

// Replaces the former hand instead of adding to it.
void ClassicGameModeSetupView::_SetLocalPlayerHandCardViews(const std::vector<SuggestionCardView*>& cards) {
  m_CardViewsForLocalPlayer.assign(cards.begin(), cards.end());
}

std::vector<SuggestionCardView*> ClassicGameModeSetupView::_GetLocalPlayerHandCardViews() const {
  return Live(m_CardViewsForLocalPlayer);
}

// The dealt cards without the local hand: 18 dealt with 6 in the hand leave 12. With no hand set,
// it returns all of them.
std::vector<SuggestionCardView*> ClassicGameModeSetupView::_GetRemainingCardViews() const {
  const auto hand = Live(m_CardViewsForLocalPlayer);
  std::vector<SuggestionCardView*> remaining;
  for (SuggestionCardView* card : Live(m_CardsToDeal))
    if (std::find(hand.begin(), hand.end(), card) == hand.end()) remaining.push_back(card);
  return remaining;
}

// Covers the cards to deal only; the solution's cards are included in AllCardViews but not here.
std::vector<SuggestionCardView*> ClassicGameModeSetupView::_GetAllCardViews() const { return Live(m_CardsToDeal); }

std::vector<SuggestionCardView*> ClassicGameModeSetupView::AllCardViews() const { return Live(m_AllCardViews); }

}  // namespace Vesko::View
