#pragma once
// The per-platform base class: one binding object, created at start-up and
// reached through Get() for the life of the process. Everything the game
// asks of the device's platform goes through it; every operation has a
// default that makes a platform without that service behave sensibly (no
// user, no friends, nothing blocked, cross-play on, age check passed,
// friend lobbies absent). Callbacks of the defaults run before the call
// returns.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/runtime/Event.h"

namespace Engine {
class Sprite;
class SceneObject;
}  // namespace Engine
namespace Qzt::Storage {
class PersistentStorage;
}
namespace Qzt::Achievements {
class Achievements;
}

namespace Qzt::Platforms {

class PlatformFriend;

// The platform's avatar catalogue as the picture downloads see it: where a
// platform avatar's picture may be fetched from. Peers send avatar URLs, so
// a URL is fetched only when the catalogue knows it.
class AvatarCatalogue {
public:
  // An https folder ("https://host/path/") under which catalogue pictures live.
  void AddAllowedPrefix(std::string httpsPrefix);
  void SetAvatarUrl(const std::string& avatarId, std::string url);

  // The catalogue's URL of the avatar, or none.
  std::optional<std::string> GetAvatarUrl(const std::string& avatarId) const;
  // An https URL under one of the allowed prefixes.
  bool IsCatalogueUrl(const std::string& url) const;
  bool Empty() const { return m_Prefixes.empty() && m_Urls.empty(); }

private:
  std::vector<std::string> m_Prefixes;
  std::vector<std::pair<std::string, std::string>> m_Urls;
};

class Platform {
public:
  static constexpr const char* kLogChannel = "Platform";

  enum class EFilterTextContext { Unknown = 0, GameContent = 1, Chat = 2, Name = 3 };

  // One user on whichever console platform knows them; 0 where a platform
  // does not know the user.
  struct UserPlatformIdentifier {
    std::uint64_t xboxSeriesId = 0;
    std::uint64_t nintendoSwitchId = 0;
    std::uint64_t sonyPs4Id = 0;
    std::string username;
  };

  using FriendPtr = std::shared_ptr<PlatformFriend>;
  using AchievementHandlerPtr = std::shared_ptr<Qzt::Achievements::Achievements>;
  using ObjectCallback = std::function<void(const std::string&)>;
  using ErrorCallback = std::function<void(const std::string&)>;
  using BoolCallback = std::function<void(bool)>;
  using TextCallback = std::function<void(const std::string&)>;
  using FriendsCallback = std::function<void(const std::vector<FriendPtr>&)>;
  using UsersCallback = std::function<void(const std::vector<UserPlatformIdentifier>&)>;

  virtual ~Platform();

  // The binding, or null before Init.
  static Platform* Get();
  // The binding when it is a T (or derives from one), else null.
  template <class T>
  static T* Get() {
    return dynamic_cast<T*>(Get());
  }
  // Creates the binding, stores it, then runs _InitializeSystems and _Init.
  // The first binding stays: a second Init is refused (logged).
  template <class T>
  static T* Init(Engine::SceneObject* parent = nullptr) {
    if (Get()) {
      _LogAlreadyInitialised();
      return Get<T>();
    }
    T* binding = new T();
    _Install(std::unique_ptr<Platform>(binding), parent);
    return binding;
  }
  // Tests only: drops the binding (or installs one without its init steps).
  static void ResetForTests(std::unique_ptr<Platform> binding = nullptr);
  // Changes with every binding installed; lets listeners tell whether the
  // platform they joined still exists.
  static std::uint64_t Generation();

  Engine::Event<const std::string&> OnDisplayNameUpdated;
  Engine::Event<const std::string&> OnNewAvatarAvailable;

  // [SECTION] Overridable operations
  // Installs the binding's storage handlers.
  virtual void _Init() = 0;
  // Runs before _Init (the desktop reads its command line here).
  virtual void _InitializeSystems(Engine::SceneObject* parent) = 0;
  virtual std::shared_ptr<Qzt::Storage::PersistentStorage> _CreatePersistentStorageHandler() = 0;
  // Empty when the platform has no signed-in user.
  virtual std::string GetUserId() = 0;
  virtual std::string GetDisplayName() = 0;
  // Null when the platform does not know that friend.
  virtual FriendPtr GetFriend(const std::string& friendId) = 0;
  // The picture of a user (the social platform binding reads an avatar id);
  // null while it is being fetched or when there is none.
  virtual std::shared_ptr<Engine::Sprite> GetAvatar(const std::string& userId) = 0;
  virtual std::optional<std::string> GetAvatarUrl(const std::string& userId);
  virtual std::vector<std::string> GetFriendIds() = 0;
  // Obsolete: new callers use ProfanityFilterAsync, which every platform
  // answers (some only asynchronously). The input unchanged by default.
  virtual std::string ProfanityFilter(const std::string& input, EFilterTextContext context,
                                      const std::string& sourcePlayerId);
  virtual void ProfanityFilterAsync(const std::string& input, EFilterTextContext context,
                                    const std::string& sourcePlayerId, TextCallback onResult);
  virtual std::vector<AchievementHandlerPtr> GetAchievementHandlers();
  // One entry per GetFriendIds id, in order, each from GetFriend (unknown
  // friends stay null); the error callback is for platforms that can fail.
  virtual void GetPlatformFriends(FriendsCallback onSuccess, ErrorCallback onError);
  virtual void AllowedToReceiveNotifications(BoolCallback callback);
  // Calls back with the blocked ones among the users.
  virtual void CheckUsersForBlock(const std::vector<UserPlatformIdentifier>& users, UsersCallback callback);
  virtual void CheckSingleUserForBlock(const UserPlatformIdentifier& user, BoolCallback callback);
  virtual void GetPlatformBlocklist(UsersCallback onSuccess, ErrorCallback onError);
  // Calls back true when at least one of the users is blocked.
  virtual void NativeBlockedUserCheck(const std::vector<std::string>& userIds, BoolCallback callback);
  // Whether the device has a network interface that can reach beyond itself.
  virtual bool IsInternetAvailable();
  virtual void InviteFriendImmediately(const std::string& friendId, const std::string& extra);
  virtual void InviteFriend(const std::string& friendId, const std::string& extra) = 0;
  // The game parameters of an accepted platform invitation ("+lobby <code>"),
  // cleared as they are read; empty when there are none.
  virtual std::string PopGameParameters() = 0;
  virtual bool CrossplayEnabled();
  virtual bool HasPassedPlatformAgeCheck();
  virtual void NotifyRealtimeMultiplayerUsage();
  virtual void ExitNativeFriendLobby();
  virtual void LockNativeFriendLobby(int playerCount, int maxPlayers);
  virtual void UnlockNativeFriendLobby(int playerCount, int maxPlayers);
  virtual bool HasPendingNativeLobbyEvents();
  // Records that a player was met (consoles' "recently met" lists).
  virtual void MetPlayer(const std::string& devicePlatform, const std::string& accountId);
  // Neither callback is called where the platform has no native lobbies.
  virtual void JoinNativeFriendLobby(const std::string& platformSessionId, int playerCount, int maxPlayers,
                                     ObjectCallback onSuccess, ErrorCallback onError);
  virtual void CreateNativeFriendLobby(const std::string& roomCode, int maxPlayers, ObjectCallback onSuccess,
                                       ErrorCallback onError);
  virtual void ShowNativeTextInvite(const std::string& invitationText);
  virtual void DisplayNativeUserDialog(const std::string& message);
  virtual void Tick(float deltaTime);
  virtual void _UserSignedOut();
  virtual void _UserSignedIn();
  // A routine for the engine to step; it calls back with the result.
  virtual Engine::Routine TryEnableCrossPlay(BoolCallback onResult);
  virtual bool IsAgeRestricted();
  virtual void DisplayPlatformUserProfile(const UserPlatformIdentifier& user, BoolCallback callback);
  // The device's native share sheet offering one text (a room invitation).
  // Without one the text is only logged.
  virtual void ShowShareSheet(const std::string& text);

  // Where platform avatar pictures may come from.
  const AvatarCatalogue& GetAvatarCatalogue() const { return m_AvatarCatalogue; }
  AvatarCatalogue& GetAvatarCatalogue() { return m_AvatarCatalogue; }

protected:
  Platform() = default;
  void _InvokeOnDisplayNameUpdated(const std::string& newName);
  void _InvokeOnNewAvatarAvailable(const std::string& newAvatarName);

private:
  static void _Install(std::unique_ptr<Platform> binding, Engine::SceneObject* parent);
  static void _LogAlreadyInitialised();

  AvatarCatalogue m_AvatarCatalogue;
};

}  // namespace Qzt::Platforms
