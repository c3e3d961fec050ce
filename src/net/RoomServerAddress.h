#pragma once
// Where the room server is: "host:port" from "-roomServer host:port" on the
// command line, else from the VESKO_ROOM_SERVER environment variable; empty
// when neither is given (the game then stays offline: connecting fails and
// is retried quietly).

#include <string>

namespace Vesko::Network {

inline constexpr const char* kRoomServerFlag = "-roomServer";
inline constexpr const char* kRoomServerEnvironment = "VESKO_ROOM_SERVER";

std::string RoomServerAddress();

}  // namespace Vesko::Network
