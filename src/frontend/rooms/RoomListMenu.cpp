/*
 * Joins the filter tabs and the room list into one screen and carries filter changes from the
 * first to the second. BuildView makes both views and the back button, OnLoad starts the views and
 * listens to their events, and OnUnload undoes that. BuildView has to come first, because the load
 * and focus methods use its views unchecked.
 */
#include "frontend/rooms/RoomListMenu.h"

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/play/GameParamEntry.h"
#include "frontend/play/GameParamSelectionView.h"
#include "frontend/play/GameParamSetupView.h"
#include "frontend/rooms/RoomListView.h"
#include "ui/popups/RoomEntry.h"

namespace Vesko::Rooms {

namespace {

using EPage = Play::GameParamEntry::EGameParamSetupPage;

// Anchors from 0 to 1 with a zero size delta make the child as large as its parent, whatever size
// that is.
Engine::SceneObject* FullScreenChild(const char* name, Engine::SceneObject* root) {
  Engine::SceneObject* object = Engine::SceneObject::Create(name, root);
  auto* rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
  rect->SetSizeDelta(Engine::Vector2(0.0f));
  return object;
}

}  // namespace

RoomListMenu::RoomListMenu() : m_Screen(*this, "RoomListMenu") {}

void RoomListMenu::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  m_FilterView = FullScreenChild("GameParamSetupView", root)->AddComponent<Play::GameParamSetupView>();
  m_FilterView->Build();
  // The list lies where the filter pages open.
  Engine::SceneObject* list = FullScreenChild("RoomListView", root);
  list->transform()->SetLocalPosition({0.0f, -110.0f, 0.0f});
  m_RoomListView = list->AddComponent<RoomListView>();
  m_RoomListView->Build();
  m_BackButton = Play::PlayScreen::BackButton(root);
  for (const auto& tab : m_FilterView->Parts().tabs->Entries())
    if (Play::GameParamEntry* t = tab.get()) m_Screen.AddNavigable(t->Button());
  m_Screen.AddNavigable(m_RoomListView->RefreshButton());
  m_Screen.AddNavigable(m_BackButton.get());
  m_Screen.SetDefault(m_RoomListView->RefreshButton());
  // The callback is stored in m_Screen, a member of this menu, so a strong pointer would let the
  // menu keep itself alive. Once the menu is gone the lock fails and no words are returned. A
  // shared_ptr must already own the menu here, or the weak pointer is empty from the start.
  std::weak_ptr<Menu> weak = weak_from_this();
  m_Screen.SetPromptWords([weak] {
    std::vector<std::string> words;
    auto self = std::dynamic_pointer_cast<RoomListMenu>(weak.lock());
    if (!self || !self->m_RoomListView) return words;
    for (UI::RoomEntry* row : self->m_RoomListView->ShownEntries())
      words.push_back(row->RoomId() + " " + row->PlayersText());
    return words;
  });
}

void RoomListMenu::OnLoad() {
  Menu::OnLoad();
  m_FilterView->Init();
  m_RoomListView->Init();
  // These listeners capture this, so their ids are kept for OnUnload to remove them.
  m_PageListener = m_FilterView->OnPageChanged.Add([this](Play::GameParamSetupView& view) { _OnFilterPageChanged(view); });
  m_ParamListener =
      m_FilterView->OnParamChanged.Add([this](Play::GameParamSetupView& view) { _OnFilterParamChanged(view); });
  m_JoinedListener = m_RoomListView->OnRoomJoined.Add([this] { _OnRoomJoined(); });
}

void RoomListMenu::OnUnload() {
  Menu::OnUnload();
  // Each view is checked on its own, so the loss of one does not stop the cleanup of the other.
  if (Play::GameParamSetupView* filter = m_FilterView.get()) {
    filter->OnPageChanged.Remove(m_PageListener);
    filter->OnParamChanged.Remove(m_ParamListener);
    filter->Cleanup();
  }
  if (RoomListView* list = m_RoomListView.get()) {
    list->OnRoomJoined.Remove(m_JoinedListener);
    list->Cleanup();
  }
  m_PageListener = m_ParamListener = m_JoinedListener = 0;
}

void RoomListMenu::OnFocusGained() {
  Menu::OnFocusGained();
  m_FilterView->BecomeActive();
  m_RoomListView->BecomeActive();
  // Wired at each focus gain, as OnFocusLost unwires the screen's buttons.
  m_Screen.Wire(m_BackButton.get(), [this] { OnBackPressed(); });
  m_Screen.SetInteractable(true);
  m_Screen.FocusGained();
}

void RoomListMenu::OnFocusLost() {
  Menu::OnFocusLost();
  m_FilterView->BecomeInactive();
  m_RoomListView->BecomeInactive();
  m_Screen.Unwire();
  m_Screen.SetInteractable(false);
  m_Screen.FocusLost();
}

void RoomListMenu::Update() {
  Menu::Update();
  m_Screen.Update();
}

void RoomListMenu::_OnFilterPageChanged(Play::GameParamSetupView& view) {
  // None stands for no open filter page. Hiding the list does not detach it from the room service,
  // so an answer that arrives meanwhile is still merged.
  const bool listShown = view.GetCurrentPage() == EPage::None;
  if (UI::VeskoButton* back = m_BackButton.get()) back->sceneObject()->SetActive(listShown);
  if (RoomListView* list = m_RoomListView.get()) list->sceneObject()->SetActive(listShown);
}

void RoomListMenu::_OnFilterParamChanged(Play::GameParamSetupView& view) {
  // UpdateFilters replaces the whole filter set, so all three selections are passed even if one
  // changed.
  m_RoomListView->UpdateFilters(view.GetSelectedThemeIds(), view.GetSelectedGameModes(),
                                view.GetSelectedNumberOfPlayers());
}

void RoomListMenu::OnBackPressed() { Play::PlayScreen::Close(*this); }

}  // namespace Vesko::Rooms
