/*
 * Keeps the one installed platform, supplies the answers Platform itself gives, and decides which
 * avatar URLs are accepted. _Install stores the binding, raises the generation count and then runs
 * two set-up hooks; Get() returns null while nothing is installed. The friend, block and text
 * filter queries call back before they return and accept an empty callback. AvatarCatalogue holds
 * allowed folders and one URL per avatar, and IsCatalogueUrl takes a match in either once the URL
 * has passed its other checks.
 */
#include "app/Platform.h"

#include <algorithm>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "app/platforms/PlatformFriend.h"
#include "core/logging/M.h"

namespace Qzt::Platforms {

namespace {
std::unique_ptr<Platform> s_Instance;
// Goes up whenever _Install or ResetForTests replaces the instance, so code that remembers the
// number can tell that its platform pointer is out of date.
std::uint64_t s_Generation = 0;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Whether a segment of the URL's path is ".." in any spelling a client
// resolves ("%2e" is a dot too): "pics/..", "pics/..?x" and "pics/%2e%2e/x"
// all climb out of the folder, as "pics/../x" does.
bool HasParentSegment(const std::string& url) {
  // Only the part before a query or fragment is searched; with neither, npos is cut down to the
  // length. For "pics/..?x" the end is 7, which leaves the segments "pics" and "..".
  const std::size_t end = std::min(url.find_first_of("?#"), url.size());
  std::size_t start = 0;
  while (start <= end) {
    std::size_t stop = url.find('/', start);
    // The last segment stops at the end, so start becomes end + 1 and the loop finishes.
    if (stop == std::string::npos || stop > end) stop = end;
    std::string segment;
    for (std::size_t i = start; i < stop; ++i) {
      // The bound keeps the whole escape inside this segment. "%2E." is read as ".." and caught,
      // while other escapes are copied as they stand.
      if (url[i] == '%' && i + 2 < stop && url[i + 1] == '2' &&
          (url[i + 2] == 'e' || url[i + 2] == 'E')) {
        segment += '.';
        i += 2;
      } else {
        segment += url[i];
      }
    }
    if (segment == "..") return true;
    start = stop + 1;
  }
  return false;
}
}  // namespace

// [SECTION] Avatar catalogue

void AvatarCatalogue::AddAllowedPrefix(std::string httpsPrefix) {
  if (!StartsWith(httpsPrefix, "https://") || httpsPrefix.size() <= 8) {
    QztLogger::M::LogErrorF(Platform::kLogChannel, "Avatar catalogue: '{0}' is not an https location; ignored",
                            httpsPrefix);
    return;
  }
  // A folder: "https://host" must not admit "https://host.evil", nor ".../pics" admit ".../pics-other".
  if (httpsPrefix.back() != '/') httpsPrefix += "/";
  m_Prefixes.push_back(std::move(httpsPrefix));
}

// Keeps one entry per id: a known id gets the new URL in its old place. The URL is not checked
// here; IsCatalogueUrl applies its checks when asked about it.
void AvatarCatalogue::SetAvatarUrl(const std::string& avatarId, std::string url) {
  for (auto& entry : m_Urls) {
    if (entry.first == avatarId) {
      entry.second = std::move(url);
      return;
    }
  }
  m_Urls.emplace_back(avatarId, std::move(url));
}

std::optional<std::string> AvatarCatalogue::GetAvatarUrl(const std::string& avatarId) const {
  for (const auto& [id, url] : m_Urls) {
    if (id == avatarId) return url;
  }
  return std::nullopt;
}

bool AvatarCatalogue::IsCatalogueUrl(const std::string& url) const {
  if (!StartsWith(url, "https://")) return false;
  // No way out of the allowed folder, and nothing that hides another host.
  if (HasParentSegment(url) || url.find('@') != std::string::npos || url.find('\\') != std::string::npos)
    return false;
  for (const std::string& prefix : m_Prefixes) {
    if (StartsWith(url, prefix)) return true;
  }
  for (const auto& entry : m_Urls) {
    if (entry.second == url) return true;
  }
  return false;
}

// [SECTION] Platform

Platform::~Platform() = default;

Platform* Platform::Get() { return s_Instance.get(); }

std::uint64_t Platform::Generation() { return s_Generation; }

// The binding must not be null, because both hooks are called on it. It is stored first, so Get()
// already returns it while the hooks run.
void Platform::_Install(std::unique_ptr<Platform> binding, Engine::SceneObject* parent) {
  s_Instance = std::move(binding);
  ++s_Generation;
  s_Instance->_InitializeSystems(parent);
  s_Instance->_Init();
}

void Platform::_LogAlreadyInitialised() {
  QztLogger::M::LogError(kLogChannel, "Platform.Init: a platform is already installed; the first one stays");
}

// Runs neither set-up hook, unlike _Install. A null binding leaves no platform installed.
void Platform::ResetForTests(std::unique_ptr<Platform> binding) {
  s_Instance = std::move(binding);
  ++s_Generation;
}

std::optional<std::string> Platform::GetAvatarUrl(const std::string& /*userId*/) { return std::nullopt; }

std::string Platform::ProfanityFilter(const std::string& input, EFilterTextContext /*context*/,
                                      const std::string& /*sourcePlayerId*/) {
  return input;
}

// The result arrives inside this call, so the caller must be ready for it before calling. The
// filter runs even without a callback.
void Platform::ProfanityFilterAsync(const std::string& input, EFilterTextContext context,
                                    const std::string& sourcePlayerId, TextCallback onResult) {
  std::string filtered = ProfanityFilter(input, context, sourcePlayerId);
  if (onResult) onResult(filtered);
}

std::vector<Platform::AchievementHandlerPtr> Platform::GetAchievementHandlers() { return {}; }

// Friends are looked up one by one in the order of GetFriendIds and handed over as one list.
// Having no friends is a success with an empty list.
void Platform::GetPlatformFriends(FriendsCallback onSuccess, ErrorCallback /*onError*/) {
  std::vector<FriendPtr> friends;
  for (const std::string& id : GetFriendIds()) friends.push_back(GetFriend(id));
  if (onSuccess) onSuccess(friends);
}

void Platform::AllowedToReceiveNotifications(BoolCallback callback) {
  if (callback) callback(true);
}

// The block queries agree with each other: those that return users give an empty list, and those
// that return a yes or no give false.
void Platform::CheckUsersForBlock(const std::vector<UserPlatformIdentifier>& /*users*/, UsersCallback callback) {
  if (callback) callback({});
}

void Platform::CheckSingleUserForBlock(const UserPlatformIdentifier& /*user*/, BoolCallback callback) {
  if (callback) callback(false);
}

void Platform::GetPlatformBlocklist(UsersCallback onSuccess, ErrorCallback /*onError*/) {
  if (onSuccess) onSuccess({});
}

void Platform::NativeBlockedUserCheck(const std::vector<std::string>& /*userIds*/, BoolCallback callback) {
  if (callback) callback(false);
}

// Looks only at the state of the local network interfaces and sends nothing, so true does not
// prove that a given server can be reached.
bool Platform::IsInternetAvailable() {
  // A wired, wireless or carrier interface that is up and has an address;
  // loopback reaches nothing beyond the machine.
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  // Each pass overwrites the result, so the loop has to stop at the first match; otherwise a later
  // loopback entry would turn true back into false.
  for (const ifaddrs* it = interfaces; it && !reachable; it = it->ifa_next) {
    // getifaddrs may list an interface without an address, and reading its family would then
    // follow a null pointer.
    if (!it->ifa_addr) continue;
    const int family = it->ifa_addr->sa_family;
    const unsigned flags = it->ifa_flags;
    reachable = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                !(flags & IFF_LOOPBACK);
  }
  // The list was allocated by getifaddrs and is released whether or not a match was found.
  freeifaddrs(interfaces);
  return reachable;
}

void Platform::InviteFriendImmediately(const std::string& friendId, const std::string& extra) {
  InviteFriend(friendId, extra);
}

bool Platform::CrossplayEnabled() { return true; }
bool Platform::HasPassedPlatformAgeCheck() { return true; }
void Platform::NotifyRealtimeMultiplayerUsage() {}
void Platform::ExitNativeFriendLobby() {}
void Platform::LockNativeFriendLobby(int /*playerCount*/, int /*maxPlayers*/) {}
void Platform::UnlockNativeFriendLobby(int /*playerCount*/, int /*maxPlayers*/) {}
bool Platform::HasPendingNativeLobbyEvents() { return false; }
void Platform::MetPlayer(const std::string& /*devicePlatform*/, const std::string& /*accountId*/) {}
// Neither callback is called here or in CreateNativeFriendLobby, so a caller cannot count on an
// answer from them.
void Platform::JoinNativeFriendLobby(const std::string& /*platformSessionId*/, int /*playerCount*/,
                                     int /*maxPlayers*/, ObjectCallback /*onSuccess*/, ErrorCallback /*onError*/) {}
void Platform::CreateNativeFriendLobby(const std::string& /*roomCode*/, int /*maxPlayers*/,
                                       ObjectCallback /*onSuccess*/, ErrorCallback /*onError*/) {}
void Platform::ShowNativeTextInvite(const std::string& /*invitationText*/) {}
void Platform::DisplayNativeUserDialog(const std::string& /*message*/) {}
void Platform::Tick(float /*deltaTime*/) {}
void Platform::_UserSignedOut() {}
void Platform::_UserSignedIn() {}

Engine::Routine Platform::TryEnableCrossPlay(BoolCallback onResult) {
  // Nothing to ask the player for: allowed on the first step.
  if (onResult) onResult(true);
  // With nothing to await, this statement is what makes the function a coroutine and so lets it
  // return a Routine.
  co_return;
}

bool Platform::IsAgeRestricted() { return false; }

void Platform::DisplayPlatformUserProfile(const UserPlatformIdentifier& /*user*/, BoolCallback callback) {
  if (callback) callback(false);
}

void Platform::ShowShareSheet(const std::string& text) {
  QztLogger::M::LogF(kLogChannel, "No share sheet on this platform; the text was: {0}", text);
}

void Platform::_InvokeOnDisplayNameUpdated(const std::string& newName) { OnDisplayNameUpdated.Invoke(newName); }
void Platform::_InvokeOnNewAvatarAvailable(const std::string& newAvatarName) {
  OnNewAvatarAvailable.Invoke(newAvatarName);
}

}  // namespace Qzt::Platforms
