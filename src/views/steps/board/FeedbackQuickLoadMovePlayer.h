#pragma once
// Puts a token on its square for a quick load: when it starts, a token
// move to the square (a teleport, as the quick load asks: no walk, sound
// or animation) becomes its one child.

#include <string>

#include "game/feedback/SequentialFeedback.h"
#include "game/utils/Coord.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackQuickLoadMovePlayer : public SequentialFeedback {
public:
  FeedbackQuickLoadMovePlayer(Logic::GameContext& gameContext, std::string playerId, Utils::Coord destination,
                              bool teleport)
      : m_GameContext(&gameContext), m_PlayerId(std::move(playerId)), m_Destination(destination),
        m_Teleport(teleport) {}

  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
  std::string m_PlayerId;
  Utils::Coord m_Destination;
  bool m_Teleport;
};

}  // namespace Vesko::Feedback
