/*
 * Builds the front-end tutorial popup and takes it through a single closing. BuildView creates
 * empty labels, which Setup then fills while storing the step and the callback. Gaining focus
 * wires and enables the button, and losing it undoes both. The button and the back action both end
 * in OnClosePressed, where m_Closed lets only the first one through.
 */
#include "frontend/tutorials/FTUEPopup.h"

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/tutorials/FTUEController.h"
#include "game/utils/ULocalization.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::PopupView;
using namespace UI::MenuSystem;

void FTUEPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Shade(root);
  Engine::SceneObject* panel = Panel(root, {1200.0f, 640.0f});
  // Half the panel's 640 less half the bar's 8 gives 316, the same flush top edge as in the
  // in-match panel.
  Engine::SceneObject* edge = Element("Edge", panel, {0.0f, 316.0f}, {1200.0f, 8.0f})->sceneObject();
  edge->AddComponent<Engine::UI::Image>()->SetColor(kOrnament);
  m_Header = Label(Element("Header", panel, {0.0f, 230.0f}, {1100.0f, 90.0f})->sceneObject(), "", kTitleSize, kTitle);
  m_Body = Label(Element("Body", panel, {0.0f, 30.0f}, {1080.0f, 280.0f})->sceneObject(), "", kTextSize, kText);
  m_CloseButton = Button("CloseButton", panel, U::GetLocalization(kCloseTerm), {0.0f, -220.0f});
}

void FTUEPopup::OnLoad() { Menu::OnLoad(); }

void FTUEPopup::Setup(EFTUEStep step, const std::string& title, const std::string& body,
                      std::function<void()> onConfirm) {
  m_Step = step;
  m_Callback = std::move(onConfirm);
  if (auto* header = m_Header.get()) header->SetText(title);
  if (auto* text = m_Body.get()) text->SetText(body);
}

void FTUEPopup::SetSortingOrder(int order) {
  if (Engine::UI::Canvas* own = canvas()) {
    // A nested canvas follows its parent's sorting unless it overrides it, so the order needs the
    // override to take effect.
    own->SetOverrideSorting(true);
    own->SetSortingOrder(order);
  }
}

void FTUEPopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  // Each gain of focus adds a listener, and OnFocusLost removes it by the id kept here; the two
  // must stay paired or a press would be handled more than once.
  m_CloseListener =
      WireButton(m_CloseButton, *this, [](Menu& self) { static_cast<FTUEPopup&>(self).OnClosePressed(); });
  SetButtonsInteractable({&m_CloseButton}, true);
  QztLogger::M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + HeaderText() + " | " +
                               (m_CloseButton.get() ? m_CloseButton->GetText() : std::string()));
}

void FTUEPopup::OnFocusLost() {
  Menu::OnFocusLost();
  UnwireButton(m_CloseButton, m_CloseListener);
  SetButtonsInteractable({&m_CloseButton}, false);
}

void FTUEPopup::OnClosePressed() {
  if (m_Closed) return;
  // Set before any outside call, so a second press or back action during the callback returns at
  // once. Setup does not reset it: one instance closes once.
  m_Closed = true;
  FTUEController::CloseFrontendFtue(m_Step);
  // The callable moves to a local, so it stays alive while it runs even if m_Callback is assigned
  // meanwhile. The popup closes last, and no member is used after that.
  if (auto callback = std::move(m_Callback)) callback();
  CloseSelf(*this);
}

std::string FTUEPopup::HeaderText() const {
  const auto* header = m_Header.get();
  return header ? header->text() : std::string();
}

std::string FTUEPopup::BodyText() const {
  const auto* body = m_Body.get();
  return body ? body->text() : std::string();
}

}  // namespace Vesko
