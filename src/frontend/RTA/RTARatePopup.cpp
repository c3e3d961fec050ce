/*
 * Invites the player to rate and reports either answer through the callbacks from Init; opening a
 * store page and hiding the popup are left to those callbacks. The close button calls
 * OnBackPressed, so button and back key share one path. The logo slot is made in BuildView and
 * filled in OnLoad, and the buttons react only between gaining and losing focus.
 */
#include "frontend/RTA/RTARatePopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "frontend/RTA/RTAPopupView.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UTexts.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::MenuSystem;
using UI::PopupView::Button;
using UI::PopupView::RowX;

RTARatePopup::~RTARatePopup() {
  m_RateCallback = nullptr;
  m_CloseCallback = nullptr;
}

// Needed before the first press: with no callback set, a press or the back key does nothing.
void RTARatePopup::Init(std::function<void()> rate, std::function<void()> close) {
  m_RateCallback = std::move(rate);
  m_CloseCallback = std::move(close);
}

void RTARatePopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Engine::SceneObject* panel =
      RTAPopupView::Panel(root, {1200.0f, 700.0f}, "RTA/Rate/Title", "RTA/Rate/Text", -20.0f, -120.0f);
  m_LogoImage = RTAPopupView::Picture("Logo", panel, {0.0f, 170.0f}, {440.0f, 220.0f});
  m_CloseButton = Button("CloseButton", panel, U::GetLocalization("Buttons/Button/Close"), {RowX(0, 2), -270.0f});
  m_RateButton = Button("RateButton", panel, U::GetLocalization("RTA/Rate/Rate"), {RowX(1, 2), -270.0f});
}

void RTARatePopup::OnBackPressed() {
  if (m_CloseCallback) m_CloseCallback();
}

void RTARatePopup::OnLoad() {
  Menu::OnLoad();
  // The path is the prefix plus the app title; if no such picture is found, the slot stays
  // transparent.
  RTAPopupView::LoadMenuPicture(m_LogoImage.get(), std::string(kLogoPath) + U::GetCurrentAppTitle());
}

void RTARatePopup::OnUnload() {
  Menu::OnUnload();
  if (Engine::UI::Image* logo = m_LogoImage.get()) logo->SetSprite(nullptr);
}

void RTARatePopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  m_RateListener = WireButton(m_RateButton, *this, [](Menu& self) {
    // Runs a copy of the callback, so a reply that clears or replaces the member does not destroy
    // the function being run.
    if (auto callback = static_cast<RTARatePopup&>(self).m_RateCallback) callback();
  });
  m_CloseListener = WireButton(m_CloseButton, *this, [](Menu& self) { self.OnBackPressed(); });
  SetButtonsInteractable({&m_RateButton, &m_CloseButton}, true);
  RTAPopupView::LogPrompt(kPromptName, {m_CloseButton.get(), m_RateButton.get()});
}

void RTARatePopup::OnFocusLost() {
  Menu::OnFocusLost();
  UnwireButton(m_RateButton, m_RateListener);
  UnwireButton(m_CloseButton, m_CloseListener);
  SetButtonsInteractable({&m_RateButton, &m_CloseButton}, false);
}

}  // namespace Vesko
