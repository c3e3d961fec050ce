#pragma once
// The seat-state values replicated in PlayerData::m_LogicStateIndex, and the
// slot of each state object in a seat controller; written in JSON as
// numbers. 9 and 14 name no state; NumStates is the number of slots.

#include "engine/json/EnumInfo.h"

namespace Vesko::Players {

enum class EPlayerState {
  Idle = 0,
  LobbyReady = 1,
  Lobby = 2,
  EnterBoardFromLobby = 3,
  RollDice = 4,
  Move = 5,
  PickSuggestion = 6,
  PickTurnEndOption = 7,
  PickAccusation = 8,
  PickFollowUpQuestion = 10,
  ConfirmReady = 11,
  Ready = 12,
  PickSuggestionReply = 13,
  ViriCardPickPlayer = 15,
  ViriCardPickCard = 16,
  WaitForAllPlayersToPickLocationOrCardForViriCard = 17,
  WaitForAllPlayersToViewViriCardsConsequences = 18,
  ViriCardPickLocation = 19,
  ViewViriCardsConsequences = 20,
  ViriCardRespond = 21,
  EnterPostGameAnalysis = 22,
  SendViriSheetNotes = 23,
  CompareViriSheetNotes = 24,
  DecideOnPostWrongAccusationFlow = 25,
  NumStates = 26,
};
ENGINE_ENUM(EPlayerState, ByNumber, "Vesko.Players.EPlayerState, Vesko", Idle, LobbyReady, Lobby,
            EnterBoardFromLobby, RollDice, Move, PickSuggestion, PickTurnEndOption, PickAccusation,
            PickFollowUpQuestion, ConfirmReady, Ready, PickSuggestionReply, ViriCardPickPlayer, ViriCardPickCard,
            WaitForAllPlayersToPickLocationOrCardForViriCard, WaitForAllPlayersToViewViriCardsConsequences,
            ViriCardPickLocation, ViewViriCardsConsequences, ViriCardRespond, EnterPostGameAnalysis,
            SendViriSheetNotes, CompareViriSheetNotes, DecideOnPostWrongAccusationFlow, NumStates)

// Whether a replicated index may hold the value: a named state below NumStates.
inline bool IsSeatState(EPlayerState state) {
  return static_cast<int>(state) >= 0 && state < EPlayerState::NumStates && Engine::Json::EnumName(state).has_value();
}
inline bool IsSeatStateIndex(int index) { return IsSeatState(static_cast<EPlayerState>(index)); }

}  // namespace Vesko::Players
