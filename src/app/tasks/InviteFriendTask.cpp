/*
 * Sends a room invitation through the platform, for example "+lobby AB12" for the room AB12, and
 * finishes even without a platform.
 */
#include "app/tasks/InviteFriendTask.h"

#include "app/Platform.h"
#include "core/logging/M.h"

namespace Vesko {

void InviteFriendTask::OnStart() {
  if (Qzt::Platforms::Platform* platform = Qzt::Platforms::Platform::Get())
    platform->InviteFriend(m_FriendId, "+lobby " + m_RoomCode);
  else
    QztLogger::M::LogError("InviteFriendTask", "No platform to invite " + m_FriendId + " with");
  m_Finished = true;
}

}  // namespace Vesko
