#pragma once
// The one test of an e-mail address's form, for every screen and tool that
// takes one: a dot-atom or quoted local part, "@", one or more domain
// labels each followed by ".", and a top-level label that neither begins
// nor ends with a digit, then an optional final dot. Letters match in
// either case; the characters U+00A0-U+D7FF, U+F900-U+FDCF and
// U+FDF0-U+FFEF count as letters everywhere. One final line feed after the
// address is let through.

#include <string_view>

namespace Qzt::Validation {

class EmailAddressValidator {
public:
  // Longer texts are no address (and are not matched at all).
  static constexpr std::size_t kMaxLength = 320;

  // UTF-8 text; false for an empty one.
  static bool IsValidEmail(std::string_view emailAddress);
};

}  // namespace Qzt::Validation
