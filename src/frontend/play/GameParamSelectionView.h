#pragma once
// The room filter's row of tabs, one per parameter (theme, game mode,
// number of seats): a single-choice group whose selection is the open page.
// The tabs read their parameter's name in the player's language.

#include <vector>

#include "frontend/play/GameParamEntry.h"
#include "ui/menus/SelectionGroup.h"

namespace Vesko::Play {

class GameParamSelectionView
    : public UI::MenuSystem::SelectionGroup<GameParamEntry, GameParamEntry::EGameParamSetupPage> {
public:
  using EPage = GameParamEntry::EGameParamSetupPage;

  // The tabs, made by the layout.
  void SetTabs(std::vector<GameParamEntry*> tabs) { _SetEntries(std::move(tabs)); }
  // Single choice, the theme tab marked (no event), the tabs' names.
  void Init();
  void Cleanup() {}
  GameParamEntry* GetEntry(EPage page) const { return _ConvertDataToEntry(page); }
  // The term of a page's name.
  static const char* NameTerm(EPage page);

protected:
  EPage _ConvertEntryToData(const GameParamEntry& tab) const override { return tab.GameParamSetupPage(); }
  GameParamEntry* _ConvertDataToEntry(const EPage& page) const override;
};

}  // namespace Vesko::Play
