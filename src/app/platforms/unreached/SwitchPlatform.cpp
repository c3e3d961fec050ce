/*
 * Gives fixed answers for a platform without console services: empty ids and lists, null friends
 * and pictures, and a filter that hands its input straight back.
 */
#include "app/platforms/unreached/SwitchPlatform.h"

namespace Qzt::Platforms {

void SwitchPlatform::_Init() {}
std::string SwitchPlatform::GetUserId() { return {}; }
std::string SwitchPlatform::GetDisplayName() { return kPlaceholderDisplayName; }
std::vector<std::string> SwitchPlatform::GetFriendIds() { return {}; }
Platform::FriendPtr SwitchPlatform::GetFriend(const std::string& /*friendId*/) { return nullptr; }
std::shared_ptr<Engine::Sprite> SwitchPlatform::GetAvatar(const std::string& /*userId*/) { return nullptr; }
// The same stored address is returned whatever the id.
std::optional<std::string> SwitchPlatform::GetAvatarUrl(const std::string& /*userId*/) { return m_ProfilePictureUrl; }

void SwitchPlatform::ProfanityFilterAsync(const std::string& input, EFilterTextContext /*context*/,
                                          const std::string& /*sourcePlayerId*/, TextCallback onResult) {
  // The callback runs before this method returns, so a caller must be ready for the result inside
  // its own call. An empty callback is skipped.
  if (onResult) onResult(input);
}

void SwitchPlatform::InviteFriend(const std::string& /*friendId*/, const std::string& /*extra*/) {}
std::string SwitchPlatform::PopGameParameters() { return {}; }

Engine::Routine SwitchPlatform::CacheAvatarUrl() { co_return; }

}  // namespace Qzt::Platforms
