#pragma once
// The human's post-game screens: the score screen, the notes comparison and
// the way back to the menus. The seat stays until its player leaves.

#include "game/players/PlayerState.h"

namespace Vesko::Logic {

class HPostGameAnalysisState : public PlayerState {
public:
  using PlayerState::PlayerState;

  void Enter(GameContext& gameContext) override;
  bool Update(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void OnBackButtonPressed();
  void _GoToMainMenu();
  void _GoToViriSheetComparison();

  bool ExitGame() const { return m_ExitGame; }

protected:
  void _Subscribe(GameContext& gameContext, bool subscribe);

  bool m_ExitGame = false;
  GameContext* m_GameContext = nullptr;
};

}  // namespace Vesko::Logic
