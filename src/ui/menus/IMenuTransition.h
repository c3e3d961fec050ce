#pragma once
// A transition between two menus that a caller may hand the menu manager in
// place of the default one: a presentation step that is first told which
// menu hides, which shows, and the step that activates the showing menu,
// which it must play.

#include <memory>

#include "game/feedback/IFeedback.h"

namespace Vesko::UI::MenuSystem {

class Menu;

class IMenuTransition : public virtual Feedback::IFeedback {
public:
  // Either menu may be none.
  virtual void Init(const std::shared_ptr<Menu>& hidingMenu, const std::shared_ptr<Menu>& showingMenu,
                    Feedback::FeedbackPtr activateShowingMenu) = 0;
  virtual void Reset() = 0;
};

}  // namespace Vesko::UI::MenuSystem
