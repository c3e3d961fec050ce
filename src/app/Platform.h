#pragma once
// The per-platform base class: one binding object, created at start-up and
// reached through Get() for the life of the process. Everything the game
// asks of the device's platform goes through it; every operation has a
// default that makes a platform without that service behave sensibly (no
// user, no pictures, cross-play on, friend lobbies absent).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"

namespace Engine {
class Sprite;
class SceneObject;
}  // namespace Engine

namespace Qzt::Platforms {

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
  using ObjectCallback = std::function<void(const std::string&)>;
  using ErrorCallback = std::function<void(const std::string&)>;

  virtual ~Platform();

  // The binding, or null before Init.
  static Platform* Get();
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
  virtual void _Init() = 0;
  virtual void _InitializeSystems(Engine::SceneObject* parent) = 0;
  // Empty when the platform has no signed-in user.
  virtual std::string GetUserId() = 0;
  virtual std::string GetDisplayName() = 0;
  // The picture of a user (the social platform binding reads an avatar id);
  // null while it is being fetched or when there is none.
  virtual std::shared_ptr<Engine::Sprite> GetAvatar(const std::string& userId) = 0;
  virtual std::optional<std::string> GetAvatarUrl(const std::string& userId);
  virtual std::string ProfanityFilter(const std::string& input, EFilterTextContext context,
                                      const std::string& sourcePlayerId);
  virtual bool CrossplayEnabled();
  virtual bool IsInternetAvailable();
  // Records that a player was met (consoles' "recently met" lists).
  virtual void MetPlayer(const std::string& devicePlatform, const std::string& accountId);
  virtual void ExitNativeFriendLobby();
  virtual void LockNativeFriendLobby(int playerCount, int maxPlayers);
  virtual void UnlockNativeFriendLobby(int playerCount, int maxPlayers);
  virtual bool HasPendingNativeLobbyEvents();
  // Neither callback is called where the platform has no native lobbies.
  virtual void JoinNativeFriendLobby(const std::string& platformSessionId, int playerCount, int maxPlayers,
                                     ObjectCallback onSuccess, ErrorCallback onError);
  virtual void CreateNativeFriendLobby(const std::string& roomCode, int maxPlayers, ObjectCallback onSuccess,
                                       ErrorCallback onError);
  virtual void Tick(float deltaTime);
  // The device's native share sheet offering one text (a room invitation).
  // Without one the text is only logged.
  virtual void ShowShareSheet(const std::string& text);
  // Invites a platform friend; extraText rides along ("+lobby " and a room code).
  virtual void InviteFriend(const std::string& friendId, const std::string& extraText);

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
