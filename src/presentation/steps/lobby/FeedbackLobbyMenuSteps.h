#pragma once
// The lobby's presentation steps that act outside its view: closing the
// lobby screen, telling a companion phone that its player was unselected
// because a second main screen appeared, and marking the opening cutscene
// as passed. Each is finished at once and acts in its end. (Opening or
// reusing the lobby screen is the rules' FeedbackCreateLobby, which the
// application's presentation services carry out.)

#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback::Lobby {

// Closes the lobby screen, with the menu stack cleared, only while it is
// the active menu.
class FeedbackCloseLobby : public Feedback {
public:
  explicit FeedbackCloseLobby(Logic::GameContext* gameContext) : m_GameContext(gameContext) {}
  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
};

// An alert over the active lobby screen (only while it is the active menu)
// naming the local-play main screen; its one button closes it.
class FeedbackShowLocalPlayPlayerUnselectedAutomaticallyPopup : public Feedback {
public:
  static constexpr const char* kTextTerm = "Popups/PopUp/Error/MultipleHosts";
  static constexpr const char* kHeaderTerm = "Popups/Popup/HeaderError";
  static constexpr const char* kCloseButtonTerm = "Buttons/Button/Close";
  static constexpr const char* kContextTag = "frontend";

  explicit FeedbackShowLocalPlayPlayerUnselectedAutomaticallyPopup(Logic::GameContext* gameContext)
      : m_GameContext(gameContext) {}
  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
};

// Tells the application's game controller that the opening cutscene has
// passed; without a game controller it logs a warning.
class FeedbackMarkCutscenePassed : public Feedback {
public:
  void OnEnd() override;
};

}  // namespace Vesko::Feedback::Lobby
