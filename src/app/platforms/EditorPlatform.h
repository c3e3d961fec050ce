#pragma once
// The editor's platform: ten test friends to invite, and platform
// invitations simulated by hand (DEBUG_SetGameParameters).

#include <vector>

#include "app/Platform.h"
#include "app/platforms/PlatformFriend.h"

namespace Qzt::Platforms {

class EditorPlatform : public Platform {
public:
  static constexpr int kTestFriendCount = 10;
  static constexpr int kOnlineTestFriendCount = 4;

  // Installs the persistent storage, then adds the test friends.
  void _Init() override;
  void _InitializeSystems(Engine::SceneObject* parent) override;
  std::string GetUserId() override;
  std::string GetDisplayName() override;
  // A copy of the first test friend of that id.
  FriendPtr GetFriend(const std::string& friendId) override;
  std::shared_ptr<Engine::Sprite> GetAvatar(const std::string& userId) override;
  std::vector<std::string> GetFriendIds() override;
  void InviteFriend(const std::string& friendId, const std::string& extra) override;
  std::string PopGameParameters() override;

  void DEBUG_SetGameParameters(const std::string& gameParameters) { m_GameParameters = gameParameters; }

protected:
  std::vector<PlatformFriend> m_TestFriends;
  std::string m_GameParameters;
};

}  // namespace Qzt::Platforms
