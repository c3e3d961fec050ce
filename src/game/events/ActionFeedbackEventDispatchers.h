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
  FeedbackEventDispatcher<Action::ActionAccuse*> ActionAccuseDispatcher;
  FeedbackEventDispatcher<Action::ActionEndGame*> ActionEndGameDispatcher;
  FeedbackEventDispatcher<Action::ActionEndTurn*> ActionEndTurnDispatcher;
  FeedbackEventDispatcher<Action::ActionMove*> ActionMoveDispatcher;
  FeedbackEventDispatcher<Action::ActionRollDice*> ActionRollDiceDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_ConfirmReady*> ActionSetPlayerState_ConfirmReadyDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_Move*> ActionSetPlayerState_MoveDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_PickAccusation*> ActionSetPlayerState_PickAccusationDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_PickSuggestion*> ActionSetPlayerState_PickSuggestionDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_PickSuggestionReply*> ActionSetPlayerState_PickSuggestionReplyDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_PickTurnEndOption*> ActionSetPlayerState_PickTurnEndOptionDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_Ready*> ActionSetPlayerState_ReadyDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_RollDice*> ActionSetPlayerState_RollDiceDispatcher;
  FeedbackEventDispatcher<Action::ActionStartGame*> ActionStartGameDispatcher;
  FeedbackEventDispatcher<Action::ActionStartTurn*> ActionStartTurnDispatcher;
  FeedbackEventDispatcher<Action::ActionSuggest*> ActionSuggestDispatcher;
  FeedbackEventDispatcher<Action::ActionSuggestionReply*> ActionSuggestionReplyDispatcher;
  FeedbackEventDispatcher<Action::ActionFollowUpQuestion*> ActionFollowUpQuestionDispatcher;
  FeedbackEventDispatcher<Action::ActionPickFollowUpQuestionPlayer*> ActionPickFollowUpQuestionPlayerDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_PickFollowUpQuestion*> ActionSetPlayerState_PickFollowUpQuestionDispatcher;
  FeedbackEventDispatcher<Action::ActionCardPickedToRevealForViriCard*> ActionCardPickedToRevealForViriCardDispatcher;
  FeedbackEventDispatcher<Action::ActionViriCardPickedSingleCardToBeRevealed*> ActionViriCardPickedSingleCardToBeRevealedDispatcher;
  FeedbackEventDispatcher<Action::ActionDrawViriCard*> ActionDrawViriCardDispatcher;
  FeedbackEventDispatcher<Action::ActionExitViriCardFlow*> ActionExitViriCardFlowDispatcher;
  FeedbackEventDispatcher<Action::ActionMovePlayersToLocationPickedForViriCard*> ActionMovePlayersToLocationPickedForViriCardDispatcher;
  FeedbackEventDispatcher<Action::ActionPickLocationToMoveForViriCard*> ActionPickLocationToMoveForViriCardDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_ViriCardPickCard*> ActionSetPlayerState_ViriCardPickCardDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_ViriCardPickLocation*> ActionSetPlayerState_ViriCardPickLocationDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_ViriCardPickPlayer*> ActionSetPlayerState_ViriCardPickPlayerDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_ViriCardRespond*> ActionSetPlayerState_ViriCardRespondDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_ViewViriCardsConsequences*> ActionSetPlayerState_ViewViriCardsConsequencesDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences*> ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesDispatcher;
  FeedbackEventDispatcher<Action::ActionShowCardForViriCard*> ActionShowCardForViriCardDispatcher;
  FeedbackEventDispatcher<Action::ActionShowCardsForViriCard*> ActionShowCardsForViriCardDispatcher;
  FeedbackEventDispatcher<Action::ActionUpdateLobby*> ActionUpdateLobbyDispatcher;
  FeedbackEventDispatcher<Action::ActionAddLobbyPlayer*> ActionAddLobbyPlayerDispatcher;
  FeedbackEventDispatcher<Action::ActionRemoveLobbyPlayer*> ActionRemoveLobbyPlayerDispatcher;
  FeedbackEventDispatcher<Action::ActionToggleLobbyReady*> ActionToggleLobbyReadyDispatcher;
  FeedbackEventDispatcher<Action::ActionStartLobbyCountdown*> ActionStartLobbyCountdownDispatcher;
  FeedbackEventDispatcher<ActionSetLobbyGameDifficulty*> ActionSetLobbyGameDifficultyDispatcher;
  FeedbackEventDispatcher<Action::ActionSetRoomName*> ActionSetRoomNameDispatcher;
  FeedbackEventDispatcher<Action::ActionSetLobbyPlayerViriSheetAssistantMode*> ActionSetLobbyPlayerViriSheetAssistantModeDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_DecideOnPostWrongAccusationFlow*> ActionSetPlayerState_DecideOnPostWrongAccusationFlowDispatcher;
  // Named otherwise than the action class they carry. Of each pair that
  // carries the same class, the action raises only the one named after it.
  FeedbackEventDispatcher<Action::ActionSetLobbyPlayerViriSheetAssistantMode*> ActionSetPlayerViriSheetAssistantModeDispatcher;
  FeedbackEventDispatcher<Action::ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard*> ActionSetPlayerState_WaitForViriCardActionsDispatcher;
  FeedbackEventDispatcher<Action::ActionLocalPlaySetConfirmUsername*> PlayerUsernameConfirmationStateChangedDispatcher;
  FeedbackEventDispatcher<Action::ActionLocalPlaySetPlatformUser*> PlayerUsingPlatformDataChangeDispatcher;
  FeedbackEventDispatcher<Action::ActionSetLocalPlayPlayerName*> PlayerChangedNameDispatcher;
  FeedbackEventDispatcher<Action::ActionLocalPlaySetPrimaryPlayer*> PrimaryPlayerSelectedDispatcher;
  FeedbackEventDispatcher<Action::ActionAddLobbyPlayer*> PlayerJoinedLobbyDispatcher;
  FeedbackEventDispatcher<Action::ActionSetLobbyStep*> LobbyChangedStepDispatcher;
  FeedbackEventDispatcher<Action::ActionLocalPlaySetChangingGameModeFlag*> LobbyChangeGameModeEditFlag;
  FeedbackEventDispatcher<Action::ActionLocalPlaySetChangingThemeFlag*> LobbyChangeThemeEditFlag;
  FeedbackEventDispatcher<Action::ActionSetLobbyPlayerSuspect*> ActionLobbySetPlayerSuspect;
  FeedbackEventDispatcher<Action::ActionSetLobbyPlayerCustomisationData*> ActionLobbySetPlayerCustomisationData;
  FeedbackEventDispatcher<Action::ActionLocalPlaySetGameMode*> LocalPlayGameModeChanged;
  FeedbackEventDispatcher<Action::ActionLocalPlaySetTheme*> LocalPlayThemeChanged;
  FeedbackEventDispatcher<Action::PostGameAnalysis::ActionSetViriSheetDataForComparison*> ActionViriSheetDataForComparisonReceived;
  FeedbackEventDispatcher<Action::PostGameAnalysis::ActionSetPlayerState_EnterPostGameAnalysisPhase*> ActionSetPlayerState_EnterPostGameAnalysisPhase;
  FeedbackEventDispatcher<Action::PostGameAnalysis::ActionEnterPostGameAnalysisPhase*> ActionEnterPostGameAnalysisPhase;
  FeedbackEventDispatcher<Action::PostGameAnalysis::ActionSetPlayerState_CompareViriSheetNotes*> ActionSetPlayerState_CompareViriSheetNotes;
};

}  // namespace Vesko::Events::Feedback
