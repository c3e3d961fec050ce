#include "game/players/PlayerLogic.h"

#include <string>

#include "core/logging/M.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameContext.h"

namespace Vesko::Logic {

PlayerLogic::PlayerLogic(EPlayerLogicType logicType, EPlayerLogicType feedbackType)
    : m_LogicType(logicType), m_FeedbackType(feedbackType == EPlayerLogicType::None ? logicType : feedbackType) {}

PlayerLogic::~PlayerLogic() = default;

void PlayerLogic::Init(Data::GameData* game, const std::string& playerId) {
  m_Game = game;
  m_PlayerId = playerId;
  m_State = nullptr;
  m_States.clear();
  m_States.resize(static_cast<std::size_t>(GetNumStates()));
}

void PlayerLogic::_AddState(std::unique_ptr<PlayerState> state) {
  if (!state) return;
  const int index = state->GetStateIndex();
  if (index < 0 || index >= static_cast<int>(m_States.size())) {
    QztLogger::M::LogError("PlayerLogic", "A state for slot " + std::to_string(index) + " does not fit the " +
                                              std::to_string(m_States.size()) + " slots of " + m_PlayerId);
    return;
  }
  m_States[static_cast<std::size_t>(index)] = std::move(state);
}

PlayerState* PlayerLogic::GetStateObject(int index) const {
  if (index < 0 || index >= static_cast<int>(m_States.size())) return nullptr;
  return m_States[static_cast<std::size_t>(index)].get();
}

bool PlayerLogic::CheckStateChange(GameContext& gameContext) {
  GameLogic* gameLogic = gameContext.GetGameLogic();
  if (!gameLogic || !gameLogic->CheckAndClearPlayerLogicStateChanged(gameContext, m_PlayerId)) return false;
  const int index = gameLogic->GetPlayerLogicStateIndex(gameContext, m_PlayerId);
  ExitCurrentState(gameContext);
  if (index != 0) {
    // A replicated index outside the slots (damaged data from a peer or a
    // save) leaves the seat without a state instead of reading past them.
    if (index < 0 || index >= static_cast<int>(m_States.size()))
      QztLogger::M::LogError("PlayerLogic", "Seat " + m_PlayerId + " has no state slot " + std::to_string(index));
    m_State = GetStateObject(index);
  }
  return true;
}

void PlayerLogic::ExitCurrentState(GameContext& gameContext) {
  if (!m_State) return;
  PlayerState* old = m_State;
  m_State = nullptr;
  old->Exit(gameContext);
}

void PlayerLogic::EnterNewState(GameContext& gameContext, bool enter) {
  if (enter && m_State) m_State->Enter(gameContext);
}

bool PlayerLogic::UpdateCurrentState(GameContext& gameContext) {
  if (!m_State) return true;
  PlayerState* state = m_State;
  if (!state->Update(gameContext)) return false;
  // The update may have moved the seat on already (an action registered in
  // it is run at once); exit only the state that reported done.
  if (m_State == state) {
    m_State = nullptr;
    state->Exit(gameContext);
  }
  return true;
}

}  // namespace Vesko::Logic
