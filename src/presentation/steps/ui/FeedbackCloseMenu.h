#pragma once
// Closes a menu through the menu manager's queued transitions, without
// clearing the menu stack, when the step starts; finished at once. The menu
// is held weakly: one destroyed or already closed by then is left alone.

#include <memory>

#include "game/feedback/Feedback.h"

namespace Vesko::UI::MenuSystem {
class Menu;
}

namespace Vesko::Feedback {

class FeedbackCloseMenu : public Feedback {
public:
  explicit FeedbackCloseMenu(const std::shared_ptr<UI::MenuSystem::Menu>& menu) : m_Menu(menu) {}
  void OnStart() override;

private:
  std::weak_ptr<UI::MenuSystem::Menu> m_Menu;
};

}  // namespace Vesko::Feedback
