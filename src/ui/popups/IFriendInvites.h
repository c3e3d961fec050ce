#pragma once
// What the invite-friends popup asks of the application: the platform's
// friends list, the analytics event of a sent invitation, and the invite
// task on the application's task runner. The popups sit below the
// application shell, so the shell implements this and installs it at
// start-up; without one the popup logs that it cannot list friends.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Vesko::UI::MenuSystem {

// One of the player's platform friends as the popup lists it.
struct PlatformFriendInfo {
  std::string Id;
  std::string DisplayName;
  std::shared_ptr<Engine::Sprite> Avatar;  // may be null
  bool IsOnline = false;
};

class IFriendInvites {
public:
  using FriendsCallback = std::function<void(const std::vector<PlatformFriendInfo>&)>;
  using ErrorCallback = std::function<void(const std::string&)>;

  virtual ~IFriendInvites() = default;

  static IFriendInvites* Get() { return Slot(); }
  static void Install(IFriendInvites* invites) { Slot() = invites; }

  // Answers once, with one of the callbacks, possibly later.
  virtual void GetPlatformFriends(FriendsCallback onSuccess, ErrorCallback onError) = 0;
  // Logs "FriendInvitationSent" through the game's analytics front.
  virtual void LogFriendInvitationSent() = 0;
  // Appends the task that sends the friend the invitation "+lobby " plus the
  // room code; onEnd runs when that task ends.
  virtual void AppendInviteFriend(const std::string& friendId, const std::string& roomCode,
                                  std::function<void()> onEnd) = 0;

private:
  static IFriendInvites*& Slot() {
    static IFriendInvites* s_Invites = nullptr;
    return s_Invites;
  }
};

}  // namespace Vesko::UI::MenuSystem
