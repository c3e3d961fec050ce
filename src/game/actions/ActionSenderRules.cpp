/*
 * Maps each action type that may be sent as a root to the kind of sender allowed to send it.
 * Everything rests on one constant table: FindSenderRule searches it by type name, AllowedSenders
 * exposes it whole, and ToString words a rule for messages. Nothing here compares an actual sender
 * with a rule; that is left to the caller, which must also decide what a missing rule means.
 */
#include "game/actions/ActionSenderRules.h"

#include <array>

namespace Vesko::Action {

namespace {

using R = ESenderRule;

// Each name has to equal the action's serialised type name character for character, including the
// ", Vesko" ending. The prefixes are not uniform: the lobby difficulty and AI takeover rows have
// no "Action." segment, and the post-game rows have an extra one. Actions that are only queued as
// consequences need no row; ActionDrawViriCard and ActionSetPlayerState_Move, both queued by a
// dice roll, are examples. The array's size is deduced, so a row can be added without changing a
// count.
constexpr std::array kAllowedSenders{
    // Lobby
    SenderRule{"Vesko.Action.ActionCreateLobby, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionUpdateLobby, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionReserveLobbySlot, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionUnreserveLobbySlot, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionAddLobbyPlayer, Vesko", R::SeatDriverOrMaster},
    SenderRule{"Vesko.Action.ActionRemoveLobbyPlayer, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionToggleLobbyReady, Vesko", R::LobbySeatEdit},
    SenderRule{"Vesko.Action.ActionSetLobbyPlayerSuspect, Vesko", R::LobbySeatEdit},
    SenderRule{"Vesko.Action.ActionSetLobbyPlayerCustomisationData, Vesko", R::LobbySeatEdit},
    SenderRule{"Vesko.Action.ActionSetLobbyPlayerViriSheetAssistantMode, Vesko", R::LobbySeatEdit},
    SenderRule{"Vesko.ActionSetLobbyGameDifficulty, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionSetLobbyStep, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionSetRoomName, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionStartLobbyCountdown, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionCloseLobby, Vesko", R::Master},
    // Local-play setup
    SenderRule{"Vesko.Action.ActionLocalPlaySetTheme, Vesko", R::MasterOrPrimaryPlayer},
    SenderRule{"Vesko.Action.ActionLocalPlaySetGameMode, Vesko", R::MasterOrPrimaryPlayer},
    SenderRule{"Vesko.Action.ActionLocalPlaySetChangingThemeFlag, Vesko", R::MasterOrPrimaryPlayer},
    SenderRule{"Vesko.Action.ActionLocalPlaySetChangingGameModeFlag, Vesko", R::MasterOrPrimaryPlayer},
    SenderRule{"Vesko.Action.ActionLocalPlaySetPrimaryPlayer, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionLocalPlaySetConfirmUsername, Vesko", R::SeatDriverOrMaster},
    SenderRule{"Vesko.Action.ActionLocalPlaySetPlatformUser, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionSetLocalPlayPlayerName, Vesko", R::SeatDriver},
    // Start and turn
    SenderRule{"Vesko.Action.ActionStartGame, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionRollDice, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionMove, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionEndTurn, Vesko", R::Master},
    SenderRule{"Vesko.ActionSetPlayerAITakeover, Vesko", R::SeatDriver},
    // Suggestion, reply, accusation
    SenderRule{"Vesko.Action.ActionSuggest, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionSuggestionReply, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionFollowUpQuestion, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionPickFollowUpQuestionPlayer, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionAccuse, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionEndGame, Vesko", R::TurnDriver},
    // Seat states sent as roots
    SenderRule{"Vesko.Action.ActionSetPlayerState_Ready, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionSetPlayerState_PickAccusation, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionSetPlayerState_PickTurnEndOption, Vesko", R::SeatDriverOrMaster},
    SenderRule{"Vesko.Action.ActionSetPlayerState_PickFollowUpQuestion, Vesko", R::Master},
    SenderRule{"Vesko.Action.ActionSetPlayerState_ConfirmReady, Vesko", R::TurnDriver},
    SenderRule{"Vesko.Action.ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences, Vesko", R::SeatDriver},
    // The drawing seat names the seat that shows a card.
    SenderRule{"Vesko.Action.ActionSetPlayerState_ViriCardRespond, Vesko", R::TurnDriver},
    // Viri cards
    SenderRule{"Vesko.Action.ActionViriCardPickedSingleCardToBeRevealed, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionCardPickedToRevealForViriCard, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionPickLocationToMoveForViriCard, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.ActionShowCardForViriCard, Vesko", R::TurnDriver},
    SenderRule{"Vesko.Action.ActionShowCardsForViriCard, Vesko", R::TurnDriver},
    SenderRule{"Vesko.Action.ActionMovePlayersToLocationPickedForViriCard, Vesko", R::TurnDriver},
    SenderRule{"Vesko.Action.ActionExitViriCardFlow, Vesko", R::TurnDriver},
    // Post-game
    SenderRule{"Vesko.Action.PostGameAnalysis.ActionEnterPostGameAnalysisPhase, Vesko", R::Master},
    SenderRule{"Vesko.Action.PostGameAnalysis.ActionSetViriSheetDataForComparison, Vesko", R::SeatDriver},
    SenderRule{"Vesko.Action.PostGameAnalysis.ActionSetViriSheetComparisonFinished, Vesko", R::SeatDriver},
};

}  // namespace

// The span points into a constant with static storage, so callers may keep it for as long as the
// program runs.
std::span<const SenderRule> AllowedSenders() { return kAllowedSenders; }

// A linear search for an exact, case-sensitive match. "Vesko.Action.ActionRollDice, Vesko" gives
// SeatDriver, while the same name without ", Vesko" gives nullopt. Nullopt means that the type has
// no row, which is different from any rule, so callers have to test for it before using the
// result. If a name were listed twice, the first row would win.
std::optional<ESenderRule> FindSenderRule(std::string_view actionType) {
  for (const SenderRule& rule : kAllowedSenders)
    if (rule.ActionType == actionType) return rule.Rule;
  return std::nullopt;
}

// Returns string literals, so the caller has nothing to free. The wording completes a sentence
// about who may send an action.
const char* ToString(ESenderRule rule) {
  // There is no default case: a new rule needs its own line here, or it falls through to the text
  // at the end.
  switch (rule) {
    case R::SeatDriver: return "the seat's driver";
    case R::SeatDriverOrMaster: return "the seat's driver or the master client";
    case R::Master: return "the master client";
    case R::TurnDriver: return "the current turn's driver";
    case R::LobbySeatEdit: return "the seat's driver, the master client or a seated human for a computer seat";
    case R::MasterOrPrimaryPlayer: return "the master client or the primary player";
  }
  // Reached only for a value outside the cases above, such as a number cast to the enum.
  return "nobody";
}

}  // namespace Vesko::Action
