#pragma once
// Makes and destroys the match presenter for the game controller: the
// presenter is the component implementing View::IGameView on the root of
// its template (loaded in the "ingame" context). Destroying it takes the
// presenter's scene object with all its views and then forgets the view
// templates (ViewFactory::Cleanup), so that the next match looks them up
// again.

#include <string>

#include "app/GameController.h"

namespace Vesko::View {

class GameViewFactory : public GameController::IGameViewFactory {
public:
  static constexpr const char* kContextTag = "ingame";

  IGameView* CreateGameView(const std::string& templatePath, const std::string& collection) override;
  void DestroyGameView(IGameView* gameView) override;
};

}  // namespace Vesko::View
