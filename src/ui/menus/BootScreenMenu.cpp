/*
 * Builds the splash and title screens from a plain background and a centred caption, and supplies
 * the step that decides how long each one lasts. The shared base hands that step to a stored
 * callback, during OnPreShow if _PresentsOnPreShow allows it, and each screen makes its own in
 * _CreatePresentation.
 */
#include "ui/menus/BootScreenMenu.h"

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/menus/BootScreenSteps.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

void BootScreenMenu::OnPreShow() {
  Menu::OnPreShow();
  if (_PresentsOnPreShow()) _HandOverPresentation();
}

void BootScreenMenu::_HandOverPresentation() {
  // The callback is taken out and the member cleared before the call, so it runs once per
  // assignment, and one set during the call is not wiped afterwards. Without a callback no step is
  // created.
  PresentationReadyCallback callback = std::move(m_OnPresentationReady);
  m_OnPresentationReady = nullptr;
  if (callback) callback(_CreatePresentation());
}

void BootScreenMenu::_BuildPlainScreen(Engine::SceneObject* root, const std::string& text) {
  if (!root) return;
  Engine::SceneObject* background = PopupView::Stretched("Background", root)->sceneObject();
  background->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color(0.09f, 0.11f, 0.16f, 1.0f));

  Engine::SceneObject* caption = PopupView::Stretched("Caption", root)->sceneObject();
  auto* label = caption->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSize(48.0f);
  label->SetColor(Engine::Color(0.92f, 0.90f, 0.84f, 1.0f));
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  label->SetText(text);
}

void SplashScreen::BuildView(Engine::SceneObject* root) { _BuildPlainScreen(root, "Vesko"); }

Feedback::FeedbackPtr SplashScreen::_CreatePresentation() { return std::make_shared<TimedWaitStep>(m_Seconds); }

void TitleScreen::BuildView(Engine::SceneObject* root) { _BuildPlainScreen(root, kPrompt); }

Feedback::FeedbackPtr TitleScreen::_CreatePresentation() {
  if (m_WaitForInput) return std::make_shared<WaitForKeyOrClickStep>(kPrompt);
  // A wait of zero seconds still gives the callback a step to run when no input is awaited.
  return std::make_shared<TimedWaitStep>(0.0f);
}

}  // namespace Vesko::UI::MenuSystem
