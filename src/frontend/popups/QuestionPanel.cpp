#include "frontend/popups/QuestionPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/utils/ULocalization.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::PopupView;

Engine::SceneObject* BuildQuestionPanel(Engine::SceneObject* root, const std::string& titleTerm,
                                        const std::string& textTerm) {
  Shade(root);
  Engine::SceneObject* panel = Panel(root, {1100.0f, 600.0f});
  Label(Element("Title", panel, {0.0f, 220.0f}, {1000.0f, 90.0f})->sceneObject(), U::GetLocalization(titleTerm),
        kTitleSize, kTitle);
  Label(Element("Text", panel, {0.0f, 40.0f}, {980.0f, 240.0f})->sceneObject(), U::GetLocalization(textTerm),
        kTextSize, kText);
  return panel;
}

}  // namespace Vesko
