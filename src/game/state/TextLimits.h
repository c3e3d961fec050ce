#pragma once
// The longest ids and names read from outside (saves, peers' messages): far
// above any real one, so only a forged or broken record meets them. A
// longer one fails the read with the member's name and both lengths.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/json/Archive.h"

namespace Vesko::Data {

inline constexpr std::size_t kMaxIdLength = 256;
inline constexpr std::size_t kMaxNameLength = 1024;

inline void RefuseLongText(Engine::Json::Archive& a, const char* member, const std::string& value,
                           std::size_t limit) {
  if (!a.IsReading() || value.size() <= limit) return;
  a.Fail(std::string(member) + " is " + std::to_string(value.size()) + " bytes long; at most " +
         std::to_string(limit) + " are read");
}

// The member, and a read refused when it is longer than the limit.
inline void BoundedText(Engine::Json::Archive& a, const char* member, std::string& value, std::size_t limit) {
  a(member, value);
  RefuseLongText(a, member, value, limit);
}
inline void BoundedText(Engine::Json::Archive& a, const char* member, std::optional<std::string>& value,
                        std::size_t limit) {
  a(member, value);
  if (value) RefuseLongText(a, member, *value, limit);
}

}  // namespace Vesko::Data
