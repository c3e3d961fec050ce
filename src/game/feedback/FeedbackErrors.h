#pragma once
// The broken invariants of the step framework; every other presentation
// failure is logged, never thrown.

#include <stdexcept>

namespace Vesko::Feedback {

// A container was handed a null step.
class NullFeedbackError : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace Vesko::Feedback
