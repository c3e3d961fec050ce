#pragma once
// The cross-play configuration file ("crossplay-config.json"): the platform
// numbers (Engine::RuntimePlatform) on which cross-play is switched on.

#include <string_view>
#include <vector>

namespace Qzt::Platforms {

class CrossPlayConfig {
public:
  explicit CrossPlayConfig(std::vector<int> enabledPlatforms) : EnabledPlatforms(std::move(enabledPlatforms)) {}

  // A JSON object whose member "EnabledPlatforms" (any letter case) is an
  // array of platform numbers; a missing member is an empty list. Anything
  // else throws Engine::Json::Error naming what is wrong.
  static CrossPlayConfig Read(std::string_view json);

  bool IsEnabledOn(int platformNumber) const;

  std::vector<int> EnabledPlatforms;
};

}  // namespace Qzt::Platforms
