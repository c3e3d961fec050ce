#include "ui/menus/MenuManager.h"

#include "core/logging/M.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::UI::MenuSystem {

void MenuManager::AppendFeedback(std::shared_ptr<Feedback::IFeedback> feedback) {
  QztLogger::M::LogWarning("MenuManager", "this menu manager plays no steps; dropped " +
                                              (feedback ? feedback->ToString() : std::string("a null step")));
}

}  // namespace Vesko::UI::MenuSystem
