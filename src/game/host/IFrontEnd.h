#pragma once
// What a match asks of the front end: how the match was found (for
// analytics), the review prompt after a win, and the tutorial hints.

#include <cstdint>
#include <memory>

namespace Vesko::Feedback {
class IFeedback;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Host {

class IFrontEnd {
public:
  virtual ~IFrontEnd() = default;

  // The front end's multiplayer game type (none, quick, find, create) as its number.
  virtual std::int64_t MultiplayerGameType() const = 0;
  // The device's player won: the front end may ask for a review.
  virtual void CheckReviewPrompt() = 0;
  // The step that hides every tutorial hint on screen; never null.
  virtual std::shared_ptr<Feedback::IFeedback> HideTutorialHints() = 0;
  // Off while a save replays, so hints do not pop up for what already happened.
  virtual void SetTutorialHintsEnabled(bool enabled) = 0;
  // The match presenter joins and leaves the match's events: the tutorials
  // answer its tutorial dispatchers in between. Without tutorials: nothing.
  virtual void SubscribeFtueEvents(Logic::GameContext& /*gameContext*/) {}
  virtual void UnSubscribeFtueEvents(Logic::GameContext& /*gameContext*/) {}
};

// No front end: no game type, no review flow (logged), an empty step, no hints.
IFrontEnd& HeadlessFrontEnd();

}  // namespace Vesko::Host
