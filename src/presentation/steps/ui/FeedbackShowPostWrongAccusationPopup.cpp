/*
 * Creates the popup, gives it the match and shows it, stopping early when a part is missing.
 */
#include "presentation/steps/ui/FeedbackShowPostWrongAccusationPopup.h"

#include "core/logging/M.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"
#include "ui/popups/PostWrongAccusationPopup.h"

namespace Vesko::Feedback {

void FeedbackShowPostWrongAccusationPopup::OnStart() {
  using UI::MenuSystem::PostWrongAccusationPopup;
  // Checked before the creation, so that no popup is made that could not be shown.
  UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
  if (manager == nullptr) {
    QztLogger::M::LogError(kLogChannel, "No menu manager to show the wrong-accusation popup");
    return;
  }
  std::shared_ptr<PostWrongAccusationPopup> popup =
      UI::MenuSystem::MenuFactory::TryCreateInstance<PostWrongAccusationPopup>(kContextTag);
  if (!popup) return;
  // Setup comes before Show, so the popup already has the match when it is handed to the manager.
  popup->Setup(*m_GameContext);
  manager->Show(popup, UI::MenuSystem::MenuOptions::Overlay());
}

}  // namespace Vesko::Feedback
