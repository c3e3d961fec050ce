/*
 * Decides which actions may hang beneath which others in an action tree, and for which seat. A
 * table lists each allowed pair of type names with a seat relation and a once-per-seat flag; a
 * pair that is not listed is refused. CheckConsequenceTree walks down from the root, and at each
 * child looks up the pair, compares the seats and then descends. The first problem found ends the
 * walk and is returned as text. Rules added for tests live in a list of their own, searched after
 * the table.
 */
#include "game/actions/ActionConsequenceRules.h"

#include <array>
#include <set>
#include <vector>

#include "game/actions/BaseAction.h"
#include "game/actions/PlayerAction.h"

namespace Vesko::Action {

namespace {

using S = ESeatRelation;

// The names must equal what JsonTypeName returns, character for character:
// VESKO_ACTION(ActionCloseLobby) gives "Vesko.Action.ActionCloseLobby, Vesko", the text in that
// class's ENGINE_JSON_TYPE. Stringizing does not check that a class exists, so a changed type name
// must be changed here too or its pairs no longer match.
#define VESKO_ACTION(NAME) "Vesko.Action." #NAME ", Vesko"
#define VESKO_POST_GAME(NAME) "Vesko.Action.PostGameAnalysis." #NAME ", Vesko"

// Each row reads parent, child, the child's seat as compared with the parent's, and whether a
// parent may carry that child type only once for a seat. An action whose Do adds a new kind of
// consequence needs a row here, or CheckConsequenceTree refuses its tree. A row permits a pair
// without requiring it: ActionAccuse may carry ActionEndGame, but need not. The first row for a
// pair is the one used; otherwise the order only groups them.
constexpr std::array kConsequences{
    // Lobby
    ConsequenceRule{VESKO_ACTION(ActionCreateLobby), VESKO_ACTION(ActionReserveLobbySlot), S::AnySeat},
    ConsequenceRule{VESKO_ACTION(ActionCreateLobby), VESKO_ACTION(ActionAddLobbyPlayer), S::AnySeat, true},
    ConsequenceRule{VESKO_ACTION(ActionCreateLobby), VESKO_ACTION(ActionSetLobbyStep), S::AnySeat},
    // A reservation in a full lobby gives back a computer seat's.
    ConsequenceRule{VESKO_ACTION(ActionReserveLobbySlot), VESKO_ACTION(ActionUnreserveLobbySlot), S::AnySeat},
    ConsequenceRule{VESKO_ACTION(ActionAddLobbyPlayer), VESKO_ACTION(ActionSetLobbyPlayerState), S::SameSeat},
    // The last seat left takes back its ready state.
    ConsequenceRule{VESKO_ACTION(ActionRemoveLobbyPlayer), VESKO_ACTION(ActionToggleLobbyReady), S::OtherSeat},
    ConsequenceRule{VESKO_ACTION(ActionToggleLobbyReady), VESKO_ACTION(ActionSetLobbyPlayerState), S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionLocalPlaySetTheme), VESKO_ACTION(ActionSetLobbyPlayerSuspect), S::AnySeat,
                    true},
    // A human's colour moves the computer seats of that colour.
    ConsequenceRule{VESKO_ACTION(ActionSetLobbyPlayerSuspect), VESKO_ACTION(ActionSetLobbyPlayerSuspect),
                    S::OtherSeat, true},
    ConsequenceRule{VESKO_ACTION(ActionCloseLobby), VESKO_ACTION(ActionSetPlayerState_EnterBoardFromLobby),
                    S::AnySeat, true},
    // Start and turn
    ConsequenceRule{VESKO_ACTION(ActionStartGame), VESKO_ACTION(ActionStartTurn), S::AnySeat},
    ConsequenceRule{VESKO_ACTION(ActionEndTurn), VESKO_ACTION(ActionStartTurn), S::AnySeat},
    ConsequenceRule{VESKO_ACTION(ActionStartTurn), VESKO_ACTION(ActionSetPlayerState_RollDice), S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionRollDice), VESKO_ACTION(ActionSetPlayerState_Move), S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionRollDice), VESKO_ACTION(ActionDrawViriCard), S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionMove), VESKO_ACTION(ActionSetPlayerState_PickSuggestion), S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionMove), VESKO_ACTION(ActionSetPlayerState_PickTurnEndOption), S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionMove), VESKO_ACTION(ActionSetPlayerState_Ready), S::OtherSeat, true},
    // Suggestion, reply, key questions, accusation
    ConsequenceRule{VESKO_ACTION(ActionSuggest), VESKO_ACTION(ActionSetPlayerState_PickSuggestionReply),
                    S::OtherSeat},
    ConsequenceRule{VESKO_ACTION(ActionSuggest), VESKO_ACTION(ActionSetPlayerState_ConfirmReady), S::AnySeat, true},
    ConsequenceRule{VESKO_ACTION(ActionSuggestionReply), VESKO_ACTION(ActionSetPlayerState_ConfirmReady), S::AnySeat,
                    true},
    // Ready: a question without a coin hands the asker on.
    ConsequenceRule{VESKO_ACTION(ActionFollowUpQuestion), VESKO_ACTION(ActionSetPlayerState_Ready), S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionFollowUpQuestion), VESKO_ACTION(ActionSetPlayerState_ConfirmReady), S::AnySeat,
                    true},
    ConsequenceRule{VESKO_ACTION(ActionPickFollowUpQuestionPlayer),
                    VESKO_ACTION(ActionSetPlayerState_PickFollowUpQuestion), S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionAccuse), VESKO_ACTION(ActionEndGame), S::AnySeat},
    ConsequenceRule{VESKO_ACTION(ActionAccuse), VESKO_ACTION(ActionSetPlayerState_DecideOnPostWrongAccusationFlow),
                    S::SameSeat},
    // Local play: the other seats confirm the seat that went out.
    ConsequenceRule{VESKO_ACTION(ActionAccuse), VESKO_ACTION(ActionSetPlayerState_ConfirmReady), S::OtherSeat, true},
    // Viri cards
    ConsequenceRule{VESKO_ACTION(ActionDrawViriCard), VESKO_ACTION(ActionSetPlayerState_ViriCardPickCard), S::AnySeat,
                    true},
    ConsequenceRule{VESKO_ACTION(ActionDrawViriCard), VESKO_ACTION(ActionSetPlayerState_ViriCardPickPlayer),
                    S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionDrawViriCard), VESKO_ACTION(ActionViriCardPickedSingleCardToBeRevealed),
                    S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionDrawViriCard), VESKO_ACTION(ActionSetPlayerState_ViriCardPickLocation),
                    S::AnySeat, true},
    // A deck without cards of the drawn category: the seat moves on.
    ConsequenceRule{VESKO_ACTION(ActionDrawViriCard), VESKO_ACTION(ActionSetPlayerState_Move), S::SameSeat},
    // The holder responds, or the card is shown at once.
    ConsequenceRule{VESKO_ACTION(ActionViriCardPickedSingleCardToBeRevealed),
                    VESKO_ACTION(ActionSetPlayerState_ViriCardRespond), S::AnySeat},
    ConsequenceRule{VESKO_ACTION(ActionViriCardPickedSingleCardToBeRevealed), VESKO_ACTION(ActionShowCardForViriCard),
                    S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionCardPickedToRevealForViriCard),
                    VESKO_ACTION(ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard),
                    S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionPickLocationToMoveForViriCard),
                    VESKO_ACTION(ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard),
                    S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionShowCardForViriCard),
                    VESKO_ACTION(ActionSetPlayerState_ViewViriCardsConsequences), S::AnySeat, true},
    ConsequenceRule{VESKO_ACTION(ActionShowCardsForViriCard),
                    VESKO_ACTION(ActionSetPlayerState_ViewViriCardsConsequences), S::AnySeat, true},
    ConsequenceRule{VESKO_ACTION(ActionMovePlayersToLocationPickedForViriCard),
                    VESKO_ACTION(ActionSetPlayerState_ViewViriCardsConsequences), S::AnySeat, true},
    ConsequenceRule{VESKO_ACTION(ActionExitViriCardFlow), VESKO_ACTION(ActionSetPlayerState_PickSuggestion),
                    S::SameSeat},
    ConsequenceRule{VESKO_ACTION(ActionExitViriCardFlow), VESKO_ACTION(ActionSetPlayerState_Move), S::SameSeat},
    // End and post-game
    ConsequenceRule{VESKO_ACTION(ActionEndGame), VESKO_POST_GAME(ActionSetPlayerState_EnterPostGameAnalysisPhase),
                    S::AnySeat, true},
    ConsequenceRule{VESKO_POST_GAME(ActionEnterPostGameAnalysisPhase),
                    VESKO_POST_GAME(ActionSetPlayerState_SendViriSheetNotes), S::AnySeat, true},
    ConsequenceRule{VESKO_POST_GAME(ActionSetViriSheetDataForComparison),
                    VESKO_POST_GAME(ActionSetPlayerState_CompareViriSheetNotes), S::SameSeat},
};

#undef VESKO_ACTION
#undef VESKO_POST_GAME

// The seat a player action addresses; none for other actions.
const std::string* SeatOf(const BaseAction& action) {
  // The pointer leads into the action itself and lasts no longer than it does. Null means the
  // action has no seat, which is not the same as an empty id.
  const auto* player = dynamic_cast<const PlayerAction*>(&action);
  return player ? &player->PlayerId() : nullptr;
}

// Checks the direct children and, through recursion, theirs. Every level takes its own node as the
// parent, so a grandchild's seat is compared with the child's and not with the root's.
std::string CheckChildren(const BaseAction& parent) {
  const std::string_view parentType = parent.JsonTypeName();
  const std::string* parentSeat = SeatOf(parent);
  // One set for each parent: the same type and seat may turn up again under another parent in the
  // tree. The type is part of the key, so one seat can get two different actions, each once.
  std::set<std::pair<std::string_view, std::string>> seen;
  for (const auto& child : parent.Consequences()) {
    if (!child) continue;
    const std::string_view childType = child->JsonTypeName();
    const ConsequenceRule* rule = FindConsequenceRule(parentType, childType);
    if (!rule) return std::string(parentType) + " cannot carry " + std::string(childType);
    const std::string* childSeat = SeatOf(*child);
    // False as well when either side has no seat, which the two tests below treat differently:
    // SameSeat then refuses a seatless child of a seated parent, while OtherSeat lets it through.
    const bool same = parentSeat && childSeat && *parentSeat == *childSeat;
    if (rule->Seat == ESeatRelation::SameSeat && parentSeat && !same)
      return std::string(childType) + " under " + std::string(parentType) + " must address the parent's seat '" +
             *parentSeat + "', not '" + (childSeat ? *childSeat : std::string()) + "'";
    if (rule->Seat == ESeatRelation::OtherSeat && same)
      return std::string(childType) + " under " + std::string(parentType) + " cannot address the parent's seat '" +
             *parentSeat + "'";
    // ActionSuggest may carry ActionSetPlayerState_ConfirmReady for seats p1 and p2; a second one
    // for p1 makes emplace report false and is refused. Nothing is inserted for rows without the
    // flag.
    if (rule->OncePerSeat && childSeat && !seen.emplace(childType, *childSeat).second)
      return std::string(parentType) + " carries " + std::string(childType) + " twice for '" + *childSeat + "'";
    if (auto problem = CheckChildren(*child); !problem.empty()) return problem;
  }
  return {};
}

std::vector<ConsequenceRule>& TestRules() {
  static std::vector<ConsequenceRule> rules;
  return rules;
}

}  // namespace

// Gives only the table; rules added for tests are left out.
std::span<const ConsequenceRule> AllowedConsequences() { return kConsequences; }

// Exact comparison, table first. A pointer into the test list holds only until the next
// AllowConsequenceForTests, since growing the vector can move its rules; the table's rows stay
// where they are.
const ConsequenceRule* FindConsequenceRule(std::string_view parentType, std::string_view childType) {
  for (const ConsequenceRule& rule : kConsequences)
    if (rule.Parent == parentType && rule.Child == childType) return &rule;
  for (const ConsequenceRule& rule : TestRules())
    if (rule.Parent == parentType && rule.Child == childType) return &rule;
  return nullptr;
}

// A pair that is already known keeps its present rule, even if the new one names another seat
// relation or flag. An added rule stays for the rest of the process.
void AllowConsequenceForTests(const ConsequenceRule& rule) {
  if (!FindConsequenceRule(rule.Parent, rule.Child)) TestRules().push_back(rule);
}

// The root's own type is not judged here; refusing an action that needs a parent is left to
// Checks::MadeByAnotherAction. A root without children passes at once.
std::string CheckConsequenceTree(const BaseAction& root) { return CheckChildren(root); }

}  // namespace Vesko::Action
