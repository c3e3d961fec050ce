#pragma once
// Joins the room of a code from the menus. This is the seam the application
// shell fills with the joining popup and the join.

#include <string>

#include "app/tasks/IAppTask.h"

namespace Vesko {

class JoinGameTask : public IAppTask {
public:
  explicit JoinGameTask(std::string roomCode) : m_RoomCode(std::move(roomCode)) {}

  void OnStart() override {}
  void OnUpdate(float /*dt*/) override {}
  void OnEnd() override {}
  void Cancel() override {}
  bool IsFinished() override { return true; }

  const std::string& RoomCode() const { return m_RoomCode; }

private:
  std::string m_RoomCode;
};

}  // namespace Vesko
