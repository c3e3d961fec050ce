/*
 * Thanks the player with one of two texts on the same panel, chosen by whether the app was rated.
 * BuildView creates both contents and Init then switches one on and the other off, so the choice
 * takes effect only on a view that is already built. Closing is reported through the callback from
 * Init; the mail button opens a mail and leaves the popup as it is.
 */
#include "frontend/RTA/RTAFinishPopup.h"

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/RTA.h"
#include "frontend/RTA/RTAPopupView.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UTexts.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::MenuSystem;
using namespace UI::PopupView;

RTAFinishPopup::~RTAFinishPopup() { m_FinishClosedCallback = nullptr; }

void RTAFinishPopup::Init(bool appRated, std::function<void()> onFinishClosed) {
  m_FinishClosedCallback = std::move(onFinishClosed);
  // Exactly one content is meant to be active: appRated false hides the rated text and shows the
  // feedback text. Before BuildView both refs are null and the switch is skipped.
  if (Engine::SceneObject* rated = m_AppRatedContent.get()) rated->SetActive(appRated);
  if (Engine::SceneObject* feedback = m_FeedbackProvidedContent.get()) feedback->SetActive(!appRated);
}

void RTAFinishPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  // The empty text term makes Panel leave out its text label, so the last argument, 0, has no
  // effect; the two contents below take that place.
  Engine::SceneObject* panel = RTAPopupView::Panel(root, {1200.0f, 640.0f}, "RTA/Finish/Title", "", 200.0f, 0.0f);
  m_AppRatedContent = Element("AppRatedContent", panel, {0.0f, 20.0f}, {1080.0f, 240.0f})->sceneObject();
  Label(m_AppRatedContent.get(), U::GetLocalization("RTA/Finish/Rated"), kTextSize, kText);
  m_FeedbackProvidedContent = Element("FeedbackProvidedContent", panel, {0.0f, 20.0f}, {1080.0f, 240.0f})->sceneObject();
  Label(m_FeedbackProvidedContent.get(), U::GetLocalization("RTA/Finish/Feedback"), kTextSize, kText);
  // A child of the feedback content, so it is hidden together with it when the app was rated.
  m_MailtoButton = Button("MailtoButton", m_FeedbackProvidedContent.get(), U::GetLocalization("RTA/Finish/Mail"),
                          {0.0f, -130.0f}, {420.0f, kButtonHeight});
  m_CloseButton = Button("CloseButton", panel, U::GetLocalization("Buttons/Button/Close"), {0.0f, -240.0f});
}

void RTAFinishPopup::OnBackPressed() {
  if (m_FinishClosedCallback) m_FinishClosedCallback();
}

void RTAFinishPopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  m_CloseListener = WireButton(m_CloseButton, *this, [](Menu& self) { self.OnBackPressed(); });
  m_MailListener = WireButton(m_MailtoButton, *this, [](Menu&) {
    // The address is asked for at the press, so a changed endpoint counts at once. An empty
    // address skips the mail call, and both failures end in the same warning.
    const std::string address = RTA::SupportMail();
    if (address.empty() || !U::SendMailIntent(address))
      QztLogger::M::LogWarning(RTA::kChannel, "No mail to the support address could be opened");
  });
  SetButtonsInteractable({&m_CloseButton, &m_MailtoButton}, true);
  RTAPopupView::LogPrompt(kPromptName, {m_CloseButton.get()});
}

void RTAFinishPopup::OnFocusLost() {
  Menu::OnFocusLost();
  UnwireButton(m_CloseButton, m_CloseListener);
  UnwireButton(m_MailtoButton, m_MailListener);
  SetButtonsInteractable({&m_CloseButton, &m_MailtoButton}, false);
}

}  // namespace Vesko
