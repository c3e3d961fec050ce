// One attempt to get into a room over a scripted room service that answers
// after a delay: what is asked of the service, and the one outcome.

#include "net/NetworkHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/utils/ScriptedRoomService.h"
#include "engine/json/EnumInfo.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Network::EDisconnectCause;
using Qzt::Network::EErrorCode;
using Qzt::Network::PropertyMap;
using UPlayersTesting::ScriptedRoomService;
using Vesko::RoomParameters;
using Vesko::Network::NetworkHelper;
using P = RoomParameters::EParameter;

// The order matters: a board's index here is the value expected in property C1, so Gildhaven is 0,
// Harrowmere 1 and Brackwater 2. The search filter expected further down also lists these three
// indexes, so a change to the list changes those expectations.
const std::vector<std::string> kBoards{"Gildhaven", "Harrowmere", "Brackwater"};

// The defaulted comparison lets a test compare the whole list of outcomes at once, which checks
// their number and order along with their content.
struct Outcome {
  bool success;
  std::string message;
  EErrorCode code;
  bool operator==(const Outcome&) const = default;
};

// GoogleTest prints values through this operator when a comparison fails, so a mismatch shows
// readable fields.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "(" << o.success << ", '" << o.message << "', " << Qzt::Network::ToString(o.code) << ")";
}

// The helper talks to a scripted service whose answers arrive when a test calls Advance, so a test
// can look at the state between request and answer. Outcomes are collected in the order they are
// reported.
class NetworkHelperTest : public ::testing::Test {
protected:
  void SetUp() override {
    service = std::make_shared<ScriptedRoomService>();
    MakeHelper();
  }

  // Replaces the helper, which also drops its connector, code source and range check. The outcomes
  // already collected stay, so a test that starts another case clears them itself. The helper is
  // built on the current service, so a replaced service needs a new call.
  void MakeHelper() {
    helper = std::make_unique<NetworkHelper>(service);
    helper->OnFinishedEvent.Add([this](bool success, const std::string& message, EErrorCode code) {
      outcomes.push_back({success, message, code});
    });
  }

  // Static so that the captureless lambdas in the table of refused requests can call it. The
  // version is fixed at 6, the value the expected C3 properties and the mismatch messages rely on.
  static RoomParameters Parameters(const char* board, const char* mode, const char* seats, const char* type) {
    RoomParameters parameters = RoomParameters::CreateDefault(kBoards);
    parameters.SetParameterValues(P::Board, {board});
    parameters.SetParameterValues(P::GameMode, {mode});
    parameters.SetParameterValues(P::NumPlayers, {seats});
    parameters.SetParameterValues(P::VeskoMultiplayerVersion, {"6"});
    parameters.SetParameterValues(P::GameType, {type});
    return parameters;
  }

  // A room of this build's version that another device made.
  void AddCurrentRoom(const std::string& name) {
    // C3 must be 6, as in Parameters, or a join would end in a version mismatch.
    service->AddRoom(name, {{"C0", std::int32_t{0}}, {"C1", std::int32_t{1}}, {"C3", std::int32_t{6}}});
  }

  std::shared_ptr<ScriptedRoomService> service;
  std::unique_ptr<NetworkHelper> helper;
  std::vector<Outcome> outcomes;
};

// A success has an empty message and still carries the code Unknown, so that code alone does not
// tell a failure.
const Outcome kSuccess{true, "", EErrorCode::Unknown};

TEST_F(NetworkHelperTest, APrivateRoomIsCreatedUnderItsCodeAndReportsOnceItIsJoined) {
  helper->ConfigureForRoomCreation(Parameters("Harrowmere", "Classic", "3", "Online"), 3, "4321", false);
  helper->Start();
  ASSERT_EQ(service->creates.size(), 1u);
  const auto& request = service->creates[0];
  EXPECT_EQ(request.name, "4321");
  EXPECT_EQ(request.lobby.Name, "VeskoLobby");
  EXPECT_EQ(request.lobby.Type, Qzt::Network::NetworkLobby::EType::Sql);
  EXPECT_FALSE(request.options.IsVisible);
  EXPECT_TRUE(request.options.IsOpen && request.options.PublishUserId);
  EXPECT_EQ(request.options.MaxPlayers, 3);
  EXPECT_EQ(request.options.PlayerTtl, 5000);
  EXPECT_EQ(request.options.EmptyRoomTtl, 5000);
  // Three seats online on the second theme.
  EXPECT_EQ(request.options.CustomProperties,
            (PropertyMap{{"C0", std::int32_t{0}}, {"C1", std::int32_t{1}}, {"C2", std::int32_t{0}},
                         {"C3", std::int32_t{6}}, {"C4", std::int32_t{0}}}));
  // Each custom property is also published to the lobby, where a search filter can refer to it.
  EXPECT_EQ(request.options.CustomRoomPropertiesForLobby, (std::vector<std::string>{"C0", "C1", "C2", "C3", "C4"}));

  EXPECT_TRUE(outcomes.empty()) << "nothing before the service answers";
  Testing::LogCapture log;
  // One step brings both the created and the joined event, as the two log lines show, yet a single
  // outcome is reported.
  service->Advance(1.0);
  EXPECT_EQ(outcomes, std::vector<Outcome>{kSuccess});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "_OnMultiplayerCreatedRoomEvent"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "_OnMultiplayerJoinedRoomEvent"));
  EXPECT_EQ(service->GetRoomName(), "4321");
}

TEST_F(NetworkHelperTest, RefusedRequestsFailAtOnce) {
  // Each row holds a label, the way to configure the helper and the message expected when the
  // service turns the request down.
  const std::tuple<const char*, std::function<void(NetworkHelper&)>, const char*> cases[] = {
      {"create", [](NetworkHelper& h) { h.ConfigureForRoomCreation(Parameters("Gildhaven", "Classic", "4", "Online"), 4, std::nullopt, true); },
       "IMultiplayerController.CreateRoom returned false"},
      {"join", [](NetworkHelper& h) { h.ConfigureForRoomJoining("4321"); }, "IMultiplayerController.JoinRoom returned false"},
      {"random", [](NetworkHelper& h) { h.ConfigureForRandomRoomJoining(Parameters("Gildhaven", "Classic", "3", "Online"), 3); },
       "IMultiplayerController.JoinRandomRoom returned false"},
  };
  for (const auto& [what, configure, message] : cases) {
    outcomes.clear();
    MakeHelper();
    service->refuseRequests = true;
    configure(*helper);
    // No Advance follows: a request the service does not take is reported within Start itself,
    // since no answer will come.
    helper->Start();
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{false, message, EErrorCode::Unknown}})) << what;
  }
}

TEST_F(NetworkHelperTest, ATakenCodeIsRetriedUnderFreshCodesAFewTimes) {
  AddCurrentRoom("4321");
  AddCurrentRoom("1111");
  std::vector<int> draws{1111, 2222};
  // Two draws are enough: 4321 is taken, the first draw 1111 is taken as well, and the second draw
  // 2222 is free.
  helper->SetRoomCodeSource([&draws] {
    const int code = draws.front();
    draws.erase(draws.begin());
    return code;
  });
  helper->ConfigureForRoomCreation(Parameters("Gildhaven", "Classic", "4", "PlayWithFriends"), 4, "4321", false);
  helper->Start();
  // Each step answers one request. A retry sent during a step is answered in the next, so three
  // requests need three steps.
  service->Advance(1.0);
  service->Advance(1.0);
  service->Advance(1.0);
  ASSERT_EQ(service->creates.size(), 3u);
  EXPECT_EQ(service->creates[2].name, "2222");
  EXPECT_EQ(outcomes, std::vector<Outcome>{kSuccess});
  // The helper reports the code that finally worked, not the one it was configured with, so a
  // player can be shown the right code to pass on.
  EXPECT_EQ(helper->RoomCode(), "2222");

  // A code that stays taken is reported after the last retry; without a code
  // source the first failure is.
  for (const bool withSource : {true, false}) {
    outcomes.clear();
    service->creates.clear();
    MakeHelper();
    // This source keeps returning the taken code, so each retry fails like the first request.
    if (withSource) helper->SetRoomCodeSource([] { return 4321; });
    helper->ConfigureForRoomCreation(Parameters("Gildhaven", "Classic", "4", "PlayWithFriends"), 4, "4321", false);
    helper->Start();
    // Six steps have to cover the first request and its retries. If kTakenRoomCodeRetries rose
    // above five, this loop would need more steps.
    for (int i = 0; i < 6; ++i) service->Advance(1.0);
    EXPECT_EQ(service->creates.size(), withSource ? 1u + NetworkHelper::kTakenRoomCodeRetries : 1u);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, EErrorCode::GameIdAlreadyExists);
  }
}

TEST_F(NetworkHelperTest, RandomJoinSearchesEveryThemeOfThisVersionAndFallsBackToAListedRoom) {
  helper->ConfigureForRandomRoomJoining(Parameters("Brackwater", "Classic", "6", "Online"), 6);
  EXPECT_TRUE(helper->IsMatchmaking());
  helper->Start();
  ASSERT_EQ(service->randomJoins.size(), 1u);
  EXPECT_EQ(service->randomJoins[0].first, "VeskoLobby");
  // The filter names all three board indexes although Brackwater alone was asked for. C0 and C2
  // accept any value from zero up, while C3 pins the version, so a room of another version is not
  // matched.
  EXPECT_EQ(service->randomJoins[0].second, "(C1 = 0 OR C1 = 1 OR C1 = 2) AND C0 >= 0 AND C2 >= 0 AND (C3 = 6)");
  // No match is scripted, so this step answers the search with a failure and the helper sends its
  // create request within it. The next step answers that request.
  service->Advance(1.0);
  ASSERT_EQ(service->creates.size(), 1u) << "no room found: one is created";
  EXPECT_EQ(service->creates[0].name, "") << "the service names it";
  EXPECT_TRUE(service->creates[0].options.IsVisible);
  EXPECT_EQ(service->creates[0].options.MaxPlayers, 6);
  // The fallback room does use the board that was asked for: Brackwater has index 2.
  EXPECT_EQ(service->creates[0].options.CustomProperties.at("C1"), Qzt::Network::PropertyValue(std::int32_t{2}));
  EXPECT_TRUE(outcomes.empty()) << "the failed search reports nothing";
  service->Advance(1.0);
  EXPECT_EQ(outcomes, std::vector<Outcome>{kSuccess});

  // After Exit there is no fallback and no outcome.
  outcomes.clear();
  service->creates.clear();
  // The first half left the service in a room, which is undone by hand before the next attempt.
  service->inRoom = false;
  MakeHelper();
  helper->ConfigureForRandomRoomJoining(Parameters("Brackwater", "Classic", "6", "Online"), 6);
  helper->Start();
  // Exit comes while the search is still unanswered, so the failure arriving in the next step must
  // not trigger the fallback.
  helper->Exit();
  service->Advance(1.0);
  EXPECT_TRUE(service->creates.empty());
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(NetworkHelperTest, KeepSearchingStartsAgainWithOneOutcomePerAttempt) {
  AddCurrentRoom("7777");
  // With a scripted match the search succeeds, so no fallback room is created in this test.
  service->randomMatch = "7777";
  helper->ConfigureForRandomRoomJoining(Parameters("Brackwater", "Classic", "3", "Online"), 3);
  helper->Start();
  helper->Start();  // while the first is under way: ignored
  service->Advance(1.0);
  EXPECT_EQ(service->randomJoins.size(), 1u);
  EXPECT_EQ(outcomes, std::vector<Outcome>{kSuccess});
  // Leaves the room by hand and then reuses the same helper. A finished attempt must not block the
  // next Start, unlike one still under way.
  service->inRoom = false;
  helper->Start();
  service->Advance(1.0);
  EXPECT_EQ(service->randomJoins.size(), 2u);
  EXPECT_EQ(outcomes, (std::vector<Outcome>{kSuccess, kSuccess}));
  EXPECT_TRUE(service->creates.empty());
}

TEST_F(NetworkHelperTest, AJoinFailureOutsideThisDevicesCodeRangeIsACrossPlayConflict) {
  struct Case {
    const char* code;
    bool roomExists;
    Outcome expected;
  };
  // The codes sit on both sides of the range 1000 to 6999. 9500 and 999 lie outside and become a
  // conflict with an empty message, while 6999 is the last code inside and keeps the service's own
  // error. ROOMX is not a number and keeps it too. The last row shows that a code outside the
  // range still joins if the room exists.
  const Case cases[] = {
      {"9500", false, {false, "", EErrorCode::CrossPlayConflict}},
      {"6999", false, {false, "Game does not exist", EErrorCode::GameDoesNotExist}},
      {"999", false, {false, "", EErrorCode::CrossPlayConflict}},
      {"ROOMX", false, {false, "Game does not exist", EErrorCode::GameDoesNotExist}},
      {"9500", true, kSuccess},
  };
  for (const Case& c : cases) {
    outcomes.clear();
    service->rooms.clear();
    service->inRoom = false;
    if (c.roomExists) AddCurrentRoom(c.code);
    MakeHelper();
    // A device that allows cross-play: codes 1000 to 6999.
    helper->SetRoomCodeRangeCheck([](const std::string& code) {
      // Returns true for a code outside the range. Text that does not parse as a number gives
      // false, so it does not count as another group's code.
      const auto number = Engine::Json::ParseDecimal(code);
      return number && (*number < 1000 || *number >= 7000);
    });
    helper->ConfigureForRoomJoining(c.code);
    helper->Start();
    EXPECT_EQ(service->joins.back(), c.code);
    service->Advance(1.0);
    EXPECT_EQ(outcomes, std::vector<Outcome>{c.expected}) << c.code;
  }
}

TEST_F(NetworkHelperTest, ARoomOfAnotherVersionIsRefusedAndTheDeviceStaysInIt) {
  struct Case {
    const char* what;
    std::optional<Qzt::Network::PropertyValue> version;
    Outcome expected;
  };
  // The message puts the room's version before this device's. It stays empty both when the
  // property is absent and when its value, such as 140, is not one of the options. The text "6" is
  // accepted just like the number.
  const Case cases[] = {
      {"absent", std::nullopt, {false, " != 6", EErrorCode::VersionMismatch}},
      {"option 5", std::int32_t{5}, {false, "5 != 6", EErrorCode::VersionMismatch}},
      {"no option at all", std::int32_t{140}, {false, " != 6", EErrorCode::VersionMismatch}},
      {"this version as text", std::string("6"), kSuccess},
      {"this version", std::int32_t{6}, kSuccess},
  };
  for (const Case& c : cases) {
    outcomes.clear();
    service->inRoom = false;
    PropertyMap properties{{"C0", std::int32_t{1}}};
    // Without a version the property is left out altogether instead of being set to some empty
    // value.
    if (c.version) properties["C3"] = *c.version;
    service->AddRoom("5000", properties);
    MakeHelper();
    helper->ConfigureForRoomJoining("5000");
    helper->Start();
    service->Advance(1.0);
    EXPECT_EQ(outcomes, std::vector<Outcome>{c.expected}) << c.what;
    EXPECT_TRUE(service->IsInRoom()) << c.what << ": leaving is the match's end's";
  }
}

TEST_F(NetworkHelperTest, AJoinedRoomWithoutOptionsFails) {
  // The join itself succeeds here, but the version check has no options to read, so the attempt
  // must end as a failure and not as a success.
  struct NoOptions : ScriptedRoomService {
    std::shared_ptr<Qzt::Network::NetworkRoomOptions> GetRoomOptions() const override { return nullptr; }
  };
  // The service is swapped before the helper is made and the room is added, because both must use
  // the new one.
  service = std::make_shared<NoOptions>();
  MakeHelper();
  AddCurrentRoom("5000");
  helper->ConfigureForRoomJoining("5000");
  helper->Start();
  service->Advance(1.0);
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{false, "Could not fetch network options", EErrorCode::Unknown}}));
}

TEST_F(NetworkHelperTest, AnAttemptWithoutAConnectionWaitsForIt) {
  service->connected = false;
  int connects = 0;
  // The connector is called by Start when the service is not connected. Counting the calls shows
  // that one attempt connects once.
  helper->SetConnector([&] {
    ++connects;
    service->Connect();
  });
  helper->ConfigureForRoomCreation(Parameters("Gildhaven", "Classic", "4", "Online"), 4, std::nullopt, true);
  helper->Start();
  EXPECT_EQ(connects, 1);
  EXPECT_TRUE(service->creates.empty()) << "nothing is asked before the connection";
  // This step completes the connection and sends the create request, but does not answer it; that
  // takes another step.
  service->Advance(1.0);  // connected; the create is sent
  ASSERT_EQ(service->creates.size(), 1u);
  service->Advance(1.0);
  EXPECT_EQ(outcomes, std::vector<Outcome>{kSuccess});
}

TEST_F(NetworkHelperTest, ALostConnectionEndsTheAttemptOnce) {
  // Refused while connecting.
  service->connected = false;
  service->connectSucceeds = false;
  helper->SetConnector([this] { service->Connect(); });
  helper->ConfigureForRoomJoining("4321");
  helper->Start();
  service->Advance(1.0);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].success);
  // The message gives the cause and then the service's detail text, here "refused".
  EXPECT_EQ(outcomes[0].message, "Disconnected (ExceptionOnConnect: refused)");
  EXPECT_TRUE(service->joins.empty());

  // Dropped while the service has the request: the late answer reports nothing.
  outcomes.clear();
  // Set directly, so the second half starts connected and needs no connector, which the new helper
  // does not have.
  service->connected = true;
  AddCurrentRoom("4321");
  MakeHelper();
  helper->ConfigureForRoomJoining("4321");
  helper->Start();
  // The loss reports the outcome at once. The step after it lets the pending join answer arrive,
  // and the count must still be one.
  service->LoseConnection(EDisconnectCause::ServerTimeout);
  service->Advance(1.0);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].message, "Disconnected (ServerTimeout: ServerTimeout)");
}

TEST_F(NetworkHelperTest, AfterExitNoRoomEventReportsAnything) {
  AddCurrentRoom("4321");
  helper->ConfigureForRoomJoining("4321");
  helper->Start();
  helper->Exit();
  service->Advance(1.0);
  // Fired by hand, because the step above covers just the answer to the pending join and not a
  // failure event that comes later.
  service->OnJoinRoomFailedEvent.Invoke(EErrorCode::GameFull, "full");
  EXPECT_TRUE(outcomes.empty());
  EXPECT_EQ(service->OnJoinedRoomEvent.Count(), 0u) << "unsubscribed";
  helper->Start();
  // The one join is the request sent before Exit. Exit is final for a helper, so another attempt
  // needs a new one.
  EXPECT_EQ(service->joins.size(), 1u) << "an exited helper starts nothing";
  // Destroying the helper before firing the event checks that no subscription still points to it.
  helper.reset();
  service->OnJoinedRoomEvent.Invoke();  // a destroyed helper is not called
}

}  // namespace
