#pragma once
// What the console's trophy list reads of one trophy from the game's
// content records.

#include <string>

#include "core/achievements/ETrophyGrade.h"

namespace Qzt::PS4 {

class ITrophyMetadata {
public:
  virtual ~ITrophyMetadata() = default;
  virtual ETrophyGrade GetTrophyGrade() const = 0;
  virtual int GetTrophyId() const = 0;
  virtual const std::string& GetIconPath() const = 0;
  virtual const std::string& GetName() const = 0;
  virtual const std::string& GetDescription() const = 0;
  virtual int GetGroupId() const = 0;
  virtual const std::string& GetLocalizationKey() const = 0;
  virtual const std::string& GetDescriptionLocalizationKey() const = 0;
};

}  // namespace Qzt::PS4
