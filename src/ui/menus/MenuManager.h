#pragma once
// Owns every shown menu: a stack of root menus (screens), each with its own
// list of overlays (its popups), and one list of global overlays above every
// root. A show or close request changes this bookkeeping at once (the menu
// that loses the input loses hit-testing and gets OnFocusLost, a shown menu
// gets OnLoad and is deactivated); what the player sees changes later, as a
// transition played on the manager's own step queue, which the manager
// ticks once per frame. Transitions play one after another in the order
// they were requested, and a menu gets focus only when its transition has
// ended:
//
//   frame N     the shown menu is activated at alpha 0 and laid out
//   frame N+1   it gets OnPreShow and is deactivated; the hidden menu's hide
//               step plays, it is deactivated; the shown menu is activated
//               at alpha 1 and its show step plays; the hidden menu is
//               deactivated again and gets OnPostHide
//   next frame  the shown menu (or its top overlay) gets hit-testing and
//               OnFocusGained, unless a later request already put another
//               menu over it (that request's transition focuses the right
//               one), and the draw order follows the stack
//
// The manager owns one scene object, a screen-space canvas under which the
// factory instantiates the menus; draw order follows sibling order, so a
// root's overlays draw above it and the global overlays above every root.
// Every fault is logged and the request dropped; nothing here throws.
// Main thread only; requests may also come from inside a playing step.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/feedback/FeedbackController.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuOptions.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Canvas;
class CanvasScaler;
}  // namespace Engine::UI

namespace Vesko::UI::MenuSystem {

class ICanvasMatchSource;
class IMenuTransition;
class MenuFactory;

class MenuManager {
public:
  class MenuEntry {
  public:
    virtual ~MenuEntry() = default;
    std::shared_ptr<Menu> menu;
    // The options of this showing, resolved over the menu's own.
    MenuOptions options;
    bool IsOverlay() const { return options.m_MenuType == EMenuType::Overlay; }
  };
  class RootMenuEntry : public MenuEntry {
  public:
    // Bottom first.
    std::vector<std::shared_ptr<MenuEntry>> overlays;
  };
  using EntryPtr = std::shared_ptr<MenuEntry>;
  using RootEntryPtr = std::shared_ptr<RootMenuEntry>;

  // What a transition does, and the names of its four phases: prepare (the
  // invisible frame), pre-transition (building the rest), in transition,
  // post transition (focus and draw order).
  enum class ETransitionType : std::int32_t { Show = 0, Close = 1 };
  enum class ETransitionState : std::int32_t {
    PrepareTransition = 0,
    PreTransition = 1,
    InTransition = 2,
    PostTransition = 3,
    NUM = 4
  };

  // The transition steps (MenuManagerSteps.h).
  class PrepareMenuFeedback;
  class ActivateMenuFeedback;
  class DeactivateMenuFeedback;
  class HandlePreTransitionFeedback;
  class HandleHideMenuFeedback;
  class MenuTransitionHandler;

  static constexpr const char* kShowChannel = "UI.MenuManager";
  static constexpr const char* kChannel = "MenuManager";

  // Makes the manager's canvas object (kept across scene loads).
  MenuManager();
  // Clears Instance when it is this manager and destroys the canvas object.
  ~MenuManager();
  MenuManager(const MenuManager&) = delete;
  MenuManager& operator=(const MenuManager&) = delete;

  // The manager of the application; null when there is none (headless
  // tools, most tests).
  static MenuManager* Instance();

  // Sets Instance (another instance is reported and replaced) and, with a
  // factory, initialises it to instantiate menus under this manager's canvas.
  void Init(MenuFactory* factory = nullptr);

  // [SECTION] Requests
  // With the menu's own options (a fresh override) and the default transition.
  void Show(const std::shared_ptr<Menu>& menu);
  void Show(const std::shared_ptr<Menu>& menu, const MenuOptions& optionsOverride);
  // transitionFeedback: MenuOptions::DEFAULT() or a caller's own transition.
  void _Show(const std::shared_ptr<Menu>& menu, const MenuOptions& optionsOverride,
             std::shared_ptr<IMenuTransition> transitionFeedback);
  // With clearMenuStack every root below the closed one goes at once.
  void CloseMenu(const std::shared_ptr<Menu>& menu, bool clearMenuStack);
  void CloseMenu(const std::shared_ptr<Menu>& menu, std::shared_ptr<IMenuTransition> closeFeedback,
                 bool clearMenuStack);
  // The entry that counts as the current root while the stack is empty.
  void SetFallback(const std::shared_ptr<Menu>& menu);
  // Queues any step after the transitions queued so far (a null step is
  // logged and dropped).
  void AppendFeedback(Feedback::FeedbackPtr feedback);

  // [SECTION] What is shown
  // The top root of the stack (the fallback is not consulted), and the one below it.
  std::shared_ptr<Menu> GetCurrentMenu() const;
  std::shared_ptr<Menu> GetPreviousMenu() const;
  // The top global overlay; else the top root's own top overlay; else the
  // current root (top of the stack, or the fallback).
  std::shared_ptr<Menu> GetActiveMenu() const;
  // The top global overlay, else the top overlay of the top root.
  std::shared_ptr<Menu> GetCurrentOverlay() const;
  const std::vector<RootEntryPtr>& MenuStack() const { return m_MenuStack; }
  const std::vector<EntryPtr>& Overlays() const { return m_Overlays; }
  const RootEntryPtr& FallbackEntry() const { return m_FallbackEntry; }

  // [SECTION] The canvas and the queue
  Engine::SceneObject* sceneObject() const;
  Engine::UI::Canvas* MenuManagerCanvas() const;
  // The reference of standalone overlays' scalers.
  Engine::UI::CanvasScaler* CanvasScaler() const;
  // The match value of the canvas scalers follows the source from now on
  // (the current value is taken at once).
  void SetCanvasMatchSource(std::shared_ptr<ICanvasMatchSource> source);
  const std::shared_ptr<ICanvasMatchSource>& CanvasMatchSource() const { return m_MatchSource; }
  const Feedback::FeedbackController& TransitionQueue() const { return m_Feedback; }
  // Nothing queued or playing.
  bool IsIdle() const { return m_Feedback.Count() == 0; }
  // The queue's frame count: the number of Update calls so far.
  std::int64_t Tick() const { return m_Tick; }
  // Plays the queue one frame; the manager's canvas object calls it once a
  // frame, after the frame's updates.
  void Update();

private:
  void _ShowMenu(const std::shared_ptr<Menu>& menu, const MenuOptions& optionsOverride,
                 std::shared_ptr<IMenuTransition> transitionFeedback);
  void _ShowOverlay(const std::shared_ptr<Menu>& overlay, const MenuOptions& optionsOverride,
                    std::shared_ptr<IMenuTransition> transitionFeedback);
  void _CloseMenu(const EntryPtr& hiding, std::vector<EntryPtr>* containingOverlayList,
                  std::shared_ptr<IMenuTransition> closeFeedback, bool clearMenuStack);
  // The entry of a menu and the overlay list holding it (null for a root of
  // the stack): global overlays from the top down, then the roots from the
  // top down, each root before its overlays (from the top down).
  EntryPtr _FindEntry(const Menu* menu, std::vector<EntryPtr>** containingOverlayList);
  RootEntryPtr _CurrentRootEntry() const;
  EntryPtr _ActiveEntry() const;
  // Whether the manager still holds the entry (a list or the fallback).
  bool _Holds(const EntryPtr& entry) const;
  void _QueueHandler(EntryPtr hiding, EntryPtr showing, std::shared_ptr<IMenuTransition> transition,
                     ETransitionType type);

  // Called by the transition steps.
  Feedback::FeedbackPtr _CreateTransitionFeedback(const std::shared_ptr<Menu>& hidingMenu,
                                                  const std::shared_ptr<Menu>& showingMenu,
                                                  const std::shared_ptr<IMenuTransition>& overrideTransition);
  void _HandleHide(const EntryPtr& hidden, const EntryPtr& shown, ETransitionType type);
  void _OnHandlerEnded(const EntryPtr& shown);
  // The top global overlay, else the current root's top overlay, else none.
  EntryPtr _TopOverlayEntry() const;
  void _OnHandlerCloseCompleted(const EntryPtr& closed);
  void _UpdateSortOrder();
  static void _TakeInput(const EntryPtr& entry);
  static void _GiveInput(const EntryPtr& entry);
  static void _Unload(const EntryPtr& entry);

  Engine::Ref<Engine::SceneObject> m_Object;
  RootEntryPtr m_FallbackEntry;
  std::vector<RootEntryPtr> m_MenuStack;
  std::vector<EntryPtr> m_Overlays;
  Feedback::FeedbackController m_Feedback;
  std::shared_ptr<ICanvasMatchSource> m_MatchSource;
  std::uint64_t m_MatchSubscription = 0;
  std::int64_t m_Tick = 0;
};

}  // namespace Vesko::UI::MenuSystem
