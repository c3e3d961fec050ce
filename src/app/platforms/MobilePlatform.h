#pragma once
// The phone platforms' base: the persistent storage installed from the
// binding's handler, and no user, friends, pictures or invitations of its
// own.

#include "app/Platform.h"

namespace Qzt::Platforms {

class MobilePlatform : public Platform {
public:
  void _Init() override;
  void _InitializeSystems(Engine::SceneObject* parent) override;
  std::string GetUserId() override;
  std::string GetDisplayName() override;
  FriendPtr GetFriend(const std::string& friendId) override;
  std::shared_ptr<Engine::Sprite> GetAvatar(const std::string& userId) override;
  std::vector<std::string> GetFriendIds() override;
  void InviteFriend(const std::string& friendId, const std::string& extra) override;
  std::string PopGameParameters() override;
};

}  // namespace Qzt::Platforms
