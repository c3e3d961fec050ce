// NetworkHelper against a room server started for the test, each device a
// facade over the real client: an attempt started offline connects and
// creates a private room under its code, another device joins it by code, a
// device of the other cross-play group sees a conflict, a random join falls
// back to a listed room that the next random join finds, and a room of
// another protocol version is refused while the device stays in it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/host/room/RoomParameters.h"
#include "net/NetworkHelper.h"
#include "net/VeskoMultiplayer.h"
#include "net/rellix/client/RellixClient.h"
#include "support/PumpUntil.h"
#include "support/RoomServer.h"

namespace {

using Qzt::Network::EErrorCode;
using Vesko::RoomParameters;
using Vesko::VeskoMultiplayer;
using Vesko::Network::NetworkHelper;
using P = RoomParameters::EParameter;

const std::vector<std::string> kBoards{"Harrowmere", "Saltmarsh"};

struct Outcome {
  bool success = false;
  std::string message;
  EErrorCode code = EErrorCode::Unknown;
};

// One device with its facade and one room attempt.
struct Device {
  Device(const std::string& address, const std::string& userId, std::string version)
      : version(std::move(version)) {
    auto client = std::make_shared<Qzt::Network::Rellix::RellixClient>();
    client->Settings().ServerAddress = address;
    client->Settings().UserId = userId;
    multiplayer.InitNetworking(client);
    helper = std::make_unique<NetworkHelper>(multiplayer.ControllerPtr());
    helper->SetConnector([this] { multiplayer.ConnectIfNeeded(this->version); });
    helper->OnFinishedEvent.Add([this](bool success, const std::string& message, EErrorCode code) {
      outcomes.push_back({success, message, code});
    });
  }
  Qzt::Network::IMultiplayerController& Controller() { return multiplayer.Controller(); }

  std::string version;
  VeskoMultiplayer multiplayer{nullptr};
  std::unique_ptr<NetworkHelper> helper;
  std::vector<Outcome> outcomes;
};

RoomParameters Parameters(const char* board, const char* seats, const char* type) {
  RoomParameters parameters = RoomParameters::CreateDefault(kBoards);
  parameters.SetParameterValues(P::Board, {board});
  parameters.SetParameterValues(P::GameMode, {"Classic"});
  parameters.SetParameterValues(P::NumPlayers, {seats});
  parameters.SetParameterValues(P::VeskoMultiplayerVersion, {"6"});
  parameters.SetParameterValues(P::GameType, {type});
  return parameters;
}

// Ticks every device until each has its outcome.
bool Outcomes(const std::vector<Device*>& devices) {
  return Testing::PumpUntil(
      [&] {
        bool all = true;
        for (Device* device : devices) {
          device->multiplayer.Tick();
          all = all && !device->outcomes.empty();
        }
        return all;
      },
      std::chrono::seconds(10));
}

class NetworkHelperLive : public ::testing::Test {
protected:
  void SetUp() override {
    if (!server.SkipReason().empty()) GTEST_SKIP() << server.SkipReason();
    ASSERT_TRUE(server.IsRunning()) << server.FailureReason();
  }
  Testing::RoomServer server;
};

TEST_F(NetworkHelperLive, CreateJoinByCodeAndTheOtherCrossPlayGroup) {
  // A code of the cross-play range, different in every run of the suite.
  const std::string code = std::to_string(1000 + ::getpid() % 6000);
  Device ann(server.Address(), "ann", "4");
  ann.helper->ConfigureForRoomCreation(Parameters("Saltmarsh", "4", "PlayWithFriends"), 4, code, false);
  ann.helper->Start();  // not connected yet: it connects first
  ASSERT_TRUE(Outcomes({&ann})) << server.Log();
  ASSERT_TRUE(ann.outcomes[0].success) << ann.outcomes[0].message;
  EXPECT_EQ(ann.Controller().GetRoomName(), code);
  const auto options = ann.Controller().GetRoomOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(options->IsVisible);
  EXPECT_EQ(options->CustomProperties.at("C1"), Qzt::Network::PropertyValue(std::int32_t{1}));

  Device bob(server.Address(), "bob", "4");
  bob.helper->ConfigureForRoomJoining(code);
  bob.helper->Start();
  // Without cross-play this device asks for another version and draws codes
  // from 9000 on: the code is the other group's.
  Device cid(server.Address(), "cid", "4_android");
  cid.helper->SetRoomCodeRangeCheck([](const std::string& c) {
    const int number = std::stoi(c);
    return number < 9000 || number >= 10000;
  });
  cid.helper->ConfigureForRoomJoining(code);
  cid.helper->Start();
  ASSERT_TRUE(Outcomes({&ann, &bob, &cid})) << server.Log();
  EXPECT_TRUE(bob.outcomes[0].success) << bob.outcomes[0].message;
  EXPECT_EQ(bob.Controller().GetRoomPlayers().size(), 2u);
  EXPECT_FALSE(cid.outcomes[0].success);
  EXPECT_EQ(cid.outcomes[0].code, EErrorCode::CrossPlayConflict);
  EXPECT_EQ(ann.outcomes.size(), 1u) << "one outcome per attempt";
}

TEST_F(NetworkHelperLive, RandomJoinFallsBackToAListedRoomTheNextSearchFindsAndOtherVersionsAreRefused) {
  Device dan(server.Address(), "dan", "4");
  dan.helper->ConfigureForRandomRoomJoining(Parameters("Harrowmere", "3", "Online"), 3);
  dan.helper->Start();
  ASSERT_TRUE(Outcomes({&dan})) << server.Log();
  ASSERT_TRUE(dan.outcomes[0].success) << dan.outcomes[0].message;
  const std::optional<std::string> listed = dan.Controller().GetRoomName();
  ASSERT_TRUE(listed.has_value());

  Device eve(server.Address(), "eve", "4");
  eve.helper->ConfigureForRandomRoomJoining(Parameters("Saltmarsh", "6", "Online"), 6);
  eve.helper->Start();
  ASSERT_TRUE(Outcomes({&eve})) << server.Log();
  ASSERT_TRUE(eve.outcomes[0].success) << eve.outcomes[0].message;
  EXPECT_EQ(eve.Controller().GetRoomName(), listed) << "found, not created";

  // A room of protocol version 5 made by hand.
  Device old(server.Address(), "old", "4");
  RoomParameters five = Parameters("Harrowmere", "3", "PlayWithFriends");
  five.SetParameterValues(P::VeskoMultiplayerVersion, {"5"});
  const std::string code = "v5-" + std::to_string(::getpid());
  old.helper->ConfigureForRoomCreation(five, 3, code, false);
  old.helper->Start();
  Device fay(server.Address(), "fay", "4");
  ASSERT_TRUE(Outcomes({&old})) << server.Log();
  EXPECT_EQ(old.outcomes[0].code, EErrorCode::VersionMismatch) << "its own room is refused too";
  fay.helper->ConfigureForRoomJoining(code);
  fay.helper->Start();
  ASSERT_TRUE(Outcomes({&old, &fay})) << server.Log();
  EXPECT_FALSE(fay.outcomes[0].success);
  EXPECT_EQ(fay.outcomes[0].code, EErrorCode::VersionMismatch);
  EXPECT_EQ(fay.outcomes[0].message, "5 != 6");
  EXPECT_TRUE(fay.Controller().IsInRoom()) << "the device stays in the room";
}

}  // namespace
