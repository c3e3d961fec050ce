#pragma once
// The platform achievements of finished case-file pages and case files:
// "ACH_ALL_ROOM_VIRIS_<id>", "ACH_ALL_WEAPON_VIRIS_<id>",
// "ACH_ALL_STORY_VIRIS_<id>", "ACH_ALL_SUSPECTS_VIRIS_<id>" and
// "ACH_ALL_VIRIS_<id>". A name without an achievement of that exact name
// (the extra case files, the event pages) is logged and grants nothing.

#include <functional>
#include <string>

#include "progression/CaseFiles.h"
#include "vocabulary/EAchievement.h"

namespace Vesko::CaseFileScreens {

class CaseFileAchievements {
public:
  static constexpr const char* kLogChannel = "CaseFileMenu";
  using Grant = std::function<void(DataStore::EAchievement)>;

  // The menu manager's queue gets one achievement step per grant.
  static Grant MenuQueueGrant();

  // False only when checkCompletion is set and the page is not finished.
  static bool UnlockAchievements(const CaseFiles& caseFiles, const SCaseFilePage& page, const std::string& caseFileId,
                                 bool checkCompletion, const Grant& grant);
  // Every page of the case file, checked (what the player earned is granted again).
  static void ReCheckPageAchievements(const CaseFiles& caseFiles, const std::string& caseFileId, const Grant& grant);
  // Grants the member of exactly that name; false (logged) when there is none.
  static bool GrantByName(const std::string& name, const Grant& grant);
};

}  // namespace Vesko::CaseFileScreens
