/*
 * Pins the platform's error codes, their names and messages, and the JSON form of results and
 * errors. The client's HubError holds an enum code and is built by factories or carried by
 * HubErrorException, while the wire struct of the same name holds a plain integer and goes through
 * WriteWire and ReadWire. Replies may give a code as a name or a number, so both spellings are
 * checked against the same enum.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/json/EnumInfo.h"
#include "orbix/HubError.h"
#include "orbix/WireJson.h"
#include "orbix/WireResult.h"

using Orbix::Cloud::Shared::Domain::Values::LoginProviderOption;
using Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;
using Qzt::Hub::HubError;
using Qzt::Hub::HubErrorException;
using Qzt::Hub::HubErrorType;

namespace {

// Codes arrive from the server, so renumbering or renaming one changes how replies are understood.
// Add a row here with every new code; the loop checks only the rows listed and does not notice a
// code that is left out.
TEST(HubErrorTable, EveryCodeHasItsNumberAndName) {
  const std::pair<int, const char*> table[] = {
      {0, "OK"}, {1, "InvalidArguments"}, {2, "InvalidToken"}, {3, "ProfileNotFound"}, {4, "UserNotFound"},
      {5, "InvalidPassword"}, {6, "AccountWithProviderAlreadyExists"}, {7, "NetworkError"}, {8, "HttpError"},
      {9, "MissingToken"}, {10, "InvalidJson"}, {11, "NotLoggedIntoOrbix"}, {12, "ErrorSendingEmail"},
      {13, "AlreadyVerified"}, {14, "GroupNotFound"}, {15, "ServerError"}, {16, "DuplicateRequest"},
      {17, "UnrecognisedFriendCode"}, {18, "FriendRequestNotFound"}, {19, "PushNotificationsError"},
      {20, "GameIdNotFound"}, {21, "ClientVersionNotSupported"}, {22, "NotSupportedOnThisPlatform"},
      {23, "LoginProviderNotAvailable"}, {24, "LoginWithApple_UserNotAuthenticated"},
      {25, "LoginWithApple_Cancelled"}, {26, "LastLoginMethodNotDefined"}, {27, "AppleIdentityTokenNotValid"},
      {28, "LoginWithFacebook_UserNotAuthenticated"}, {29, "LoginWithFacebook_Cancelled"},
      {30, "FacebookAuthenticationTokenNotValid"}, {31, "FriendRequestAlreadySent"},
      {32, "LoginWithGoogle_UserNotAuthenticated"}, {33, "LoginWithGoogle_Cancelled"},
      {34, "GoogleIdTokenNotValid"}, {35, "LoginProvider_UnknownError"}, {36, "FriendRequestAlreadyFriends"},
      {37, "GetGameIconError"},
  };
  for (const auto& [number, name] : table) {
    const auto code = static_cast<HubErrorType>(number);
    EXPECT_EQ(Engine::Json::EnumToString(code), name) << number;
    EXPECT_EQ(Engine::Json::EnumParse<HubErrorType>(name), code) << name;
    // Digits in a string parse too, so "11" gives the same code as "NotLoggedIntoOrbix".
    EXPECT_EQ(Engine::Json::EnumParse<HubErrorType>(std::to_string(number)), code) << number;
  }
}

// The wording is compared exactly, including the \r\n that separates the exception text and the
// stack text in the unknown-error message. The Apple, Facebook and Google "not authenticated"
// errors share one message, so only the code tells them apart.
TEST(HubErrorTable, FactoriesGiveTheirCodesAndMessagesByteForByte) {
  struct Case {
    HubError error;
    HubErrorType code;
    const char* message;
  };
  const Case cases[] = {
      {HubError::InvalidArguments(), HubErrorType::InvalidArguments, "Invalid Arguments"},
      {HubError::NetworkError(), HubErrorType::NetworkError, "Network Error"},
      {HubError::HttpError(), HubErrorType::HttpError, "Http Error"},
      {HubError::InvalidJson("<html>"), HubErrorType::InvalidJson, "Returned Json is invalid: [<html>]"},
      {HubError::NotLoggedIntoOrbix(), HubErrorType::NotLoggedIntoOrbix, "Not logged into Orbix"},
      {HubError::UnsupportedPlatform(), HubErrorType::NotSupportedOnThisPlatform, "Not supported on this platform"},
      {HubError::LoginProviderNotAvailable(LoginProviderOption::Google), HubErrorType::LoginProviderNotAvailable,
       "LoginProvider [Google] not currently available"},
      {HubError::LoginWithAppleUserNotAuthenticated(), HubErrorType::LoginWithApple_UserNotAuthenticated,
       "User not authenticated or authentication revoked"},
      {HubError::LoginWithAppleCancelled(), HubErrorType::LoginWithApple_Cancelled, "Sign in with Apple cancelled"},
      {HubError::LastLoginMethodNotDefined(), HubErrorType::LastLoginMethodNotDefined,
       "Cannot parse last LoginProviderOption used to login"},
      {HubError::LoginWithFacebookUserNotAuthenticated(), HubErrorType::LoginWithFacebook_UserNotAuthenticated,
       "User not authenticated or authentication revoked"},
      {HubError::LoginWithFacebookCancelled(), HubErrorType::LoginWithFacebook_Cancelled,
       "Sign in with Facebook cancelled"},
      {HubError::LoginWithGoogleUserNotAuthenticated(), HubErrorType::LoginWithGoogle_UserNotAuthenticated,
       "User not authenticated or authentication revoked"},
      {HubError::LoginWithGoogleCancelled(), HubErrorType::LoginWithGoogle_Cancelled, "Sign in with Google cancelled"},
      {HubError::LoginProviderUnknownError(LoginProviderOption::Facebook, std::runtime_error("boom"), "at Frame()"),
       HubErrorType::LoginProvider_UnknownError,
       "Unknown Error while processing a [Facebook] request.]\r\nboom\r\nat Frame()"},
      {HubError::ErrorGettingGameIcon(TolleranHubGame::Vesko2), HubErrorType::GetGameIconError,
       "Error getting the game icon for [Vesko2]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.error.HubErrorCode, c.code) << c.message;
    EXPECT_EQ(c.error.ErrorMessage, c.message);
  }
  // Ties the number 4 to Google: the provider's name is looked up from its value when the message
  // is built.
  EXPECT_EQ(HubError::LoginProviderNotAvailable(static_cast<LoginProviderOption>(4)).ErrorMessage,
            "LoginProvider [Google] not currently available");
}

TEST(HubErrorTable, ToStringAndTheException) {
  EXPECT_EQ(HubError::NetworkError().ToString(), "[NetworkError] Network Error");
  // A default error is OK with no message, which leaves the space after the bracket at the end of
  // the text.
  EXPECT_EQ(HubError{}.ToString(), "[OK] ");
  // 99 has no name in the enum, so the number itself is printed instead.
  EXPECT_EQ((HubError{static_cast<HubErrorType>(99), "odd"}).ToString(), "[99] odd");

  // what() carries the message alone, without the code; the full error is reached through
  // GetHubError.
  const HubErrorException e(HubError::NotLoggedIntoOrbix());
  EXPECT_STREQ(e.what(), "Not logged into Orbix");
  EXPECT_EQ(e.GetHubError().HubErrorCode, HubErrorType::NotLoggedIntoOrbix);
  // Equal addresses show that the getter returns a reference to the stored error and not a fresh
  // copy.
  EXPECT_EQ(&e.GetHubError(), &e.GetHubError());
  try {
    // Catching by the base type must work, and catching by reference keeps the derived object and
    // so its what() text.
    throw e;
  } catch (const Qzt::Hub::HubException& base) {
    EXPECT_STREQ(base.what(), "Not logged into Orbix");
  }
}

TEST(WireStatus, ResultAndErrorCarryStatusByName) {
  using Orbix::Cloud::Shared::ReadWire;
  using Orbix::Cloud::Shared::WriteWire;
  namespace Wire = Orbix::Cloud::Shared;
  // A default result already means success, and Status is written by name and not by number.
  EXPECT_EQ(WriteWire(Wire::HubResult{}), R"({"Status":"OK"})");
  Wire::HubError error;
  // The wire struct keeps the code as a plain integer, so 35 is written as a number even though
  // the client enum has a name for it.
  error.HubErrorCode = 35;
  error.ErrorMessage = "a\r\nb";
  // In this raw string \r and \n are backslash sequences, so the line break must be escaped in the
  // JSON.
  EXPECT_EQ(WriteWire(error), R"({"Status":"Error","HubErrorCode":35,"ErrorMessage":"a\r\nb"})");
  // Member names match in any letter case, the unknown member Extra is skipped, and the absent
  // ErrorMessage stays empty.
  const auto read = ReadWire<Wire::HubError>(R"({"status":"Error","hubErrorCode":2,"Extra":[1]})");
  EXPECT_EQ(read.Status, Wire::HubResultStatus::Error);
  EXPECT_EQ(read.HubErrorCode, 2);
  EXPECT_EQ(read.ErrorMessage, "");
  // Status is also accepted as a number, 1 being Error, but a name outside the enum, as in the
  // next check, throws instead of falling back to a default.
  EXPECT_EQ(ReadWire<Wire::HubResult>(R"({"Status":1})").Status, Wire::HubResultStatus::Error);
  EXPECT_THROW(ReadWire<Wire::HubResult>(R"({"Status":"Fine"})"), Engine::Json::Error);
}

}  // namespace
