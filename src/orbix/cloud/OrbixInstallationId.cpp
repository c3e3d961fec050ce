/*
 * Returns the id held in the preferences, and makes and stores one when that reads back empty.
 */
#include "orbix/cloud/OrbixInstallationId.h"

#include <algorithm>
#include <cctype>

#include "engine/codec/Guid.h"
#include "engine/core/Prefs.h"

namespace Qzt::Hub {

std::string OrbixInstallationId::InstallationId() {
  std::string id = Engine::Prefs::GetString(InstallationIdKey);
  return id.empty() ? GenerateNewInstallationId() : id;
}

std::string OrbixInstallationId::GenerateNewInstallationId() {
  std::string id = Engine::Guid::NewGuid().ToString("N");
  // This step and the next keep the stored form lowercase and free of hyphens, whatever style
  // ToString() returns.
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
  Engine::Prefs::SetString(InstallationIdKey, id);
  return id;
}

}  // namespace Qzt::Hub
