#pragma once
// The themed loading screen that covers the front end between the set-up
// screens and the board. The view itself belongs to the interface layer
// above the shell; the front-end controller holds it through this interface
// and hands out its presentation steps. The view is a scene component: the
// controller switches the view's object on and off itself.

#include <memory>

namespace Vesko::Feedback {
class IFeedback;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class ILoadingScreenView {
public:
  virtual ~ILoadingScreenView() = default;

  // The step that waits until the player presses the view's continue button.
  virtual std::shared_ptr<Feedback::IFeedback> CreateWaitForLoadingContinuePressed() = 0;
  // The step that shows (true) or hides (false) the loading screen.
  virtual std::shared_ptr<Feedback::IFeedback> CreateToggleLoadingScreenFeedback(Logic::GameContext& gameContext,
                                                                                 bool show) = 0;
  // Loads (true) or drops (false) the theme's loading content at once.
  virtual void FEEDBACK_SetLoadingScreen(bool loading) = 0;
};

}  // namespace Vesko
