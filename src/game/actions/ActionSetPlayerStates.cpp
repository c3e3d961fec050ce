/*
 * Gives the concrete seat-state actions their extra effects, root rules, field rules and feedback,
 * and lists them in a table. The shared CheckSelf calls the _CheckFields overrides for every such
 * action and the _CheckAsRoot overrides only for one without a parent. Classes that override
 * neither keep the base rules, so as roots they are refused. The table ties each state to its
 * class, a factory and the actions named as its creators, and the registration function makes the
 * same classes known to the JSON type registry.
 */
#include "game/actions/ActionSetPlayerStates.h"

#include "engine/json/TypeRegistry.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackDebug.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/ServiceSteps.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "vocabulary/AudioFiles.h"

namespace Vesko::Action {

namespace {

using Players::EPlayerState;

// The dispatch step alone; the debug step headless.
template <class A>
std::shared_ptr<Feedback::IFeedback> DispatchOnly(A* action, Logic::GameContext& context,
                                                  ActionDispatcherMember<A> dispatcher) {
  // DispatchStep may give no step, and the debug step then stands in so that the caller still gets
  // a feedback object.
  if (auto step = DispatchStep(action, context, dispatcher)) return step;
  return std::make_shared<Feedback::FeedbackDebug>(action->PlayerId(), action->ToString());
}

using D = Events::Feedback::ActionFeedbackEventDispatchers;

}  // namespace

// Entering the board stops both front-end music tracks, intro and loop, so it does not matter
// which of them is playing.
std::shared_ptr<Feedback::IFeedback> ActionSetPlayerState_EnterBoardFromLobby::CreateFeedback(Logic::GameContext&) {
  using Audio::AudioFiles;
  return std::make_shared<Feedback::FeedbackStopAudio>(
      std::vector<std::string>{AudioFiles::MUSIC_FRONT_END_LOOP, AudioFiles::MUSIC_FRONT_END_INTRO});
}

void ActionSetPlayerState_RollDice::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                       bool triggerConsequences) {
  // The base Do sets the state first, then the seat's turn count goes up by one. Running this
  // action twice on a seat counts two turns, so it must be applied once per turn.
  ActionSetPlayerState::Do(gameData, dataStore, triggerConsequences);
  if (const auto seat = gameData.GetPlayerById(m_PlayerId)) seat->ACTION_IncrementTurn();
}

void ActionSetPlayerState_Ready::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                    bool triggerConsequences) {
  ActionSetPlayerState::Do(gameData, dataStore, triggerConsequences);
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  // Idle stands for "no next state given" and leaves the stored one as it was. The stored value
  // matters later: HandedOnByTheMaster compares it with the state being set.
  if (seat && m_NextState != EPlayerState::Idle) seat->ACTION_SetNextState(m_NextState);
}

// [SECTION] The checks

namespace {

// The turn seat, and the step its turn is at.
std::string TurnSeatAt(const Data::GameData& game, const std::string& playerId,
                       std::initializer_list<EPlayerState> states) {
  // The turn test goes first, so a seat that is out of turn gets that reason even when its state
  // is wrong as well.
  if (auto problem = Checks::IsTurnSeat(game, playerId); !problem.empty()) return problem;
  return Checks::SeatInState(game, playerId, states);
}

// The master hands the turn seat on once every seat is ready: the seat is
// ready and its stored next state is the one set.
std::string HandedOnByTheMaster(const Data::GameData& game, const std::string& playerId, EPlayerState next) {
  // Passing this test also covers the lookup below, whose result is used without a null check.
  if (auto problem = TurnSeatAt(game, playerId, {EPlayerState::Ready}); !problem.empty()) return problem;
  const auto seat = game.GetPlayerById(playerId);
  // For example, a ready turn seat whose stored next state is PickTurnEndOption may be moved to
  // PickTurnEndOption, while a request for PickFollowUpQuestion is refused with both state names
  // in the text.
  if (seat->NextState() == next) return {};
  return "'" + playerId + "' goes on to " + Engine::Json::EnumToString(seat->NextState()) + ", not to " +
         Engine::Json::EnumToString(next);
}

}  // namespace

// Two routes are accepted. The first one's reason is dropped, so when both fail the text returned
// is the one from the hand-on check.
std::string ActionSetPlayerState_PickTurnEndOption::_CheckAsRoot(const CheckScope& scope) const {
  // Back from the accusation, or no accusation after all.
  if (TurnSeatAt(scope.Game, m_PlayerId, {EPlayerState::PickAccusation}).empty()) return {};
  return HandedOnByTheMaster(scope.Game, m_PlayerId, EPlayerState::PickTurnEndOption);
}

// Opens the accusation only from the turn-end choice. Together with the rule for PickTurnEndOption
// this lets the turn seat go back and forth between the two states.
std::string ActionSetPlayerState_PickAccusation::_CheckAsRoot(const CheckScope& scope) const {
  return TurnSeatAt(scope.Game, m_PlayerId, {EPlayerState::PickTurnEndOption});
}

std::string ActionSetPlayerState_PickFollowUpQuestion::_CheckAsRoot(const CheckScope& scope) const {
  // The mode is tested before the hand-on rule, so in other modes the action is refused as a root
  // whatever the seat's stored next state is.
  if (scope.Game.GameMode() != Data::EGameMode::Variant) return "key questions are asked in the Variant mode only";
  return HandedOnByTheMaster(scope.Game, m_PlayerId, EPlayerState::PickFollowUpQuestion);
}

std::string ActionSetPlayerState_ConfirmReady::_CheckAsRoot(const CheckScope& scope) const {
  const auto turn = scope.Game.GetCurrentPlayer();
  // Out() on the turn seat is the sign of a wrong accusation here. With no current player there is
  // nobody to ask on behalf of, so that case is refused with the same text.
  if (!turn || !turn->Out()) return "only a turn seat that accused wrongly asks the others to confirm";
  if (turn->PlayerId() == m_PlayerId) return "the turn seat does not confirm its own wrong accusation";
  return {};
}

std::string ActionSetPlayerState_Ready::_CheckAsRoot(const CheckScope& scope) const {
  // These are the states a seat may leave for Ready by its own action. A seat in another state can
  // become Ready only through a consequence, such as the one the table lists for ActionMove.
  return Checks::SeatInState(scope.Game, m_PlayerId,
                             {EPlayerState::ConfirmReady, EPlayerState::PickTurnEndOption,
                              EPlayerState::PickFollowUpQuestion, EPlayerState::DecideOnPostWrongAccusationFlow});
}

// Checked for consequences as well as roots, because Do stores m_NextState without testing it. The
// default meaning of Idle is handled there, not here.
std::string ActionSetPlayerState_Ready::_CheckFields(const CheckScope& /*scope*/) const {
  if (Players::IsSeatState(m_NextState)) return {};
  return "no such next state: " + std::to_string(static_cast<int>(m_NextState));
}

std::string ActionSetPlayerState_ViriCardPickCard::_CheckFields(const CheckScope& scope) const {
  // An empty category passes and means that none was named. The three names are compared exactly,
  // including case, so "weapon" is refused.
  if (!m_CategoryId.empty() && m_CategoryId != "Suspect" && m_CategoryId != "Weapon" && m_CategoryId != "Location")
    return "no such card category: '" + m_CategoryId + "'";
  // Zero means no card was fixed in advance, so the deck check is skipped. Any other value must
  // pass as a deck card of this game.
  if (m_PreDeterminedCardId == 0) return {};
  return Checks::DeckCard(scope.Game, Data::GameCardSet(m_PreDeterminedCardId), "the card to pick");
}

std::string ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences::_CheckAsRoot(
    const CheckScope& scope) const {
  // The flow is checked before the seat's state, so outside a viri card flow the refusal names the
  // flow.
  if (auto problem = Checks::InViriCardFlow(scope.Game); !problem.empty()) return problem;
  return Checks::SeatInState(scope.Game, m_PlayerId, {EPlayerState::ViewViriCardsConsequences});
}

std::string ActionSetPlayerState_ViriCardRespond::_CheckAsRoot(const CheckScope& scope) const {
  if (auto problem = Checks::InViriCardFlow(scope.Game); !problem.empty()) return problem;
  const auto turn = scope.Game.GetCurrentPlayer();
  if (!turn) return "nobody's turn";
  if (turn->PlayerId() == m_PlayerId) return "the turn seat cannot pick itself to show a card";
  // The state tested is the turn seat's, not that of m_PlayerId: the seat named in the action is
  // the one being asked, and the turn seat must be at the step where it picks a player. The null
  // test above has to stay ahead of the uses of turn.
  return Checks::SeatInState(scope.Game, turn->PlayerId(), {EPlayerState::ViriCardPickPlayer});
}

std::string ActionSetPlayerState_ViriCardRespond::_CheckFields(const CheckScope& scope) const {
  // kAnyCard leaves the choice of card open. A specific card must be in the hand of the seat that
  // is asked, not in that of the turn seat.
  if (m_CardToReveal == kAnyCard) return {};
  return Checks::CardInHand(scope.Game, m_PlayerId, Data::GameCardSet(m_CardToReveal), "the card to show");
}

// Defines one CreateFeedback override per line below, each differing only in its class and
// dispatcher. The dispatcher has to be a member of D, and the macro is undefined after the list so
// that it does not leak into later code.
#define VESKO_DEBUG_AND_DISPATCH(NAME, DISPATCHER)                                          \
  std::shared_ptr<Feedback::IFeedback> NAME::CreateFeedback(Logic::GameContext& context) { \
    return DebugAndDispatch(this, context, &D::DISPATCHER, m_PlayerId);                                \
  }

VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_RollDice, ActionSetPlayerState_RollDiceDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_Move, ActionSetPlayerState_MoveDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_PickSuggestion, ActionSetPlayerState_PickSuggestionDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_PickTurnEndOption, ActionSetPlayerState_PickTurnEndOptionDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_PickAccusation, ActionSetPlayerState_PickAccusationDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_PickFollowUpQuestion,
                         ActionSetPlayerState_PickFollowUpQuestionDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_ConfirmReady, ActionSetPlayerState_ConfirmReadyDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_Ready, ActionSetPlayerState_ReadyDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_PickSuggestionReply, ActionSetPlayerState_PickSuggestionReplyDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_ViriCardPickPlayer, ActionSetPlayerState_ViriCardPickPlayerDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_ViriCardPickCard, ActionSetPlayerState_ViriCardPickCardDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard,
                         ActionSetPlayerState_WaitForViriCardActionsDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences,
                         ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_ViriCardPickLocation, ActionSetPlayerState_ViriCardPickLocationDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_ViewViriCardsConsequences,
                         ActionSetPlayerState_ViewViriCardsConsequencesDispatcher)
VESKO_DEBUG_AND_DISPATCH(ActionSetPlayerState_ViriCardRespond, ActionSetPlayerState_ViriCardRespondDispatcher)
#undef VESKO_DEBUG_AND_DISPATCH

std::shared_ptr<Feedback::IFeedback> ActionSetPlayerState_DecideOnPostWrongAccusationFlow::CreateFeedback(
    Logic::GameContext& context) {
  // Uses the dispatch step alone, unlike the macro's classes, so the debug step appears only when
  // no dispatch step is available.
  return DispatchOnly(this, context, &D::ActionSetPlayerState_DecideOnPostWrongAccusationFlowDispatcher);
}

std::shared_ptr<Feedback::IFeedback> PostGameAnalysis::ActionSetPlayerState_EnterPostGameAnalysisPhase::CreateFeedback(
    Logic::GameContext& context) {
  return DispatchOnly(this, context, &D::ActionSetPlayerState_EnterPostGameAnalysisPhase);
}

std::shared_ptr<Feedback::IFeedback> PostGameAnalysis::ActionSetPlayerState_CompareViriSheetNotes::CreateFeedback(
    Logic::GameContext& context) {
  return DispatchOnly(this, context, &D::ActionSetPlayerState_CompareViriSheetNotes);
}

// [SECTION] The table

namespace {

// Builds a table row from the class's own constants, so the name and state cannot drift from the
// class. A must offer kJsonTypeName, kState and a constructor that takes just the player id.
template <class A>
SeatStateActionInfo Entry(std::vector<std::string> createdBy) {
  std::string name = A::kJsonTypeName;
  // Keeps the part before the comma: "Vesko.Action.ActionSetPlayerState, Vesko" becomes
  // "Vesko.Action.ActionSetPlayerState". A name without a comma is kept whole, since find then
  // gives npos.
  name = name.substr(0, name.find(','));
  return {name, A::kState, [](const std::string& id) -> BaseAction::Ptr { return std::make_shared<A>(id); },
          std::move(createdBy)};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. An empty creator list means that no action is named as making that
// state. The two classes with one, PickAccusation and WaitForAllPlayersToViewViriCardConsequences,
// have their own root rule instead. Creator names are plain strings, so renaming an action class
// does not update them.
const std::vector<SeatStateActionInfo>& SeatStateActionTable() {
  using namespace PostGameAnalysis;
  static const std::vector<SeatStateActionInfo> table = {
      Entry<ActionSetPlayerState_EnterBoardFromLobby>({"ActionCloseLobby"}),
      Entry<ActionSetPlayerState_RollDice>({"ActionStartTurn"}),
      Entry<ActionSetPlayerState_Move>({"ActionRollDice", "ActionExitViriCardFlow"}),
      Entry<ActionSetPlayerState_PickSuggestion>({"ActionMove", "ActionExitViriCardFlow"}),
      Entry<ActionSetPlayerState_PickTurnEndOption>({"ActionMove"}),
      Entry<ActionSetPlayerState_PickAccusation>({}),
      Entry<ActionSetPlayerState_PickFollowUpQuestion>({"ActionPickFollowUpQuestionPlayer"}),
      Entry<ActionSetPlayerState_ConfirmReady>(
          {"ActionSuggest", "ActionSuggestionReply", "ActionFollowUpQuestion", "ActionAccuse"}),
      Entry<ActionSetPlayerState_Ready>({"ActionMove"}),
      Entry<ActionSetPlayerState_PickSuggestionReply>({"ActionSuggest"}),
      Entry<ActionSetPlayerState_ViriCardPickPlayer>({"ActionDrawViriCard"}),
      Entry<ActionSetPlayerState_ViriCardPickCard>({"ActionDrawViriCard"}),
      Entry<ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard>(
          {"ActionCardPickedToRevealForViriCard", "ActionPickLocationToMoveForViriCard"}),
      Entry<ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences>({}),
      Entry<ActionSetPlayerState_ViriCardPickLocation>({"ActionDrawViriCard"}),
      Entry<ActionSetPlayerState_ViewViriCardsConsequences>(
          {"ActionViriCardPickedSingleCardToBeRevealed", "ActionCardPickedToRevealForViriCard",
           "ActionShowCardForViriCard", "ActionShowCardsForViriCard", "ActionMovePlayersToLocationPickedForViriCard"}),
      Entry<ActionSetPlayerState_ViriCardRespond>({"ActionViriCardPickedSingleCardToBeRevealed"}),
      Entry<ActionSetPlayerState_EnterPostGameAnalysisPhase>({"ActionEndGame"}),
      Entry<ActionSetPlayerState_SendViriSheetNotes>({"ActionEnterPostGameAnalysisPhase"}),
      Entry<ActionSetPlayerState_CompareViriSheetNotes>({"ActionSetViriSheetDataForComparison"}),
      Entry<ActionSetPlayerState_DecideOnPostWrongAccusationFlow>({"ActionAccuse"}),
  };
  return table;
}

// Returns the first row with this state, so two rows sharing a state would hide the later one.
// States without a row give null, which callers must test for. The pointer refers into the static
// table and is not the caller's to free.
const SeatStateActionInfo* FindSeatStateAction(Players::EPlayerState state) {
  for (const SeatStateActionInfo& info : SeatStateActionTable())
    if (info.State == state) return &info;
  return nullptr;
}

void RegisterSeatStateActionTypes() {
  using namespace PostGameAnalysis;
  // The registry is a shared instance, so this has to run before JSON naming these types is read.
  // The list holds the same classes as the table but is written out separately: a new seat-state
  // class needs a line in both.
  auto& r = Engine::Json::TypeRegistry::Instance();
  r.Register<ActionSetPlayerState_EnterBoardFromLobby>();
  r.Register<ActionSetPlayerState_RollDice>();
  r.Register<ActionSetPlayerState_Move>();
  r.Register<ActionSetPlayerState_PickSuggestion>();
  r.Register<ActionSetPlayerState_PickTurnEndOption>();
  r.Register<ActionSetPlayerState_PickAccusation>();
  r.Register<ActionSetPlayerState_PickFollowUpQuestion>();
  r.Register<ActionSetPlayerState_ConfirmReady>();
  r.Register<ActionSetPlayerState_Ready>();
  r.Register<ActionSetPlayerState_PickSuggestionReply>();
  r.Register<ActionSetPlayerState_ViriCardPickPlayer>();
  r.Register<ActionSetPlayerState_ViriCardPickCard>();
  r.Register<ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard>();
  r.Register<ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences>();
  r.Register<ActionSetPlayerState_ViriCardPickLocation>();
  r.Register<ActionSetPlayerState_ViewViriCardsConsequences>();
  r.Register<ActionSetPlayerState_ViriCardRespond>();
  r.Register<ActionSetPlayerState_EnterPostGameAnalysisPhase>();
  r.Register<ActionSetPlayerState_SendViriSheetNotes>();
  r.Register<ActionSetPlayerState_CompareViriSheetNotes>();
  r.Register<ActionSetPlayerState_DecideOnPostWrongAccusationFlow>();
}

}  // namespace Vesko::Action
