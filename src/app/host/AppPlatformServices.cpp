/*
 * Forwards each match request to the platform binding, looked up afresh so that one created or
 * removed between calls is noticed. Without a binding, requests that return nothing are dropped
 * silently, and the other two report the absence through nullopt or false.
 */
#include "app/host/AppPlatformServices.h"

#include "app/Platform.h"

namespace Vesko {

using Qzt::Platforms::Platform;

std::optional<std::string> AppPlatformServices::UserId() const {
  Platform* platform = Platform::Get();
  // Nullopt stands for no platform at all, which a caller can tell apart from an id that the
  // platform returned empty.
  if (!platform) return std::nullopt;
  return platform->GetUserId();
}

void AppPlatformServices::MetPlayer(const std::string& devicePlatform, const std::string& accountId) {
  if (Platform* platform = Platform::Get()) platform->MetPlayer(devicePlatform, accountId);
}

void AppPlatformServices::CreateFriendLobby(const std::string& roomCode, int maxPlayers) {
  // The last two arguments are null, so the match gets nothing back from this request. Joining a
  // lobby does the same.
  if (Platform* platform = Platform::Get()) platform->CreateNativeFriendLobby(roomCode, maxPlayers, nullptr, nullptr);
}

void AppPlatformServices::JoinFriendLobby(const std::string& platformSessionId, int playerCount, int maxPlayers) {
  if (Platform* platform = Platform::Get())
    platform->JoinNativeFriendLobby(platformSessionId, playerCount, maxPlayers, nullptr, nullptr);
}

// One flag selects between two platform calls, and both receive the same member and seat counts.
void AppPlatformServices::SetFriendLobbyLocked(bool locked, int members, int seats) {
  Platform* platform = Platform::Get();
  if (!platform) return;
  if (locked) {
    platform->LockNativeFriendLobby(members, seats);
  } else {
    platform->UnlockNativeFriendLobby(members, seats);
  }
}

void AppPlatformServices::ExitFriendLobby() {
  if (Platform* platform = Platform::Get()) platform->ExitNativeFriendLobby();
}

bool AppPlatformServices::ShowShareSheet(const std::string& text) {
  Platform* platform = Platform::Get();
  if (!platform) return false;
  platform->ShowShareSheet(text);
  // Says that a binding was there to take the text, not that the user shared anything.
  return true;
}

}  // namespace Vesko
