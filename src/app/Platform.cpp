#include "app/Platform.h"

#include "core/logging/M.h"

namespace Qzt::Platforms {

namespace {
std::unique_ptr<Platform> s_Instance;
std::uint64_t s_Generation = 0;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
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
  if (url.find("/../") != std::string::npos || url.find('@') != std::string::npos ||
      url.find('\\') != std::string::npos)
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

void Platform::_Install(std::unique_ptr<Platform> binding, Engine::SceneObject* parent) {
  s_Instance = std::move(binding);
  ++s_Generation;
  s_Instance->_InitializeSystems(parent);
  s_Instance->_Init();
}

void Platform::_LogAlreadyInitialised() {
  QztLogger::M::LogError(kLogChannel, "Platform.Init: a platform is already installed; the first one stays");
}

void Platform::ResetForTests(std::unique_ptr<Platform> binding) {
  s_Instance = std::move(binding);
  ++s_Generation;
}

std::optional<std::string> Platform::GetAvatarUrl(const std::string& /*userId*/) { return std::nullopt; }

std::string Platform::ProfanityFilter(const std::string& input, EFilterTextContext /*context*/,
                                      const std::string& /*sourcePlayerId*/) {
  return input;
}

bool Platform::CrossplayEnabled() { return true; }
bool Platform::IsInternetAvailable() { return true; }
void Platform::MetPlayer(const std::string& /*devicePlatform*/, const std::string& /*accountId*/) {}
void Platform::ExitNativeFriendLobby() {}
void Platform::LockNativeFriendLobby(int /*playerCount*/, int /*maxPlayers*/) {}
void Platform::UnlockNativeFriendLobby(int /*playerCount*/, int /*maxPlayers*/) {}
bool Platform::HasPendingNativeLobbyEvents() { return false; }
void Platform::JoinNativeFriendLobby(const std::string& /*platformSessionId*/, int /*playerCount*/,
                                     int /*maxPlayers*/, ObjectCallback /*onSuccess*/, ErrorCallback /*onError*/) {}
void Platform::CreateNativeFriendLobby(const std::string& /*roomCode*/, int /*maxPlayers*/,
                                       ObjectCallback /*onSuccess*/, ErrorCallback /*onError*/) {}
void Platform::Tick(float /*deltaTime*/) {}
void Platform::ShowShareSheet(const std::string& text) {
  QztLogger::M::LogF(kLogChannel, "No share sheet on this platform; the text was: {0}", text);
}

void Platform::InviteFriend(const std::string& friendId, const std::string& extraText) {
  QztLogger::M::LogF(kLogChannel, "No friend invitations on this platform; not sent to {0}: {1}", friendId, extraText);
}

void Platform::_InvokeOnDisplayNameUpdated(const std::string& newName) { OnDisplayNameUpdated.Invoke(newName); }
void Platform::_InvokeOnNewAvatarAvailable(const std::string& newAvatarName) {
  OnNewAvatarAvailable.Invoke(newAvatarName);
}

}  // namespace Qzt::Platforms
