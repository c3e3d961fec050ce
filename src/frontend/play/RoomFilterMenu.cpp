/*
 * Builds the filter parts as a stand-alone menu, loads their lists with nothing chosen, and shows
 * one page at a time to match the selected tab. Selection travels from the tab group through a
 * listener to _OnPageSelected and then _ShowPage, which switches the page contents on or off. That
 * listener and the button wiring exist only between focus gained and focus lost, while the lists
 * live from load to unload.
 */
#include "frontend/play/RoomFilterMenu.h"

#include "engine/scene/SceneObject.h"
#include "frontend/mainmenu/MainMenu.h"
#include "frontend/play/GameModeSelectionView.h"
#include "frontend/play/NumberOfPlayersSelectionView.h"
#include "frontend/play/ThemeCardRow.h"

namespace Vesko::Play {

namespace {
using UI::MenuSystem::ESelectionMode;
}

RoomFilterMenu::RoomFilterMenu() : m_Screen(*this, "RoomFilterMenu") {}

void RoomFilterMenu::BuildView(Engine::SceneObject* root) {
  m_Parts = BuildFilterParts(root);
  // This screen has no Any or close button of its own.
  m_Parts.anyButton->sceneObject()->SetActive(false);
  m_Parts.closeButton->sceneObject()->SetActive(false);
  // The theme tab starts marked with its page open.
  _ShowPage(EPage::Theme);
  m_BackButton = PlayScreen::BackButton(root);
  // Tab entries can be null and are skipped; the back button is registered after the tabs.
  for (const auto& tab : m_Parts.tabs->Entries())
    if (GameParamEntry* t = tab.get()) m_Screen.AddNavigable(t->Button());
  m_Screen.AddNavigable(m_BackButton.get());
}

void RoomFilterMenu::OnLoad() {
  Menu::OnLoad();
  m_Parts.tabs->Init();
  m_Parts.themes->Init(ESelectionMode::Multiple, {});
  m_Parts.modes->Init(ESelectionMode::Multiple, {});
  m_Parts.seats->Init(ESelectionMode::Multiple, {});
}

void RoomFilterMenu::OnUnload() {
  Menu::OnUnload();
  m_Parts.tabs->Cleanup();
  // No dispatcher is passed because the row was set up with the plain Init, which subscribes to
  // none.
  m_Parts.themes->Cleanup(nullptr);
  m_Parts.modes->Cleanup();
  m_Parts.seats->Cleanup();
}

void RoomFilterMenu::OnFocusGained() {
  Menu::OnFocusGained();
  // The listener holds a weak pointer, so it doesn't keep the menu alive and does nothing once the
  // menu is gone.
  std::weak_ptr<Menu> weak = weak_from_this();
  m_PageListener = m_Parts.tabs->OnSelectionChanged.Add([weak](const std::vector<EPage>& pages) {
    if (auto self = std::dynamic_pointer_cast<RoomFilterMenu>(weak.lock())) self->_OnPageSelected(pages);
  });
  m_Parts.tabs->BecomeActive();
  m_Parts.themes->BecomeActive();
  m_Parts.modes->BecomeActive();
  m_Parts.seats->BecomeActive();
  m_Screen.Wire(m_BackButton.get(), [this] { OnBackPressed(); });
  m_Screen.SetInteractable(true);
  m_Screen.FocusGained();
}

void RoomFilterMenu::OnFocusLost() {
  Menu::OnFocusLost();
  m_Parts.tabs->BecomeInactive();
  m_Parts.themes->BecomeInactive();
  m_Parts.modes->BecomeInactive();
  m_Parts.seats->BecomeInactive();
  m_Parts.tabs->OnSelectionChanged.Remove(m_PageListener);
  m_PageListener = 0;
  m_Screen.Unwire();
  m_Screen.SetInteractable(false);
  m_Screen.FocusLost();
}

void RoomFilterMenu::Update() {
  Menu::Update();
  m_Screen.Update();
}

void RoomFilterMenu::_OnPageSelected(const std::vector<EPage>& pages) {
  // With no tab selected the page becomes None; with several, the first one decides.
  _ShowPage(pages.empty() ? EPage::None : pages.front());
}

void RoomFilterMenu::_ShowPage(EPage page) {
  for (const FilterPageEntry& entry : m_Parts.pages)
    if (Engine::SceneObject* content = entry.Content.get()) content->SetActive(entry.Page == page);
}

void RoomFilterMenu::OnBackPressed() {
  PlayScreen::Close(*this);
  PlayScreen::Show(PlayScreen::Create(MainMenu::kMenuName, kChannel));
}

}  // namespace Vesko::Play
