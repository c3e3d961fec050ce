/*
 * Translates HTTP statuses, WebSocket close codes and failed connection attempts into the
 * service's disconnect cause, and turns a cause into its name for the log. The functions are plain
 * switches without shared state, and each has a fallback, so an unexpected number still gives a
 * usable cause.
 */
#include "net/rellix/client/DisconnectCauses.h"

namespace Qzt::Network::Rellix {

// Meant for refusals: a 200 would fall to the default and come out as ExceptionOnConnect, so the
// caller tests for success first.
EServiceDisconnectCause CauseOfHttpStatus(int status) {
  switch (status) {
    case 525: return EServiceDisconnectCause::InvalidAuthentication;
    case 503: return EServiceDisconnectCause::DisconnectByServerLogic;
    // Too many sessions of this address or user requested and not connected yet.
    case 429: return EServiceDisconnectCause::DisconnectByOperationLimit;
    default: return EServiceDisconnectCause::ExceptionOnConnect;
  }
}

EServiceDisconnectCause CauseOfCloseCode(int closeCode) {
  // The cast goes through the enum's 16-bit type, so codes are expected in 0 to 65535. Numbers
  // without an enumerator are allowed here and take the default.
  switch (static_cast<ECloseCode>(closeCode)) {
    case ECloseCode::Abnormal: return EServiceDisconnectCause::Exception;
    case ECloseCode::ServerShutdown: return EServiceDisconnectCause::DisconnectByServerLogic;
    case ECloseCode::RateLimit: return EServiceDisconnectCause::DisconnectByOperationLimit;
    // Also taken by named codes without a case of their own: 1009 or 4002 gives
    // DisconnectByServerReasonUnknown.
    default: return EServiceDisconnectCause::DisconnectByServerReasonUnknown;
  }
}

EServiceDisconnectCause CauseOfConnectFailure(EConnectFailure failure) {
  switch (failure) {
    case EConnectFailure::NameLookup: return EServiceDisconnectCause::DnsExceptionOnConnect;
    case EConnectFailure::Refused:
    // Both leave the switch for the shared return. Without a default label, a compiler that checks
    // enum switches can point at an enumerator added later.
    case EConnectFailure::Other: break;
  }
  return EServiceDisconnectCause::ExceptionOnConnect;
}

std::string ToString(EServiceDisconnectCause cause) {
  switch (cause) {
    case EServiceDisconnectCause::None: return "None";
    case EServiceDisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case EServiceDisconnectCause::DnsExceptionOnConnect: return "DnsExceptionOnConnect";
    case EServiceDisconnectCause::ServerAddressInvalid: return "ServerAddressInvalid";
    case EServiceDisconnectCause::Exception: return "Exception";
    case EServiceDisconnectCause::ServerTimeout: return "ServerTimeout";
    case EServiceDisconnectCause::ClientTimeout: return "ClientTimeout";
    case EServiceDisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case EServiceDisconnectCause::DisconnectByServerReasonUnknown: return "DisconnectByServerReasonUnknown";
    case EServiceDisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
    case EServiceDisconnectCause::CustomAuthenticationFailed: return "CustomAuthenticationFailed";
    case EServiceDisconnectCause::AuthenticationTicketExpired: return "AuthenticationTicketExpired";
    case EServiceDisconnectCause::MaxCcuReached: return "MaxCcuReached";
    case EServiceDisconnectCause::InvalidRegion: return "InvalidRegion";
    case EServiceDisconnectCause::OperationNotAllowedInCurrentState: return "OperationNotAllowedInCurrentState";
    case EServiceDisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    case EServiceDisconnectCause::DisconnectByOperationLimit: return "DisconnectByOperationLimit";
    case EServiceDisconnectCause::DisconnectByDisconnectMessage: return "DisconnectByDisconnectMessage";
    case EServiceDisconnectCause::ApplicationQuit: return "ApplicationQuit";
  }
  // Reached just by a value outside the enumerators above, such as one cast from a number.
  return "Unknown";
}

}  // namespace Qzt::Network::Rellix
