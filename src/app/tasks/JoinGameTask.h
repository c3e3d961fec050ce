#pragma once
// Joins the room of a code from the menus: a "joining" popup with a Cancel
// button over the active menu while the room service connects; once it is
// connected and ready the task ends and joins, unless cancelled (by the
// button, or a failed connection). A connection that is not ready within the
// connection helper's time-out is given up: the popup closes, the
// connection-required popup shows, and nothing is joined. Without a popup to
// cancel with, the task does not wait at all: it gives up (logged).

#include <memory>
#include <string>

#include "app/tasks/AppTask.h"

namespace Vesko::UI::MenuSystem {
class GenericPopup;
}

namespace Vesko {

class JoinGameTask : public AppTask {
public:
  static constexpr const char* kJoinGameTerm = "GeneralFrontend/Text/JoinGame";
  static constexpr const char* kCancelTerm = "Buttons/Button/Cancel";

  explicit JoinGameTask(std::string roomCode);
  ~JoinGameTask() override;

  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnEnd() override;
  void Cancel() override { m_Canceled = true; }
  bool IsFinished() override { return m_Finished; }

  const std::string& RoomCode() const { return m_RoomCode; }
  bool IsCanceled() const { return m_Canceled; }
  const std::shared_ptr<UI::MenuSystem::GenericPopup>& JoinGamePopup() const { return m_JoinGamePopup; }

private:
  void _ClosePopup();

  std::string m_RoomCode;
  bool m_Finished = false;
  bool m_Canceled = false;
  // Scaled seconds waited for the connection.
  float m_Waited = 0.0f;
  std::shared_ptr<UI::MenuSystem::GenericPopup> m_JoinGamePopup;
  // Callbacks of the popup and the connection outlive nothing: they check this.
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Vesko
