#pragma once
// Small text tests shared by the interface code.

#include <string_view>

namespace Vesko::StringExtensions {

// True when the text holds a composite-format placeholder: "{", one or more
// decimal digits, "}" ("{0}", "{12}"); "{name}" and "{}" are none.
bool HasPlaceholder(std::string_view text);

}  // namespace Vesko::StringExtensions
