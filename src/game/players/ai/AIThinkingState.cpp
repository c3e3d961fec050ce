/*
 * Gives a seat one wait and one decision per visit: Enter rearms both, and Update counts down
 * until it calls _Act.
 */
#include "game/players/ai/AIThinkingState.h"

#include "game/players/ai/AIStateSupport.h"

namespace Vesko::Logic {

void AIThinkingState::Enter(GameContext& gameContext) {
  m_ThinkingTime = AIStates::DrawThinkingTime(m_ThinkingKey, gameContext);
  m_Acted = false;
}

bool AIThinkingState::Update(GameContext& gameContext) {
  if (m_Acted) return true;
  if (!AIStates::CountDown(m_ThinkingTime, gameContext)) return false;
  // Set before _Act runs, so an Update reached from inside it would return at once.
  m_Acted = true;
  _Act(gameContext);
  return true;
}

}  // namespace Vesko::Logic
