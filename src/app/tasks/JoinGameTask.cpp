/*
 * Connects to the room service behind a cancellable popup, then joins a room. OnStart shows the
 * popup and starts connecting, OnUpdate watches for a connection, a cancel or a timeout, and OnEnd
 * does the actual join. The canceled flag carries the outcome: OnEnd joins unless it is set.
 */
#include "app/tasks/JoinGameTask.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/tasks/MultiplayerConnectionHelper.h"
#include "core/logging/M.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

namespace {
constexpr const char* kChannel = "JoinGameTask";
}

using UI::MenuSystem::GenericPopup;
using UI::MenuSystem::MenuManager;

JoinGameTask::JoinGameTask(std::string roomCode) : m_RoomCode(std::move(roomCode)) {}

// The popup button and the connect callback may outlive the task; they hold only a weak pointer to
// this flag and return early once it has expired.
JoinGameTask::~JoinGameTask() { *m_Alive = false; }

void JoinGameTask::OnStart() {
  MenuManager* manager = MenuManager::Instance();
  m_JoinGamePopup = UI::MenuSystem::MenuFactory::CreateInstance<GenericPopup>("frontend");
  if (!m_JoinGamePopup || !manager) {
    QztLogger::M::LogError(kChannel, "No joining popup to show (" + std::string(manager ? "no popup" : "no menu manager") +
                                         "); not joining " + m_RoomCode);
    m_JoinGamePopup.reset();
    // Both flags are needed: finished lets the runner go on, and canceled keeps OnEnd from
    // joining.
    m_Canceled = true;
    m_Finished = true;
    return;
  }
  std::weak_ptr<bool> alive = m_Alive;
  m_JoinGamePopup->SetOptions(GenericPopup::EPopupOptions::None);
  m_JoinGamePopup->SetContentText(U::GetLocalization(kJoinGameTerm));
  // The button only marks the cancel; the next OnUpdate turns it into a finished task.
  m_JoinGamePopup->AddButton(U::GetLocalization(kCancelTerm), [this, alive](GenericPopup&) {
    if (alive.expired()) return;
    _ClosePopup();
    m_Canceled = true;
  });
  manager->Show(m_JoinGamePopup, UI::MenuSystem::MenuOptions::Overlay());

  MultiplayerConnectionHelper::StartConnectProcess(
      manager->GetActiveMenu(),
      [this, alive](bool result) {
        if (alive.expired()) return;
        // A success reported before the connection is ready sets neither flag, and OnUpdate goes
        // on polling for readiness.
        if (!result)
          m_Canceled = true;
        else if (MultiplayerConnectionHelper::IsConnectedAndReady())
          m_Finished = true;
      },
      false, false, "");
}

void JoinGameTask::OnUpdate(float dt) {
  if (m_Finished) return;
  if (m_Canceled || MultiplayerConnectionHelper::IsConnectedAndReady()) {
    m_Finished = true;
    return;
  }
  // Adds up frame times, so the timeout counts only the time in which the task is updated.
  m_Waited += dt;
  if (m_Waited < MultiplayerConnectionHelper::kConnectionTimeout) return;
  QztLogger::M::LogWarningF(kChannel, "No connection to the room service within {0} s; not joining {1}",
                            MultiplayerConnectionHelper::kConnectionTimeout, m_RoomCode);
  // The joining popup closes first, so the error popup is not shown on top of it.
  _ClosePopup();
  MultiplayerConnectionHelper::ShowConnectionErrorPopup();
  m_Canceled = true;
  m_Finished = true;
}

void JoinGameTask::_ClosePopup() {
  if (!m_JoinGamePopup) return;
  // The member is emptied before the menu closes, so a repeated or nested call finds nothing left
  // to do.
  std::shared_ptr<GenericPopup> popup = std::move(m_JoinGamePopup);
  m_JoinGamePopup.reset();
  if (MenuManager* manager = MenuManager::Instance(); manager && popup->IsOpen()) manager->CloseMenu(popup, false);
}

// Closes the popup on every outcome, also when the connection came up with the popup still open.
void JoinGameTask::OnEnd() {
  _ClosePopup();
  if (!m_Canceled) {
    AppController* app = AppController::Instance();
    if (app && app->m_GameController)
      app->m_GameController->JoinGame(m_RoomCode);
    else
      QztLogger::M::LogError(kChannel, "No game controller to join " + m_RoomCode + " with");
  }
  AppTask::OnEnd();
}

}  // namespace Vesko
