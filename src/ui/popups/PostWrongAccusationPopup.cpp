#include "ui/popups/PostWrongAccusationPopup.h"

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/host/IMatchShell.h"
#include "game/logic/GameContext.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/IPopupTasks.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

using namespace PopupView;

namespace {

template <class Popup>
std::uint64_t Wire(const Engine::Ref<VeskoButton>& button, Popup& popup, void (Popup::*action)()) {
  VeskoButton* live = button.get();
  if (!live) return 0;
  std::weak_ptr<Menu> self = popup.weak_from_this();
  return live->onClick().Add([self, action] {
    if (auto alive = std::dynamic_pointer_cast<Popup>(self.lock())) (alive.get()->*action)();
  });
}

void Unwire(const Engine::Ref<VeskoButton>& button, std::uint64_t& listener) {
  if (VeskoButton* live = button.get(); live && listener) live->onClick().Remove(listener);
  listener = 0;
}

}  // namespace

void PostWrongAccusationPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Shade(root);
  Engine::SceneObject* panel = Panel(root, {1000.0f, 460.0f});
  Label(Element("Text", panel, {0.0f, 60.0f}, {920.0f, 260.0f})->sceneObject(), U::GetLocalization(kTextTerm),
        kTextSize, kText);
  m_SpectateButton = Button("SpectateButton", panel, U::GetLocalization(kSpectateButtonTerm), {RowX(0, 2), -150.0f});
  m_LeaveButton = Button("LeaveButton", panel, U::GetLocalization(kLeaveButtonTerm), {RowX(1, 2), -150.0f});
}

VeskoButton* PostWrongAccusationPopup::LeaveButton() const { return m_LeaveButton.get(); }
VeskoButton* PostWrongAccusationPopup::SpectateButton() const { return m_SpectateButton.get(); }

void PostWrongAccusationPopup::OnLoad() {
  Menu::OnLoad();
  m_LeaveListener = Wire(m_LeaveButton, *this, &PostWrongAccusationPopup::Leave);
  m_SpectateListener = Wire(m_SpectateButton, *this, &PostWrongAccusationPopup::Spectate);
}

void PostWrongAccusationPopup::OnUnload() {
  Menu::OnUnload();
  Unwire(m_LeaveButton, m_LeaveListener);
  Unwire(m_SpectateButton, m_SpectateListener);
  m_GameContext = nullptr;
}

void PostWrongAccusationPopup::OnFocusGained() {
  Menu::OnFocusGained();
  SetButtonsInteractable({&m_LeaveButton, &m_SpectateButton}, true);
}

void PostWrongAccusationPopup::OnFocusLost() {
  Menu::OnFocusLost();
  SetButtonsInteractable({&m_LeaveButton, &m_SpectateButton}, false);
}

void PostWrongAccusationPopup::Spectate() { CloseSelf(*this); }

void PostWrongAccusationPopup::Leave() {
  const std::shared_ptr<Menu> keepAlive = weak_from_this().lock();
  // Closing unloads the popup, which forgets the context.
  Logic::GameContext* context = m_GameContext;
  CloseSelf(*this);
  IPopupTasks* tasks = IPopupTasks::Get();
  if (!context || !tasks) {
    QztLogger::M::LogError(kPopupChannel, context ? "No task runner to leave the match on"
                                                  : "The wrong-accusation popup was never given its match");
    return;
  }
  if (context->Services().Shell->AppType() == Host::EAppType::CompanionApp)
    tasks->AppendCleanCurrentGameAndGoToMainMenu(*context);
  else
    tasks->AppendCleanCurrentGameAndGoToCaseFileProgress(*context);
}

}  // namespace Vesko::UI::MenuSystem
