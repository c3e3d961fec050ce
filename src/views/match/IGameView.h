#pragma once
// The match presenter (main screen or companion phone) as the match code
// sees it. This is the seam the match presenter fills.

#include <memory>

#include "app/AppController.h"

namespace Vesko::Feedback {
class IFeedback;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class IGameView {
public:
  virtual ~IGameView() = default;

  // Called once by the match context's constructor with the new context.
  virtual void SetContext(Logic::GameContext& /*gameContext*/) {}
  // The application the presenter runs in.
  virtual AppController::EAppType GetAppType() const = 0;
  // The step that presents the closing of the lobby on this device.
  virtual std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext& gameContext) = 0;
};

}  // namespace Vesko::View
