/*
 * Builds the JSON of one sign-in request out of a small record per provider, and reads the answer
 * into a result that has the same members as the e-mail code sign-in. The caller sets
 * LoginProviderOption and fills the matching pointer; pointers left null disappear from the JSON,
 * so the request carries one provider's block. Nothing in the records compares the option with the
 * filled pointer, so both have to be set together.
 */
#pragma once
// The sign-in use case: the chosen provider with exactly its record filled,
// the new account's settings, and the reply's token, player and profile.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "orbix/WireUseCases.h"

namespace Orbix::Cloud::Shared::Application::UseCases::PlayerContinuesWithProviderUseCase {

struct ContinueWithEmailArgs {
  ENGINE_JSON_VALUE_TYPE("ContinueWithEmailArgs")
  std::string Email;
  // One of the two is given; the other is left out.
  std::optional<std::string> Password;
  // An unset optional counts as null and is left out, which differs from a set but empty text.
  std::optional<std::string> RemoteLoginCode;
  // Which screen asked: "Login" or "CreateAccount".
  std::string Trace;
  void Reflect(Engine::Json::Archive& a) {
    a("Email", Email);
    a("Password", Password);
    a("RemoteLoginCode", RemoteLoginCode);
    a("Trace", Trace);
  }
};

// These are plain strings, so after reading, a missing member cannot be told from an empty one.
struct ContinueWithAppleArgs {
  ENGINE_JSON_VALUE_TYPE("ContinueWithAppleArgs")
  std::string AppleUserId, Email, FirstName, LastName, AppleIdentityToken, AppleAuthorizationCode, Nonce;
  void Reflect(Engine::Json::Archive& a) {
    a("AppleUserId", AppleUserId);
    a("Email", Email);
    a("FirstName", FirstName);
    a("LastName", LastName);
    a("AppleIdentityToken", AppleIdentityToken);
    a("AppleAuthorizationCode", AppleAuthorizationCode);
    a("Nonce", Nonce);
  }
};

struct ContinueWithFacebookArgs {
  ENGINE_JSON_VALUE_TYPE("ContinueWithFacebookArgs")
  std::string FacebookId, FacebookAuthToken, FacebookNonce, Email, FullName, FirstName, LastName;
  // Holds at most one id per game, since the game is the key.
  std::map<TolleranHubGame, std::string> OtherFacebookIds;
  void Reflect(Engine::Json::Archive& a) {
    a("FacebookId", FacebookId);
    a("FacebookAuthToken", FacebookAuthToken);
    a("FacebookNonce", FacebookNonce);
    a("Email", Email);
    a("FullName", FullName);
    a("FirstName", FirstName);
    a("LastName", LastName);
    a("OtherFacebookIds", OtherFacebookIds);
  }
};

struct ContinueWithGoogleArgs {
  ENGINE_JSON_VALUE_TYPE("ContinueWithGoogleArgs")
  std::string GoogleUserId, GoogleIdToken;
  void Reflect(Engine::Json::Archive& a) {
    a("GoogleUserId", GoogleUserId);
    a("GoogleIdToken", GoogleIdToken);
  }
};

// This provider, PS4 and Xbox each take a single token, but under different JSON names, so the
// records are not interchangeable.
struct ContinueWithNintendoArgs {
  ENGINE_JSON_VALUE_TYPE("ContinueWithNintendoArgs")
  std::string NsaToken;
  void Reflect(Engine::Json::Archive& a) { a("NsaToken", NsaToken); }
};

struct ContinueWithPS4Args {
  ENGINE_JSON_VALUE_TYPE("ContinueWithPS4Args")
  std::string PS4IdToken;
  void Reflect(Engine::Json::Archive& a) { a("PS4IdToken", PS4IdToken); }
};

struct ContinueWithXboxArgs {
  ENGINE_JSON_VALUE_TYPE("ContinueWithXboxArgs")
  std::string XboxIdToken;
  void Reflect(Engine::Json::Archive& a) { a("XboxIdToken", XboxIdToken); }
};

struct PlayerContinuesWithProviderArgs {
  ENGINE_JSON_VALUE_TYPE("PlayerContinuesWithProviderArgs")
  Values::LoginProviderOption LoginProviderOption = Values::LoginProviderOption::Unknown;
  // The JSON names of these seven members end in "Args" while the fields do not: ContinueWithEmail
  // travels as "ContinueWithEmailArgs". Keep the strings in Reflect when renaming a field.
  std::shared_ptr<ContinueWithEmailArgs> ContinueWithEmail;
  std::shared_ptr<ContinueWithAppleArgs> ContinueWithApple;
  std::shared_ptr<ContinueWithFacebookArgs> ContinueWithFacebook;
  std::shared_ptr<ContinueWithGoogleArgs> ContinueWithGoogle;
  std::shared_ptr<ContinueWithNintendoArgs> ContinueWithNintendo;
  std::shared_ptr<ContinueWithPS4Args> ContinueWithPS4;
  std::shared_ptr<ContinueWithXboxArgs> ContinueWithXbox;
  // The settings from here on travel beside the provider's block, whichever provider is chosen.
  bool MarketingOptIn = false;
  std::string DisplayName;
  bool PushNotificationOptIn = false;
  std::string Language;
  std::string DeviceType;
  void Reflect(Engine::Json::Archive& a) {
    a("LoginProviderOption", LoginProviderOption);
    a("ContinueWithEmailArgs", ContinueWithEmail);
    a("ContinueWithAppleArgs", ContinueWithApple);
    a("ContinueWithFacebookArgs", ContinueWithFacebook);
    a("ContinueWithGoogleArgs", ContinueWithGoogle);
    a("ContinueWithNintendoArgs", ContinueWithNintendo);
    a("ContinueWithPS4Args", ContinueWithPS4);
    a("ContinueWithXboxArgs", ContinueWithXbox);
    a("MarketingOptIn", MarketingOptIn);
    a("DisplayName", DisplayName);
    a("PushNotificationOptIn", PushNotificationOptIn);
    a("Language", Language);
    a("DeviceType", DeviceType);
  }
};

// Takes its members and Reflect from LoginResultMembers and adds just its own type name.
struct PlayerContinuesWithProviderResult : LoginResultMembers {
  ENGINE_JSON_VALUE_TYPE("PlayerContinuesWithProviderResult")
};

}  // namespace Orbix::Cloud::Shared::Application::UseCases::PlayerContinuesWithProviderUseCase
