#pragma once
// Invites a platform friend to the room: the invitation carries "+lobby "
// and the room code. Finished once it has sent it.

#include <string>

#include "app/tasks/AppTask.h"

namespace Vesko {

class InviteFriendTask : public AppTask {
public:
  InviteFriendTask(std::string friendId, std::string roomCode)
      : m_FriendId(std::move(friendId)), m_RoomCode(std::move(roomCode)) {}
  void OnStart() override;
  bool IsFinished() override { return m_Finished; }

private:
  std::string m_FriendId;
  std::string m_RoomCode;
  bool m_Finished = false;
};

}  // namespace Vesko
