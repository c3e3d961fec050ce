/*
 * Builds the steps that show and hide one player's answer, and does the work those steps call back
 * for. The dispatch handlers only assemble sequences; the banners, card views and sound queue
 * change later, when the steps run the FEEDBACK_ methods. Setup fills m_NextSoundsToPlay and
 * m_SuggestionCardViews, the sound step drains the first and the reset disposes of the second.
 * Setup appends card views without removing earlier ones, so they stay until the hide sequence
 * resets the view.
 */
#include "views/match/interaction/ReplyView.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/ServiceSteps.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/widgets/Banner.h"
#include "ui/widgets/UISounds.h"
#include "views/base/ViewFactory.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/interaction/InteractionSupport.h"
#include "views/match/interaction/steps/FeedbackReplyViewSteps.h"

namespace Vesko::View {

namespace {
using ShowHandler =
    Events::Feedback::FeedbackEventDispatcher<std::string, std::string, EInteractionType, Data::GameCardSet>::Handler;
using HideHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;

// Without game data the mode reads as None, which matches none of the mode checks below, so a
// remote answer still gets its waiting phase.
Data::EGameMode GameMode(const Logic::GameContext& context) {
  const Data::GameData* gameData = context.GetGameData();
  return gameData ? gameData->GameMode() : Data::EGameMode::None;
}
}  // namespace

void ReplyView::SetParts(Engine::Transform* cardContainer, UI::Banner* infoBanner, UI::Banner* playerNameBanner) {
  m_CardContainer = cardContainer;
  m_InfoBanner = infoBanner;
  m_PlayerNameBanner = playerNameBanner;
}

Engine::Transform* ReplyView::CardContainer() const { return m_CardContainer.get(); }
UI::Banner* ReplyView::InfoBanner() const { return m_InfoBanner.get(); }
UI::Banner* ReplyView::PlayerNameBanner() const { return m_PlayerNameBanner.get(); }

// Drops references whose view no longer exists, so the result can be shorter than the stored list.
std::vector<SuggestionCardView*> ReplyView::SuggestionCardViews() const {
  std::vector<SuggestionCardView*> views;
  for (const auto& view : m_SuggestionCardViews)
    if (auto* alive = view.get()) views.push_back(alive);
  return views;
}

void ReplyView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& view = registry->ViewFeedbackDispatchers;
    view.ShowPassivePlayerReplyDispatcher.Subscribe(ShowHandler::Bind<&ReplyView::_OnShowPassivePlayerReply>(this));
    view.HidePassivePlayerReplyDispatcher.Subscribe(HideHandler::Bind<&ReplyView::_OnHidePassivePlayerReply>(this));
  }
}

// Builds the same method and instance bindings that Init subscribed, so each Unsubscribe names its
// counterpart. This runs ahead of the base cleanup because the registry is reached through
// m_GameContext.
void ReplyView::Cleanup() {
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher()) {
      auto& view = registry->ViewFeedbackDispatchers;
      view.ShowPassivePlayerReplyDispatcher.Unsubscribe(ShowHandler::Bind<&ReplyView::_OnShowPassivePlayerReply>(this));
      view.HidePassivePlayerReplyDispatcher.Unsubscribe(HideHandler::Bind<&ReplyView::_OnHidePassivePlayerReply>(this));
    }
  }
  BaseView::Cleanup();
}

// Returns the steps of one answer, played in order: an optional waiting phase, the real setup with
// its sound, then visibility. Without a game context the sequence is empty rather than null, so
// the caller still gets something to play.
Feedback::FeedbackPtr ReplyView::_OnShowPassivePlayerReply(const std::string& activePlayerId,
                                                           const std::string& passivePlayerId,
                                                           EInteractionType interactionType, Data::GameCardSet reply) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  if (!m_GameContext) return sequence;
  const Logic::GameContext& context = *m_GameContext;
  const Data::EGameMode mode = GameMode(context);
  const bool localAnswer = IsLocalPlayer(context, passivePlayerId);

  // The placeholder setup comes first so that the banners already carry the waiting text when the
  // view appears. An answer given on this device skips the phase, since nobody here is waiting for
  // it.
  if (mode != Data::EGameMode::Variant && !localAnswer) {
    sequence->Add(std::make_shared<Feedback::FeedbackSetupReplyView>(this, activePlayerId, passivePlayerId,
                                                                     EInteractionType::Wait, kPlaceholderReply));
    sequence->Add(std::make_shared<Feedback::FeedbackSetReplyViewVisible>(this, true));
    sequence->Add(std::make_shared<Feedback::FeedbackWait>(kWaitDuration));
  }

  // The second setup replaces the waiting text with the real answer. It goes in together with the
  // sound step because it is what fills the queue that step plays.
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  parallel->Add(std::make_shared<Feedback::FeedbackSetupReplyView>(this, activePlayerId, passivePlayerId,
                                                                   interactionType, reply));
  parallel->Add(std::make_shared<Feedback::FeedbackPlayReplyAudio>(this));
  const Data::GameData* gameData = context.GetGameData();
  const auto& viriCard = gameData ? gameData->LatestViriCard() : nullptr;
  // The chosen card is announced as well only when all of these hold: viri card mode, a latest
  // viri card aimed at all players, a viri card interaction, local play, and a companion app.
  // gameData can be dereferenced here because a non-null viriCard was read through it.
  if (mode == Data::EGameMode::ViriCards && viriCard && viriCard->Target == DataStore::EViriCardTarget::AllPlayers &&
      interactionType == EInteractionType::ViriCard && gameData->GameType() == Data::EGameType::LocalPlay &&
      U::IsCompanionApp(context)) {
    if (auto* registry = context.GetEventDispatcher())
      parallel->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ShowCardChosenForViriCard,
                                                        passivePlayerId, reply));
  }
  sequence->Add(parallel);
  // For a remote answer the view is already visible from the waiting phase and this changes
  // nothing; for a local or Variant answer it is the step that first shows the view, after its
  // content is set.
  sequence->Add(std::make_shared<Feedback::FeedbackSetReplyViewVisible>(this, true));
  if (localAnswer) sequence->Add(std::make_shared<Feedback::FeedbackRumble>(Feedback::ERumbleMode::Soft));
  return sequence;
}

// Hides before resetting, so the card views are not seen disappearing one by one. The banner texts
// are left as they are and the next setup overwrites them.
Feedback::FeedbackPtr ReplyView::_OnHidePassivePlayerReply() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackSetReplyViewVisible>(this, false));
  sequence->Add(std::make_shared<Feedback::FeedbackResetReplyView>(this));
  return sequence;
}

// True when the asker or the answerer is presented here as a human, with a special rule for the
// asker on the shared board. Dereferences m_GameContext unchecked, so the caller must have tested
// it, as FEEDBACK_SetupView does.
bool ReplyView::_IsParty(const std::string& activePlayerId, const std::string& passivePlayerId,
                         EInteractionType interactionType) const {
  const Logic::GameContext& context = *m_GameContext;
  // The shared local-play board presents every seat, yet sees a card only
  // for a viri card.
  const bool askerSees = U::IsLocalPlaySpectator(context) ? interactionType == EInteractionType::ViriCard
                                                          : U::IsHumanFeedbackType(context, activePlayerId);
  const bool replierSees = U::IsHumanFeedbackType(context, passivePlayerId);
  return askerSees || replierSees;
}

bool ReplyView::_IsLastToAnswer(const std::string& activePlayerId, const std::string& passivePlayerId) const {
  const Data::GameData* gameData = m_GameContext->GetGameData();
  if (!gameData || !gameData->PlayOrder() || gameData->PlayOrder()->empty()) return true;
  const std::vector<std::int32_t>& order = *gameData->PlayOrder();
  // The play order is a ring of player indices. With order {2, 0, 1} and the answerer at place 2,
  // (2 + 1) % 3 gives place 0, so player 2 comes next; if that is the asker, the round has ended.
  // At place 1 the next is player 1, who may still answer.
  const int at = gameData->GetPlayerOrderIndex(passivePlayerId);
  if (at < 0) return true;
  const auto next = gameData->GetPlayerByIndex(order[static_cast<std::size_t>(at + 1) % order.size()]);
  return !next || next->PlayerId() == activePlayerId;
}

// Fills the view for one interaction: the cards first, then the name banner, then the text and the
// queued sound. It runs twice for a remote answer, first with Wait and the placeholder, then with
// the real reply.
void ReplyView::FEEDBACK_SetupView(const std::string& activePlayerId, const std::string& passivePlayerId,
                                   EInteractionType interactionType, Data::GameCardSet reply) {
  if (!m_GameContext) return;
  Logic::GameContext& context = *m_GameContext;
  m_InteractionType = interactionType;
  const bool party = _IsParty(activePlayerId, passivePlayerId, interactionType);
  const Data::EGameMode mode = GameMode(context);
  const Data::GameData* gameData = context.GetGameData();
  const DataStore::VeskoDataStore* dataStore = context.GetDataStore();
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;

  Engine::Transform* container = m_CardContainer.get();
  // Switched off first so that a container left on by an earlier answer does not stay visible when
  // this one shows no card.
  if (container) container->sceneObject()->SetActive(false);
  // Being a party is required in every case. In the Variant mode only a follow-up question shows
  // cards, while Classic and ViriCards show them for any interaction type.
  const bool showCards = party && (mode == Data::EGameMode::Classic || mode == Data::EGameMode::ViriCards ||
                                   interactionType == EInteractionType::FollowUpQuestion);
  if (showCards) {
    if (container && !reply.Empty() && interactionType != EInteractionType::Wait)
      container->sceneObject()->SetActive(true);
    const std::string cardBack = U::GetCardBackId(context, passivePlayerId);
    for (const Data::GameCardId card : CardsToShow(reply)) {
      auto* view = ViewFactory::CreateView<SuggestionCardView>(context, container);
      if (!view) continue;
      if (dataStore && deck) view->Setup(*dataStore, *deck, card, cardBack);
      // Recorded even when the data store or deck is missing and the card was not set up, so that
      // the reset still disposes of the view.
      m_SuggestionCardViews.emplace_back(view);
    }
  }

  if (auto* banner = m_PlayerNameBanner.get()) {
    banner->SetText(U::GetLocalizedSuspectNameForPlayerId(context, passivePlayerId).value_or(""));
    banner->SetColor(U::GetPlayerColorForPlayerId(context, passivePlayerId));
  }

  // Sounds left unplayed by an earlier setup are dropped, so an answer plays only its own.
  m_NextSoundsToPlay.clear();
  std::string cardName;
  // A name is looked up only for exactly one real card. The placeholder reply has the value -1 and
  // fails the Value() > 0 test, so it never reaches the deck.
  if (!reply.Empty() && reply.Value() > 0 && reply.IsSingleCard() && dataStore && deck) {
    if (const auto card = deck->GetCardByGameCardId(*dataStore, reply.Lowest()))
      cardName = U::GetLocalization(card->LocKey);
  }

  UI::Banner* info = m_InfoBanner.get();
  // Queues the sound and sets the text for a reply that is either empty or positive. variantText
  // selects the wording without the card name, for callers that must not or need not reveal it.
  auto answer = [&](bool variantText) {
    if (reply.Empty()) {
      m_NextSoundsToPlay.emplace_back(kNegativeSound);
      // A suggestion goes round the seats: a pass says no one could answer
      // only when the seat was the last one asked.
      const bool seatPasses = interactionType == EInteractionType::Suggestion &&
                              !_IsLastToAnswer(activePlayerId, passivePlayerId);
      if (info)
        info->SetText(seatPasses ? U::GetLocalizationWithParams(
                                       kSeatPassesTerm, {U::GetColorizedPlayerName(context, passivePlayerId)})
                                 : U::GetLocalization(kNegativeTerm));
      return;
    }
    m_NextSoundsToPlay.emplace_back(kPositiveSound);
    if (info)
      info->SetText(variantText ? U::GetLocalization(kPositiveVariantTerm)
                                : U::GetLocalizationWithParams(kPositiveTerm, {cardName}));
  };
  switch (interactionType) {
    case EInteractionType::Wait:
      if (info) info->SetText(kWaitText);
      break;
    case EInteractionType::FollowUpQuestion:
      // An outsider to a follow-up question learns only that the player answered: no sound is
      // queued, and the text does not depend on whether the reply was empty.
      if (party)
        answer(false);
      else if (info)
        info->SetText(U::GetLocalizationWithParams(kPassiveKeyQuestionTerm,
                                                   {U::GetColorizedPlayerName(context, passivePlayerId)}));
      break;
    case EInteractionType::Suggestion:
      // The card name is withheld from devices that are no party to the exchange, and from
      // everyone in the Variant mode.
      answer(mode == Data::EGameMode::Variant || !party);
      break;
    case EInteractionType::Accusation:
    case EInteractionType::ViriCard:
      answer(!party);
      break;
    case EInteractionType::None:
      break;
  }
}

// Emptying the queue makes a second call silent until another setup fills it.
void ReplyView::FEEDBACK_PlayReplySound() {
  for (const std::string& sound : m_NextSoundsToPlay) UI::PlayUISound(sound);
  m_NextSoundsToPlay.clear();
}

void ReplyView::FEEDBACK_ResetView() {
  m_InteractionType = EInteractionType::None;
  // Views that are already gone are skipped, and the list is cleared afterwards so that no view is
  // disposed of twice.
  for (const auto& view : m_SuggestionCardViews)
    if (auto* alive = view.get()) ViewFactory::DisposeView(alive);
  m_SuggestionCardViews.clear();
}

}  // namespace Vesko::View
