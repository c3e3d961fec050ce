/*
 * Turns a failure into one value that can be returned, logged or thrown. A static function pairs a
 * code with its text, ToString joins the two in one line, and HubErrorException wraps the record
 * so that a task can fail with it and a handler can read the code back. Branch on the code, not
 * the text, since some codes share one text and some texts carry details of the single case.
 */
#pragma once
// The platform client's error record, its codes and fixed messages, and the
// exceptions its task forms fail with. The server's own error replies follow
// the wire form in orbix/WireResult.h.

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/EnumInfo.h"
#include "orbix/TolleranHubGame.h"
#include "orbix/WireEnums.h"

namespace Qzt::Hub {

// The numbers travel in replies, so an existing one must keep its meaning: a reply with 11 is read
// as NotLoggedIntoOrbix. A new code needs its own number here and its name in the list below.
enum class HubErrorType {
  OK = 0,
  InvalidArguments = 1,
  InvalidToken = 2,
  ProfileNotFound = 3,
  UserNotFound = 4,
  InvalidPassword = 5,
  AccountWithProviderAlreadyExists = 6,
  NetworkError = 7,
  HttpError = 8,
  MissingToken = 9,
  InvalidJson = 10,
  NotLoggedIntoOrbix = 11,
  ErrorSendingEmail = 12,
  AlreadyVerified = 13,
  GroupNotFound = 14,
  ServerError = 15,
  DuplicateRequest = 16,
  UnrecognisedFriendCode = 17,
  FriendRequestNotFound = 18,
  PushNotificationsError = 19,
  GameIdNotFound = 20,
  ClientVersionNotSupported = 21,
  NotSupportedOnThisPlatform = 22,
  LoginProviderNotAvailable = 23,
  LoginWithApple_UserNotAuthenticated = 24,
  LoginWithApple_Cancelled = 25,
  LastLoginMethodNotDefined = 26,
  AppleIdentityTokenNotValid = 27,
  LoginWithFacebook_UserNotAuthenticated = 28,
  LoginWithFacebook_Cancelled = 29,
  FacebookAuthenticationTokenNotValid = 30,
  FriendRequestAlreadySent = 31,
  LoginWithGoogle_UserNotAuthenticated = 32,
  LoginWithGoogle_Cancelled = 33,
  GoogleIdTokenNotValid = 34,
  LoginProvider_UnknownError = 35,
  FriendRequestAlreadyFriends = 36,
  GetGameIconError = 37,
};
// Replies carry the code by number (a name is read too); logs show the name.
ENGINE_ENUM(HubErrorType, ByNumber, "Qzt.Hub.HubErrorType", OK, InvalidArguments, InvalidToken, ProfileNotFound,
            UserNotFound, InvalidPassword, AccountWithProviderAlreadyExists, NetworkError, HttpError, MissingToken,
            InvalidJson, NotLoggedIntoOrbix, ErrorSendingEmail, AlreadyVerified, GroupNotFound, ServerError,
            DuplicateRequest, UnrecognisedFriendCode, FriendRequestNotFound, PushNotificationsError, GameIdNotFound,
            ClientVersionNotSupported, NotSupportedOnThisPlatform, LoginProviderNotAvailable,
            LoginWithApple_UserNotAuthenticated, LoginWithApple_Cancelled, LastLoginMethodNotDefined,
            AppleIdentityTokenNotValid, LoginWithFacebook_UserNotAuthenticated, LoginWithFacebook_Cancelled,
            FacebookAuthenticationTokenNotValid, FriendRequestAlreadySent, LoginWithGoogle_UserNotAuthenticated,
            LoginWithGoogle_Cancelled, GoogleIdTokenNotValid, LoginProvider_UnknownError,
            FriendRequestAlreadyFriends, GetGameIconError)

// A plain record: code and message. An empty message stands for a reply
// that carried none.
class HubError {
public:
  using LoginProviderOption = Orbix::Cloud::Shared::Domain::Values::LoginProviderOption;
  using TolleranHubGame = Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;

  // The functions below fill the record by position, code first and message second, so the two
  // fields must keep this order. A record made without values reads as OK.
  HubErrorType HubErrorCode = HubErrorType::OK;
  std::string ErrorMessage;

  static HubError InvalidArguments() { return {HubErrorType::InvalidArguments, "Invalid Arguments"}; }
  // Logged through ToString this reads "[NetworkError] Network Error": the code's name, then the
  // text.
  static HubError NetworkError() { return {HubErrorType::NetworkError, "Network Error"}; }
  static HubError HttpError() { return {HubErrorType::HttpError, "Http Error"}; }
  // Quotes the body whole, however long, and copies it, so the view need only last for the call.
  // An empty body ends the message in "[]".
  static HubError InvalidJson(std::string_view body) {
    return {HubErrorType::InvalidJson, "Returned Json is invalid: [" + std::string(body) + "]"};
  }
  static HubError NotLoggedIntoOrbix() { return {HubErrorType::NotLoggedIntoOrbix, "Not logged into Orbix"}; }
  // Logs show this under its code's name, NotSupportedOnThisPlatform, not under the function's.
  static HubError UnsupportedPlatform() {
    return {HubErrorType::NotSupportedOnThisPlatform, "Not supported on this platform"};
  }
  static HubError LoginProviderNotAvailable(LoginProviderOption option) {
    return {HubErrorType::LoginProviderNotAvailable,
            "LoginProvider [" + Engine::Json::EnumToString(option) + "] not currently available"};
  }
  // Apple, Facebook and Google share this text word for word; only the code tells which sign-in it
  // was.
  static HubError LoginWithAppleUserNotAuthenticated() {
    return {HubErrorType::LoginWithApple_UserNotAuthenticated, "User not authenticated or authentication revoked"};
  }
  static HubError LoginWithAppleCancelled() {
    return {HubErrorType::LoginWithApple_Cancelled, "Sign in with Apple cancelled"};
  }
  static HubError LastLoginMethodNotDefined() {
    return {HubErrorType::LastLoginMethodNotDefined, "Cannot parse last LoginProviderOption used to login"};
  }
  static HubError LoginWithFacebookUserNotAuthenticated() {
    return {HubErrorType::LoginWithFacebook_UserNotAuthenticated, "User not authenticated or authentication revoked"};
  }
  static HubError LoginWithFacebookCancelled() {
    return {HubErrorType::LoginWithFacebook_Cancelled, "Sign in with Facebook cancelled"};
  }
  static HubError LoginWithGoogleUserNotAuthenticated() {
    return {HubErrorType::LoginWithGoogle_UserNotAuthenticated, "User not authenticated or authentication revoked"};
  }
  static HubError LoginWithGoogleCancelled() {
    return {HubErrorType::LoginWithGoogle_Cancelled, "Sign in with Google cancelled"};
  }
  // Three lines: the provider's request (with its stray "]"), the
  // exception's message and its stack trace, joined by CR LF.
  static HubError LoginProviderUnknownError(LoginProviderOption option, const std::exception& exception,
                                            std::string_view stackTrace = {}) {
    // With the exception text "denied" and no stack trace, the message ends in "request.]", CR LF,
    // "denied", CR LF: the third line is there but empty. The text is copied, so the exception
    // need not outlive the call.
    return {HubErrorType::LoginProvider_UnknownError,
            "Unknown Error while processing a [" + Engine::Json::EnumToString(option) + "] request.]\r\n" +
                exception.what() + "\r\n" + std::string(stackTrace)};
  }
  // Names the game only; the cause is not in the message, so a caller who knows it has to log it
  // separately.
  static HubError ErrorGettingGameIcon(TolleranHubGame game) {
    return {HubErrorType::GetGameIconError, "Error getting the game icon for [" + Engine::Json::EnumToString(game) + "]"};
  }

  // "[Name] message"
  std::string ToString() const { return "[" + Engine::Json::EnumToString(HubErrorCode) + "] " + ErrorMessage; }
};

// A handler for this type also catches HubErrorException, so one that wants the error record must
// come before it.
class HubException : public std::runtime_error {
public:
  HubException() : std::runtime_error("") {}
  explicit HubException(const std::string& message) : std::runtime_error(message) {}
};

// Carries one HubError; its message is the error's.
class HubErrorException : public HubException {
public:
  // The base is built before the member, so what() gets its copy of the message while the record
  // still has it; only then is the record moved.
  explicit HubErrorException(HubError error) : HubException(error.ErrorMessage), m_HubError(std::move(error)) {}
  // The reference lasts as long as the exception; copy the record to keep it longer.
  const Qzt::Hub::HubError& GetHubError() const { return m_HubError; }

private:
  Qzt::Hub::HubError m_HubError;
};

}  // namespace Qzt::Hub
