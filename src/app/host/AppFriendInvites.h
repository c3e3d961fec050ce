#pragma once
// The invite-friends popup's way to the application: the platform binding's
// friends list, the analytics front and the task runner of the current
// application controller (each logs an error when it is missing).

#include "ui/popups/IFriendInvites.h"

namespace Vesko {

class AppFriendInvites final : public UI::MenuSystem::IFriendInvites {
public:
  // The one the application installs.
  static AppFriendInvites& Shared();

  void GetPlatformFriends(FriendsCallback onSuccess, ErrorCallback onError) override;
  void LogFriendInvitationSent() override;
  void AppendInviteFriend(const std::string& friendId, const std::string& roomCode,
                          std::function<void()> onEnd) override;
};

}  // namespace Vesko
