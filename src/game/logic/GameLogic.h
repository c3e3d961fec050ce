#pragma once
// What the rules ask of the match logic: the seat controllers' kinds. This
// is the seam the match logic fills with its phase logics and seat
// controllers; here a seat's kind is whatever was last assigned to it.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/logic/EPlayerLogicType.h"

namespace Vesko::Logic {

class GameContext;

class PlayerLogic {
public:
  explicit PlayerLogic(std::string playerId, EPlayerLogicType feedbackType = EPlayerLogicType::None)
      : m_PlayerId(std::move(playerId)), m_FeedbackType(feedbackType) {}
  virtual ~PlayerLogic() = default;

  const std::string& PlayerId() const { return m_PlayerId; }
  EPlayerLogicType FeedbackType() const { return m_FeedbackType; }
  void SetFeedbackType(EPlayerLogicType type) { m_FeedbackType = type; }

private:
  std::string m_PlayerId;
  EPlayerLogicType m_FeedbackType;
};

class GameLogic {
public:
  virtual ~GameLogic() = default;

  // The seat controller of that player id, or null.
  virtual PlayerLogic* GetPlayerLogic(const std::string& playerId) const;
  // The first seat, in seat order, presented as a human on this device; none when there is none.
  virtual std::optional<std::string> GetFirstHumanFeedbackPlayerId(const GameContext& gameContext) const;

  // Assigns the kind of a seat's controller (made on first use).
  void SetPlayerLogicType(const std::string& playerId, EPlayerLogicType type);

private:
  std::map<std::string, std::unique_ptr<PlayerLogic>> m_PlayerLogics;
};

}  // namespace Vesko::Logic
