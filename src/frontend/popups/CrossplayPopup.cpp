/*
 * Asks a yes-or-no question and brings both answers together in _Answer, which stores the result
 * and closes the popup. Yes first goes through a replaceable request that may answer at once or
 * later from a routine; No answers directly. The buttons are wired from load to unload, and focus
 * only decides whether they can be pressed.
 */
#include "frontend/popups/CrossplayPopup.h"

#include "frontend/popups/QuestionPanel.h"
#include "app/Platform.h"
#include "app/settings/SettingsController.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/utils/ULocalization.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::PopupView;
using namespace UI::MenuSystem;

CrossplayPopup::CrossplayPopup()
    : m_TryEnableCrossPlay([](std::function<void(bool)> onResult) -> Engine::Routine {
        // The platform is looked up when Yes is pressed, not when the popup is constructed.
        if (Qzt::Platforms::Platform* platform = Qzt::Platforms::Platform::Get()) return platform->TryEnableCrossPlay(std::move(onResult));
        QztLogger::M::LogWarning(kChannel, "No platform to enable cross-play: it stays off");
        // The refusal is given inside the call, and the empty routine returned next tells
        // YesPressed that there is nothing to run.
        if (onResult) onResult(false);
        return Engine::Routine();
      }) {}

bool CrossplayPopup::CrossPlayPopupShown() {
  // A key never written reads as 0, so the question counts as unanswered.
  return Qzt::Storage::PersistentStorage::GetInt(KEY_CROSSPLAY_POPUP_SHOWN, 0) == 1;
}

void CrossplayPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Engine::SceneObject* panel = BuildQuestionPanel(root, kTitleTerm, kTextTerm);
  m_NoButton = Button("NoButton", panel, U::GetLocalization(kNoTerm), {RowX(0, 2), -210.0f});
  m_YesButton = Button("YesButton", panel, U::GetLocalization(kYesTerm), {RowX(1, 2), -210.0f});
}

void CrossplayPopup::OnLoad() {
  Menu::OnLoad();
  m_YesListener = WireButton(m_YesButton, *this, [](Menu& self) { static_cast<CrossplayPopup&>(self).YesPressed(); });
  m_NoListener = WireButton(m_NoButton, *this, [](Menu& self) { static_cast<CrossplayPopup&>(self).NoPressed(); });
}

void CrossplayPopup::OnUnload() {
  Menu::OnUnload();
  UnwireButton(m_YesButton, m_YesListener);
  UnwireButton(m_NoButton, m_NoListener);
}

void CrossplayPopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  SetButtonsInteractable({&m_YesButton, &m_NoButton}, true);
  QztLogger::M::Log("VQA", kMarker);
}

void CrossplayPopup::OnFocusLost() {
  Menu::OnFocusLost();
  SetButtonsInteractable({&m_YesButton, &m_NoButton}, false);
}

void CrossplayPopup::YesPressed() {
  if (m_AskingPlatform) return;  // a second press while the platform answers
  // Set before the request, because the answer may come inside that call and _Answer clears the
  // flag; set afterwards, it would stay true and block later presses.
  m_AskingPlatform = true;
  std::weak_ptr<Menu> weak = weak_from_this();
  auto onResult = [weak](bool enabled) {
    if (auto self = std::dynamic_pointer_cast<CrossplayPopup>(weak.lock())) self->_Answer(enabled);
  };
  // The routine belongs to the popup: it goes when the popup does.
  if (!m_TryEnableCrossPlay) {
    // With no request set, Yes ends like a refusal, along the same path.
    onResult(false);
    return;
  }
  Engine::Routine routine = m_TryEnableCrossPlay(onResult);
  if (routine.IsValid()) Engine::RoutineScheduler::Start(std::move(routine), this);
}

void CrossplayPopup::NoPressed() { _Answer(false); }

void CrossplayPopup::_Answer(bool enabled) {
  m_AskingPlatform = false;
  // An answer that arrives once the popup is closed is dropped, so a late yes from the platform
  // cannot replace the 0 that No has stored.
  if (!IsOpen()) return;
  SettingsController::SetInt(SettingsController::KEY_CROSSPLAY_ENABLED, enabled ? 1 : 0);
  // This only sets the value; both values are in place before the single save call below.
  SetAsShown();
  SettingsController::SaveSettings();
  QztLogger::M::Log(kChannel, enabled ? "CrossPlayAccepted" : "CrossPlayDeclined");
  CloseSelf(*this);
}

void CrossplayPopup::SetAsShown() { Qzt::Storage::PersistentStorage::SetInt(KEY_CROSSPLAY_POPUP_SHOWN, 1); }

}  // namespace Vesko
