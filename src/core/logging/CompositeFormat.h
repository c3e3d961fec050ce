#pragma once
// Composite formatting for log lines: "{0}", "{1}" ... replaced by the
// arguments' text, "{{" and "}}" for literal braces, an optional ",width"
// (negative: left-aligned) and a ":format" part that is accepted and ignored.
// A placeholder that names no argument is left in the text as written, so a
// wrong log call never loses the line.

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/EnumInfo.h"

namespace QztLogger {

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args);

// The text of one argument.
template <class T>
std::string FormatArgument(const T& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<D, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_array_v<T>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    return value ? std::string(value) : std::string();
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_enum_v<D>) {
    return Engine::Json::EnumToString(value);
  } else if constexpr (std::is_integral_v<D>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<D>) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
  } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
    return value.ToString();
  } else {
    static_assert(sizeof(T) == 0, "no text form for this log argument");
  }
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return CompositeFormat(format, std::vector<std::string>{FormatArgument(args)...});
}

}  // namespace QztLogger
