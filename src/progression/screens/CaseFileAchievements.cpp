/*
 * Turns uncovered viris into platform achievements: a page's kind and the case-file id form a
 * name, GrantByName resolves it to an enum member, and the caller's Grant delivers it.
 * ReCheckPageAchievements takes the same path for the pages of a case file. Nothing here records
 * what was granted, so a repeated call reaches the Grant again.
 */
#include "progression/screens/CaseFileAchievements.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "game/feedback/ServiceSteps.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::CaseFileScreens {

using DataStore::EAchievement;
using DataStore::ECaseFilePage;

CaseFileAchievements::Grant CaseFileAchievements::MenuQueueGrant() {
  return [](EAchievement achievement) {
    // The manager is looked up at each grant; when there is none, the achievement is dropped, not
    // kept for later.
    if (auto* manager = UI::MenuSystem::MenuManager::Instance())
      manager->AppendFeedback(std::make_shared<Feedback::FeedbackGainAchievement>(achievement));
  };
}

bool CaseFileAchievements::GrantByName(const std::string& name, const Grant& grant) {
  const auto member = Engine::Json::EnumParse<EAchievement>(name);
  // Comparing the member's own name with the input admits the exact spelling only, whatever else
  // the parser accepts.
  const auto spelled = member ? Engine::Json::EnumName(*member) : std::nullopt;
  if (!spelled || *spelled != name) {
    QztLogger::M::LogWarning(kLogChannel, "Unable to find achievement " + name + ". Please verify this is intentional");
    return false;
  }
  // An empty grant still returns true: the result says that the name exists, not that anything was
  // delivered.
  if (grant) grant(*member);
  return true;
}

bool CaseFileAchievements::UnlockAchievements(const CaseFiles& caseFiles, const SCaseFilePage& page,
                                              const std::string& caseFileId, bool checkCompletion,
                                              const Grant& grant) {
  if (checkCompletion && !caseFiles.AreAllPageVirisUncovered(caseFileId, page)) return false;
  switch (page.Page) {
    case ECaseFilePage::Rooms: GrantByName("ACH_ALL_ROOM_VIRIS_" + caseFileId, grant); break;
    case ECaseFilePage::Weapons: GrantByName("ACH_ALL_WEAPON_VIRIS_" + caseFileId, grant); break;
    case ECaseFilePage::Case: GrantByName("ACH_ALL_STORY_VIRIS_" + caseFileId, grant); break;
    case ECaseFilePage::Suspects: {
      // One name covers the suspects' pages together, so it waits for all of them even when
      // checkCompletion is false: with two of three finished, it is not granted.
      bool all = true;
      for (const SCaseFilePage& other : caseFiles.GetCaseFilePages(caseFileId))
        if (other.Page == ECaseFilePage::Suspects && !caseFiles.AreAllPageVirisUncovered(caseFileId, other)) all = false;
      if (all) GrantByName("ACH_ALL_SUSPECTS_VIRIS_" + caseFileId, grant);
      break;
    }
    default: break;
  }
  if (caseFiles.AreAllCaseFileVirisUncovered(caseFileId)) GrantByName("ACH_ALL_VIRIS_" + caseFileId, grant);
  return true;
}

void CaseFileAchievements::ReCheckPageAchievements(const CaseFiles& caseFiles, const std::string& caseFileId,
                                                   const Grant& grant) {
  for (const SCaseFilePage& page : caseFiles.GetCaseFilePages(caseFileId))
    UnlockAchievements(caseFiles, page, caseFileId, true, grant);
}

}  // namespace Vesko::CaseFileScreens
