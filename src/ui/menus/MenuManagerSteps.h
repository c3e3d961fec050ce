#pragma once
// The steps a menu transition is made of, played on the menu manager's
// queue. Each does nothing for a menu whose object no longer exists.

#include <cstdint>
#include <memory>
#include <string>

#include "game/feedback/Feedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::UI::MenuSystem {

// Activates the menu invisibly (alpha 0) and lays it out, so that it is
// laid out and drawn invisible for one frame; on the next frame it ends:
// OnPreShow, and the object is deactivated again. Without a menu it is
// finished at once.
class MenuManager::PrepareMenuFeedback final : public Feedback::Feedback {
public:
  PrepareMenuFeedback(const MenuManager& manager, std::shared_ptr<Menu> menu)
      : m_Manager(manager), m_Menu(std::move(menu)) {}
  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;
  std::string ToString() const override;

private:
  bool _HasMenu() const;

  const MenuManager& m_Manager;
  std::shared_ptr<Menu> m_Menu;
  bool m_Finished = true;
  std::int64_t m_UpdatedAt = -1;
};

// Activates the menu at alpha 1; finished at once.
class MenuManager::ActivateMenuFeedback final : public Feedback::Feedback {
public:
  explicit ActivateMenuFeedback(std::shared_ptr<Menu> menu) : m_Menu(std::move(menu)) {}
  void OnStart() override;
  std::string ToString() const override;

private:
  std::shared_ptr<Menu> m_Menu;
};

// Deactivates the menu at alpha 0; finished at once.
class MenuManager::DeactivateMenuFeedback final : public Feedback::Feedback {
public:
  explicit DeactivateMenuFeedback(std::shared_ptr<Menu> menu) : m_Menu(std::move(menu)) {}
  void OnStart() override;
  std::string ToString() const override;

private:
  std::shared_ptr<Menu> m_Menu;
};

// Builds the rest of the transition when it starts (after the prepare
// frame, so that the menus' steps are made then) and appends it to the
// handler: the hidden root's top overlay leaving, the transition between
// the two entries, the post-hide clean-up, the shown root's top overlay
// arriving. Finished at once.
class MenuManager::HandlePreTransitionFeedback final : public Feedback::Feedback {
public:
  HandlePreTransitionFeedback(MenuManager& manager, Vesko::Feedback::IFeedbackContainer& queue, EntryPtr hideMenu,
                              EntryPtr showMenu, std::shared_ptr<IMenuTransition> transitionFeedback, ETransitionType transType)
      : m_Manager(manager),
        m_Queue(queue),
        m_Hide(std::move(hideMenu)),
        m_Show(std::move(showMenu)),
        m_Transition(std::move(transitionFeedback)),
        m_Type(transType) {}
  void OnStart() override;

private:
  MenuManager& m_Manager;
  Vesko::Feedback::IFeedbackContainer& m_Queue;
  EntryPtr m_Hide, m_Show;
  std::shared_ptr<IMenuTransition> m_Transition;
  ETransitionType m_Type;
};

// The hidden menu is deactivated and gets OnPostHide; what is to go with
// it goes (MenuManager::_HandleHide). Finished at once.
class MenuManager::HandleHideMenuFeedback final : public Feedback::Feedback {
public:
  HandleHideMenuFeedback(MenuManager& manager, EntryPtr hideMenu, EntryPtr showMenu, ETransitionType transitionType)
      : m_Manager(manager), m_Hide(std::move(hideMenu)), m_Show(std::move(showMenu)), m_Type(transitionType) {}
  void OnStart() override { m_Manager._HandleHide(m_Hide, m_Show, m_Type); }

private:
  MenuManager& m_Manager;
  EntryPtr m_Hide, m_Show;
  ETransitionType m_Type;
};

// One transition: the prepare step of the shown menu, then what the
// pre-transition step appends. It ends on the frame after its last step
// finished: the shown entry (or its top overlay) gets the input when it is
// the active entry, a closed overlay's root or the active entry gets it
// back, and the draw order follows the stack.
class MenuManager::MenuTransitionHandler final : public Feedback::SequentialFeedback {
public:
  MenuTransitionHandler(MenuManager& manager, EntryPtr hideMenuEntry, EntryPtr showMenuEntry,
                        std::shared_ptr<IMenuTransition> menuTransitionFeedback, ETransitionType transitionType)
      : m_Manager(manager),
        m_Hide(std::move(hideMenuEntry)),
        m_Show(std::move(showMenuEntry)),
        m_Transition(std::move(menuTransitionFeedback)),
        m_Type(transitionType) {}
  void OnStart() override;
  void OnEnd() override;
  bool IsFinished() override;
  std::string ToString() const override;

  const EntryPtr& HideEntry() const { return m_Hide; }
  const EntryPtr& ShowEntry() const { return m_Show; }
  ETransitionType TransitionType() const { return m_Type; }

private:
  MenuManager& m_Manager;
  EntryPtr m_Hide, m_Show;
  std::shared_ptr<IMenuTransition> m_Transition;
  ETransitionType m_Type;
  std::int64_t m_DrainedAt = -1;
};

}  // namespace Vesko::UI::MenuSystem
