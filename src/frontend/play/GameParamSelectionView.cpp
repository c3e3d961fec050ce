/*
 * Names the filter's tabs and maps a page to its tab, starting with the theme tab selected. Init
 * needs the tabs to be set already, as it labels only those present.
 */
#include "frontend/play/GameParamSelectionView.h"

#include "game/utils/ULocalization.h"

namespace Vesko::Play {

const char* GameParamSelectionView::NameTerm(EPage page) {
  // BuildFilterParts cuts the first 15 characters off these terms to name the tab objects, so a
  // new page's term needs the same "Buttons/Button/" prefix.
  switch (page) {
    case EPage::Theme: return "Buttons/Button/CrimeScene";
    case EPage::GameMode: return "Buttons/Button/GameTypes";
    case EPage::NumberOfPlayers: return "Buttons/Button/NumberOfPlayers";
    default: return "";
  }
}

void GameParamSelectionView::Init() {
  _SetSelectionMode(UI::MenuSystem::ESelectionMode::Single);
  _SetDefaultSelection({EPage::Theme});
  for (const Engine::Ref<GameParamEntry>& ref : m_Entries)
    if (GameParamEntry* tab = ref.get())
      if (Engine::UI::TextLabel* label = tab->NameLabel())
        label->SetText(U::GetLocalization(NameTerm(tab->GameParamSetupPage())));
}

GameParamEntry* GameParamSelectionView::_ConvertDataToEntry(const EPage& page) const {
  for (const Engine::Ref<GameParamEntry>& ref : m_Entries)
    if (GameParamEntry* tab = ref.get(); tab && tab->GameParamSetupPage() == page) return tab;
  // A page without a tab, such as None, gives null.
  return nullptr;
}

}  // namespace Vesko::Play
