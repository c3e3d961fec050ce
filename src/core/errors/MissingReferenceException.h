#pragma once
// Raised when something the code asks for by name is not where it should
// be (a menu the menu registry does not list). The caller's operation stops
// there; the frame loop and the host adapters that call into such code catch
// it, log it and go on.

#include <stdexcept>

namespace Qzt {

class MissingReferenceException : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace Qzt
