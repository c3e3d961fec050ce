#pragma once
// The local player's display name: the chosen name, else the platform's,
// else the stored generated one, else a new generated one (drawn again while
// the platform's profanity filter changes it), which is then stored. The
// generator draws from the engine's random numbers, so a match that asks
// for the name draws exactly as many numbers wherever it runs.

#include <functional>
#include <string>

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Host {

inline constexpr const char* kCustomUserNameKey = "vz2_custom_username";
inline constexpr const char* kGeneratedUserNameKey = "vz2_generated_username";
// Redraws after the first name: at most 101 names are tested, and the last
// is kept (with an error on "User") when the filter changes every one.
inline constexpr int kMaxNameGenerationAttempts = 100;
inline constexpr const char* kUserLogChannel = "User";

// The platform's part of the name; a device without a platform passes none.
struct PlatformNames {
  std::function<std::string()> DisplayName;  // empty when the platform has none
  std::function<std::string()> UserId;
  // The name as the platform's filter for names lets it through.
  std::function<std::string(const std::string& name, const std::string& userId)> FilterName;
};

std::string ResolveDisplayName(const DataStore::VeskoDataStore& dataStore, const PlatformNames* platform);

}  // namespace Vesko::Host
