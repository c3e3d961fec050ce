#pragma once
// What the console's trophy list reads of one trophy group from the game's
// content records.

#include <string>

namespace Qzt::PS4 {

class ITrophyGroupMetadata {
public:
  virtual ~ITrophyGroupMetadata() = default;
  virtual const std::string& GetIconPath() const = 0;
  virtual int GetGroupId() const = 0;
  virtual const std::string& GetLocalizationKey() const = 0;
  virtual const std::string& GetDescriptionLocalizationKey() const = 0;
};

}  // namespace Qzt::PS4
