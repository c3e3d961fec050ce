#pragma once
// 128-bit identifiers. New ones are random (version 4, RFC 4122 variant)
// from the operating system's cryptographic generator. The bytes are kept in
// the order their hex digits are written.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
public:
  using Data = std::array<std::uint8_t, 16>;

  Guid() = default;  // all zero (the empty GUID)
  explicit Guid(const Data& bytes) : m_Bytes(bytes) {}

  static Guid NewGuid();
  // "D" form: lower-case 8-4-4-4-12 with hyphens.
  std::string ToString() const;
  // "D" or "N" (32 hex digits, no hyphens); any other format gives "D".
  std::string ToString(std::string_view format) const;
  // Accepts the "D" and "N" forms, and "D" inside braces; hex digits in
  // either case. Nothing for any other text.
  static std::optional<Guid> Parse(std::string_view text);

  const Data& Raw() const { return m_Bytes; }
  bool IsEmpty() const;

  friend bool operator==(const Guid&, const Guid&) = default;
  friend auto operator<=>(const Guid&, const Guid&) = default;

private:
  Data m_Bytes{};
};

}  // namespace Engine
