/*
 * Adapts the shared case file menu to extra case files by choosing its three page types, the term
 * of its story tab and its background. Both Setup overloads run the base version first and then
 * name the tab.
 */
#include "progression/screens/ExtraCaseFileMenu.h"

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/ExtraCaseFile.h"
#include "progression/screens/CaseFileServices.h"
#include "ui/controls/VeskoButton.h"

namespace Vesko::CaseFileScreens {

std::vector<CaseFilePage::EEntryType> ExtraCaseFileMenu::EntryTypes() const {
  return {EEntryType::Story, EEntryType::PreEvent, EEntryType::PostEvent};
}

// Uses m_Entries and m_CaseFileId, which this class does not fill itself, so it has to follow the
// base Setup. It sets a localization term and not finished text: for an id of "X1" the term is
// "X1/Text/TabName/X1".
void ExtraCaseFileMenu::_SetStoryTerm() {
  for (CaseFilePageEntry& entry : m_Entries)
    if (entry.Type == EEntryType::Story)
      if (Engine::UI::TextLabel* word = entry.PageToggle->Label())
        if (auto* localize = word->sceneObject()->GetComponent<Engine::Localization::Localize>())
          localize->SetTerm(m_CaseFileId + "/Text/TabName/" + m_CaseFileId);
}

void ExtraCaseFileMenu::Setup(const std::string& caseFileId, const std::string& previousThemeId) {
  CaseFileMenu::Setup(caseFileId, previousThemeId);
  _SetStoryTerm();
}

void ExtraCaseFileMenu::Setup(const std::string& caseFileId, DataStore::EVanityItemType itemToViewProgressOf,
                              const std::string& previousThemeId) {
  CaseFileMenu::Setup(caseFileId, itemToViewProgressOf, previousThemeId);
  _SetStoryTerm();
}

bool ExtraCaseFileMenu::AssignPageForItemType(DataStore::EVanityItemType item) {
  return CaseFileMenu::AssignPageForItemType(item);
}

void ExtraCaseFileMenu::LoadThemedBackground() {
  const CaseFileServices services = CaseFileServices::Current();
  const auto extra = services.caseFiles ? services.caseFiles->GetExtraCaseFile(m_CaseFileId) : nullptr;
  AppController* app = AppController::Instance();
  // The background is left as it is unless both the frontend controller and the extra case file
  // are found.
  if (FrontendController* frontend = app ? app->FrontendController() : nullptr; frontend && extra)
    frontend->ShowThemeBackground(extra->Theme, m_CaseFileId);
}

}  // namespace Vesko::CaseFileScreens
