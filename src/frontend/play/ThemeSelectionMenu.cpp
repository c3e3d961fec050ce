/*
 * Builds the heading, the row of theme cards and the back button, and lets the row's selection
 * drive the step to the next screen. Gaining focus adds one listener to the row and makes the row
 * active; losing focus undoes both. A selection travels from the row through that listener to
 * _OnThemeSelectionChanged and on to PickTheme, which stores the theme before the game-mode screen
 * is created. The row is held by a Ref and checked for null at each use, since the menu does not
 * own its lifetime.
 */
#include "frontend/play/ThemeSelectionMenu.h"

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/events/EventSystem.h"
#include "frontend/play/GameModesMenu.h"
#include "frontend/play/PlayServices.h"
#include "frontend/play/ThemeCardRow.h"
#include "ui/input/VeskoInputManager.h"

namespace Vesko::Play {

namespace {

using QztLogger::M;
constexpr const char* kHeadingTerm = "Buttons/Button/CrimeScene";

}  // namespace

ThemeSelectionMenu::ThemeSelectionMenu() : m_Screen(*this, "ThemeSelectionMenu") {}

void ThemeSelectionMenu::BuildView(Engine::SceneObject* root) {
  PlayScreen::Heading(root, kHeadingTerm);
  Engine::SceneObject* rowObject = Engine::SceneObject::Create("ThemeSelectionView", root);
  rowObject->AddComponent<Engine::UI::RectTransform>();
  ThemeCardRow* row = rowObject->AddComponent<ThemeCardRow>();
  row->Build(rowObject);
  m_ThemeSelectionView = row;
  m_BackButton = PlayScreen::BackButton(root);
  m_Screen.AddNavigable(m_BackButton.get());
  // The prompt names the cards first.
  m_Screen.SetPromptWords([this] {
    // The words are read from the cards each time they are asked for; cards without a label are
    // left out.
    std::vector<std::string> words;
    if (ThemeCardRow* r = m_ThemeSelectionView.get())
      for (const auto& card : r->Entries())
        if (ThemeEntry* entry = card.get(); entry && entry->Label()) words.push_back(entry->Label()->text());
    return words;
  });
}

void ThemeSelectionMenu::OnLoad() {
  ThemeSelectionView::OnLoad();
  m_Screen.Wire(m_BackButton.get(), [this] { OnBackPressed(); });
  if (ThemeCardRow* row = m_ThemeSelectionView.get()) row->Init(UI::MenuSystem::ESelectionMode::None, {});
  M::Log("VQA", kMarker);
}

void ThemeSelectionMenu::OnUnload() {
  ThemeSelectionView::OnUnload();
  m_Screen.Unwire();
  if (ThemeCardRow* row = m_ThemeSelectionView.get()) row->Cleanup(nullptr);
}

void ThemeSelectionMenu::OnPreShow() {
  ThemeSelectionView::OnPreShow();
  if (auto& set = PlayServices::Current().setBackgroundMode) set(FrontendController::EBackground::ThemedBlurred);
}

void ThemeSelectionMenu::OnFocusGained() {
  ThemeSelectionView::OnFocusGained();
  if (ThemeCardRow* row = m_ThemeSelectionView.get()) {
    // Removing the stored listener first keeps a second focus gain without a loss between from
    // leaving two listeners, which would pick the theme twice for one press.
    row->OnSelectionChanged.Remove(m_SelectionListener);
    // The listener holds the menu weakly, so a selection that arrives after the menu is gone does
    // nothing.
    std::weak_ptr<Menu> weak = weak_from_this();
    m_SelectionListener = row->OnSelectionChanged.Add([weak](const std::vector<std::string>& ids) {
      if (auto self = std::dynamic_pointer_cast<ThemeSelectionMenu>(weak.lock())) self->_OnThemeSelectionChanged(ids);
    });
    row->BecomeActive();
  }
  m_Screen.SetInteractable(true);
  m_Screen.FocusGained();
  // The cards take the keys: the first card is selected for a key or pad player.
  ThemeCardRow* row = m_ThemeSelectionView.get();
  if (row && !row->Entries().empty())
    if (ThemeEntry* first = row->Entries().front().get())
      if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::current())
        events->SetSelectedGameObject(first->sceneObject());
}

void ThemeSelectionMenu::OnFocusLost() {
  ThemeSelectionView::OnFocusLost();
  if (ThemeCardRow* row = m_ThemeSelectionView.get()) {
    row->BecomeInactive();
    row->OnSelectionChanged.Remove(m_SelectionListener);
  }
  // Cleared outside the check, so no old id stays behind when the row has already gone.
  m_SelectionListener = 0;
  m_Screen.SetInteractable(false);
  m_Screen.FocusLost();
}

void ThemeSelectionMenu::OnBackPressed() { PlayScreen::Close(*this); }

void ThemeSelectionMenu::Update() {
  ThemeSelectionView::Update();
  m_Screen.Update();
}

void ThemeSelectionMenu::_OnThemeSelectionChanged(const std::vector<std::string>& themeIds) {
  // An empty list, where nothing is selected, is ignored; of several ids the first alone counts.
  if (!themeIds.empty()) PickTheme(themeIds.front());
}

void ThemeSelectionMenu::PickTheme(const std::string& themeId) {
  ThemeSelectionView::PickTheme(themeId);
  FrontendController::GameSettings().ThemeId = themeId;
  // The background service is optional: an unset function is skipped and the game-mode screen
  // still opens.
  if (auto& show = PlayServices::Current().showThemeBackground) show(themeId);
  PlayScreen::Show(PlayScreen::Create(GameModesMenu::kMenuName, kChannel));
}

}  // namespace Vesko::Play
