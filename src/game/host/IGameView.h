#pragma once
// The match presenter (main screen or companion phone) as the match code
// sees it. This is the seam the match presenter fills.

#include <memory>
#include <string>

#include "game/host/EAppType.h"

namespace Vesko::Feedback {
class FeedbackController;
class IFeedback;
}  // namespace Vesko::Feedback
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class CameraOverMind;
class IDiceController;
class IBoardView;

class IGameView {
public:
  virtual ~IGameView() = default;

  // Called once by the match context's constructor with the new context.
  virtual void SetContext(Logic::GameContext& /*gameContext*/) {}
  // The application the presenter runs in.
  virtual Host::EAppType GetAppType() const = 0;
  // The step that presents the closing of the lobby on this device.
  virtual std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext& gameContext) = 0;
  // Appends the steps that show the restored board at once (a quick load).
  virtual void AddBoardPhaseQuickLoadFeedback(Logic::GameContext& /*gameContext*/,
                                              Feedback::FeedbackController& /*queue*/) {}
  // The one-time set-up once the match's scenes are loaded.
  virtual void Init() {}
  // Null while no dice are loaded.
  virtual IDiceController* GetDiceController() { return nullptr; }
  virtual void SetDiceController(IDiceController* /*diceController*/) {}
  // The board's camera rig (main screen); null where there is none.
  virtual CameraOverMind* GetCameraOverMind() { return nullptr; }
  // The presenter's board (the 3D board of the main screen, which the
  // views layer defines); null while there is none.
  virtual IBoardView* GetBoardView() { return nullptr; }
  // The steps that show the roll-dice view's invalid-roll message to that
  // player and then reset the dice for another throw; null when this
  // presenter has none.
  virtual std::shared_ptr<Feedback::IFeedback> ShowInvalidDiceRoll(const std::string& /*playerId*/) {
    return nullptr;
  }
  // The match is over: the presenter lets go of its match objects.
  virtual void Cleanup() {}
};

}  // namespace Vesko::View
