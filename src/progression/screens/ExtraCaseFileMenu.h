#pragma once
// The screen of an extra case file ("ExtraCaseFileMenu"): the story, the
// pre-event and the post-event pages; the story tab is named by the extra
// case file and the background is its theme's event picture. Its opening
// reward shows once, the first time it gains focus.

#include "progression/screens/CaseFileMenu.h"

namespace Vesko::CaseFileScreens {

class ExtraCaseFileMenu : public CaseFileMenu {
public:
  static constexpr const char* kMenuName = "ExtraCaseFileMenu";

  void Setup(const std::string& caseFileId, const std::string& previousThemeId) override;
  void Setup(const std::string& caseFileId, DataStore::EVanityItemType itemToViewProgressOf,
             const std::string& previousThemeId) override;
  bool AssignPageForItemType(DataStore::EVanityItemType item) override;
  void LoadThemedBackground() override;

protected:
  std::vector<EEntryType> EntryTypes() const override;
  bool IsExtraCaseFile() const override { return true; }
  void _SetStoryTerm();
};

}  // namespace Vesko::CaseFileScreens
