/*
 * Stands in for the front end with fixed answers and no state, so one shared instance serves every
 * caller.
 */
#include "game/host/IFrontEnd.h"

#include "core/logging/M.h"
#include "game/feedback/ParallelFeedback.h"

namespace Vesko::Host {

namespace {

class HeadlessFront final : public IFrontEnd {
public:
  std::int64_t MultiplayerGameType() const override { return 0; }
  void CheckReviewPrompt() override { QztLogger::M::Log("RTA", "No rate-the-app flow to check"); }
  std::shared_ptr<Feedback::IFeedback> HideTutorialHints() override {
    // A step without children rather than null, because callers may use the result without a test.
    return std::make_shared<Feedback::ParallelFeedback>();
  }
  void SetTutorialHintsEnabled(bool /*enabled*/) override {}
};

}  // namespace

IFrontEnd& HeadlessFrontEnd() {
  static HeadlessFront frontEnd;
  return frontEnd;
}

}  // namespace Vesko::Host
