#pragma once
// One id per installation, sent with every cloud call: 32 lowercase
// hexadecimal digits, kept in the player preferences.

#include <string>

namespace Qzt::Hub {

class OrbixInstallationId {
public:
  static constexpr const char* InstallationIdKey = "OrbixInstallationId";

  // The stored id; a new one when none is stored yet.
  static std::string InstallationId();
  // Stores and returns a fresh id (written to disk with the preferences'
  // next save).
  static std::string GenerateNewInstallationId();
};

}  // namespace Qzt::Hub
