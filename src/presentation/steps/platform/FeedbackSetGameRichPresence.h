#pragma once
// The presence of a match, published when it starts. Its children run in
// parallel, so all of them happen in the same update, in this order: the
// presence is cleared; the crime scene (the display name of the match's
// theme) and the mode text ("Varnell", "Viri Cards", else "Classic") are
// set; the in-game status is published with them; and, in a friends' match
// only, the room is published as a group of 1 plus the remote seats.

#include "game/feedback/ParallelFeedback.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackSetGameRichPresence : public ParallelFeedback {
public:
  explicit FeedbackSetGameRichPresence(const Logic::GameContext& gameContext);
};

}  // namespace Vesko::Feedback
