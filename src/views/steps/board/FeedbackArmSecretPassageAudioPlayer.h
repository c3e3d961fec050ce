#pragma once
// Arms a room's secret-passage sound player, in its end, so that the
// room's open or close sound plays at the passage animation's next event
// of that kind. Nothing happens without a board view.

#include <string>

#include "game/feedback/Feedback.h"
#include "views/board/IBoardSceneView.h"

namespace Vesko::Feedback {

class FeedbackArmSecretPassageAudioPlayer : public Feedback {
public:
  using EEvent = View::SecretPassageAnimationEvents::ESecretPassageAnimationEvent;

  FeedbackArmSecretPassageAudioPlayer(View::IBoardSceneView* boardView, std::string roomName, EEvent eventToListenTo)
      : m_BoardView(boardView), m_RoomName(std::move(roomName)), m_EventToListenTo(eventToListenTo) {}

  void OnEnd() override {
    if (m_BoardView) m_BoardView->ArmSecretPassageAudioPlayer(m_RoomName, m_EventToListenTo);
  }

  const std::string& RoomName() const { return m_RoomName; }
  EEvent Event() const { return m_EventToListenTo; }

private:
  View::IBoardSceneView* m_BoardView;
  std::string m_RoomName;
  EEvent m_EventToListenTo;
};

}  // namespace Vesko::Feedback
