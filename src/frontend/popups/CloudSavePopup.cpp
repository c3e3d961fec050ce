/*
 * Builds a two-button question and ties its buttons to the popup only while it has focus. Each
 * focus gain stores fresh listener ids and each loss hands them back, so the two must stay paired.
 * The save button runs the stored callback, while closing drops it first.
 */
#include "frontend/popups/CloudSavePopup.h"

#include "frontend/popups/QuestionPanel.h"
#include "core/storage/PersistentStorage.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::PopupView;
using namespace UI::MenuSystem;

void CloudSavePopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Engine::SceneObject* panel = BuildQuestionPanel(root, kTitleTerm, kTextTerm);
  m_CloseButton = Button("CloseButton", panel, U::GetLocalization(kCloseTerm), {RowX(0, 2, 380.0f), -210.0f},
                         {380.0f, kButtonHeight});
  m_SaveButton = Button("SaveButton", panel, U::GetLocalization(kSaveTerm), {RowX(1, 2, 380.0f), -210.0f},
                        {380.0f, kButtonHeight});
}

void CloudSavePopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  // The close button takes the same path as the back key, so both forget the callback.
  m_CloseListener = WireButton(m_CloseButton, *this, [](Menu& self) { self.OnBackPressed(); });
  m_SaveListener =
      WireButton(m_SaveButton, *this, [](Menu& self) { static_cast<CloudSavePopup&>(self)._OnSaveButtonPressed(); });
  SetButtonsInteractable({&m_CloseButton, &m_SaveButton}, true);
}

void CloudSavePopup::OnFocusLost() {
  Menu::OnFocusLost();
  UnwireButton(m_CloseButton, m_CloseListener);
  UnwireButton(m_SaveButton, m_SaveListener);
  SetButtonsInteractable({&m_CloseButton, &m_SaveButton}, false);
  // Seen, however it was left: the hub buttons now open the hub directly.
  Qzt::Storage::PersistentStorage::SetInt(KEY_CLOUD_SAVE_SHOWN, 1);
  Qzt::Storage::PersistentStorage::Save();
}

void CloudSavePopup::_OnSaveButtonPressed() {
  // Without a callback the press does nothing. The popup does not close itself here; that is left
  // to the callback.
  if (m_ConfirmCallback) m_ConfirmCallback();
}

void CloudSavePopup::OnBackPressed() {
  // Dropped before closing, so nothing that runs during the close can still find a callback to
  // call.
  m_ConfirmCallback = nullptr;
  CloseSelf(*this);
}

}  // namespace Vesko
