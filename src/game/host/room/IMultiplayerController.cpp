/*
 * Turns room members, disconnect causes and error codes into text, and gives the offline
 * controller its memory. The text functions depend only on the value they are given. Both send
 * overloads of the mock append to one list, which grows until the caller clears it, and the
 * property setter fills a separate map that clearing the list leaves alone.
 */
#include "game/host/room/IMultiplayerController.h"

namespace Qzt::Network {

namespace {
// Gives the words the member text uses; std::to_string would turn a bool into 1 or 0.
const char* Bool(bool value) { return value ? "True" : "False"; }
}  // namespace

// Custom properties are left out, so two members that differ only in those give the same text.
std::string NetworkPlayer::ToString() const {
  return "Actor " + std::to_string(ActorNumber) + ", IsLocal " + Bool(IsLocal) + ", UserId " + UserId +
         ", DisplayName " + DisplayName + ", IsMaster " + Bool(IsMasterClient) + ", IsInactive " + Bool(IsInactive);
}

std::string ToString(EDisconnectCause cause) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new cause that has no name here.
  switch (cause) {
    case EDisconnectCause::None: return "None";
    case EDisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case EDisconnectCause::DnsExceptionOnConnect: return "DnsExceptionOnConnect";
    case EDisconnectCause::ServerAddressInvalid: return "ServerAddressInvalid";
    case EDisconnectCause::Exception: return "Exception";
    case EDisconnectCause::ServerTimeout: return "ServerTimeout";
    case EDisconnectCause::ClientTimeout: return "ClientTimeout";
    case EDisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case EDisconnectCause::DisconnectByServerReasonUnknown: return "DisconnectByServerReasonUnknown";
    case EDisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
    case EDisconnectCause::CustomAuthenticationFailed: return "CustomAuthenticationFailed";
    case EDisconnectCause::AuthenticationTicketExpired: return "AuthenticationTicketExpired";
    case EDisconnectCause::MaxCcuReached: return "MaxCcuReached";
    case EDisconnectCause::InvalidRegion: return "InvalidRegion";
    case EDisconnectCause::OperationNotAllowedInCurrentState: return "OperationNotAllowedInCurrentState";
    case EDisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    case EDisconnectCause::DisconnectByOperationLimit: return "DisconnectByOperationLimit";
    case EDisconnectCause::DisconnectByDisconnectMessage: return "DisconnectByDisconnectMessage";
  }
  // Reached only by a number outside the enumerators, such as 99 cast to the type; None has a name
  // of its own.
  return "Unknown";
}

std::string ToString(EErrorCode code) {
  switch (code) {
    case EErrorCode::Unknown: return "Unknown";
    case EErrorCode::SlotError: return "SlotError";
    case EErrorCode::JoinFailedWithRejoinerNotFound: return "JoinFailedWithRejoinerNotFound";
    case EErrorCode::JoinFailedFoundInactiveJoiner: return "JoinFailedFoundInactiveJoiner";
    case EErrorCode::JoinFailedFoundActiveJoiner: return "JoinFailedFoundActiveJoiner";
    case EErrorCode::JoinFailedPeerAlreadyJoined: return "JoinFailedPeerAlreadyJoined";
    // InvalidRegion and MaxCcuReached exist in both enums under different numbers (6 and 7 here,
    // 13 and 12 among the disconnect causes), so a value must not be cast from one enum to the
    // other before it is named.
    case EErrorCode::InvalidRegion: return "InvalidRegion";
    case EErrorCode::MaxCcuReached: return "MaxCcuReached";
    case EErrorCode::GameDoesNotExist: return "GameDoesNotExist";
    case EErrorCode::NoRandomMatchFound: return "NoRandomMatchFound";
    case EErrorCode::ServerFull: return "ServerFull";
    case EErrorCode::AlreadyMatched: return "AlreadyMatched";
    case EErrorCode::GameClosed: return "GameClosed";
    case EErrorCode::GameFull: return "GameFull";
    case EErrorCode::GameIdAlreadyExists: return "GameIdAlreadyExists";
    case EErrorCode::VersionMismatch: return "VersionMismatch";
    case EErrorCode::CrossPlayConflict: return "CrossPlayConflict";
  }
  // The number 16 has no enumerator and ends here. The text is the same as for
  // EErrorCode::Unknown, so it cannot tell the two apart.
  return "Unknown";
}

void MockMultiplayerController::SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) {
  // A second value under the same key replaces the first. Setting an empty value keeps the key in
  // the map rather than erasing it.
  m_LocalPlayerProperties[key] = value;
}

bool MockMultiplayerController::SendMessage(const NetworkMessage& message) {
  // Stores a copy, so the caller may reuse its message. Growing the list can move its elements, so
  // a reference to a stored message must not be held across a send.
  m_SentMessages.push_back(message);
  // The message is kept although the result is false; sending it again after that answer would
  // record it twice.
  return false;
}

bool MockMultiplayerController::SendMessage(const NetworkMessage& message, const std::vector<int>& /*receivers*/) {
  // Shares the list with the untargeted overload, so the order across both kinds of send is
  // preserved.
  m_SentMessages.push_back(message);
  return false;
}

}  // namespace Qzt::Network
