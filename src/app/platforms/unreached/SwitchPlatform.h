#pragma once
// The base of the handheld console's bindings. The console's own services
// (users, friends, avatars, text filtering) are not part of this build, so
// it answers as a platform without them: no user id, a placeholder name,
// no friends, the text unfiltered.

#include <map>
#include <optional>
#include <string>

#include "app/Platform.h"

namespace Qzt::Platforms {

class SwitchPlatform : public Platform {
public:
  static constexpr const char* kPlaceholderDisplayName = "<SwitchNameHere>";

  void _Init() override;
  std::string GetUserId() override;
  std::string GetDisplayName() override;
  std::vector<std::string> GetFriendIds() override;
  FriendPtr GetFriend(const std::string& friendId) override;
  std::shared_ptr<Engine::Sprite> GetAvatar(const std::string& userId) override;
  // The picture address the console service gave; none until it gave one.
  std::optional<std::string> GetAvatarUrl(const std::string& userId) override;
  void ProfanityFilterAsync(const std::string& input, EFilterTextContext context, const std::string& sourcePlayerId,
                            TextCallback onResult) override;
  void InviteFriend(const std::string& friendId, const std::string& extra) override;
  std::string PopGameParameters() override;

  // Ends at once: there is no console service to ask.
  Engine::Routine CacheAvatarUrl();

protected:
  std::map<std::string, std::string> m_ProfanityFilteredWords;
  std::optional<std::string> m_ProfilePictureUrl;
};

}  // namespace Qzt::Platforms
