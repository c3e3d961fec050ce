/*
 * Runs one report row: Setup fills it and wires the button, a press sends the report through the
 * callback, and the answer either marks the player reported or frees the button again. The
 * reported state, the pending flag and the presence of a callback together decide whether the
 * button takes presses. Both the click listener and the answer reach the row through a weak copy
 * of m_Alive, so once OnDestroy has dropped the token they do nothing.
 */
#include "ui/popups/ReportPlayerEntryView.h"

#include "core/logging/M.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"
#include "ui/widgets/UISounds.h"

namespace Vesko::UI {

using MenuSystem::EMenuType;

// A copy (a row made from the template) reports nothing yet and has a token
// of its own.
ReportPlayerEntryView::ReportPlayerEntryView(const ReportPlayerEntryView& other)
    : Engine::Cloneable<ReportPlayerEntryView, Engine::Component>(other),
      m_PlayerIcon(other.m_PlayerIcon),
      m_PlayerName(other.m_PlayerName),
      m_ReportUserButton(other.m_ReportUserButton),
      m_PlatformImage(other.m_PlatformImage) {}

// May be called again on the same row: the old listener is removed before a new one is added, and
// the row goes back to not reported with nothing pending.
void ReportPlayerEntryView::Setup(Logic::GameContext& gameContext, const Data::PlayerData& player,
                                  std::shared_ptr<Engine::Sprite> icon, ReportCallback report) {
  m_PlayerId = player.PlayerId();
  m_Report = std::move(report);
  if (Engine::UI::Image* image = m_PlayerIcon.get()) {
    // The null test has to come before the next line, which moves the sprite out of icon.
    if (Engine::SceneObject* object = image->sceneObject()) object->SetActive(icon != nullptr);
    image->SetSprite(std::move(icon));
  }
  if (Engine::UI::TextLabel* name = m_PlayerName.get()) name->SetText(player.PlayerName());
  _Unwire();
  if (VeskoButton* button = m_ReportUserButton.get()) {
    std::weak_ptr<ReportPlayerEntryView*> alive = m_Alive;
    m_Listener = button->onClick().Add([alive] {
      if (const auto self = alive.lock()) (*self)->_OnReport();
    });
    if (Engine::SceneObject* object = button->sceneObject()) object->SetActive(m_Report != nullptr);
  }
  if (!m_Report) QztLogger::M::LogWarning(kChannel, "No way to report " + m_PlayerId + "; the report button is hidden");
  UpdateCrossPlayIndicator(gameContext, player);
  m_ReportPending = false;
  // Comes last because it also refreshes the button, which reads m_Report and the pending flag set
  // above.
  _SetReportedState(EReportedState::NotReported);
}

void ReportPlayerEntryView::UpdateCrossPlayIndicator(Logic::GameContext& /*gameContext*/,
                                                     const Data::PlayerData& /*player*/) {
  if (Engine::UI::Image* platform = m_PlatformImage.get()) {
    if (Engine::SceneObject* object = platform->sceneObject()) object->SetActive(false);
  }
}

void ReportPlayerEntryView::OnDestroy() {
  _Unwire();
  m_Alive.reset();
}

void ReportPlayerEntryView::_OnReport() {
  if (!m_Report || m_ReportPending || m_ReportedState == EReportedState::Reported) return;
  PlayUISound(kPressSound);
  // Set before the call because the callback may answer at once, inside it, and _OnReportDone
  // drops an answer that finds nothing pending.
  m_ReportPending = true;
  _RefreshVisuals();
  std::weak_ptr<ReportPlayerEntryView*> alive = m_Alive;
  m_Report(m_PlayerId, [alive](bool succeeded) {
    if (const auto self = alive.lock()) (*self)->_OnReportDone(succeeded);
  });
}

void ReportPlayerEntryView::_OnReportDone(bool succeeded) {
  if (!m_ReportPending) return;  // a second answer to the same report
  m_ReportPending = false;
  if (!succeeded) {
    QztLogger::M::LogError(kChannel, "Reporting " + m_PlayerId + " failed; the row stays reportable");
    _RefreshVisuals();
    return;
  }
  // Marked before the alert is made, so a player whose report was taken stays reported even when
  // the confirmation can't be shown.
  _MarkUserAsReported();
  auto alert = MenuSystem::MenuFactory::CreateAlertPopup(U::GetLocalization(kReportedTitleTerm),
                                                         U::GetLocalization(kReportedTextTerm), kAlertContextTag);
  MenuSystem::MenuManager* manager = MenuSystem::MenuManager::Instance();
  if (!alert || !manager) {
    QztLogger::M::LogError(kChannel, "Reported " + m_PlayerId + " but could not show the confirmation");
    return;
  }
  alert->options = MenuSystem::MenuOptions(EMenuType::Overlay);
  manager->Show(alert);
}

void ReportPlayerEntryView::_MarkUserAsReported() { _SetReportedState(EReportedState::Reported); }

void ReportPlayerEntryView::_SetReportedState(EReportedState state) {
  m_ReportedState = state;
  _RefreshVisuals();
}

void ReportPlayerEntryView::_RefreshVisuals() {
  // After a failed report the state is NotReported, nothing is pending and the callback is still
  // there, so the button works again; after a success the state alone keeps it off.
  if (VeskoButton* button = m_ReportUserButton.get())
    button->SetInteractable(m_ReportedState == EReportedState::NotReported && !m_ReportPending && m_Report);
}

void ReportPlayerEntryView::_Unwire() {
  // Zero stands for no listener, which makes a second call, or one before the first Setup,
  // harmless.
  if (m_Listener == 0) return;
  if (VeskoButton* button = m_ReportUserButton.get()) button->onClick().Remove(m_Listener);
  m_Listener = 0;
}

}  // namespace Vesko::UI
