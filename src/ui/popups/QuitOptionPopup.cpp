/*
 * Extends the generic popup with a selection frame and one extra button for quitting. The button
 * is created blank, so BuildView has to run before the text and callback setters, which do nothing
 * while it does not exist.
 */
#include "ui/popups/QuitOptionPopup.h"

#include "ui/popups/PopupView.h"
#include "ui/widgets/SelectionFrame.h"

namespace Vesko::UI::MenuSystem {

void QuitOptionPopup::BuildView(Engine::SceneObject* root) {
  GenericPopup::BuildView(root);
  // The keyboard's and the pad's selection (its quit button first) shows.
  if (root) SelectionFrame::Add(root, PopupView::kText);
  // A button that is still alive is kept, so building again adds no second one.
  if (m_CloseActionButton.get() || !root) return;
  AddButton("", nullptr);
  // AddButton's result is read back as the last entry of the list.
  if (!AvailableButtons().empty()) m_CloseActionButton = AvailableButtons().back().get();
}

void QuitOptionPopup::SetQuitAppButtonCallback(std::function<void()> closeCallback) {
  VeskoButton* button = m_CloseActionButton.get();
  if (!button || !closeCallback) return;
  // Adds a listener and replaces none.
  button->onClick().Add(std::move(closeCallback));
}

void QuitOptionPopup::SetQuitAppButtonText(const std::string& newText) {
  if (VeskoButton* button = m_CloseActionButton.get()) button->SetText(newText);
}

}  // namespace Vesko::UI::MenuSystem
