/*
 * Answers the platform interface with fixed placeholders and empty results, apart from a clock
 * that Tick advances and a storage handler that _Init installs. _Init drives the set-up: it has
 * the handler created, hands it to PersistentStorage, then calls the save system hook that a
 * derived class must supply.
 */
#include "app/platforms/unreached/PS4Platform.h"

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"

namespace Qzt::Platforms {

void PS4Platform::_Init() {
  // The storage is handed over before the hook runs, so a derived _InitSaveSystem can count on
  // that step being done. The creation call is virtual: an override changes which store is
  // installed.
  Qzt::Storage::PersistentStorage::Init(_CreatePersistentStorageHandler());
  _InitSaveSystem();
}

void PS4Platform::_InitializeSystems(Engine::SceneObject* /*parent*/) {}

std::shared_ptr<Qzt::Storage::PersistentStorage> PS4Platform::_CreatePersistentStorageHandler() {
  QztLogger::M::Log(kLogChannel, "Falling back to using PlayerPrefsPersistentStorage as we're in the editor or not on PS4");
  return std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>();
}

std::string PS4Platform::ProfanityFilter(const std::string& input, EFilterTextContext /*context*/,
                                         const std::string& /*sourcePlayerId*/) {
  return input;
}

// Sums the times it is given: two ticks of 0.5 from the start leave Time() at 1.0. The clock
// stands still while nobody ticks.
void PS4Platform::Tick(float deltaTime) { m_Time += deltaTime; }
void PS4Platform::_UpdatePSAvailability() {}
bool PS4Platform::_TryPsAvailability() { return false; }
bool PS4Platform::IsPSAvailable() { return false; }
void PS4Platform::DisplayNativeUserDialog(const std::string& /*message*/) {}
void PS4Platform::InviteFriend(const std::string& /*friendId*/, const std::string& /*extra*/) {}
void PS4Platform::ShowNativeTextInvite(const std::string& /*invitationText*/) {}
void PS4Platform::_FetchAvatar() {}
void PS4Platform::_PollFriendData() {}
void PS4Platform::DisplayPlatformUserProfile(const UserPlatformIdentifier& /*user*/, BoolCallback /*callback*/) {}
void PS4Platform::GetPlatformFriends(FriendsCallback /*onSuccess*/, ErrorCallback /*onError*/) {}
std::string PS4Platform::PopGameParameters() { return {}; }
std::string PS4Platform::GetUserId() { return {}; }
std::string PS4Platform::GetAccountId() { return {}; }
int PS4Platform::GetUserIdInt() { return -1; }
std::string PS4Platform::GetDisplayName() { return kPlaceholderDisplayName; }
// One picture serves whatever id is asked for, and it is null unless a derived class sets
// m_Avatar.
std::shared_ptr<Engine::Sprite> PS4Platform::GetAvatar(const std::string& /*userId*/) { return m_Avatar; }
std::vector<std::string> PS4Platform::GetFriendIds() { return {}; }
Platform::FriendPtr PS4Platform::GetFriend(const std::string& /*friendId*/) { return nullptr; }
std::vector<Platform::AchievementHandlerPtr> PS4Platform::GetAchievementHandlers() { return {}; }

}  // namespace Qzt::Platforms
