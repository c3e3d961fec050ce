#pragma once
// The board phase: its actions go to the game history, are autosaved and
// raise the executed event; presentation gates the seat states and the
// network input, and the local-play link can pause the whole phase while
// the main screen is gone.

#include "game/logic/GamePhaseLogic.h"

namespace Vesko::Logic {

class BoardPhaseLogic : public GamePhaseLogic {
public:
  static constexpr const char* kBoardChannel = "BoardPhaseLogic";

  Data::EPhase GetPhaseType() const override { return Data::EPhase::Board; }
  void Update(GameContext& context) override;

  bool GamePaused() const { return m_GamePaused; }
  void SetGamePaused(bool paused) { m_GamePaused = paused; }
  // The action whose presentation step is playing, and the one that ended last.
  const Action::BaseAction::Ptr& CurrentFeedbackAction() const { return m_CurrentFeedbackAction; }
  const Action::BaseAction::Ptr& LastFeedbackAction() const { return m_LastFeedbackAction; }

protected:
  ActionHistory& _History(Data::GameData& gameData) const override;
  std::unique_ptr<MasterClientPhaseLogic> _CreateMasterClientLogic() override;
  bool _RaisesActionExecuted() const override { return true; }
  void _HandlePhaseEnterInputStateChange(GameContext& context) override;
  void _HandlePhaseExitInputStateChange(GameContext& context) override;
  void _OnFeedbackForActionStarted(const Action::BaseAction::Ptr& action) override;
  void _OnFeedbackForActionEnded(const Action::BaseAction::Ptr& action) override;

private:
  bool _IsLocalPlay() const;

  bool m_GamePaused = false;
  Action::BaseAction::Ptr m_CurrentFeedbackAction;
  Action::BaseAction::Ptr m_LastFeedbackAction;
};

}  // namespace Vesko::Logic
