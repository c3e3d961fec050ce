#pragma once
// One described function of the named-function registry: what the debug
// menu lists, what remote commands call and what the QA-script builder
// reads. It records the function's name, declaring class, "assembly",
// parameters (name, kind, default) and tags with their descriptions. A
// member function can be described too; it is recorded as not static and
// has no invoker: nothing may call it.
//
// Arguments come as texts and convert in a culture's number format: bool
// ("True"/"False", any case), signed and unsigned integers, one char,
// float, double, text, and enumerations by member name (exact case) or
// number. A text that does not convert throws std::invalid_argument.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/EnumInfo.h"

namespace Vesko::Diagnostics {

enum class EFunctionTag { DebugFunction, RemoteCommand, QACommand };
enum class EParameterKind { Bool, Int, UInt, Char, Float, Double, Text, Enum };

struct ParameterInfo {
  std::string Name;
  EParameterKind Kind = EParameterKind::Text;
  // The kind's name as the debug menu labels it ("float", an enumeration's type name).
  std::string KindName;
  std::optional<std::string> Default;
  // An enumeration's members, in their table's order (name, number).
  std::vector<std::pair<std::string, std::int64_t>> Members;
};

// What a caller writes to describe a function.
struct FunctionDescription {
  std::string Name;
  std::string DeclaringClass;
  std::string Assembly = "Vesko";
  std::vector<std::string> ParameterNames;
  std::vector<std::optional<std::string>> Defaults;
  std::map<EFunctionTag, std::string> Tags;
};

struct NamedFunction {
  std::string Name;
  std::string DeclaringClass;
  std::string Assembly;
  std::vector<ParameterInfo> Parameters;
  std::map<EFunctionTag, std::string> Tags;
  bool IsStatic = true;
  // Converts the texts with that decimal separator and calls; null for a
  // member function.
  std::function<void(const std::vector<std::string>&, char decimalSeparator)> Invoke;

  bool Has(EFunctionTag tag) const { return Tags.count(tag) != 0; }
  std::string Description(EFunctionTag tag) const {
    const auto it = Tags.find(tag);
    return it == Tags.end() ? std::string() : it->second;
  }
};

namespace NamedFunctionConversion {

std::optional<bool> Bool(std::string_view text);
std::optional<std::int64_t> Signed(std::string_view text);
std::optional<std::uint64_t> Unsigned(std::string_view text);
std::optional<double> Real(std::string_view text, char decimalSeparator);

template <class T>
constexpr EParameterKind KindOf() {
  if constexpr (std::is_same_v<T, bool>) return EParameterKind::Bool;
  else if constexpr (std::is_same_v<T, char>) return EParameterKind::Char;
  else if constexpr (std::is_enum_v<T>) return EParameterKind::Enum;
  else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) return EParameterKind::Int;
  else if constexpr (std::is_integral_v<T>) return EParameterKind::UInt;
  else if constexpr (std::is_same_v<T, float>) return EParameterKind::Float;
  else if constexpr (std::is_same_v<T, double>) return EParameterKind::Double;
  else {
    static_assert(std::is_same_v<T, std::string>, "a named function takes bool, integers, char, float, double, "
                                                  "text or a named enumeration");
    return EParameterKind::Text;
  }
}

std::string KindName(EParameterKind kind, const std::string& enumName);

[[noreturn]] void Fail(const std::string& text, const char* kind);

template <class T>
T Convert(const std::string& text, char decimalSeparator) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (const auto value = Bool(text)) return *value;
    Fail(text, "True or False");
  } else if constexpr (std::is_same_v<T, char>) {
    if (text.size() == 1) return text[0];
    Fail(text, "one character");
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(Engine::Json::HasEnumTable<T>, "an enumeration parameter needs its enum table");
    const auto* table = Engine::Json::EnumTableOf<T>();
    if (const auto value = table->ValueOf(text)) return static_cast<T>(static_cast<std::int32_t>(*value));
    if (const auto number = Signed(text)) return static_cast<T>(static_cast<std::int32_t>(*number));
    Fail(text, "a member name of the enumeration or a number");
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    const auto value = Signed(text);
    if (value && *value >= std::numeric_limits<T>::min() && *value <= std::numeric_limits<T>::max())
      return static_cast<T>(*value);
    Fail(text, "a whole number in range");
  } else if constexpr (std::is_integral_v<T>) {
    const auto value = Unsigned(text);
    if (value && *value <= std::numeric_limits<T>::max()) return static_cast<T>(*value);
    Fail(text, "a non-negative whole number in range");
  } else {
    if (const auto value = Real(text, decimalSeparator)) return static_cast<T>(*value);
    Fail(text, "a number");
  }
}

template <class T>
ParameterInfo Describe(std::string name, std::optional<std::string> fallback) {
  ParameterInfo info;
  info.Name = std::move(name);
  info.Kind = KindOf<T>();
  info.Default = std::move(fallback);
  std::string enumName;
  if constexpr (std::is_enum_v<T>) {
    const auto* table = Engine::Json::EnumTableOf<T>();
    enumName = table->typeName;
    for (const auto& [value, member] : table->entries) info.Members.emplace_back(member, value);
  }
  info.KindName = KindName(info.Kind, enumName);
  return info;
}

}  // namespace NamedFunctionConversion

}  // namespace Vesko::Diagnostics
