#pragma once
// Offers the popup after a wrong accusation when the step starts: the popup
// is made in the "ingame" context, given the match and shown as an overlay;
// the step does not wait for it and is finished at once. A popup the menu
// registry cannot make, or a missing menu manager, is logged.

#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackShowPostWrongAccusationPopup : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackShowPostWrongAccusationPopup";
  static constexpr const char* kContextTag = "ingame";

  explicit FeedbackShowPostWrongAccusationPopup(Logic::GameContext& gameContext) : m_GameContext(&gameContext) {}
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
};

}  // namespace Vesko::Feedback
