#pragma once
// What the console's achievement service reads of one achievement from the
// game's content records.

#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace Qzt::GameCore {

class IGameCoreAchievement {
public:
  virtual ~IGameCoreAchievement() = default;
  virtual const std::string& GetLocalizationKey() const = 0;
  virtual const std::string& GetDescriptionLocalizationKey() const = 0;
  virtual const std::vector<Engine::RuntimePlatform>& GetPlatforms() const = 0;
};

}  // namespace Qzt::GameCore
