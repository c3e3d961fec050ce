#pragma once
// Clears the board's marked squares and the tokens' highlights when it
// starts, and is finished at once: the first step of every move's
// presentation, which takes away what the move state lit up. Without a
// board it does nothing.

#include "game/feedback/Feedback.h"
#include "views/board/IBoardSceneView.h"

namespace Vesko::View {

class FeedbackBoardViewReset : public Feedback::Feedback {
public:
  explicit FeedbackBoardViewReset(IBoardSceneView* boardView) : m_BoardView(boardView) {}
  void OnStart() override {
    if (m_BoardView != nullptr) m_BoardView->Reset();
  }

private:
  IBoardSceneView* m_BoardView;
};

}  // namespace Vesko::View
