/*
 * Plays the part of a platform with friends made up in memory: _Init fills the list, and the
 * friend lookups read it. Invitations sent out are only logged, while one to receive is set by
 * hand and waits until it is popped.
 */
#include "app/platforms/EditorPlatform.h"

#include "app/platforms/QztPlugin.h"
#include "core/storage/PersistentStorage.h"

namespace Qzt::Platforms {

void EditorPlatform::_Init() {
  Qzt::Storage::PersistentStorage::Init(_CreatePersistentStorageHandler());
  // Ids count from 0 and names from 1: i = 3 makes editor_friend_3, shown as Editor Friend 4, the
  // last one online. The loop appends, so _Init is to run once.
  for (int i = 0; i < kTestFriendCount; ++i) {
    m_TestFriends.emplace_back("editor_friend_" + std::to_string(i), "Editor Friend " + std::to_string(i + 1), nullptr,
                               i < kOnlineTestFriendCount, "");
  }
}

void EditorPlatform::_InitializeSystems(Engine::SceneObject* /*parent*/) {}
std::string EditorPlatform::GetUserId() { return {}; }
std::string EditorPlatform::GetDisplayName() { return {}; }

Platform::FriendPtr EditorPlatform::GetFriend(const std::string& friendId) {
  for (const PlatformFriend& testFriend : m_TestFriends) {
    // The caller gets its own object, so its SetExtraData does not reach the list.
    if (testFriend.Id == friendId) return std::make_shared<PlatformFriend>(testFriend);
  }
  return nullptr;
}

std::shared_ptr<Engine::Sprite> EditorPlatform::GetAvatar(const std::string& /*userId*/) { return nullptr; }

std::vector<std::string> EditorPlatform::GetFriendIds() {
  std::vector<std::string> ids;
  for (const PlatformFriend& testFriend : m_TestFriends) ids.push_back(testFriend.Id);
  return ids;
}

void EditorPlatform::InviteFriend(const std::string& friendId, const std::string& extra) {
  // Test friends have nowhere to receive it.
  QztPlugin::LogFormat(kLogChannel, "Invitation to test friend {0}: {1}", friendId, extra);
}

// Reads and empties in one step, so the same invitation is not handed out twice.
std::string EditorPlatform::PopGameParameters() { return std::exchange(m_GameParameters, std::string()); }

}  // namespace Qzt::Platforms
