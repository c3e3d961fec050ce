/*
 * Installs the storage and answers everything about users and friends with empty or null values,
 * for a derived binding to override where it has something to offer.
 */
#include "app/platforms/MobilePlatform.h"

#include "app/platforms/PlatformFriend.h"
#include "core/storage/PersistentStorage.h"

namespace Qzt::Platforms {

// The handler comes from a virtual call, so a derived class can change the storage without
// replacing _Init.
void MobilePlatform::_Init() { Qzt::Storage::PersistentStorage::Init(_CreatePersistentStorageHandler()); }
void MobilePlatform::_InitializeSystems(Engine::SceneObject* /*parent*/) {}
std::string MobilePlatform::GetUserId() { return {}; }
std::string MobilePlatform::GetDisplayName() { return {}; }
Platform::FriendPtr MobilePlatform::GetFriend(const std::string& /*friendId*/) { return nullptr; }
std::shared_ptr<Engine::Sprite> MobilePlatform::GetAvatar(const std::string& /*userId*/) { return nullptr; }
std::vector<std::string> MobilePlatform::GetFriendIds() { return {}; }
void MobilePlatform::InviteFriend(const std::string& /*friendId*/, const std::string& /*extra*/) {}
std::string MobilePlatform::PopGameParameters() { return {}; }

}  // namespace Qzt::Platforms
