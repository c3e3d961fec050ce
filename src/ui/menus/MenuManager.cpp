/*
 * Keeps the shown menus as a stack of root menus, each with its own overlays, plus a list of
 * overlays above them all, and decides which one has the input. Show and close requests change
 * these lists at once and take the input from the menu being covered or closed, while the visible
 * change is queued as a transition handler that the canvas object's ticker plays frame by frame.
 * When a transition is through, the _HandleHide and _OnHandler methods unload what is gone and
 * give the input to the active entry. Init must run before Instance returns the manager.
 */
#include "ui/menus/MenuManager.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/menus/ICanvasMatchSource.h"
#include "ui/menus/IMenuTransition.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManagerSteps.h"
#include "ui/menus/TransitionRegistry.h"

namespace Vesko::UI::MenuSystem {

namespace {

using QztLogger::M;

MenuManager* s_Instance = nullptr;

// The menus' layout size: the code-built screens are laid out for it and
// scaled with the window.
const Engine::Vector2 kReferenceResolution(1920.0f, 1080.0f);

// Plays the manager's queue once per frame, after the frame's updates.
class MenuManagerTicker final : public Engine::Component {
public:
  explicit MenuManagerTicker(MenuManager* manager) : m_Manager(manager) {}
  std::string_view className() const override { return "MenuManagerTicker"; }

protected:
  void LateUpdate() override { m_Manager->Update(); }

private:
  // Not owned. The manager's destructor destroys the object carrying this ticker, which keeps the
  // pointer from outliving the manager.
  MenuManager* m_Manager;
};

void MoveToEnd(const std::shared_ptr<Menu>& menu) {
  if (Engine::SceneObject* object = menu ? menu->sceneObject() : nullptr) object->SetAsLastSibling();
}

template <class List, class Entry>
bool Erase(List& list, const Entry& entry) {
  auto it = std::find(list.begin(), list.end(), entry);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

// [SECTION] Life

MenuManager::MenuManager() {
  Engine::SceneObject* object = Engine::SceneObject::Create("MenuManager");
  object->AddComponent<Engine::UI::RectTransform>();
  object->AddComponent<Engine::UI::Canvas>()->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  object->AddComponent<Engine::UI::CanvasGroup>();
  auto* scaler = object->AddComponent<Engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(kReferenceResolution);
  scaler->SetMatchWidthOrHeight(0.5f);
  object->AddComponent<Engine::UI::GraphicRaycaster>();
  object->AddComponent<MenuManagerTicker>(this);
  Engine::SceneObject::DontDestroyOnLoad(object);
  m_Object = object;
}

MenuManager::~MenuManager() {
  if (s_Instance == this) s_Instance = nullptr;
  SetCanvasMatchSource(nullptr);
  // Menus are only marked closed here: there is no OnUnload call and no transition, since the
  // queue goes away with the manager. The canvas object is destroyed after that.
  for (const RootEntryPtr& root : m_MenuStack) {
    root->menu->_SetOpen(false);
    for (const EntryPtr& overlay : root->overlays) overlay->menu->_SetOpen(false);
  }
  for (const EntryPtr& overlay : m_Overlays) overlay->menu->_SetOpen(false);
  if (Engine::SceneObject* object = m_Object.get()) Engine::Object::DestroyImmediate(object);
}

MenuManager* MenuManager::Instance() { return s_Instance; }

// A second manager is reported but still takes over as the instance. The factory gets its parent
// object before its own Init; with a null factory only the instance is set.
void MenuManager::Init(MenuFactory* factory) {
  if (s_Instance && s_Instance != this) M::LogError(kChannel, "Another instance is active");
  s_Instance = this;
  if (factory) {
    factory->SetParentObject(m_Object.get());
    factory->Init();
  }
}

Engine::SceneObject* MenuManager::sceneObject() const { return m_Object.get(); }

Engine::UI::Canvas* MenuManager::MenuManagerCanvas() const {
  Engine::SceneObject* object = m_Object.get();
  return object ? object->GetComponent<Engine::UI::Canvas>() : nullptr;
}

Engine::UI::CanvasScaler* MenuManager::CanvasScaler() const {
  Engine::SceneObject* object = m_Object.get();
  return object ? object->GetComponent<Engine::UI::CanvasScaler>() : nullptr;
}

// A null source just ends the current subscription and leaves the scaler at its last match value.
// Subscription 0 stands for none.
void MenuManager::SetCanvasMatchSource(std::shared_ptr<ICanvasMatchSource> source) {
  if (m_MatchSource && m_MatchSubscription != 0) m_MatchSource->Unsubscribe(m_MatchSubscription);
  m_MatchSubscription = 0;
  m_MatchSource = std::move(source);
  if (!m_MatchSource) return;
  Engine::Ref<Engine::SceneObject> object = m_Object;
  auto apply = [object](float match) {
    if (Engine::SceneObject* o = object.get())
      if (auto* scaler = o->GetComponent<Engine::UI::CanvasScaler>()) scaler->SetMatchWidthOrHeight(match);
  };
  m_MatchSubscription = m_MatchSource->Subscribe(apply);
  apply(m_MatchSource->CanvasMatchValue());
}

void MenuManager::Update() {
  ++m_Tick;
  m_Feedback.OnUpdate();
}

void MenuManager::AppendFeedback(Feedback::FeedbackPtr feedback) {
  if (!feedback) {
    M::LogError(kChannel, "AppendFeedback: no step to queue");
    return;
  }
  m_Feedback.Add(std::move(feedback));
}

// [SECTION] What is shown

MenuManager::RootEntryPtr MenuManager::_CurrentRootEntry() const {
  // The fallback counts as the current root only while the stack is empty; GetCurrentMenu does not
  // report it.
  return m_MenuStack.empty() ? m_FallbackEntry : m_MenuStack.back();
}

// Overlays of the manager come first, then those of the current root, then the root itself. With
// stack A, B, an overlay x on B and a manager overlay y, the active entry is y; without y it is x,
// and without both it is B.
MenuManager::EntryPtr MenuManager::_ActiveEntry() const {
  if (!m_Overlays.empty()) return m_Overlays.back();
  RootEntryPtr root = _CurrentRootEntry();
  if (!root) return nullptr;
  return root->overlays.empty() ? EntryPtr(root) : root->overlays.back();
}

MenuManager::EntryPtr MenuManager::_TopOverlayEntry() const {
  if (!m_Overlays.empty()) return m_Overlays.back();
  RootEntryPtr root = _CurrentRootEntry();
  return root && !root->overlays.empty() ? root->overlays.back() : nullptr;
}

std::shared_ptr<Menu> MenuManager::GetCurrentMenu() const {
  return m_MenuStack.empty() ? nullptr : m_MenuStack.back()->menu;
}

std::shared_ptr<Menu> MenuManager::GetPreviousMenu() const {
  return m_MenuStack.size() < 2 ? nullptr : m_MenuStack[m_MenuStack.size() - 2]->menu;
}

std::shared_ptr<Menu> MenuManager::GetActiveMenu() const {
  EntryPtr active = _ActiveEntry();
  return active ? active->menu : nullptr;
}

std::shared_ptr<Menu> MenuManager::GetCurrentOverlay() const {
  if (!m_Overlays.empty()) return m_Overlays.back()->menu;
  if (!m_MenuStack.empty() && !m_MenuStack.back()->overlays.empty()) return m_MenuStack.back()->overlays.back()->menu;
  return nullptr;
}

// Only records the menu: it is neither opened nor loaded here, and its entry keeps default
// options.
void MenuManager::SetFallback(const std::shared_ptr<Menu>& menu) {
  if (!menu) {
    m_FallbackEntry.reset();
    return;
  }
  m_FallbackEntry = std::make_shared<RootMenuEntry>();
  m_FallbackEntry->menu = menu;
}

// Searches from the top down and leaves out the fallback. The list pointer is set only for an
// overlay and points into the manager or the owning root entry, so it must not be used after that
// entry is gone; for a root menu it stays null.
MenuManager::EntryPtr MenuManager::_FindEntry(const Menu* menu, std::vector<EntryPtr>** containingOverlayList) {
  if (containingOverlayList) *containingOverlayList = nullptr;
  if (!menu) return nullptr;
  for (auto it = m_Overlays.rbegin(); it != m_Overlays.rend(); ++it) {
    if ((*it)->menu.get() != menu) continue;
    if (containingOverlayList) *containingOverlayList = &m_Overlays;
    return *it;
  }
  for (auto root = m_MenuStack.rbegin(); root != m_MenuStack.rend(); ++root) {
    if ((*root)->menu.get() == menu) return *root;
    for (auto it = (*root)->overlays.rbegin(); it != (*root)->overlays.rend(); ++it) {
      if ((*it)->menu.get() != menu) continue;
      if (containingOverlayList) *containingOverlayList = &(*root)->overlays;
      return *it;
    }
  }
  return nullptr;
}

// Compares entries, not menus, so an entry already taken out of its list gives false. Unlike
// _FindEntry this accepts the fallback.
bool MenuManager::_Holds(const EntryPtr& entry) const {
  if (!entry) return false;
  if (entry == m_FallbackEntry) return true;
  if (std::find(m_Overlays.begin(), m_Overlays.end(), entry) != m_Overlays.end()) return true;
  for (const RootEntryPtr& root : m_MenuStack) {
    if (root == entry) return true;
    if (std::find(root->overlays.begin(), root->overlays.end(), entry) != root->overlays.end()) return true;
  }
  return false;
}

// [SECTION] Show

void MenuManager::Show(const std::shared_ptr<Menu>& menu) { _Show(menu, MenuOptions(), MenuOptions::DEFAULT()); }

void MenuManager::Show(const std::shared_ptr<Menu>& menu, const MenuOptions& optionsOverride) {
  _Show(menu, optionsOverride, MenuOptions::DEFAULT());
}

void MenuManager::_Show(const std::shared_ptr<Menu>& menu, const MenuOptions& optionsOverride,
                        std::shared_ptr<IMenuTransition> transitionFeedback) {
  if (!menu) {
    M::LogError(kShowChannel, "Show: there is no menu to show");
    return;
  }
  if (!menu->sceneObject()) {
    M::LogError(kShowChannel, "Show: the menu " + MenuTypeName(menu.get()) +
                                  " has no scene object (it was not made by the menu factory, or it was closed)");
    return;
  }
  if (!transitionFeedback) transitionFeedback = MenuOptions::DEFAULT();
  // A menu is in one list at most: one already shown anywhere is refused.
  if (_FindEntry(menu.get(), nullptr)) {
    M::LogWarning(kShowChannel, "Trying to open a screen which is already showing?");
    return;
  }
  const EMenuType type = MenuOptions::Resolve(menu->options, optionsOverride).m_MenuType;
  // Relies on the enum's order: the values below Overlay are root menus, and those above it are
  // refused.
  if (type < EMenuType::Overlay) _ShowMenu(menu, optionsOverride, std::move(transitionFeedback));
  else if (type == EMenuType::Overlay) _ShowOverlay(menu, optionsOverride, std::move(transitionFeedback));
  else M::LogError(kShowChannel, "Show: the menu type " + Engine::Json::EnumToString(type) + " is neither a menu nor an overlay");
}

void MenuManager::_ShowMenu(const std::shared_ptr<Menu>& menu, const MenuOptions& optionsOverride,
                            std::shared_ptr<IMenuTransition> transitionFeedback) {
  // Read before the push below, or the new menu would be found as its own predecessor. It can be
  // the fallback, which _FindEntry does not search, hence the second check for a repeated show.
  RootEntryPtr current = _CurrentRootEntry();
  if (current && current->menu == menu) {
    M::LogWarning(kShowChannel, "Trying to open a screen which is already showing?");
    return;
  }
  _TakeInput(current);
  menu->_SetOpen(true);
  menu->OnLoad();
  menu->_SetActive(false);
  menu->_SetHitTesting(false);
  auto entry = std::make_shared<RootMenuEntry>();
  entry->menu = menu;
  entry->options = MenuOptions::Resolve(menu->options, optionsOverride);
  _QueueHandler(current, entry, std::move(transitionFeedback), ETransitionType::Show);
  // The stack changes at once, so GetCurrentMenu already gives the new menu while its transition
  // still waits in the queue.
  m_MenuStack.push_back(entry);
}

void MenuManager::_ShowOverlay(const std::shared_ptr<Menu>& overlay, const MenuOptions& optionsOverride,
                               std::shared_ptr<IMenuTransition> transitionFeedback) {
  // An overlay goes above all menus unless the options name a parent; then it joins that root's
  // list. The parent must be in the stack and not be an overlay itself, so the fallback is refused
  // as not found.
  std::vector<EntryPtr>* target = &m_Overlays;
  Engine::SceneObject* parentObject = nullptr;
  if (std::shared_ptr<Menu> parent = optionsOverride.OverlayParentMenu()) {
    EntryPtr parentEntry = _FindEntry(parent.get(), nullptr);
    std::string reason;
    if (!parentEntry) reason = "No menu entry found";
    else if (parentEntry->IsOverlay())
      reason = "Unexpected menu type: " + Engine::Json::EnumToString(parentEntry->options.m_MenuType);
    if (!reason.empty()) {
      M::LogErrorF(kShowChannel, "Unable to add overlay {0} to menu {1}. Reason: {2}", MenuTypeName(overlay.get()),
                   MenuTypeName(parent.get()), reason);
      return;
    }
    target = &std::static_pointer_cast<RootMenuEntry>(parentEntry)->overlays;
    parentObject = parent->sceneObject();
  }
  if (!target->empty() && target->back()->menu == overlay) {
    M::LogWarning(kShowChannel, "Trying to open a screen which is already showing?");
    return;
  }
  if (parentObject) overlay->sceneObject()->SetParent(parentObject, false);
  // The input leaves whatever is active, which may be a menu in another list, before the new entry
  // becomes the active one.
  _TakeInput(_ActiveEntry());
  auto entry = std::make_shared<MenuEntry>();
  entry->menu = overlay;
  entry->options = MenuOptions::Resolve(overlay->options, optionsOverride);
  overlay->_SetOpen(true);
  overlay->OnLoad();
  overlay->_SetActive(false);
  overlay->_SetHitTesting(false);
  // Only the previous overlay of the same list is hidden. The first overlay of a list has no
  // predecessor, so the menu beneath stays visible.
  _QueueHandler(target->empty() ? nullptr : target->back(), entry, std::move(transitionFeedback),
                ETransitionType::Show);
  target->push_back(entry);
  _UpdateSortOrder();
}

// [SECTION] Close

void MenuManager::CloseMenu(const std::shared_ptr<Menu>& menu, bool clearMenuStack) {
  CloseMenu(menu, MenuOptions::DEFAULT(), clearMenuStack);
}

void MenuManager::CloseMenu(const std::shared_ptr<Menu>& menu, std::shared_ptr<IMenuTransition> closeFeedback,
                            bool clearMenuStack) {
  std::vector<EntryPtr>* list = nullptr;
  EntryPtr entry = _FindEntry(menu.get(), &list);
  if (!entry) {
    M::LogErrorF(kChannel, "Can not close menu '{0}'. Menu not found", MenuTypeName(menu.get()));
    return;
  }
  _CloseMenu(entry, list, closeFeedback ? std::move(closeFeedback) : MenuOptions::DEFAULT(), clearMenuStack);
}

// Only the topmost overlay or root closes with a transition; anything beneath it is taken out of
// its list and unloaded at once.
void MenuManager::_CloseMenu(const EntryPtr& hiding, std::vector<EntryPtr>* containingOverlayList,
                             std::shared_ptr<IMenuTransition> closeFeedback, bool clearMenuStack) {
  if (hiding->IsOverlay()) {
    // Worked out before the erase. While a manager overlay is open only the last of those counts
    // as topmost: with y there and x on the top root, closing x unloads it with no transition.
    const bool topmost = !m_Overlays.empty() ? m_Overlays.back() == hiding
                                             : !m_MenuStack.empty() && !m_MenuStack.back()->overlays.empty() &&
                                                   m_MenuStack.back()->overlays.back() == hiding;
    if (containingOverlayList) Erase(*containingOverlayList, hiding);
    hiding->menu->_SetOpen(false);
    if (!topmost) {
      _Unload(hiding);
      return;
    }
  } else {
    auto root = std::static_pointer_cast<RootMenuEntry>(hiding);
    if (m_MenuStack.empty()) {
      Engine::SceneObject* object = hiding->menu->sceneObject();
      M::LogWarning(kChannel, "Calling _CloseMenu on an empty stack for menu " + (object ? object->name() : std::string()));
      _Unload(hiding);
      return;
    }
    const RootEntryPtr top = m_MenuStack.back();
    if (clearMenuStack) {
      // A copy, since each nested call erases from the stack. With A, B, C, closing C this way
      // unloads B, then A, and C then closes with its transition; closing B unloads B and A,
      // returns early and leaves C showing.
      const std::vector<RootEntryPtr> below(m_MenuStack.begin(), m_MenuStack.end() - 1);
      for (auto it = below.rbegin(); it != below.rend(); ++it) _CloseMenu(*it, nullptr, MenuOptions::DEFAULT(), false);
      if (root != top) return;  // closed with the others
    }
    Erase(m_MenuStack, root);
    hiding->menu->_SetOpen(false);
    if (root != top) {
      _Unload(hiding);
      return;
    }
  }
  _TakeInput(hiding);
  // Looked up after the erase, so it is what comes to light: for an overlay the next overlay or
  // null, for a root the menu below, the fallback or null.
  EntryPtr showing = hiding->IsOverlay() ? _TopOverlayEntry() : EntryPtr(_CurrentRootEntry());
  _QueueHandler(hiding, showing, std::move(closeFeedback), ETransitionType::Close);
}

// [SECTION] Transitions

void MenuManager::_QueueHandler(EntryPtr hiding, EntryPtr showing, std::shared_ptr<IMenuTransition> transition,
                                ETransitionType type) {
  m_Feedback.Add(std::make_shared<MenuTransitionHandler>(*this, std::move(hiding), std::move(showing),
                                                         std::move(transition), type));
}

Feedback::FeedbackPtr MenuManager::_CreateTransitionFeedback(const std::shared_ptr<Menu>& hidingMenu,
                                                             const std::shared_ptr<Menu>& showingMenu,
                                                             const std::shared_ptr<IMenuTransition>& overrideTransition) {
  // DEFAULT is a shared marker compared by pointer, meaning no override. A real override is
  // initialised with the activation step because no steps are added around it here.
  if (overrideTransition && overrideTransition != MenuOptions::DEFAULT()) {
    overrideTransition->Init(hidingMenu, showingMenu, std::make_shared<ActivateMenuFeedback>(showingMenu));
    return overrideTransition;
  }
  if (hidingMenu && showingMenu && TransitionRegistry::Contains(*hidingMenu, *showingMenu))
    return TransitionRegistry::Invoke(hidingMenu, showingMenu, std::make_shared<ActivateMenuFeedback>(showingMenu));
  // The old menu is still active while its hide feedback plays, and the new one is activated
  // before its show feedback. A menu without a scene object adds no feedback of its own.
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  if (hidingMenu && hidingMenu->sceneObject())
    if (Feedback::FeedbackPtr hide = hidingMenu->CreateHideMenuFeedback()) sequence->Add(std::move(hide));
  sequence->Add(std::make_shared<DeactivateMenuFeedback>(hidingMenu));
  sequence->Add(std::make_shared<ActivateMenuFeedback>(showingMenu));
  if (showingMenu && showingMenu->sceneObject())
    if (Feedback::FeedbackPtr show = showingMenu->CreateShowMenuFeedback()) sequence->Add(std::move(show));
  return sequence;
}

void MenuManager::_HandleHide(const EntryPtr& hidden, const EntryPtr& shown, ETransitionType type) {
  if (!hidden) return;
  const std::shared_ptr<Menu>& menu = hidden->menu;
  // The object may already be destroyed by now; the bookkeeping below still has to run.
  if (menu->sceneObject()) {
    menu->_SetActive(false);
    menu->OnPostHide();
  }
  if (auto root = std::dynamic_pointer_cast<RootMenuEntry>(hidden)) {
    const std::vector<EntryPtr> overlays = root->overlays;
    for (const EntryPtr& overlay : overlays) {
      if (overlay->options.m_DestroyOptions != EDestroyOptions::DestroyOnHide) continue;
      Erase(root->overlays, overlay);
      overlay->menu->_SetOpen(false);
      _Unload(overlay);
    }
  }
  // A close always drops the entry. A show drops it only when a root menu takes over and the entry
  // asks for DestroyOnHide; a covering overlay leaves it in its list, so it can come back when
  // that overlay closes.
  const bool drop = type == ETransitionType::Close ||
                    (shown && !shown->IsOverlay() && hidden->options.m_DestroyOptions == EDestroyOptions::DestroyOnHide);
  if (!drop) return;
  // Wherever it still is.
  Erase(m_Overlays, hidden);
  for (const RootEntryPtr& root : m_MenuStack) Erase(root->overlays, hidden);
  if (auto root = std::dynamic_pointer_cast<RootMenuEntry>(hidden)) Erase(m_MenuStack, root);
  menu->_SetOpen(false);
  _Unload(hidden);
}

void MenuManager::_OnHandlerEnded(const EntryPtr& shown) {
  if (!shown) return;
  // A root that comes back with overlays hands the input to its top overlay instead of taking it
  // itself.
  EntryPtr target = shown;
  if (auto root = std::dynamic_pointer_cast<RootMenuEntry>(shown); root && !root->overlays.empty())
    target = root->overlays.back();
  // A menu requested over it meanwhile (or closed meanwhile) keeps it from
  // the input; that request's own transition gives it to the right menu.
  if (target != _ActiveEntry()) return;
  _GiveInput(target);
}

void MenuManager::_OnHandlerCloseCompleted(const EntryPtr& closed) {
  if (!closed || !closed->IsOverlay()) return;
  if (std::shared_ptr<Menu> parent = closed->options.OverlayParentMenu()) {
    EntryPtr parentEntry = _FindEntry(parent.get(), nullptr);
    auto root = std::dynamic_pointer_cast<RootMenuEntry>(parentEntry);
    // The parent gets the input only when its last overlay is gone and nothing lies over it.
    if (root && !root->IsOverlay() && root->overlays.empty() && EntryPtr(root) == _ActiveEntry()) _GiveInput(root);
    return;
  }
  if (m_Overlays.empty()) _GiveInput(_ActiveEntry());
}

// Each move puts an object after those moved before, so the final order is the order of the calls.
// Stack A, B with manager overlay y ends as A, B, y under the canvas, and overlays of A are
// ordered among A's own children.
void MenuManager::_UpdateSortOrder() {
  for (const RootEntryPtr& root : m_MenuStack) {
    MoveToEnd(root->menu);
    for (const EntryPtr& overlay : root->overlays) MoveToEnd(overlay->menu);
  }
  for (const EntryPtr& overlay : m_Overlays) MoveToEnd(overlay->menu);
}

// Null is fine, as when a first menu has nothing before it. Unlike _GiveInput it does not need a
// scene object, so OnFocusLost also reaches a menu whose object is gone.
void MenuManager::_TakeInput(const EntryPtr& entry) {
  if (!entry || !entry->menu) return;
  entry->menu->_SetHitTesting(false);
  entry->menu->OnFocusLost();
}

void MenuManager::_GiveInput(const EntryPtr& entry) {
  if (!entry || !entry->menu || !entry->menu->sceneObject()) return;
  entry->menu->_SetHitTesting(true);
  entry->menu->OnFocusGained();
}

// OnUnload comes before the object is destroyed, so it can still reach the widgets.
void MenuManager::_Unload(const EntryPtr& entry) {
  if (!entry || !entry->menu) return;
  entry->menu->OnUnload();
  // Also when a menu's own OnUnload left the base out: a closed menu never
  // keeps navigation from the views.
  entry->menu->_ReleaseNavigation();
  entry->menu->_DestroyObject();
}

}  // namespace Vesko::UI::MenuSystem
