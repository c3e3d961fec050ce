#pragma once
// The match's action-feedback group: one dispatcher per action class, raised
// only by the presentation of its own action with the action as payload
// (shared, valid while the action's presentation runs). The presenters
// answer with that action's presentation for their screen, or null.

#include "game/events/FeedbackEventDispatcher.h"

// The action classes are declared by the actions' own work; only pointers are needed here.
namespace Vesko {
class ActionSetLobbyGameDifficulty;
}
namespace Vesko::Action {
class ActionAccuse;
class ActionAddLobbyPlayer;
class ActionCardPickedToRevealForViriCard;
class ActionDrawViriCard;
class ActionEndGame;
class ActionEndTurn;
class ActionExitViriCardFlow;
class ActionFollowUpQuestion;
class ActionLocalPlaySetChangingGameModeFlag;
class ActionLocalPlaySetChangingThemeFlag;
class ActionLocalPlaySetConfirmUsername;
class ActionLocalPlaySetGameMode;
class ActionLocalPlaySetPlatformUser;
class ActionLocalPlaySetPrimaryPlayer;
class ActionLocalPlaySetTheme;
class ActionMove;
class ActionMovePlayersToLocationPickedForViriCard;
class ActionPickFollowUpQuestionPlayer;
class ActionPickLocationToMoveForViriCard;
class ActionRemoveLobbyPlayer;
class ActionRollDice;
class ActionSetLobbyPlayerCustomisationData;
class ActionSetLobbyPlayerSuspect;
class ActionSetLobbyPlayerViriSheetAssistantMode;
class ActionSetLobbyStep;
class ActionSetLocalPlayPlayerName;
class ActionSetPlayerState_ConfirmReady;
class ActionSetPlayerState_DecideOnPostWrongAccusationFlow;
class ActionSetPlayerState_Move;
class ActionSetPlayerState_PickAccusation;
class ActionSetPlayerState_PickFollowUpQuestion;
class ActionSetPlayerState_PickSuggestion;
class ActionSetPlayerState_PickSuggestionReply;
class ActionSetPlayerState_PickTurnEndOption;
class ActionSetPlayerState_Ready;
class ActionSetPlayerState_RollDice;
class ActionSetPlayerState_ViewViriCardsConsequences;
class ActionSetPlayerState_ViriCardPickCard;
class ActionSetPlayerState_ViriCardPickLocation;
class ActionSetPlayerState_ViriCardPickPlayer;
class ActionSetPlayerState_ViriCardRespond;
class ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard;
class ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences;
class ActionSetRoomName;
class ActionShowCardForViriCard;
class ActionShowCardsForViriCard;
class ActionStartGame;
class ActionStartLobbyCountdown;
class ActionStartTurn;
class ActionSuggest;
class ActionSuggestionReply;
class ActionToggleLobbyReady;
class ActionUpdateLobby;
class ActionViriCardPickedSingleCardToBeRevealed;
}  // namespace Vesko::Action
namespace Vesko::Action::PostGameAnalysis {
class ActionEnterPostGameAnalysisPhase;
class ActionSetPlayerState_CompareViriSheetNotes;
class ActionSetPlayerState_EnterPostGameAnalysisPhase;
class ActionSetViriSheetDataForComparison;
}  // namespace Vesko::Action::PostGameAnalysis

namespace Vesko::Events::Feedback {

class ActionFeedbackEventDispatchers {
public:
#define VESKO_DISPATCHER_KIND FeedbackEventDispatcher
#define VESKO_DISPATCHER_LIST "game/events/lists/ActionFeedbackDispatchers.def"
#include "game/events/DispatcherGroup.inc"
};

}  // namespace Vesko::Events::Feedback
