#pragma once
// A screen or popup of the application. A menu is a C++ object held by
// shared pointers (a closed menu reads IsOpen() false, so a handle never
// dangles) bound to one scene object: the instance of its template, which
// carries the menu's canvas, canvas group (its alpha), canvas scaler,
// rectangle and UI hit-testing. The menu factory makes menus and binds them;
// the menu manager shows and closes them and calls the hooks below:
//
//   OnLoad         at the show request (the object is then deactivated)
//   OnPreShow      after the invisible prepare frame of its transition
//   OnFocusGained  when the transition that shows it has ended
//   OnFocusLost    at once when another menu is requested over it
//   OnPostHide     when the transition that hides it has played
//   OnUnload       when it is closed (or dropped on hide), before its object goes
//
// A derived menu builds its widgets in BuildView, wires its buttons in
// OnLoad and unwires them in OnUnload, makes them interactable on focus
// gained and not on focus lost, and closes itself with
// MenuManager::CloseMenu(self, false). An override of a hook that the base
// answers (OnLoad, OnUnload, the focus hooks, Update) calls the base first.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/menus/IMenuTransitionable.h"
#include "ui/menus/MenuOptions.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Canvas;
class CanvasGroup;
class CanvasScaler;
class GraphicRaycaster;
class RectTransform;
}  // namespace Engine::UI
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::UI::MenuSystem {

class ICanvasMatchSource;
class Menu;

// The menu's class name without namespaces ("GenericPopup"), "null" for none.
std::string MenuTypeName(const Menu* menu);

// A component of a menu's object that scales listed elements down on
// screens narrower than the reference aspect; the base OnLoad asks it.
class IMenuSafeArea {
public:
  virtual ~IMenuSafeArea() = default;
  virtual void ApplyScaleAdjustment() = 0;
};

class Menu : public IMenuTransitionable, public std::enable_shared_from_this<Menu> {
public:
  // Canvas sort orders of standalone overlays (the in-game popups use 4000).
  static constexpr int LAYER_PRIO_1 = 5000;
  static constexpr int LAYER_PRIO_2 = 4000;

  Menu();
  // Destroys the menu's object if it is still there.
  ~Menu() override;
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // The menu's own options; a show request resolves its override over them.
  MenuOptions options;

  // True from an accepted show request until the close request (or until
  // the menu is dropped, or its object destroyed).
  bool IsOpen() const;
  bool IsFocused() const { return m_IsFocused; }
  // This menu is the menu manager's active menu and has focus.
  bool CanAcceptInput() const;

  // The menu's object and its components; null before binding and once the
  // object is destroyed.
  Engine::SceneObject* sceneObject() const;
  Engine::UI::Canvas* canvas() const;
  Engine::UI::CanvasGroup* canvasGroup() const;
  Engine::UI::CanvasScaler* canvasScaler() const;
  Engine::UI::RectTransform* rectTransform() const;
  Engine::UI::GraphicRaycaster* raycaster() const;

  // Stretches the menu's rectangle over its parent at scale 1.
  void ResizeAndPosition();
  // Detaches the menu from its parent and makes its canvas an overlay canvas
  // of its own with this sort order, scaled as the menu manager's canvas.
  void SetStandaloneOverlay(int sortOrder);

  // This menu as a shared pointer of its own class (null when no shared
  // pointer holds it).
  template <class T>
  std::shared_ptr<T> SharedAs() {
    return std::dynamic_pointer_cast<T>(weak_from_this().lock());
  }

  // The factory binds a menu to the instance of its template once: the UI
  // components are found on the root or added, then BuildView runs.
  void Bind(Engine::SceneObject* root);

  // [SECTION] Hooks
  Feedback::FeedbackPtr CreateShowMenuFeedback() override { return nullptr; }
  Feedback::FeedbackPtr CreateHideMenuFeedback() override { return nullptr; }
  virtual void OnBackPressed() {}
  virtual void Close() {}
  virtual void OnConnect() {}
  virtual void OnDisconnect() {}
  // Builds the menu's widgets below root (its object), once, when bound.
  virtual void BuildView(Engine::SceneObject* /*root*/) {}
  // Each frame while the menu's object is active: the back key (Escape
  // released this frame) calls OnBackPressed when CanAcceptInput().
  virtual void Update();
  // The safe area's scale adjustment, when the object has one.
  virtual void OnLoad();
  virtual void OnUnload();
  virtual void OnPreShow() {}
  virtual void OnFocusGained() { m_IsFocused = true; }
  virtual void OnFocusLost() { m_IsFocused = false; }
  virtual void OnPostHide() {}
  // False for a screen that must be left before another game is joined
  // (the lobby); the joining flow then calls PrepareToJoinGame.
  virtual bool CanJoinGameImmediately() const { return true; }
  // Closes this menu with the whole menu stack, then calls onReady.
  virtual void PrepareToJoinGame(std::function<void()> onReady);
  virtual void PrepareToOpenDeepLink(std::function<void()> onReady);

protected:
  // The screen's back button, wired and locked by the derived menus.
  Engine::Ref<VeskoButton> m_BackButton;


private:
  friend class MenuManager;
  friend class MenuFactory;
  friend class MenuBehaviour;

  void _SetOpen(bool open) { m_IsOpen = open; }
  void _SetActive(bool active);
  void _SetAlpha(float alpha);
  void _SetHitTesting(bool enabled);
  // Deactivates and destroys the object at once; the menu is closed.
  void _DestroyObject();
  void _OnObjectDestroyed();
  void _SubscribeToCanvasMatch();
  void _UnsubscribeFromCanvasMatch();
  // A menu that is also a navigable provider leaves the input manager's
  // providers here when it is unloaded.
  void _ReleaseNavigation();

  Engine::Ref<Engine::SceneObject> m_Object;
  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::UI::CanvasScaler> m_CanvasScaler;
  Engine::Ref<Engine::UI::RectTransform> m_Rect;
  Engine::Ref<Engine::UI::GraphicRaycaster> m_Raycaster;
  bool m_IsFocused = false;
  bool m_IsOpen = false;
  std::weak_ptr<ICanvasMatchSource> m_MatchSource;
  std::uint64_t m_MatchSubscription = 0;
};

}  // namespace Vesko::UI::MenuSystem
