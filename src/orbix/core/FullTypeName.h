#pragma once
#include <string>
#include <string_view>

namespace Qzt::Hub {

// The value type's full name as the compiler spells it.
template <class T>
std::string FullTypeName() {
  std::string_view text = __PRETTY_FUNCTION__;
  const std::string_view marker = "T = ";
  std::size_t start = text.find(marker);
  if (start == std::string_view::npos) return "T";
  start += marker.size();
  std::size_t end = text.find_first_of(";]", start);
  return std::string(text.substr(start, end - start));
}

}  // namespace Qzt::Hub
