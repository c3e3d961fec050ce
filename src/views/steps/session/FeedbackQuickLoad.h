#pragma once
// Rebuilds the board-phase screen in one go after a saved or joined match
// was restored: dice, cameras, presenter, in-game layout, viri sheet (only
// with a local player), player order, settings button and every token on
// its square. The saved-game loader queues it behind its loading steps in a
// skip-mode controller, which starts and ends it in one call.

#include "game/feedback/SequentialFeedback.h"
#include "game/utils/Coord.h"

namespace Engine::UI {
class Canvas;
}
namespace Vesko {
class FrontendController;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IGameView;
}

namespace Vesko {

class FeedbackQuickLoad : public Feedback::SequentialFeedback {
public:
  // The main screen's form.
  FeedbackQuickLoad(Logic::GameContext& gameContext, View::IGameView* gameView,
                    FrontendController* frontendController);
  // The companion phone's form: the dice camera in the front end's camera,
  // which then draws the phone's 2D board canvas.
  FeedbackQuickLoad(Logic::GameContext& gameContext, View::IGameView* gameView,
                    FrontendController* frontendController, Engine::UI::Canvas* boardViewCanvas);

  // Where the main screen puts the player's token: the player's own spot
  // in the room when the board has a room at the player's square, else
  // that square.
  static Utils::Coord GetQuickLoadDestination(const Logic::GameContext& gameContext, const std::string& playerId);

private:
  // The in-game layout, viri sheet, player order, settings and set-up end.
  void _AddViewDispatches(Logic::GameContext& gameContext);
};

}  // namespace Vesko
