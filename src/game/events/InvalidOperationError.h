#pragma once
// Raised when a dispatcher's subscriber list is changed by one of its own
// handlers while it is being walked.

#include <stdexcept>

namespace Vesko::Events {

class InvalidOperationError : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

}  // namespace Vesko::Events
