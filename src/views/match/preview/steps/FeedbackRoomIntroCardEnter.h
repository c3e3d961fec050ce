#pragma once
// Brings the room's intro card up to the room intro view's locator: in
// parallel, over 0.75 s, a move in the card's parent space (ease-out), a
// full turn about the world up axis (ease-out-cubic) and a growth to 1.5
// times its scale at construction (ease-out-back). Everything is built with
// the step; the tweens wait, paused, until it starts. A missing card or
// locator is logged and makes an empty step.

#include "game/feedback/ParallelFeedback.h"

namespace Engine {
class Transform;
}

namespace Vesko::View {

class SuggestionCardView;

class FeedbackRoomIntroCardEnter : public Feedback::ParallelFeedback {
public:
  static constexpr const char* kLogChannel = "FeedbackRoomIntroCardEnter";
  static constexpr float kDuration = 0.75f;
  static constexpr float kTurnDegrees = 360.0f;
  static constexpr float kScaleFactor = 1.5f;

  FeedbackRoomIntroCardEnter(SuggestionCardView* card, Engine::Transform* cardTargetLocator);
};

}  // namespace Vesko::View
