/*
 * Keeps the shown menus as a stack, bottom first, each with a view object under one shared canvas
 * object. Show and CloseMenu change the stack, work out again which views are active, and drive
 * the menus' own callbacks. Feedback steps take a separate path: AppendFeedback queues them, and a
 * component on the canvas plays the queue through Update, so the queue stands still once the
 * canvas object is gone.
 */
#include "ui/menus/PlaceholderMenuManager.h"

#include <algorithm>
#include <typeinfo>

#include "core/logging/M.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::UI::MenuSystem {

namespace {

constexpr const char* kChannel = "MenuManager";

// Plays the manager's queue once per frame, after the frame's updates (the
// application's tick among them), as a component of the manager's canvas.
class PresentationQueueTicker : public Engine::Component {
public:
  // The pointer does not own the manager; the manager's destructor destroys the canvas object, and
  // this component with it.
  explicit PresentationQueueTicker(PlaceholderMenuManager* manager) : m_Manager(manager) {}
  void LateUpdate() override { m_Manager->Update(); }

private:
  PlaceholderMenuManager* m_Manager;
};

}  // namespace

PlaceholderMenuManager::PlaceholderMenuManager() {
  Engine::SceneObject* canvasObject = Engine::SceneObject::Create("MenuCanvas");
  canvasObject->AddComponent<Engine::UI::RectTransform>();
  auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<Engine::UI::CanvasScaler>();
  canvasObject->AddComponent<PresentationQueueTicker>(this);
  m_CanvasObject = canvasObject;
}

PlaceholderMenuManager::~PlaceholderMenuManager() {
  // Menus still open are only marked closed here; unlike CloseMenu, this path does not call
  // OnClosed.
  for (Entry& entry : m_Stack) entry.menu->SetOpen(false);
  if (Engine::SceneObject* canvasObject = m_CanvasObject.get()) Engine::DestroyImmediate(canvasObject);
}

Engine::UI::Canvas* PlaceholderMenuManager::Canvas() const {
  Engine::SceneObject* canvasObject = m_CanvasObject.get();
  return canvasObject ? canvasObject->GetComponent<Engine::UI::Canvas>() : nullptr;
}

void PlaceholderMenuManager::Show(const std::shared_ptr<Menu>& menu, Menu::EMenuType menuType) {
  if (!menu) {
    QztLogger::M::LogError(kChannel, "Show: no menu");
    return;
  }
  // A menu already on the stack stays where it is: it is not raised to the top, and a different
  // menuType is ignored.
  if (std::any_of(m_Stack.begin(), m_Stack.end(), [&](const Entry& e) { return e.menu == menu; })) return;
  Engine::SceneObject* view = nullptr;
  // Without a canvas object the menu is still stacked and opened, and BuildView receives a null
  // view.
  if (Engine::SceneObject* canvasObject = m_CanvasObject.get()) {
    view = Engine::SceneObject::Create(std::string(Engine::BareTypeName(typeid(*menu))), canvasObject);
    auto* rect = view->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors(Engine::Vector2(0.0f, 0.0f), Engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(Engine::Vector2(0.0f, 0.0f));
  }
  m_Stack.push_back(Entry{menu, menuType, view});
  // The entry must be on the stack first, so that a new Default menu hides the views below it
  // before its own is built.
  _RefreshVisibility();
  menu->SetOpen(true);
  menu->BuildView(view);
  menu->OnShown();
}

void PlaceholderMenuManager::CloseMenu(const std::shared_ptr<Menu>& menu, bool clearMenuStack) {
  auto it = std::find_if(m_Stack.begin(), m_Stack.end(), [&](const Entry& e) { return e.menu == menu; });
  // With clearMenuStack the whole stack closes even when the given menu is null or not on it.
  if (it == m_Stack.end() && !clearMenuStack) return;
  std::vector<Entry> closing;
  if (clearMenuStack) {
    // Entries leave the stack before any OnClosed runs, so a callback that shows or closes menus
    // cannot disturb the loop below.
    closing = std::move(m_Stack);
    m_Stack.clear();
  } else {
    closing.push_back(*it);
    m_Stack.erase(it);
  }
  // Top first, as they were stacked.
  for (auto entry = closing.rbegin(); entry != closing.rend(); ++entry) _CloseEntry(*entry);
  _RefreshVisibility();
}

// Taken by value, so this copy shares ownership of the menu until OnClosed returns. The view is
// already destroyed by then.
void PlaceholderMenuManager::_CloseEntry(Entry entry) {
  entry.menu->SetOpen(false);
  if (Engine::SceneObject* view = entry.view.get()) Engine::DestroyImmediate(view);
  entry.menu->OnClosed();
}

void PlaceholderMenuManager::_RefreshVisibility() {
  // Walks from the top down. With Default A, Default B and Overlay C stacked in that order, C and
  // B are active; B then sets covered, so A is hidden.
  bool covered = false;
  for (auto entry = m_Stack.rbegin(); entry != m_Stack.rend(); ++entry) {
    if (Engine::SceneObject* view = entry->view.get()) view->SetActive(!covered);
    if (entry->type == Menu::EMenuType::Default) covered = true;
  }
}

std::shared_ptr<Menu> PlaceholderMenuManager::ActiveMenu() const {
  return m_Stack.empty() ? nullptr : m_Stack.back().menu;
}

std::vector<std::shared_ptr<Menu>> PlaceholderMenuManager::MenuStack() const {
  std::vector<std::shared_ptr<Menu>> menus;
  for (const Entry& entry : m_Stack) menus.push_back(entry.menu);
  return menus;
}

void PlaceholderMenuManager::AppendFeedback(std::shared_ptr<Feedback::IFeedback> feedback) {
  if (!feedback) {
    QztLogger::M::LogError(kChannel, "AppendFeedback: no step");
    return;
  }
  m_PresentationQueue.Add(std::move(feedback));
}

void PlaceholderMenuManager::SetCanvasSortingOrder(int sortingOrder) {
  if (Engine::UI::Canvas* canvas = Canvas()) canvas->SetSortingOrder(sortingOrder);
}

void PlaceholderMenuManager::Update() { m_PresentationQueue.OnUpdate(); }

}  // namespace Vesko::UI::MenuSystem
