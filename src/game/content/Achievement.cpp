/*
 * Turns an achievement content record into the core library's achievement object and reflects its
 * fields as JSON. ToAchievement runs both console ids, which are kept as text, through
 * ParsePlatformNumber, where -1 stands for no number.
 */
#include "game/content/Achievement.h"

#include <charconv>

#include "core/logging/M.h"

namespace Vesko::DataStore {

int Achievement::ParsePlatformNumber(const std::string& text) {
  if (text.empty()) return -1;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be one int: "12a" stops at the a, " 12" and "+12" fail at the first
  // character, and a number too large for int gives an error code. A minus sign is accepted, so
  // "-5" gives -5.
  if (ec != std::errc() || ptr != end) {
    QztLogger::M::LogError("Achievement", "'" + text + "' is not a platform achievement number");
    return -1;
  }
  return value;
}

Qzt::Achievements::Achievement Achievement::ToAchievement() const {
  Qzt::Achievements::Achievement achievement(ID, Platforms, Stat, MaxValue, MilestoneStep,
                                             ParsePlatformNumber(PlaystationId), ParsePlatformNumber(XboxId));
  achievement.SetDisplayName(DisplayName);
  achievement.SetDescription(Description);
  return achievement;
}

void Achievement::Reflect(Engine::Json::Archive& a) {
  Metadata::Reflect(a);
  a("ID", ID);
  a("DisplayName", DisplayName);
  a("Description", Description);
  a("Stat", Stat);
  a("MaxValue", MaxValue);
  a("MilestoneStep", MilestoneStep);
  a("PlaystationId", PlaystationId);
  a("PlaystationGrade", PlaystationGrade);
  a("PlaystationTrophyIconPath", PlaystationTrophyIconPath);
  a("PlaystationTrophyGroupId", PlaystationTrophyGroupId);
  a("XboxId", XboxId);
  a("Localizationkey", Localizationkey);
  a("DescriptionLocalizationkey", DescriptionLocalizationkey);
  a("Platforms", Platforms);
  a("SteamNameKey", SteamNameKey);
  a("SteamDescriptionKey", SteamDescriptionKey);
}

}  // namespace Vesko::DataStore
