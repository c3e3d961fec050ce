// The main-screen presenter's viri-card flow: the draw, each seat's pick of
// a card, a seat or a location, the responses, the cards shown, the move of
// every seat to its chosen location, the look at the consequences and the
// way out. These are GameView's handlers for the flow's actions; they only
// place dispatches and board steps.

#include <memory>
#include <string>
#include <vector>

#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionMovePlayersToLocationPickedForViriCard.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "core/logging/M.h"
#include "game/content/Card.h"
#include "game/content/Room.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/events/payloads/ERequestViewPosition.h"
#include "game/events/payloads/ETurnBannerPosition.h"
#include "game/events/payloads/HighlightCellArgs.h"
#include "game/events/payloads/HighlightRowsArgs.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/ServiceSteps.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/state/ERemoteFeedbackEventSituation.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/PassivePlayerFeedbackSettings.h"
#include "views/steps/board/FeedbackMovePlayer.h"
#include "views/steps/camera/FeedbackCameraTargetSteps.h"
#include "views/steps/camera/FeedbackSetVirtualCameraState.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessage.h"
#include "views/steps/scene/FeedbackBoardSceneSteps.h"
#include "views/board/BoardView.h"
#include "views/board/CameraOverMind.h"
#include "views/board/PlayerView.h"
#include "views/match/presenter/GameView.h"
#include "views/virisheet/highlights/ViriSheetHighlights.h"

namespace Vesko::View {

namespace {

using Feedback::FeedbackPtr;
using Feedback::MakeFeedbackDispatchEvent;
using Feedback::ParallelFeedback;
using Feedback::SequentialFeedback;
using DataStore::EViriCardTarget;
using DataStore::EViriCardType;

constexpr const char* kOverviewCamera = "Overview";
constexpr const char* kFollowTokenTopCamera = "FollowTokenTopView";
// Stands in for a player id when notes are taken about a card that no seat holds.
constexpr const char* kEnvelopeColumn = "Envelope";
// Shown as it is, in every language.
constexpr const char* kMovingPlayersText = "Moving players...";
// Pause between switching to the follow camera and the first step of the walk, so the token does
// not set off while the view is still changing.
constexpr float kFollowCameraSettleSeconds = 0.25f;
constexpr float kMoveFadeOutSeconds = 0.5f;

// For these targets a single-reveal card names one particular card, so the responding seat is
// offered that card and not its whole hand.
bool IsCategoryTarget(EViriCardTarget target) {
  return target == EViriCardTarget::Suspect || target == EViriCardTarget::Weapon ||
         target == EViriCardTarget::Location;
}

// For these targets the card is picked from a seat's hand, so no owner has to be looked up once
// the pick is made.
bool IsSeatTarget(EViriCardTarget target) {
  return target == EViriCardTarget::Player || target == EViriCardTarget::AllPlayers ||
         target == EViriCardTarget::AllPlayersToLeftPlayer;
}

// Gives an empty id without a local player. An empty target in a show action means every seat, so
// callers test for that separately from the comparison with this id.
std::string LocalPlayerOf(const Logic::GameContext& context) {
  const LocalGameData* local = context.GetLocalGameData();
  return local ? local->LocalPlayerId().value_or("") : std::string();
}

// Falls back on the bare id when the player is not found, so a banner still has something to name.
std::string ColouredName(const Logic::GameContext& context, const std::string& playerId) {
  const Data::GameData* gameData = context.GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  return player ? U::GetColorizedPlayerName(context, *player) : playerId;
}

// Every seated player's id, in seat order.
std::vector<std::string> Seats(const Data::GameData& gameData) {
  // An index without a player is skipped, so the list can be shorter than the seat count and a
  // position in it is not a seat index.
  std::vector<std::string> seats;
  for (int seat = 0; seat < gameData.GetNumPlayers(true); ++seat)
    if (const auto player = gameData.GetPlayerByIndex(seat)) seats.push_back(player->PlayerId());
  return seats;
}

std::shared_ptr<ParallelFeedback> Together() { return std::make_shared<ParallelFeedback>(); }
std::shared_ptr<SequentialFeedback> InOrder() { return std::make_shared<SequentialFeedback>(); }

// The view dispatchers, for a seat a person plays on this device; null
// otherwise (and without a match).
Events::Feedback::ViewFeedbackEventDispatchers* ViewsForPersonHere(Events::EventDispatcherRegistry* registry,
                                                                   Logic::GameContext* context,
                                                                   const std::string& seat) {
  // The one null result covers a missing registry, a missing match and a seat not played by a
  // person here, so callers need a single check.
  if (!registry || !context || !U::IsHumanFeedbackType(*context, seat)) return nullptr;
  return &registry->ViewFeedbackDispatchers;
}

// Every square of every room of the board, each at distance 0.
IPlayerView::ReachableSpaces EveryRoomSquare(const GameBoard* board) {
  // A missing board gives an empty map, and null rooms are passed over. A square listed twice
  // keeps one entry.
  IPlayerView::ReachableSpaces squares;
  if (board == nullptr) return squares;
  for (const GameBoard::Location* room : board->Locations())
    if (room != nullptr)
      for (const Utils::Coord& square : room->Spaces) squares[square] = 0;
  return squares;
}

}  // namespace

// Shows the card first and, in local play, reports the end of the presentation afterwards. The
// outer sequence keeps the message from going out while the card is still on its way.
FeedbackPtr GameView::_OnDrawViriCardAction(Action::ActionDrawViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (!action || !registry || !gameData || !m_GameContext) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& drawer = action->PlayerId();
  const auto& card = gameData->LatestViriCard();
  auto steps = InOrder();
  auto shown = Together();
  shown->Add(MakeFeedbackDispatchEvent(views.ShowViriCardDrawn, drawer));
  // The same test as ViriCardDrawnView::_DrawnElsewhereForReveal: it picks out the cards that rest
  // at the raised place. The two conditions have to change together, or the player order would
  // slide out for a card that does not need the room.
  if (card && card->Type == EViriCardType::RevealChoice && card->Target != EViriCardTarget::Player &&
      drawer != LocalPlayerOf(*m_GameContext))
    shown->Add(MakeFeedbackDispatchEvent(views.SlideOutPlayerOrderViewDispatcher));
  steps->Add(shown);
  if (_IsLocalPlay())
    steps->Add(std::make_shared<Feedback::FeedbackSendNetworkMessage>(
        *m_GameContext, Network::ERemoteFeedbackEventSituation::DrawnViriCardPresentationFinished,
        std::vector<std::string>{}));
  return steps;
}

// Splits by who picks. A card aimed at all players opens the local hand; otherwise the person
// picking gets the pick-card view, and the other devices get a banner naming the seat that is
// choosing.
FeedbackPtr GameView::_OnSetPlayerState_ViriCardPickCardAction(Action::ActionSetPlayerState_ViriCardPickCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  const auto& card = gameData ? gameData->LatestViriCard() : nullptr;
  if (!action || !registry || !card || !m_GameContext) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  Logic::GameContext& context = *m_GameContext;
  const std::string& seat = action->PlayerId();
  const bool here = U::IsHumanFeedbackType(context, seat);

  if (card->Target == EViriCardTarget::AllPlayers || card->Target == EViriCardTarget::AllPlayersToLeftPlayer) {
    // Group cards need a hand view only when each seat reveals a single card, and only for a seat
    // a person plays here; in the other cases there is nothing to present.
    if (card->Type != EViriCardType::RevealSingle || !here) return nullptr;
    const std::string local = LocalPlayerOf(context);
    const auto localPlayer = gameData->GetPlayerById(local);
    // Stays empty for a card shown to everybody. Only the variant aimed at the left player names a
    // recipient, the one GetNextPlayerIndex gives for the local player.
    std::string target;
    if (card->Target == EViriCardTarget::AllPlayersToLeftPlayer && localPlayer)
      if (const auto next = U::GetNextPlayerIndex(*localPlayer, context)) target = next->PlayerId();
    auto steps = Together();
    // The hand shown is the local player's, and it is an empty set when that player is not found.
    // The clicks go to the viri-card input dispatcher.
    steps->Add(MakeFeedbackDispatchEvent(views.ShowPlayerHandViewForViriCardDispatcher, local, target,
                                         localPlayer ? localPlayer->CardHand() : Data::GameCardSet(),
                                         &registry->InputDispachers.ViriCardChosenDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView,
                                         U::GetLocalization("GeneralInGame/Text/AllChoosingCard")));
    AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, true, false);
    return steps;
  }
  // Other cards aimed at one player have no card to pick at this stage, so neither the person
  // choosing nor the onlookers get anything.
  if (card->Target == EViriCardTarget::Player && card->Type != EViriCardType::RevealSingle) return nullptr;

  auto steps = InOrder();
  if (here) {
    auto pick = Together();
    AddChangeViriSheetModeFeedback(*pick, EViriSheetMode::Overview, true, false);
    pick->Add(MakeFeedbackDispatchEvent(views.ShowViriCardPickCardView, seat, card->Target));
    steps->Add(pick);
    // Comes after the pick group in the sequence, so the device rumbles once the view to pick from
    // has been put up.
    steps->Add(std::make_shared<Feedback::FeedbackRumble>(Feedback::ERumbleMode::Soft));
    return steps;
  }
  // From here on the seat is not a person on this device. The pick-player view goes first, so that
  // the banner in the middle does not share the screen with it.
  steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardPickPlayerView));
  if (card->Type == EViriCardType::RevealChoice) {
    const auto current = gameData->GetCurrentPlayer();
    // The complement of zero has all 64 bits set, so the waiting request is not tied to one card.
    // The pick itself later sends the same request with the single chosen card.
    steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerRequestDispatcher,
                                         current ? current->PlayerId() : seat, EInteractionType::Wait,
                                         Data::GameCardSet(~std::int64_t{0})));
  }
  steps->Add(MakeFeedbackDispatchEvent(
      views.ShowTurnStatusBannerViewAtPosition,
      U::GetLocalizationWithParams("GeneralInGame/Text/ChoosingCard", {ColouredName(context, seat)}),
      ETurnBannerPosition::Middle));
  return steps;
}

// The person choosing gets the player order and the picker; every other device gets only a banner
// with the coloured name of the seat.
FeedbackPtr GameView::_OnSetPlayerState_ViriCardPickPlayerAction(
    Action::ActionSetPlayerState_ViriCardPickPlayer* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (!action || !registry || !m_GameContext) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  if (!U::IsHumanFeedbackType(*m_GameContext, seat))
    return MakeFeedbackDispatchEvent(
        views.ShowTurnStatusBannerView,
        U::GetLocalizationWithParams("GeneralInGame/Text/PassivePlayerPicking", {ColouredName(*m_GameContext, seat)}));
  auto steps = Together();
  // A draw can have slid the player order out, so it is brought back in for the choice of a seat.
  steps->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderViewDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowPickPlayerView, seat,
                                       &registry->InputDispachers.ViriCardPlayerChosenDispatcher));
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, true, false);
  return steps;
}

// Presents the choice of a room only on the device of the person choosing; for other seats the
// handler returns null and the board stays as it is.
FeedbackPtr GameView::_OnSetPlayerState_ViriCardPickLocationAction(
    Action::ActionSetPlayerState_ViriCardPickLocation* action) {
  // The action is tested before its player id is read; the remaining checks are in
  // ViewsForPersonHere.
  auto* found = action ? ViewsForPersonHere(_Registry(), m_GameContext, action->PlayerId()) : nullptr;
  if (!found) return nullptr;
  auto& views = *found;
  auto steps = Together();
  // The roofs come off and the cameras change in the same parallel group. The roll-dice camera is
  // switched off as the overview is switched on, so the two do not compete for the view.
  steps->Add(std::make_shared<Feedback::FeedbackSetBoardRoofsState>(m_BoardView, false));
  steps->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(*m_GameContext, m_CameraOverMind,
                                                                       std::string(GameView::kRollDiceCamera), false, true));
  steps->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(*m_GameContext, m_CameraOverMind,
                                                                       std::string(kOverviewCamera), true, true));
  // Any room of the board may be picked, without the movement rules: every
  // room is lit, and a banner says what to do (the wait that follows the
  // pick replaces it).
  steps->Add(MakeFeedbackDispatchEvent(views.ShowPlayerPotencialMoves, action->PlayerId(),
                                       EveryRoomSquare(m_BoardView ? m_BoardView->GetGameBoard() : nullptr)));
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, true, false);
  steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView,
                                       U::GetLocalization(BoardView::kLocationPromptTerm)));
  return steps;
}

// Opens the hand of the person who has to answer, or tells the onlookers who is picking. What the
// hand offers depends on the card's type and target.
FeedbackPtr GameView::_OnSetPlayerState_ViriCardRespondAction(Action::ActionSetPlayerState_ViriCardRespond* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  const auto& card = gameData ? gameData->LatestViriCard() : nullptr;
  if (!action || !registry || !card || !m_GameContext) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = Together();
  if (U::IsHumanFeedbackType(*m_GameContext, seat)) {
    // One named card or the whole hand. A reveal-choice card, or a single reveal aimed at a
    // suspect, offers only the card from the action; a single reveal aimed at a player offers the
    // full hand. A player who is not found gives an empty set.
    const bool single = card->Type == EViriCardType::RevealChoice ||
                        (card->Type == EViriCardType::RevealSingle && IsCategoryTarget(card->Target));
    const auto player = gameData->GetPlayerById(seat);
    const Data::GameCardSet offered = single ? Data::GameCardSet(action->CardToReveal())
                                             : (player ? player->CardHand() : Data::GameCardSet());
    steps->Add(MakeFeedbackDispatchEvent(views.ShowPlayerHandViewForViriCardDispatcher, seat, std::string(), offered,
                                         &registry->InputDispachers.ViriCardChosenDispatcher));
    AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, true, false);
    steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
    return steps;
  }
  const auto current = gameData->GetCurrentPlayer();
  // The picker is closed under the current player's id and not the responder's, since it was the
  // current player who chose the seat.
  steps->Add(MakeFeedbackDispatchEvent(views.HidePickPlayerView, current ? current->PlayerId() : std::string()));
  // Only a card aimed at one player has a single responder worth naming; for other targets the
  // onlookers just lose the picker.
  if (card->Target == EViriCardTarget::Player) {
    const std::string name = U::GetColorizedPlayerName(*m_GameContext, seat);
    steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView,
                                         U::GetLocalizationWithParams("GeneralInGame/Text/PassiveCardPicking", {name})));
  }
  return steps;
}

// Closes the picker before the waiting banner goes up. It matters only on the device of the person
// who has chosen, so for other seats it returns null.
FeedbackPtr GameView::_OnSetPlayerState_WaitForViriCardsAction(
    Action::ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard* action) {
  auto* found = action ? ViewsForPersonHere(_Registry(), m_GameContext, action->PlayerId()) : nullptr;
  if (!found) return nullptr;
  auto& views = *found;
  auto steps = InOrder();
  steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardPickCardView));
  steps->Add(
      MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView, U::GetLocalization("GeneralInGame/Text/Waiting")));
  return steps;
}

// A pick can come from the hand view or from the pick-card view, so both are told to hide. For a
// seat not played by a person here the result is an empty sequence, not null.
FeedbackPtr GameView::_OnCardPickedToRevealForViriCardAction(Action::ActionCardPickedToRevealForViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (!action || !registry || !m_GameContext) return nullptr;
  auto steps = InOrder();
  if (U::IsHumanFeedbackType(*m_GameContext, action->PlayerId())) {
    steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.HidePlayerHandView));
    steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.HideViriCardPickCardView));
  }
  return steps;
}

// Follows a pick made by card rather than by seat: it closes the picker, finds who holds the card
// and announces either that nobody does or who is now expected to show it.
FeedbackPtr GameView::_OnViriCardPickedSingleCardToBeRevealedAction(
    Action::ActionViriCardPickedSingleCardToBeRevealed* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  const auto& card = gameData ? gameData->LatestViriCard() : nullptr;
  if (!action || !registry || !card || !m_GameContext) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  Logic::GameContext& context = *m_GameContext;
  // With a seat target the holder is already known, so only the banner has to go and the search
  // below is skipped.
  if (IsSeatTarget(card->Target)) return MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView);

  const std::string& seat = action->PlayerId();
  const Data::GameCardId revealed(action->PickedCard());
  auto steps = InOrder();
  if (U::IsHumanFeedbackType(context, seat)) {
    steps->Add(MakeFeedbackDispatchEvent(views.HidePlayerHandView));
    steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardPickCardView));
  } else if (card->Type == EViriCardType::RevealChoice) {
    steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerRequestDispatcher, seat, EInteractionType::ViriCard,
                                         Data::GameCardSet(revealed)));
  }
  // Hands are searched in seat order and the first match wins. An id still empty after the loop
  // means no seat holds the card.
  std::string owner;
  for (const std::string& id : Seats(*gameData))
    if (const auto player = gameData->GetPlayerById(id); player && player->CardHand().Contains(revealed)) {
      owner = id;
      break;
    }
  if (owner.empty()) {
    std::string cardName;
    const auto& deck = gameData->CardDeck();
    // The deck is asked whether it contains the card before the record is fetched. If any part of
    // the lookup fails, the name stays empty and the banner is still shown.
    if (deck && context.GetDataStore() && deck->CardSet().Contains(revealed))
      if (const auto record = deck->GetCardByGameCardId(*context.GetDataStore(), revealed))
        cardName = U::GetLocalization(record->LocKey);
    steps->Add(MakeFeedbackDispatchEvent(
        views.ShowNoOwnershipBanner, U::GetLocalizationWithParams("GeneralInGame/Text/NoOneHasCard", {cardName})));
    return steps;
  }
  // The local player is the one who has to answer, so no banner naming another seat is added; the
  // steps gathered so far are still returned.
  if (owner == LocalPlayerOf(context)) return steps;
  steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  // Raises the request while the holder is picking; _OnShowCardForViriCardAction puts it back to
  // its default place when the card is shown.
  steps->Add(MakeFeedbackDispatchEvent(views.ChangeRequestViewCardPositionDispatcher, ERequestViewPosition::Elevated));
  const std::string name = U::GetColorizedPlayerName(context, owner);
  steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView,
                                       U::GetLocalizationWithParams("GeneralInGame/Text/PassiveCardPicking", {name})));
  return steps;
}

FeedbackPtr GameView::_OnPickLocationToMoveForViriCardAction(Action::ActionPickLocationToMoveForViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (!action || !registry || !m_GameContext) return nullptr;
  auto steps = Together();
  // The frame names the room as its card does, in the player's language.
  std::string location = action->LocationToMoveTo();
  const Data::GameData* gameData = _GameData();
  const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore();
  if (store && gameData && gameData->ThemeId()) {
    // The action carries the room's internal name, which is what the store is searched by. When no
    // room matches, that name stays on the label and a warning is logged.
    if (const auto room = store->GetRoomByName(*gameData->ThemeId(), location)) location = U::GetLocalization(room->LocKey);
    else QztLogger::M::LogWarning(kLogChannel, "No room named " + location + " for the chosen location's label");
  }
  steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ShowViriCardChosenLocation,
                                       action->PlayerId(), location));
  // Only the device whose player made the choice had the overview camera and the lit rooms, so
  // only that one puts them back.
  if (action->PlayerId() == LocalPlayerOf(*m_GameContext)) {
    steps->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(*m_GameContext, m_CameraOverMind,
                                                                         std::string(kOverviewCamera), false, true));
    // Runs at once, while the steps are being built, so the board is already reset when the camera
    // step begins.
    if (m_BoardView) m_BoardView->Reset();
  }
  return steps;
}

// Every seat walks to the location it chose and then steps onto its room
// locator. The two moves of one token run one after the other: two walks
// driving one agent at once could leave the token off its locator. The
// seat this device follows with the camera teleports onto its locator;
// the others walk there.
FeedbackPtr GameView::_OnMovePlayersToLocationPickedForViriCardAction(
    Action::ActionMovePlayersToLocationPickedForViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (!action || !registry || !gameData || !m_GameContext) return nullptr;
  Logic::GameContext& context = *m_GameContext;
  auto& views = registry->ViewFeedbackDispatchers;
  // The first seat in seat order that a person plays here. With several such seats only this one
  // gets the camera; with none the id stays empty and all tokens walk unfollowed.
  std::string followed;
  for (const std::string& seat : Seats(*gameData))
    if (U::IsHumanFeedbackType(context, seat)) {
      followed = seat;
      break;
    }

  auto moves = Together();
  const auto& choices = action->GetLocationChoices();
  for (const std::string& seat : Seats(*gameData)) {
    const auto choice = choices.find(seat);
    const auto player = gameData->GetPlayerById(seat);
    // A seat without a choice, or without player data, is left where it stands and does not hold
    // up the others.
    if (choice == choices.end() || !player) continue;
    const std::vector<Utils::Coord>& path = choice->second;
    auto walk = InOrder();
    if (seat == followed) {
      PlayerView* token = m_BoardView ? m_BoardView->GetPlayerView(seat) : nullptr;
      // The camera's target is attached to the token before the follow camera is switched on, so
      // the camera does not start out on an old target. A missing token passes a null transform.
      walk->Add(std::make_shared<Feedback::FeedbackChangeCameraFollowTargetParent>(
          context, m_CameraOverMind, token ? token->transform() : nullptr));
      walk->Add(std::make_shared<Feedback::FeedbackSetBoardRoofsState>(m_BoardView, false));
      walk->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(context, m_CameraOverMind,
                                                                          std::string(kFollowTokenTopCamera), true, true));
      walk->Add(std::make_shared<Feedback::FeedbackWait>(kFollowCameraSettleSeconds));
      walk->Add(std::make_shared<Feedback::FeedbackMovePlayer>(context, seat, path, false, true));
      // The fourth argument is true only for this move: the followed token covers the path on foot
      // and is then placed on its locator. The other seats pass false for both moves.
      walk->Add(std::make_shared<Feedback::FeedbackMovePlayer>(context, seat, player->RoomLocator(), true, true));
    } else {
      walk->Add(std::make_shared<Feedback::FeedbackMovePlayer>(context, seat, path, false, false));
      walk->Add(std::make_shared<Feedback::FeedbackMovePlayer>(context, seat, player->RoomLocator(), false, false));
    }
    moves->Add(walk);
  }
  // Runs beside the walks, so the banner is up from the start and not only after the last token
  // has arrived.
  moves->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView, std::string(kMovingPlayersText)));
  auto steps = InOrder();
  steps->Add(moves);
  // Follows the whole parallel group, so the fade is lifted only after the slowest token has
  // finished both of its moves.
  steps->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, kMoveFadeOutSeconds));
  return steps;
}

// One card shown for a viri card: to every seat (no target), to this
// device's seat, or by this device's seat to another one; a card shown
// between two other seats presents nothing here.
FeedbackPtr GameView::_OnShowCardForViriCardAction(Action::ActionShowCardForViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (!action || !registry || !gameData || !m_GameContext) return nullptr;
  Logic::GameContext& context = *m_GameContext;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& holder = action->HolderId();
  const std::string& target = action->TargetPlayer();
  const std::string local = LocalPlayerOf(context);
  const Data::GameCardId card(action->CardId());
  const View::ViriSheetChanges& changes = action->Changes();

  // Covers a card shown to everybody and one shown to this device's player. A card between two
  // other seats falls through to the end and returns null.
  if (target.empty() || target == local) {
    auto steps = InOrder();
    steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeRequestViewCardPositionDispatcher, ERequestViewPosition::Default));
    // Nobody holds the card: the note goes in the envelope column, and there is no seat whose
    // reply could be shown.
    if (holder.empty()) {
      steps->Add(ConstructTakeNotesOnViriSheetFeedback(changes, kEnvelopeColumn));
      return steps;
    }
    // A holder played by a person here may still have the hand or the pick-card view open, so both
    // close before the reply appears.
    if (U::IsHumanFeedbackType(context, holder)) {
      steps->Add(MakeFeedbackDispatchEvent(views.HidePlayerHandView));
      steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardPickCardView));
    }
    auto reply = Together();
    reply->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerInteractionViewDispatcher, holder));
    reply->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, local, holder,
                                         EInteractionType::ViriCard, Data::GameCardSet(card)));
    steps->Add(reply);
    // The revealed card's row and the holder's whole column, with the card's
    // cell in the target colour, light up on a device where a person plays.
    const auto highlight = [&] {
      return View::ViriSheetHighlights::CreateHighlightRowAndColumnFeedback(context, card, holder);
    };
    if (target.empty()) {
      // With no target every seat learns the card, so the notes are added for each of them in
      // turn, while the highlight is limited to seats a person plays here.
      for (const std::string& seat : Seats(*gameData)) {
        if (U::IsHumanFeedbackType(context, seat)) steps->Add(highlight());
        steps->Add(ConstructTakeNotesOnViriSheetFeedback(changes, seat));
      }
    } else {
      if (U::IsHumanFeedbackType(context, target)) steps->Add(highlight());
      steps->Add(ConstructTakeNotesOnViriSheetFeedback(changes, target));
    }
    steps->Add(ConstructTakeNotesOnViriSheetFeedback(changes, holder));
    return steps;
  }
  // The local player showed the card to someone else: no reply view is needed, and only the notes
  // about that seat are added.
  if (holder == local) return ConstructTakeNotesOnViriSheetFeedback(changes, target);
  return nullptr;
}

// Every seat shows a card: the others' from the seat after this device's
// one round the play order, this device's own last.
FeedbackPtr GameView::_OnShowCardsForViriCardAction(Action::ActionShowCardsForViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  // The play order is optional and is dereferenced below, so without one there is nothing to
  // present.
  if (!action || !registry || !gameData || !m_GameContext || !gameData->PlayOrder()) return nullptr;
  Logic::GameContext& context = *m_GameContext;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string local = LocalPlayerOf(context);
  const std::vector<std::int32_t>& order = *gameData->PlayOrder();
  // How long each card stays up, from the passive player's settings or, where there are none,
  // their defaults.
  const float onScreen = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<
                             Feedback::Settings::PassivePlayerFeedbackSettings>()
                             ->TimeAnswerOnScreen;

  auto steps = InOrder();
  steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  const int n = static_cast<int>(order.size());
  // Finds the local player's place in the play order. If that player is not in it, the index stays
  // 0 and the round starts from the second entry.
  int index = 0;
  for (int i = 0; i < n; ++i)
    if (const auto player = gameData->GetPlayerByIndex(order[static_cast<std::size_t>(i)]);
        player && player->PlayerId() == local)
      index = i;
  for (int step = 0; step < n; ++step) {
    // Moves on before reading, so the local seat comes last. With four entries and the local
    // player at index 2 the visits are 3, 0, 1, 2; the modulo wraps the end round to the start,
    // and each entry is visited once.
    index = (index + 1) % n;
    const auto player = gameData->GetPlayerByIndex(order[static_cast<std::size_t>(index)]);
    if (!player) continue;
    const std::string& seat = player->PlayerId();
    // Zero marks a seat with no card to reveal, and such a seat is skipped without using any
    // screen time. If a holder were listed twice, the later entry would count.
    std::int64_t card = 0;
    for (const auto& [holder, id] : action->CardsToReveal())
      if (holder == seat) card = id;
    if (card == 0) continue;

    auto shown = Together();
    // Lights the card's row and, in the seat's column, the one cell where they cross. Neither is
    // switched off in this handler; the highlights are cleared together when the seat starts
    // waiting after the look at the consequences.
    HighlightRowsArgs rows;
    rows.NewState = true;
    rows.CardsToHighlight = {card};
    shown->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightRowsDispatcher, std::move(rows)));
    HighlightCellArgs cell;
    cell.PlayerColumnToHighlight = seat;
    cell.CardId = card;
    cell.NewState = true;
    cell.Contour = false;
    shown->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightCellDispatcher, std::move(cell)));
    // The card is the local player's own, so its notes are added for every seat, one after
    // another. For another seat's card there is one set of changes, noted for that seat alone.
    if (seat == local) {
      auto notes = InOrder();
      for (const std::string& other : Seats(*gameData))
        notes->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesForLocalCard(), other));
      shown->Add(notes);
    } else {
      shown->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesForOtherReveal(), seat));
    }
    shown->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerInteractionViewDispatcher, seat));
    shown->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, local, seat,
                                         EInteractionType::ViriCard, Data::GameCardSet(Data::GameCardId(card))));
    // Show, wait and hide run in sequence, so one seat's reply is gone before the next appears,
    // and the last one is taken down as well.
    steps->Add(shown);
    steps->Add(std::make_shared<Feedback::FeedbackWait>(onScreen));
    auto hidden = Together();
    hidden->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
    hidden->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
    steps->Add(hidden);
  }
  return steps;
}

// Opens the sheet for editing together with the ready-to-continue view, on the device of the
// person who is to look; other seats get nothing.
FeedbackPtr GameView::_OnSetPlayerState_ViewViriCardsConsequencesAction(
    Action::ActionSetPlayerState_ViewViriCardsConsequences* action) {
  const Data::GameData* gameData = _GameData();
  auto* found = action ? ViewsForPersonHere(_Registry(), m_GameContext, action->PlayerId()) : nullptr;
  if (!found || !gameData) return nullptr;
  auto& views = *found;
  const auto& card = gameData->LatestViriCard();
  // Searches from the newest action back to the last start of a turn, so a card shown in an
  // earlier turn is not mistaken for this one. The result is null when there was none.
  const auto shown = std::dynamic_pointer_cast<Action::ActionShowCardForViriCard>(gameData->GameHistory().FindAction(
      *Logic::ActionTypeFilter::Of<Action::ActionShowCardForViriCard>(), ActionHistory::ESearchDirection::Backwards,
      ActionHistory::HaltOnLastStartTurnFilters()));
  auto steps = InOrder();
  // The banner is taken down when a seat was the target or when some seat really showed a card.
  // When the card had no holder and no seat was targeted, the banner is left alone.
  if ((card && IsSeatTarget(card->Target)) || (shown && !shown->HolderId().empty()))
    steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  auto look = Together();
  AddChangeViriSheetModeFeedback(*look, EViriSheetMode::Edit, true, false);
  look->Add(MakeFeedbackDispatchEvent(views.ShowViriCardReadyToContinueView, action->PlayerId()));
  steps->Add(look);
  return steps;
}

// Clears the flow's views one after the other for a person who has finished looking, then puts up
// the waiting banner. The banner comes last, so it is not shown over views that are still closing.
FeedbackPtr GameView::_OnSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesAction(
    Action::ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences* action) {
  auto* found = action ? ViewsForPersonHere(_Registry(), m_GameContext, action->PlayerId()) : nullptr;
  if (!found) return nullptr;
  auto& views = *found;
  auto steps = InOrder();
  steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardDrawn));
  // The highlights set while the cards were shown go before the sheet is hidden, so that they are
  // not still lit when it is next opened.
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetClearAllHighlights, true, 0.25f));
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Hide, true, false);
  steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardReadyToContinueView));
  steps->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
  steps->Add(
      MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView, U::GetLocalization("GeneralInGame/Text/Waiting")));
  return steps;
}

// Takes down what the flow can still have on screen. It does not depend on who plays a seat, so it
// also runs on devices where the waiting step presented nothing.
FeedbackPtr GameView::_OnExitViriCardFlowAction(Action::ActionExitViriCardFlow* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (!action || !registry || !gameData) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  auto steps = Together();
  // Sent for every seat, whether or not that seat chose a location, so no chosen-location frame is
  // left behind.
  for (const std::string& seat : Seats(*gameData))
    steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardChosenLocation, seat));
  // Repeats the six hides of the waiting step, because that step returns null for seats no person
  // plays on this device and would leave these views open.
  if (_IsLocalPlay()) {
    steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardDrawn));
    steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardReadyToContinueView));
    steps->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
  }
  steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  return steps;
}

}  // namespace Vesko::View
