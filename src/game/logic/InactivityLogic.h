#pragma once
// Online games only: warns this device's idle player and hands the seat to
// a computer controller while the player stays away. The board phase
// updates it each frame and every phase exits it when left, so leaving the
// board always gives a taken-over seat back.
//
// The count runs only while nothing is being presented, the local seat
// waits for input and a human controls it; a takeover gives the seat a
// computer controller, so the count then stands still until input. The
// overlays and the player's input are the match's (context.Services():
// Menus, Input).

#include <array>
#include <string>

#include "game/players/EPlayerState.h"

namespace Vesko::Data {
class PlayerData;
}

namespace Vesko::Logic {

class GameContext;

class InactivityLogic {
public:
  static constexpr const char* kLogChannel = "InactivityLogic";
  static constexpr float INACTIVITY_WARNING_TIME = 10.0f;
  static constexpr float INACTIVITY_KICK_TIME = 20.0f;

  InactivityLogic() = default;
  virtual ~InactivityLogic();

  virtual void Update(GameContext& gameContext);
  virtual void Exit(GameContext& gameContext);

  float InactivityTime() const { return m_InactivityTime; }
  // States in which the player is not expected to act.
  bool IsNonInputState(int stateIndex) const;

private:
  void _HandleInactivity(GameContext& context, const Data::PlayerData& playerData);
  void _ResetInactivityTime(GameContext& context, const Data::PlayerData& playerData);
  void _DismissInactivityPopups(GameContext& context);
  void _RegisterTakeover(GameContext& context, const std::string& playerId, bool aiTakeover);

  float m_InactivityTime = 0.0f;
  // Shown since the count last passed the warning time.
  bool m_WarningShown = false;
  static constexpr std::array NON_INPUT_STATES{Players::EPlayerState::Idle,
                                               Players::EPlayerState::Ready,
                                               Players::EPlayerState::WaitForAllPlayersToPickLocationOrCardForViriCard,
                                               Players::EPlayerState::WaitForAllPlayersToViewViriCardsConsequences,
                                               Players::EPlayerState::EnterBoardFromLobby,
                                               Players::EPlayerState::SendViriSheetNotes,
                                               Players::EPlayerState::EnterPostGameAnalysis};
};

}  // namespace Vesko::Logic
