/*
 * Joins a set of tasks through one shared counter: each completion counts down, and the call that
 * takes the last count gathers the outcomes and runs finish on its own thread.
 */
#include "engine/async/WhenAll.h"

#include <atomic>

namespace Engine::Detail {

namespace {

struct Join {
  std::vector<std::shared_ptr<TaskStateBase>> states;
  std::atomic<std::size_t> remaining{0};
  std::function<void(const JoinOutcome&)> finish;

  void OneDone() {
    // fetch_sub returns the value before the subtraction, so 1 marks the last count. Two tasks
    // start at 3; an empty list starts at 1 and finishes inside JoinTaskStates.
    if (remaining.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    JoinOutcome outcome;
    for (const auto& s : states) {
      if (s->Status() == TaskStatus::Faulted) outcome.errors.push_back(s->Exception());
      if (s->Status() == TaskStatus::Canceled) outcome.anyCanceled = true;
    }
    auto done = std::move(finish);
    // Drops the join's references to the tasks before finish runs.
    states.clear();
    done(outcome);
  }
};

}  // namespace

void JoinTaskStates(std::vector<std::shared_ptr<TaskStateBase>> states,
                    std::function<void(const JoinOutcome&)> finish) {
  auto join = std::make_shared<Join>();
  join->states = std::move(states);
  join->finish = std::move(finish);
  // One extra count held while registering, so an early completion cannot
  // finish the join before every task is counted.
  join->remaining = join->states.size() + 1;
  const auto snapshot = join->states;
  for (const auto& s : snapshot) s->OnCompletedInline([join] { join->OneDone(); });
  join->OneDone();
}

}  // namespace Engine::Detail
