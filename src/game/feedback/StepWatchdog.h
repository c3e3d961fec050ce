#pragma once
// Reports a presentation step that never ends. The match shows a watchdog
// the current top-level step of each of its queues once a frame, with the
// time on the match clock; a step still running once the limit has passed
// since it became current is logged once, as an error naming the queue, the
// step and the chain of steps it is waiting on, innermost last:
//
//   [StepWatchdog] A step of the match's presentation has run for 60.0 s of match time: <step> > <child> > ...
//
// The limit is process-wide and off (0) until a program sets it (the game's
// -stepTimeLimit option): a step waiting for a person is no fault.

#include <memory>
#include <string>

namespace Vesko::Feedback {

class FeedbackWrapper;
class IFeedback;

class StepWatchdog {
public:
  static constexpr const char* kLogChannel = "StepWatchdog";

  // The queue's name in the report ("the match's presentation").
  explicit StepWatchdog(std::string queue) : m_Queue(std::move(queue)) {}

  // Seconds of match time; zero, a negative or a non-finite value: off.
  static void SetLimit(double seconds);
  static double Limit();

  // One frame: current is the queue's current top-level entry (null when
  // the queue is idle), now the match clock.
  void Watch(const std::shared_ptr<FeedbackWrapper>& current, double now);

  // The step's text form and those of the children it is waiting on,
  // joined by " > ".
  static std::string Describe(const IFeedback& step);

private:
  std::string m_Queue;
  std::weak_ptr<FeedbackWrapper> m_Watched;
  double m_Since = 0.0;
  bool m_Reported = false;
};

}  // namespace Vesko::Feedback
