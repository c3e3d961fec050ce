#pragma once
// Name tables of enumerations, for JSON, stored enum arrays and logs.
//
//   enum class EPhase { Lobby = 0, Board = 1, PostGame = 2 };
//   ENGINE_ENUM(EPhase, ByName, "Vesko.Data.EPhase, Vesko", Lobby, Board, PostGame)
//
// ENGINE_ENUM stands in the enumeration's own namespace (after it). ByName
// writes JSON as the member's name; ByNumber as its integer value. Readers
// accept both a name and a number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Json {

enum class EnumPolicy { ByNumber, ByName };

struct EnumTable {
  EnumPolicy policy = EnumPolicy::ByNumber;
  std::string typeName;
  std::vector<std::pair<std::int64_t, std::string>> entries;  // declaration order

  const std::string* NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view name) const;
};

// Splits the stringified member list of ENGINE_ENUM.
EnumTable MakeEnumTable(EnumPolicy policy, const char* typeName, const char* names,
                        std::vector<std::int64_t> values);

template <class E>
concept HasEnumTable = std::is_enum_v<E> && requires(E* p) {
  { EngineEnumTable(p) } -> std::same_as<const EnumTable&>;
};

template <class E>
const EnumTable* EnumTableOf() {
  if constexpr (HasEnumTable<E>) {
    return &EngineEnumTable(static_cast<E*>(nullptr));
  } else {
    return nullptr;
  }
}

template <class E>
bool EnumByName() {
  const EnumTable* t = EnumTableOf<E>();
  return t && t->policy == EnumPolicy::ByName;
}

template <class E>
std::string EnumTypeName() {
  const EnumTable* t = EnumTableOf<E>();
  return t ? t->typeName : std::string("System.Int32, mscorlib");
}

// The member's name, or nothing for a value that names no member.
template <class E>
std::optional<std::string_view> EnumName(E value) {
  const EnumTable* t = EnumTableOf<E>();
  if (!t) return std::nullopt;
  const std::string* n = t->NameOf(static_cast<std::int64_t>(value));
  if (!n) return std::nullopt;
  return std::string_view(*n);
}

// The name, or the decimal number for a value that names no member.
template <class E>
std::string EnumToString(E value) {
  if (auto n = EnumName(value)) return std::string(*n);
  return std::to_string(static_cast<std::int64_t>(value));
}

std::optional<std::int64_t> ParseDecimal(std::string_view text);

// A member name (exact case) or a decimal number.
template <class E>
std::optional<E> EnumParse(std::string_view text) {
  if (const EnumTable* t = EnumTableOf<E>()) {
    if (auto v = t->ValueOf(text)) return static_cast<E>(*v);
  }
  if (auto v = ParseDecimal(text)) return static_cast<E>(*v);
  return std::nullopt;
}

}  // namespace Engine::Json

#define ENGINE_ENUM(E, POLICY, TYPENAME, ...)                                                        \
  inline const ::Engine::Json::EnumTable& EngineEnumTable(E*) {                                      \
    static const ::Engine::Json::EnumTable table = [] {                                              \
      using enum E;                                                                                  \
      const E members[] = {__VA_ARGS__};                                                             \
      std::vector<std::int64_t> values;                                                              \
      for (E m : members) values.push_back(static_cast<std::int64_t>(m));                            \
      return ::Engine::Json::MakeEnumTable(::Engine::Json::EnumPolicy::POLICY, TYPENAME, #__VA_ARGS__, \
                                           std::move(values));                                       \
    }();                                                                                             \
    return table;                                                                                    \
  }
