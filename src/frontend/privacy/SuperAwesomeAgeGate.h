#pragma once
// The client of the outside age-verification service: given a date of birth
// it asks whether the player counts as a minor in their country, keeps the
// last answer in persistent storage and reuses it while the rules allow.
// It sits on the age-gate popup's object, which calls CheckBirthDate when the
// player confirms a date; the answer comes through the callback, in the same
// frame from the cache, after the request otherwise.
//
// With no service host configured nothing is sent: the answer is made from
// the entered date with the strictest age of digital consent (16) and cached
// as a service answer would be.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Engine::Net {
struct HttpResponse;
}

namespace Vesko {

enum class EAgeState { MINOR = 0, ADULT = 1, UNDEFINED = 2 };

const char* AgeStateName(EAgeState state);

class SuperAwesomeAgeGate : public Engine::Cloneable<SuperAwesomeAgeGate> {
public:
  using SuperAwesomeCallback =
      std::function<void(EAgeState ageState, const std::string& country, int consentAgeForCountry, int age, bool isMinor)>;

  static constexpr const char* KEY_AGE_STATE = "superawesome_age_state";
  static constexpr const char* KEY_COUNTRY = "superawesome_country";
  static constexpr const char* KEY_CONSENT_AGE = "superawesome_consent_age";
  static constexpr const char* KEY_AGE = "superawesome_age";
  static constexpr const char* KEY_IS_MINOR = "superawesome_is_minor";

  static constexpr const char* kQueryPath = "/v1/countries/child-age?dob=";
  static constexpr double kTimeoutSeconds = 3.0;
  static constexpr std::size_t kMaxReplyBytes = 64u * 1024u;
  // The consent age used when no service is configured: the highest any
  // country asks.
  static constexpr int kStrictestConsentAge = 16;

  SuperAwesomeAgeGate() = default;
  // A copy takes the answer held, not who waits for the next one.
  SuperAwesomeAgeGate(const SuperAwesomeAgeGate& other);

  // Registers cb for the next answer (an earlier registration of the same
  // receiver is replaced) and produces one answer, from the cache or from
  // the service.
  void CheckBirthDate(int year, int month, int day, const Engine::Object* receiver, SuperAwesomeCallback cb);

  EAgeState PlayerAgeState() const { return m_PlayerAgeState; }
  const std::string& Country() const { return m_Country; }
  int ConsentAgeForCountry() const { return m_ConsentAgeForCountry; }
  int Age() const { return m_Age; }
  bool IsMinor() const { return m_IsMinor; }

  // The service host requests go to ("https://host"); empty: none. Until set,
  // the build setting (in a development build the environment variable
  // VESKO_AGE_SERVICE_HOST wins); tests point it at their stub.
  static void SetServiceHost(std::string host);
  static const std::string& ServiceHost();
  static std::string ConfiguredServiceHost();
  // The address asked for a date: host + path + "year-month-day" without
  // leading zeros.
  static std::string RequestAddress(const std::string& host, int year, int month, int day);

private:
  void LoadCache();
  void StoreCache() const;
  void AnswerWithoutService(int year, int month, int day);
  // Reads a reply into the fields; false (and why) when it is no answer.
  bool TakeReply(const Engine::Net::HttpResponse& response, std::string& why);
  void CallBack();
  Engine::Routine RequestRoutine(int year, int month, int day);

  Engine::Event<EAgeState, const std::string&, int, int, bool> m_Callback;
  EAgeState m_PlayerAgeState = EAgeState::UNDEFINED;
  std::string m_Country;
  int m_ConsentAgeForCountry = 2147483647;
  int m_Age = 1;
  bool m_IsMinor = true;
};

}  // namespace Vesko
