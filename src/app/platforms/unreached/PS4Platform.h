#pragma once
// The base of the home console's bindings. The console's own services
// (users, friends, trophies, matching) are not part of this build: it
// answers with placeholders, counts time from its ticks and keeps
// preferences in the player-preferences store. A game binding supplies the
// slots below; none exists in this build.

#include <cstdint>
#include <memory>
#include <string>

#include "app/Platform.h"
#include "core/unreached/ps4/ELocalizationKey.h"
#include "core/unreached/ps4/ERegion.h"

namespace Qzt::Platforms {

class PS4Platform : public Platform {
public:
  static constexpr const char* kLogChannel = "PS4Platform";
  // The console matching service's lobby-full and room-full errors.
  static constexpr std::int32_t SCE_NP_MATCHING2_SERVER_ERROR_LOBBY_FULL = static_cast<std::int32_t>(0x80550D18);
  static constexpr std::int32_t SCE_NP_MATCHING2_SERVER_ERROR_ROOM_FULL = static_cast<std::int32_t>(0x80550D19);
  static constexpr float REALTIME_MULTIPLAYER_USAGE_NOTIFY_INTERVAL = 1.5f;
  static constexpr const char* kPlaceholderDisplayName = "PS4Placeholder";

  // Installs the storage handler, then the binding's save system.
  void _Init() override;
  void _InitializeSystems(Engine::SceneObject* parent) override;
  std::shared_ptr<Qzt::Storage::PersistentStorage> _CreatePersistentStorageHandler() override;

  bool IsNetworkConnected() const { return m_IsNetworkConnected; }
  std::string ProfanityFilter(const std::string& input, EFilterTextContext context,
                              const std::string& sourcePlayerId) override;
  void Tick(float deltaTime) override;
  bool IsPSAvailable();
  void DisplayNativeUserDialog(const std::string& message) override;
  void InviteFriend(const std::string& friendId, const std::string& extra) override;
  void ShowNativeTextInvite(const std::string& invitationText) override;
  // Neither calls back: the console would answer, and there is none.
  void DisplayPlatformUserProfile(const UserPlatformIdentifier& user, BoolCallback callback) override;
  void GetPlatformFriends(FriendsCallback onSuccess, ErrorCallback onError) override;
  std::string PopGameParameters() override;
  std::string GetUserId() override;
  std::string GetAccountId();
  // -1: no user.
  int GetUserIdInt();
  std::string GetDisplayName() override;
  std::shared_ptr<Engine::Sprite> GetAvatar(const std::string& userId) override;
  std::vector<std::string> GetFriendIds() override;
  FriendPtr GetFriend(const std::string& friendId) override;
  std::vector<AchievementHandlerPtr> GetAchievementHandlers() override;

  float Time() const { return m_Time; }

  // [SECTION] What a game binding supplies
  virtual void _HandleServerErrorLobbyFull() = 0;
  virtual void _HandleServerErrorRoomFull() = 0;
  virtual bool _IsSingleUserGame() = 0;
  virtual bool _IsMultiplayerGame() = 0;
  virtual bool _IsMultiplayerHandlerValid() = 0;
  virtual bool IsMultiplayerHandlerConnected() = 0;
  virtual bool _IsRealtimeMultiplayerUsageNotifyRequired() = 0;
  virtual void _HandleSignedOutDuringValidMultiplayerGame() = 0;
  virtual void _InitSaveSystem() = 0;
  virtual bool _OnlineServicesHaveInternetConnection() = 0;
  virtual bool IsCrossplayOn() = 0;
  virtual Qzt::PS4::ERegion GetRegion() = 0;
  virtual std::string _GetLocalization(Qzt::PS4::ELocalizationKey localizationKey,
                                       const std::string& overrideLanguage) = 0;

protected:
  void _UpdatePSAvailability();
  bool _TryPsAvailability();
  void _FetchAvatar();
  void _PollFriendData();

  std::shared_ptr<Engine::Sprite> m_Avatar;
  int m_AllowedUserId = -1;
  float m_Time = 0.0f;
  bool m_IsNetworkConnected = false;
};

}  // namespace Qzt::Platforms
