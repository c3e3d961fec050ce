// The age-verification client against a stub service: the request it sends,
// the replies it takes and refuses, when the cached answer is used instead,
// the answer made without a service, and what reaches the log.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/net/Http.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/async/MainThread.h"
#include "engine/core/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/DateTime.h"
#include "frontend/privacy/SuperAwesomeAgeGate.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Storage::PersistentStorage;
using Vesko::EAgeState;
using Vesko::SuperAwesomeAgeGate;

// The path alone, without the query. The stub's replies and its hang are registered under it, and
// the request test compares it with the parsed path, so the date is checked apart, through the dob
// parameter.
constexpr const char* kPath = "/v1/countries/child-age";

// One call of the answer callback, its arguments in the callback's order. Check and the case
// tables fill it by position, so reordering the fields means changing those too.
struct Answer {
  EAgeState state;
  std::string country;
  int consentAge;
  int age;
  bool isMinor;
};

// Each test starts with empty preferences, a fixed clock, its own stub server and a new gate. The
// clock, the storage and the service host are set through static calls, so whatever SetUp installs
// there TearDown has to take out again for the next test.
class SuperAwesomeAgeGateTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Prefs::DeleteAll();
    // This storage keeps its values in the preferences: the table tests call Prefs::DeleteAll
    // between cases and count on the cached answer being gone afterwards.
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    // Noon, so the local date is the same in every time zone near ours.
    Engine::DateTime::SetFakeUtcNow(Engine::DateTime::FromParts(2026, 6, 15, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    SuperAwesomeAgeGate::SetServiceHost(server.BaseUrl());
    gate = Engine::SceneObject::Create("AgeGate")->AddComponent<SuperAwesomeAgeGate>();
  }
  // Open requests are drained first, while the server and the gate's routines still exist; only
  // then are the scheduler, the frame loop, the clock, the host and the storage put back.
  void TearDown() override {
    Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; });
    Engine::RoutineScheduler::ResetForTests();
    Engine::FrameLoop::ResetForTests();
    Engine::DateTime::SetFakeUtcNow(std::nullopt);
    // The host is static and would otherwise still name this test's server after the fixture has
    // destroyed it.
    SuperAwesomeAgeGate::SetServiceHost(SuperAwesomeAgeGate::ConfiguredServiceHost());
    PersistentStorage::Init(nullptr);
  }

  void ReplyWith(int status, const std::string& body) { server.Reply(kPath, status, body, "application/json"); }

  // Confirms a date and steps the frames until the answer arrives (or a
  // limit passes); the answers called back.
  std::vector<Answer> Check(int year, int month, int day, std::chrono::milliseconds limit = std::chrono::seconds(8)) {
    std::vector<Answer> answers;
    gate->CheckBirthDate(year, month, day, gate->sceneObject(),
                         [&](EAgeState s, const std::string& c, int consent, int age, bool minor) {
                           answers.push_back({s, c, consent, age, minor});
                         });
    // Every round runs one Update phase, because the gate's request goes on as a scheduled
    // routine. A cached answer is already in the vector by then and ends the wait at once. The
    // default limit of eight seconds leaves room for the service's three-second timeout.
    Testing::PumpUntil(
        [&] {
          Engine::RoutineScheduler::RunPhase(Engine::RoutinePhase::Update);
          return !answers.empty();
        },
        limit);
    // Empty when the limit passed without an answer, which is why callers assert a size of one
    // before they read the first element.
    return answers;
  }

  // Stores a whole answer, all five keys. The country GB is one that no successful stub reply here
  // uses, so a test can tell a cached answer from a fresh one.
  static void Cache(const char* state, int isMinor, int age) {
    PersistentStorage::SetString(SuperAwesomeAgeGate::KEY_AGE_STATE, state);
    PersistentStorage::SetString(SuperAwesomeAgeGate::KEY_COUNTRY, "GB");
    PersistentStorage::SetInt(SuperAwesomeAgeGate::KEY_CONSENT_AGE, 13);
    PersistentStorage::SetInt(SuperAwesomeAgeGate::KEY_AGE, age);
    PersistentStorage::SetInt(SuperAwesomeAgeGate::KEY_IS_MINOR, isMinor);
  }

  // A member, so it outlives TearDown, which still waits for requests that the server may be
  // handling.
  Testing::StubServer server;
  SuperAwesomeAgeGate* gate = nullptr;
};

TEST_F(SuperAwesomeAgeGateTest, AsksForTheDateWithoutLeadingZerosAsJson) {
  // Month and day go out unpadded: 2010, 3, 7 gives 2010-3-7 and not 2010-03-07. The address is
  // checked here as a plain string, and below as the server received it.
  EXPECT_EQ(SuperAwesomeAgeGate::RequestAddress("https://h", 2010, 3, 7),
            "https://h/v1/countries/child-age?dob=2010-3-7");
  ReplyWith(200, R"({"country":"FR","consentAgeForCountry":15,"age":16,"isMinor":false})");
  ASSERT_EQ(Check(2010, 3, 7).size(), 1u);
  const auto requests = server.Requests();
  // Exactly one request, so a reply that is accepted is not asked for twice.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].path, kPath);
  EXPECT_EQ(requests[0].Param("dob"), "2010-3-7");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
}

// Each reply: what is called back and what the cache then holds. Replies
// that are no answer (an error status, no JSON, a member missing or of the
// wrong type, too large a body) call back with the cache's values, here the
// defaults of an empty cache.
TEST_F(SuperAwesomeAgeGateTest, TakesWholeRepliesAndTreatsAnyOtherAsAnError) {
  // What an empty cache reads as. The defaults lean to the careful side: the flag says minor, and
  // the consent age is the largest 32-bit int, which no real age reaches.
  const Answer none{EAgeState::UNDEFINED, "", 2147483647, 1, true};
  // Age and flag are the two members a reply must have. The last row is valid JSON holding both,
  // so only its size, above 70 * 1024 = 71680 bytes, can make it fail.
  struct Case {
    const char* what;
    int status;
    std::string body;
    Answer expected;
    // Null means the reply must leave the state key unwritten, not that it stores an empty or
    // undefined state.
    const char* storedState;
  } cases[] = {
      {"adult", 200, R"({"country":"DE","consentAgeForCountry":16,"age":34,"isMinor":false})",
       {EAgeState::ADULT, "DE", 16, 34, false}, "ADULT"},
      {"minor", 200, R"({"country":"US","consentAgeForCountry":13,"age":11,"isMinor":true})",
       {EAgeState::MINOR, "US", 13, 11, true}, "MINOR"},
      {"the service's flag wins over the ages", 200,
       R"({"country":"IE","consentAgeForCountry":16,"age":14,"isMinor":false})", {EAgeState::ADULT, "IE", 16, 14, false},
       "ADULT"},
      {"country and consent age may be missing", 200, R"({"age":40,"isMinor":false})",
       {EAgeState::ADULT, "", 0, 40, false}, "ADULT"},
      {"error status", 503, R"({"age":40,"isMinor":false})", none, nullptr},
      {"not JSON", 200, "<html>busy</html>", none, nullptr},
      {"no members", 200, R"({"country":"GB"})", none, nullptr},
      {"no age", 200, R"({"isMinor":false})", none, nullptr},
      {"flag of the wrong type", 200, R"({"age":12,"isMinor":"no"})", none, nullptr},
      {"age of the wrong type", 200, R"({"age":"12","isMinor":true})", none, nullptr},
      {"an array", 200, R"([1,2])", none, nullptr},
      {"too large", 200, R"({"age":40,"isMinor":false,"pad":")" + std::string(70 * 1024, 'x') + "\"}", none, nullptr},
  };
  for (const Case& c : cases) {
    // Without this the ADULT left by the first row would answer the second from the cache, and no
    // request would be sent.
    Engine::Prefs::DeleteAll();
    ReplyWith(c.status, c.body);
    const auto answers = Check(2000, 1, 2);
    ASSERT_EQ(answers.size(), 1u) << c.what;
    EXPECT_EQ(answers[0].state, c.expected.state) << c.what;
    EXPECT_EQ(answers[0].country, c.expected.country) << c.what;
    EXPECT_EQ(answers[0].consentAge, c.expected.consentAge) << c.what;
    EXPECT_EQ(answers[0].age, c.expected.age) << c.what;
    EXPECT_EQ(answers[0].isMinor, c.expected.isMinor) << c.what;
    // One gate serves the whole table, so after the accepted ADULT rows the first refused reply
    // must bring its state back to UNDEFINED instead of leaving the last good one.
    EXPECT_EQ(gate->PlayerAgeState(), c.expected.state) << c.what;
    if (c.storedState) {
      EXPECT_EQ(PersistentStorage::GetString(SuperAwesomeAgeGate::KEY_AGE_STATE), c.storedState) << c.what;
    } else {
      EXPECT_FALSE(PersistentStorage::HasKey(SuperAwesomeAgeGate::KEY_AGE_STATE)) << c.what;
    }
  }
}

TEST_F(SuperAwesomeAgeGateTest, AFailedRequestKeepsTheCachedAnswer) {
  Cache("MINOR", 1, 12);
  // Nothing accepts a connection on this port, so the country GB and the age 12 expected below can
  // come only from the cache.
  Testing::RefusingPort refusing;
  SuperAwesomeAgeGate::SetServiceHost(refusing.Url(""));
  // Today is 15 June: a date in June asks again, and the failure keeps the cache.
  const auto answers = Check(2014, 6, 3);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].state, EAgeState::MINOR);
  EXPECT_EQ(answers[0].country, "GB");
  EXPECT_EQ(answers[0].age, 12);
}

TEST_F(SuperAwesomeAgeGateTest, AServiceThatDoesNotAnswerInThreeSecondsIsAnError) {
  server.Hang("GET", kPath);
  const auto started = std::chrono::steady_clock::now();
  // The limit lies above the six seconds allowed below, so an answer that comes somewhat late
  // fails on its time and not as a missing answer.
  const auto answers = Check(2000, 1, 2, std::chrono::seconds(10));
  // Measured on the steady clock, since the engine's clock is held at a fixed time by SetUp.
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].state, EAgeState::UNDEFINED);
  // The bounds lie around the three-second timeout: half a second below it, so that an immediate
  // failure is caught, and three seconds above it for a slow machine.
  EXPECT_GE(waited, 2.5);
  EXPECT_LT(waited, 6.0);
  server.Stop();
}

// Today is 15 June 2026.
TEST_F(SuperAwesomeAgeGateTest, TheCacheAnswersUnlessAMinorsBirthdayMayHaveCome) {
  // The service would say ADULT, so a MINOR called back below can only have come from the cache.
  ReplyWith(200, R"({"country":"NL","consentAgeForCountry":16,"age":16,"isMinor":false})");
  // A minor's cache is passed over when the month or the day of the birth date equals today's.
  // With today 6/15, the date 2/1 matches neither and is answered from the cache, 6/1 matches the
  // month and 2/15 the day, so both ask. An adult's cache answers even on 6/15.
  struct Case {
    const char* what;
    const char* cachedState;
    int month;
    int day;
    bool asks;
  } cases[] = {
      {"an adult, any date", "ADULT", 6, 15, false},
      {"an adult, another date", "ADULT", 2, 1, false},
      {"a minor born in another month on another day", "MINOR", 2, 1, false},
      {"a minor born this month", "MINOR", 6, 1, true},
      {"a minor born on this day of another month", "MINOR", 2, 15, true},
      {"nothing cached", "UNDEFINED", 2, 1, true},
      {"a stored state of no known name", "CHILD", 2, 1, true},
  };
  for (const Case& c : cases) {
    Engine::Prefs::DeleteAll();
    Cache(c.cachedState, 1, 12);
    // The server counts over the whole test, so each case compares against the count before it.
    const std::size_t before = server.RequestCount();
    // A new capture for each case, so the warning about the unknown name has to come from that
    // case's own check.
    Testing::LogCapture log;
    const auto answers = Check(2010, c.month, c.day);
    ASSERT_EQ(answers.size(), 1u) << c.what;
    EXPECT_EQ(server.RequestCount() - before, c.asks ? 1u : 0u) << c.what;
    if (!c.asks) {
      EXPECT_EQ(answers[0].state, std::string(c.cachedState) == "ADULT" ? EAgeState::ADULT : EAgeState::MINOR);
    }
    if (std::string(c.cachedState) == "CHILD") {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "none of MINOR, ADULT, UNDEFINED")) << c.what;
    }
  }
}

TEST_F(SuperAwesomeAgeGateTest, TheCachedAnswerArrivesInTheSameFrame) {
  Cache("ADULT", 0, 30);
  bool answered = false;
  // The birth date would make an age of 36 on 15 June 2026. The expected 30 is the cached value,
  // so the age is not worked out anew from the date.
  gate->CheckBirthDate(1990, 1, 1, gate->sceneObject(), [&](EAgeState s, const std::string&, int, int age, bool) {
    answered = s == EAgeState::ADULT && age == 30;
  });
  // No frame is stepped between the call and this line: the callback has to run inside
  // CheckBirthDate itself.
  EXPECT_TRUE(answered);
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Confirming twice before the answer: two requests, one callback; the later
// answer only updates the cache.
TEST_F(SuperAwesomeAgeGateTest, ConfirmingAgainWhileAskingCallsBackOnce) {
  ReplyWith(200, R"({"country":"ES","consentAgeForCountry":14,"age":20,"isMinor":false})");
  int calls = 0;
  auto count = [&](EAgeState, const std::string&, int, int, bool) { ++calls; };
  gate->CheckBirthDate(2006, 1, 2, gate->sceneObject(), count);
  gate->CheckBirthDate(2006, 1, 2, gate->sceneObject(), count);
  // Waits for both requests to finish as well as for the callback; stopping at the first callback
  // would miss what the second reply does.
  Testing::PumpUntil([&] {
    Engine::RoutineScheduler::RunPhase(Engine::RoutinePhase::Update);
    return server.RequestCount() == 2 && Engine::Net::Http::ActiveCount() == 0 && calls > 0;
  });
  // A few more rounds give a wrong second callback, whether it comes from a routine or through the
  // main-thread queue, time to show up in the count.
  for (int i = 0; i < 5; ++i) {
    Engine::RoutineScheduler::RunPhase(Engine::RoutinePhase::Update);
    Engine::MainThread::Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(server.RequestCount(), 2u);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(PersistentStorage::GetString(SuperAwesomeAgeGate::KEY_COUNTRY), "ES");
}

// With no service the entered date is judged by the strictest consent age,
// and the answer is cached as a service's would be.
TEST_F(SuperAwesomeAgeGateTest, WithoutAServiceTheDateIsJudgedAtSixteen) {
  SuperAwesomeAgeGate::SetServiceHost("");
  // The age is the difference of the years, less one while the birthday is still to come: 2026 -
  // 2010 = 16, but on 15 June someone born on 16 June is 15. The limit itself counts as adult, so
  // 16 gives ADULT and 15 gives MINOR.
  struct Case {
    int year, month, day;
    EAgeState state;
    int age;
  } cases[] = {
      {2010, 6, 16, EAgeState::MINOR, 15},  // sixteen tomorrow
      {2010, 6, 15, EAgeState::ADULT, 16},  // sixteen today
      {1980, 12, 31, EAgeState::ADULT, 45},
      {2020, 2, 29, EAgeState::MINOR, 6},
  };
  for (const Case& c : cases) {
    // The second row caches ADULT, which would otherwise answer the rows after it.
    Engine::Prefs::DeleteAll();
    const auto answers = Check(c.year, c.month, c.day);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].state, c.state) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(answers[0].age, c.age) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(answers[0].consentAge, SuperAwesomeAgeGate::kStrictestConsentAge);
    EXPECT_EQ(answers[0].country, "");
    EXPECT_EQ(PersistentStorage::GetString(SuperAwesomeAgeGate::KEY_AGE_STATE), Vesko::AgeStateName(c.state));
  }
  // The stub server is still running, so a request sent to it by mistake would be counted here.
  EXPECT_EQ(server.RequestCount(), 0u);
}

// The log keeps its lines but neither the date of birth nor what the
// service said about the player.
TEST_F(SuperAwesomeAgeGateTest, TheLogShowsNoDateOfBirthNorTheReplysValues) {
  // The country and the age are searched for in the log below, together with the year of the
  // entered date. A line holding 11 for some other reason would fail too, so keep these values
  // distinctive when changing them.
  ReplyWith(200, R"({"country":"PT","consentAgeForCountry":13,"age":11,"isMinor":true})");
  Testing::LogCapture log;
  ASSERT_EQ(Check(2015, 3, 7).size(), 1u);
  EXPECT_TRUE(log.Contains("SuperAwesome - SuperAwesome sending request: "));
  EXPECT_TRUE(log.Contains("SuperAwesome - SuperAwesome request response: "));
  EXPECT_TRUE(log.Contains("<redacted>"));
  // Looks at every captured line and not just the two named above, so a value that slips out in
  // another message is caught as well.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find("2015"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("PT"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("11"), std::string::npos) << line.text;
  }
}

}  // namespace
