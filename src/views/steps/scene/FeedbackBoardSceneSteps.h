#pragma once
// The steps that bring the match's board scene in: load it (with its
// content collection under "ingame") and wait for the light-probe rebuild,
// hand its locator roots to the presenter, drop the front end's assets, and
// show or hide the rooms' roofs.

#include <string>

#include "app/tasks/InGameUnloadSteps.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IBoardSceneView;
class IBoardScenePresenter;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackLoadBoard : public Feedback {
public:
  explicit FeedbackLoadBoard(Logic::GameContext& gameContext) : m_GameContext(&gameContext) {}
  void OnStart() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }
  std::string ToString() const override { return "FeedbackLoadBoard(" + m_SceneName + ")"; }

private:
  void _OnSceneLoaded();

  bool m_Finished = false;
  Logic::GameContext* m_GameContext;
  std::string m_SceneName;
  SceneOperationWait m_Wait;
};

// All its work is done on end.
class FeedbackAfterBoardLoad : public Feedback {
public:
  static constexpr const char* REENACTMENT_LOCATORS_NAME = "ReenactmentLocators";
  static constexpr const char* TOKEN_LOCATORS_NAME = "TokenLocators";
  static constexpr const char* LABEL_LOCATORS_NAME = "LabelLocators";
  static constexpr const char* SECPASS_LOCATORS_NAME = "SecretPassageLocators";
  static constexpr const char* CAMERA_PARENT_NAME = "CameraParent";
  static constexpr const char* ROOM_HIGHLIGHTS_PARENT_NAME = "RoomsHighlights";
  static constexpr const char* GRID_OVERLAY = "GridOverlay";

  FeedbackAfterBoardLoad(Logic::GameContext& gameContext, View::IBoardScenePresenter* gameView)
      : m_GameContext(&gameContext), m_GameView(gameView) {}
  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
  View::IBoardScenePresenter* m_GameView;
};

class FeedbackUnloadFrontEndAssets : public Feedback {
public:
  void OnEnd() override;
};

// Finishes in the frame it starts: its duration is never set.
class FeedbackSetBoardRoofsState : public Feedback {
public:
  FeedbackSetBoardRoofsState(View::IBoardSceneView* boardView, bool newState)
      : m_BoardView(boardView), m_NewState(newState) {}
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Duration == 0.0f || m_Time >= m_Duration; }

private:
  View::IBoardSceneView* m_BoardView;
  bool m_NewState;
  float m_Duration = 0.0f;
  float m_Time = 0.0f;
};

}  // namespace Vesko::Feedback
