#pragma once
// What the two key-question actions share: the asking seat (m_PlayerId)
// pays the target seat one coin. A seat without a coin cannot pay, so the
// count never goes below zero.

#include <optional>
#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"
#include "game/players/EPlayerState.h"
#include "game/state/TextLimits.h"

namespace Vesko::Action {

class KeyQuestionAction : public PlayerAction {
public:
  KeyQuestionAction() = default;
  KeyQuestionAction(std::string playerId, std::string targetPlayerId)
      : PlayerAction(std::move(playerId)), m_TargetPlayerId(std::move(targetPlayerId)) {}

  const std::string& TargetPlayerId() const { return m_TargetPlayerId; }
  // Both counts after the payment.
  int TargetPlayerCoins() const { return m_TargetPlayerCoins; }
  int QuestioningPlayerCoins() const { return m_PlayerCoins; }
  // False when Do refused the question; nothing changed then.
  bool Applied() const { return m_Applied; }

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    Data::BoundedText(a, "m_TargetPlayerId", m_TargetPlayerId, Data::kMaxIdLength);
  }

protected:
  enum class EPayment { Paid, NoSuchSeats, NoCoin };
  // Variant mode, the turn seat (at step, when given) asking another seat,
  // with a coin to pay.
  std::string _CheckAsker(const CheckScope& scope, std::optional<Players::EPlayerState> step) const;
  // The asker is set idle and pays; every refusal is logged on channel.
  EPayment _Pay(Data::GameData& gameData, const char* channel);

  std::string m_TargetPlayerId;
  int m_TargetPlayerCoins = 0;
  int m_PlayerCoins = 0;
  bool m_Applied = false;
};

}  // namespace Vesko::Action
