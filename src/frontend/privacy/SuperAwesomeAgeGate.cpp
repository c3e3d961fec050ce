/*
 * Works out whether a birth date belongs to a minor, from the stored answer, from the date itself
 * or from an HTTP request. CheckBirthDate registers the receiver, loads the stored answer into the
 * fields and picks one of these ways. They all lead to CallBack, which hands the fields to whoever
 * waits, so the fields must be filled before it runs. The service host is shared by all instances.
 * Log lines leave out the entered date and the values of a reply.
 */
#include "frontend/privacy/SuperAwesomeAgeGate.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "core/storage/PersistentStorage.h"
#include "engine/async/Routine.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/time/DateTime.h"

namespace Vesko {

namespace {

using Qzt::Storage::PersistentStorage;

constexpr const char* kRedacted = "<redacted>";

// Unset and empty differ: while unset, ServiceHost looks up the configured host on first use; an
// empty string is a settled "no host" and is not looked up again.
std::optional<std::string> s_ServiceHost;

// The reply as the log may show it: its members' names with every value
// hidden (the age and country of a possible child are not written down).
std::string RedactedReply(const std::string& text) {
  // The false argument turns parse exceptions off, so broken text comes back as a discarded value.
  // Text of 12 bytes that is no JSON object is then shown as "<redacted> (12 bytes)".
  const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
  if (reply.is_discarded() || !reply.is_object())
    return std::string(kRedacted) + " (" + std::to_string(text.size()) + " bytes)";
  nlohmann::json shown = nlohmann::json::object();
  // {"age":9,"isMinor":true} is logged as {"age":"<redacted>","isMinor":"<redacted>"}, which still
  // shows which members arrived.
  for (auto it = reply.begin(); it != reply.end(); ++it) shown[it.key()] = kRedacted;
  return shown.dump();
}

// Whole years between the date of birth and today; the birthday counts on
// its day (29 February on 1 March in other years).
int AgeOn(const Engine::DateTime& today, int year, int month, int day) {
  // Born 15 June 2010: on 14 June 2024 the year difference 14 is lowered to 13, on 15 June it
  // stays 14.
  int age = today.Year() - year;
  if (today.Month() < month || (today.Month() == month && today.Day() < day)) --age;
  return age;
}

}  // namespace

// These names are also the stored form of the state: StoreCache writes them and LoadCache compares
// against the same words, so changing one here alone makes stored answers read as UNDEFINED.
const char* AgeStateName(EAgeState state) {
  switch (state) {
    case EAgeState::MINOR:
      return "MINOR";
    case EAgeState::ADULT:
      return "ADULT";
    case EAgeState::UNDEFINED:
      break;
  }
  return "UNDEFINED";
}

// The fields are listed by hand, so a new one must be added here or a clone gets its default
// value.
SuperAwesomeAgeGate::SuperAwesomeAgeGate(const SuperAwesomeAgeGate& other)
    : Cloneable(other),
      m_PlayerAgeState(other.m_PlayerAgeState),
      m_Country(other.m_Country),
      m_ConsentAgeForCountry(other.m_ConsentAgeForCountry),
      m_Age(other.m_Age),
      m_IsMinor(other.m_IsMinor) {}

void SuperAwesomeAgeGate::SetServiceHost(std::string host) { s_ServiceHost = std::move(host); }

const std::string& SuperAwesomeAgeGate::ServiceHost() {
  if (!s_ServiceHost) s_ServiceHost = ConfiguredServiceHost();
  return *s_ServiceHost;
}

// For 7 March 2012 the address ends in "dob=2012-3-7".
std::string SuperAwesomeAgeGate::RequestAddress(const std::string& host, int year, int month, int day) {
  return host + kQueryPath + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

void SuperAwesomeAgeGate::CheckBirthDate(int year, int month, int day, const Engine::Object* receiver,
                                         SuperAwesomeCallback cb) {
  // Removal comes before the check of cb, so a receiver that passes an empty callback drops its
  // earlier registration. Callbacks without a receiver are not replaced; they add up until the
  // next answer.
  if (receiver) m_Callback.RemoveReceiver(receiver);
  if (cb) {
    auto handler = [cb = std::move(cb)](EAgeState state, const std::string& country, int consentAge, int age,
                                        bool isMinor) { cb(state, country, consentAge, age, isMinor); };
    if (receiver)
      m_Callback.Add(receiver, std::move(handler));
    else
      m_Callback.Add(std::move(handler));
  }
  // The choice below rests on m_PlayerAgeState, so storage has to be read first.
  LoadCache();

  const Engine::DateTime today = Engine::DateTime::Now();
  const bool cachedAdult = m_PlayerAgeState == EAgeState::ADULT;
  const bool cachedMinorAwayFromBirthday =
      m_PlayerAgeState == EAgeState::MINOR && month != today.Month() && day != today.Day();
  if (cachedAdult || cachedMinorAwayFromBirthday) {
    // The receiver's callback runs inside this call, with the age and country as they were stored.
    CallBack();
    return;
  }
  if (ServiceHost().empty()) {
    AnswerWithoutService(year, month, day);
    return;
  }
  // When the routine does not start, nothing would answer later, so the loaded fields are sent at
  // once and the receiver is not left waiting.
  if (!StartRoutine(RequestRoutine(year, month, day))) {
    Engine::Log::Error("SuperAwesome - Error sending SuperAwesome request: the age gate is not active");
    CallBack();
  }
}

void SuperAwesomeAgeGate::LoadCache() {
  const std::string state = PersistentStorage::GetString(KEY_AGE_STATE, "UNDEFINED");
  if (state == "MINOR") {
    m_PlayerAgeState = EAgeState::MINOR;
  } else if (state == "ADULT") {
    m_PlayerAgeState = EAgeState::ADULT;
  } else {
    if (state != "UNDEFINED")
      Engine::Log::Warning("SuperAwesome - the stored age state is none of MINOR, ADULT, UNDEFINED: read as UNDEFINED");
    m_PlayerAgeState = EAgeState::UNDEFINED;
  }
  // Missing keys give the same values as a newly made object: no country, the largest int as
  // consent age, age 1 and minor. An empty store therefore reads as a young child of UNDEFINED
  // state.
  m_Country = PersistentStorage::GetString(KEY_COUNTRY, "");
  m_ConsentAgeForCountry = PersistentStorage::GetInt(KEY_CONSENT_AGE, 2147483647);
  m_Age = PersistentStorage::GetInt(KEY_AGE, 1);
  m_IsMinor = PersistentStorage::GetInt(KEY_IS_MINOR, 1) != 0;
}

void SuperAwesomeAgeGate::StoreCache() const {
  PersistentStorage::SetString(KEY_AGE_STATE, AgeStateName(m_PlayerAgeState));
  PersistentStorage::SetString(KEY_COUNTRY, m_Country);
  PersistentStorage::SetInt(KEY_CONSENT_AGE, m_ConsentAgeForCountry);
  PersistentStorage::SetInt(KEY_AGE, m_Age);
  PersistentStorage::SetInt(KEY_IS_MINOR, m_IsMinor ? 1 : 0);
  // One save after all five values, so they are written out together.
  PersistentStorage::Save();
}

// An age of 15 gives MINOR and 16 gives ADULT, since the comparison with the consent age is
// strict.
void SuperAwesomeAgeGate::AnswerWithoutService(int year, int month, int day) {
  m_Age = AgeOn(Engine::DateTime::Now(), year, month, day);
  m_IsMinor = m_Age < kStrictestConsentAge;
  m_PlayerAgeState = m_IsMinor ? EAgeState::MINOR : EAgeState::ADULT;
  // LoadCache may have put a country from an earlier service answer here; it does not belong to
  // this one.
  m_Country.clear();
  m_ConsentAgeForCountry = kStrictestConsentAge;
  Engine::Log::Info("SuperAwesome - no age service configured: answered from the entered date with the consent age " +
                    std::to_string(kStrictestConsentAge));
  // Stored before the callback, so a receiver that asks again from inside it loads this answer and
  // not the previous one.
  StoreCache();
  CallBack();
}

// Every check comes before the first assignment, so a rejected reply leaves all fields untouched.
// The reason is written only on failure.
bool SuperAwesomeAgeGate::TakeReply(const Engine::Net::HttpResponse& response, std::string& why) {
  if (!response.HasResponse()) {
    why = response.Describe();
    return false;
  }
  if (!response.IsSuccess()) {
    why = std::to_string(response.statusCode) + " " + response.statusName;
    return false;
  }
  const nlohmann::json reply = nlohmann::json::parse(response.Text(), nullptr, false);
  if (reply.is_discarded() || !reply.is_object()) {
    why = "the reply is not a JSON object";
    return false;
  }
  // Both the minor flag and the age are needed to place the player; the
  // country and its consent age may be missing.
  const auto isMinor = reply.find("isMinor");
  const auto age = reply.find("age");
  const auto country = reply.find("country");
  const auto consentAge = reply.find("consentAgeForCountry");
  // The upper bound is the largest int, so the later get<int> cannot overflow. -1, 12.5 and
  // 2147483648 are all refused.
  const auto isInt = [](const nlohmann::json& v) {
    return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 2147483647;
  };
  if (isMinor == reply.end() || !isMinor->is_boolean() || age == reply.end() || !isInt(*age)) {
    why = "the reply lacks isMinor (true or false) or age (a whole number)";
    return false;
  }
  // A null country counts as missing, but a null consent age fails isInt and rejects the whole
  // reply.
  if ((country != reply.end() && !country->is_string() && !country->is_null()) ||
      (consentAge != reply.end() && !isInt(*consentAge))) {
    why = "the reply's country or consentAgeForCountry has the wrong type";
    return false;
  }
  m_IsMinor = isMinor->get<bool>();
  // The state follows the service's own flag; the age is not compared with the consent age here.
  m_PlayerAgeState = m_IsMinor ? EAgeState::MINOR : EAgeState::ADULT;
  m_Age = age->get<int>();
  m_Country = country != reply.end() && country->is_string() ? country->get<std::string>() : std::string();
  m_ConsentAgeForCountry = consentAge != reply.end() ? consentAge->get<int>() : 0;
  return true;
}

Engine::Routine SuperAwesomeAgeGate::RequestRoutine(int year, int month, int day) {
  Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Get(RequestAddress(ServiceHost(), year, month, day));
  request.contentType = "application/json";
  request.timeoutSeconds = kTimeoutSeconds;
  request.maxResponseBytes = kMaxReplyBytes;
  // A redirect is not followed, so the date of birth in the query is not passed on to another
  // address.
  request.maxRedirects = 0;
  Engine::Log::Info(std::string("SuperAwesome - SuperAwesome sending request: ") + ServiceHost() + kQueryPath +
                    kRedacted);
  const Engine::Net::HttpResponse response = co_await Engine::Net::Http::SendAsync(std::move(request));
  Engine::Log::Info("SuperAwesome - SuperAwesome request response: " +
                    (response.HasResponse() ? RedactedReply(response.Text()) : std::string()));
  std::string why;
  if (TakeReply(response, why)) {
    StoreCache();
  } else {
    // The fields keep what the cache held when the date was confirmed.
    Engine::Log::Error("SuperAwesome - Error sending SuperAwesome request: " + why);
    LoadCache();
  }
  // Reached after success and failure alike, so a failed request still answers its receiver.
  CallBack();
}

void SuperAwesomeAgeGate::CallBack() {
  // Taken out first: a receiver that confirms again from its callback waits
  // for the next answer.
  auto waiting = std::move(m_Callback);
  // A moved-from event has no promised content; assigning a new one makes sure the list is empty
  // before any receiver runs.
  m_Callback = {};
  waiting.Invoke(m_PlayerAgeState, m_Country, m_ConsentAgeForCountry, m_Age, m_IsMinor);
}

}  // namespace Vesko
