/*
 * Passes both terms unchanged to the shared popup view and returns the panel it builds.
 */
#include "frontend/popups/QuestionPanel.h"

#include "ui/popups/PopupView.h"

namespace Vesko {

Engine::SceneObject* BuildQuestionPanel(Engine::SceneObject* root, const std::string& titleTerm,
                                        const std::string& textTerm) {
  return UI::PopupView::QuestionPanel(root, titleTerm, textTerm);
}

}  // namespace Vesko
