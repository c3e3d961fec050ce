#pragma once
// How the client turns what it sees of a failing connection into the
// service's disconnect cause. A loss of the network is always Exception or
// ClientTimeout, never DisconnectByClientLogic, so the game reconnects.

#include <cstdint>

#include "net/rellix/IRellixClient.h"

namespace Qzt::Network::Rellix {

// Close codes of the room server.
enum class ECloseCode : std::uint16_t {
  Normal = 1000,
  Abnormal = 1006,  // no close frame: the connection was lost
  TooBig = 1009,
  Consented = 4000,
  ServerShutdown = 4001,
  WithError = 4002,
  RejoinRefused = 4003,
  RateLimit = 4100,
  Kicked = 4101,
};

// The session's HTTP request answered with a status other than 200.
EServiceDisconnectCause CauseOfHttpStatus(int status);
// A connection closed by the server (or lost: 1006) outside a leave or a kick.
EServiceDisconnectCause CauseOfCloseCode(int closeCode);

// Where a connection attempt failed before any reply.
enum class EConnectFailure { NameLookup, Refused, Other };
EServiceDisconnectCause CauseOfConnectFailure(EConnectFailure failure);

}  // namespace Qzt::Network::Rellix
