/*
 * Reads both sources anew on each call; an empty command-line argument falls through to the
 * environment.
 */
#include "net/RoomServerAddress.h"

#include <cstdlib>

#include "engine/core/Application.h"

namespace Vesko::Network {

std::string RoomServerAddress() {
  std::string address;
  if (Engine::Application::TryGetArgument(kRoomServerFlag, address) && !address.empty()) return address;
  const char* fromEnvironment = std::getenv(kRoomServerEnvironment);
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  return fromEnvironment ? std::string(fromEnvironment) : std::string();
}

}  // namespace Vesko::Network
