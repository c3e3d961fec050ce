/*
 * Supplies the default text form of a step from its run-time type.
 */
#include "game/feedback/IFeedback.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace Vesko::Feedback {

std::string FeedbackTypeName(const IFeedback& feedback) {
  const char* mangled = typeid(feedback).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  // The demangler allocates its result with malloc, so it is released here, after the copy into
  // name; free accepts the null of a failure.
  std::free(demangled);
  return name;
}

std::string IFeedback::ToString() const { return FeedbackTypeName(*this); }

}  // namespace Vesko::Feedback
