/*
 * Plays one menu transition as a sequence that grows while it runs. The handler starts with a
 * prepare step, if a menu is shown, and a pre-transition step that appends the rest to the same
 * handler. One-frame waits store the manager's Tick and compare it later, -1 meaning not stored
 * yet. Once drained, the handler calls the manager for focus, close completion and draw order.
 */
#include "ui/menus/MenuManagerSteps.h"

#include "ui/menus/IMenuTransition.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko::UI::MenuSystem {

namespace {

std::string Described(const char* step, const std::shared_ptr<Menu>& menu) {
  return std::string(step) + "(" + (menu ? MenuTypeName(menu.get()) : std::string("none")) + ")";
}

// Steps share ownership of the menu, so it can outlive its scene object; both are tested.
bool Exists(const std::shared_ptr<Menu>& menu) { return menu && menu->sceneObject(); }

}  // namespace

// [SECTION] PrepareMenuFeedback

bool MenuManager::PrepareMenuFeedback::_HasMenu() const { return Exists(m_Menu); }

void MenuManager::PrepareMenuFeedback::OnStart() {
  m_UpdatedAt = -1;
  if (!_HasMenu()) {
    m_Finished = true;
    return;
  }
  m_Finished = false;
  m_Menu->_SetActive(true);
  m_Menu->_SetAlpha(0.0f);
  m_Menu->ResizeAndPosition();
}

void MenuManager::PrepareMenuFeedback::OnUpdate() {
  // Only the first update is recorded; overwriting it each frame would keep moving the end away.
  // First updated at tick 10, the step is unfinished at 10 and finished at 11.
  if (m_UpdatedAt < 0) m_UpdatedAt = m_Manager.Tick();
}

// Finished after its first update, once the frame of that update is over.
bool MenuManager::PrepareMenuFeedback::IsFinished() {
  // A menu whose object vanishes during the wait also finishes the step, so the queue does not
  // stall on it.
  if (!m_Finished && (!_HasMenu() || (m_UpdatedAt >= 0 && m_Manager.Tick() > m_UpdatedAt))) m_Finished = true;
  return m_Finished;
}

void MenuManager::PrepareMenuFeedback::OnEnd() {
  if (!_HasMenu()) return;
  m_Menu->OnPreShow();
  m_Menu->_SetActive(false);
}

std::string MenuManager::PrepareMenuFeedback::ToString() const { return Described("PrepareMenuFeedback", m_Menu); }

// [SECTION] ActivateMenuFeedback, DeactivateMenuFeedback

void MenuManager::ActivateMenuFeedback::OnStart() {
  if (!Exists(m_Menu)) return;
  m_Menu->_SetActive(true);
  m_Menu->_SetAlpha(1.0f);
}

std::string MenuManager::ActivateMenuFeedback::ToString() const { return Described("ActivateMenuFeedback", m_Menu); }

void MenuManager::DeactivateMenuFeedback::OnStart() {
  if (!Exists(m_Menu)) return;
  m_Menu->_SetActive(false);
  m_Menu->_SetAlpha(0.0f);
}

std::string MenuManager::DeactivateMenuFeedback::ToString() const {
  return Described("DeactivateMenuFeedback", m_Menu);
}

// [SECTION] HandlePreTransitionFeedback

namespace {

// The top overlay of a root entry that plays its own steps; null otherwise.
MenuManager::EntryPtr SeparateTopOverlay(const MenuManager::EntryPtr& entry) {
  // An overlay entry is not a RootMenuEntry, so the cast gives null and it brings no extra step.
  auto root = std::dynamic_pointer_cast<MenuManager::RootMenuEntry>(entry);
  if (!root || root->overlays.empty()) return nullptr;
  const MenuManager::EntryPtr& top = root->overlays.back();
  // Relies on the enum's order: Default (0) and TransitionSeperate (1) count as separate,
  // TransitionWithParent (2) does not.
  return top->options.m_OverlayTransitionOptions < EOverlayTransitionOptions::TransitionWithParent ? top : nullptr;
}

}  // namespace

void MenuManager::HandlePreTransitionFeedback::OnStart() {
  const std::shared_ptr<IMenuTransition>& sentinel = MenuOptions::DEFAULT();
  if (EntryPtr leaving = SeparateTopOverlay(m_Hide))
    if (auto step = m_Manager._CreateTransitionFeedback(leaving->menu, nullptr, sentinel)) m_Queue.Add(step);
  // A null step is skipped, but the hide step below is added regardless, so the clean-up runs even
  // when nothing is animated.
  if (auto step = m_Manager._CreateTransitionFeedback(m_Hide ? m_Hide->menu : nullptr,
                                                      m_Show ? m_Show->menu : nullptr, m_Transition))
    m_Queue.Add(step);
  m_Queue.Add(std::make_shared<HandleHideMenuFeedback>(m_Manager, m_Hide, m_Show, m_Type));
  if (EntryPtr arriving = SeparateTopOverlay(m_Show))
    if (auto step = m_Manager._CreateTransitionFeedback(nullptr, arriving->menu, sentinel)) m_Queue.Add(step);
}

// [SECTION] MenuTransitionHandler

void MenuManager::MenuTransitionHandler::OnStart() {
  m_DrainedAt = -1;
  if (m_Show) Add(std::make_shared<PrepareMenuFeedback>(m_Manager, m_Show->menu));
  Add(std::make_shared<HandlePreTransitionFeedback>(m_Manager, *this, m_Hide, m_Show, m_Transition, m_Type));
  SequentialFeedback::OnStart();
}

// Finished on the frame after the frame in which its last step finished.
bool MenuManager::MenuTransitionHandler::IsFinished() {
  if (!SequentialFeedback::IsFinished()) {
    // Work appended after a drain clears the mark, so the extra frame is counted from the last
    // step.
    m_DrainedAt = -1;
    return false;
  }
  if (m_DrainedAt < 0) m_DrainedAt = m_Manager.Tick();
  return m_Manager.Tick() > m_DrainedAt;
}

void MenuManager::MenuTransitionHandler::OnEnd() {
  SequentialFeedback::OnEnd();
  m_Manager._OnHandlerEnded(m_Show);
  if (m_Type == ETransitionType::Close) m_Manager._OnHandlerCloseCompleted(m_Hide);
  // Comes last so that the order reflects whatever the two calls above changed.
  m_Manager._UpdateSortOrder();
}

std::string MenuManager::MenuTransitionHandler::ToString() const {
  return std::string("MenuTransitionHandler(") + (m_Type == ETransitionType::Close ? "Close " : "Show ") +
         (m_Hide && m_Hide->menu ? MenuTypeName(m_Hide->menu.get()) : std::string("none")) + " -> " +
         (m_Show && m_Show->menu ? MenuTypeName(m_Show->menu.get()) : std::string("none")) + ")";
}

}  // namespace Vesko::UI::MenuSystem
