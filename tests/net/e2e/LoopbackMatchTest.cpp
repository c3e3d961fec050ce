// Whole matches between devices over the in-process room service: the
// harness's own check that the match flow holds without a network.

#include <gtest/gtest.h>


#include "game/host/room/IMultiplayerController.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "net/VeskoMultiplayer.h"
#include "net/e2e/support/DevicePump.h"
#include "net/e2e/support/HeadlessDevice.h"
#include "net/e2e/support/LoopbackRoomService.h"
#include "net/e2e/support/MatchAgreement.h"

namespace {

using Vesko::Data::EGameType;
using Vesko::Data::EPhase;

TEST(LoopbackMatch, PlayWithFriendsRunsToTheSameEndOnBothDevices) {
  E2E::LoopbackRoomService service;
  E2E::HeadlessDevice ann("ann", service.NewMember("ann"));
  E2E::HeadlessDevice bob("bob", service.NewMember("bob"));
  E2E::DevicePump pump;
  // Member callbacks queued by the service run inside this call, once per frame and before the
  // devices. Without it no join event and no message would reach either device.
  pump.service = [&] { service.Service(); };
  std::vector<E2E::HeadlessDevice*> both{&ann, &bob};

  ann.Controller().Connect();
  bob.Controller().Connect();
  ASSERT_TRUE(pump.Until(both, [&] { return ann.Controller().IsConnectedAndReady() && bob.Controller().IsConnectedAndReady(); }));
  Qzt::Network::NetworkRoomOptions options(true, true, false, 6, 5000, 60000);
  ASSERT_TRUE(ann.Controller().CreateRoom("4321", options, {}));
  ASSERT_TRUE(pump.Until(both, [&] { return ann.Controller().IsInRoom(); }));
  ann.CreateMatch(EGameType::PlayWithFriends, 6);
  ASSERT_TRUE(bob.Controller().JoinRoom("4321"));
  ASSERT_TRUE(pump.Until(both, [&] { return bob.Controller().IsInRoom(); }));
  bob.StartJoinedMatch();
  // Bob's seat has to be in both games before the lobby goes on, because AddComputerSeat takes the
  // first unreserved slot of ann's own game. bob.Data() is tested first, since it is null without
  // a match.
  ASSERT_TRUE(pump.Until(both, [&] {
    return bob.Data() && bob.Data()->GetPlayerById("bob") && ann.Data()->GetPlayerById("bob");
  })) << "the joiner never sat";
  ann.AddComputerSeat();
  ann.SetReady();
  bob.SetReady();
  ASSERT_TRUE(pump.Until(both, [&] { return ann.Data()->CurrentPhase() == EPhase::Board && bob.Data()->CurrentPhase() == EPhase::Board; }))
      << "the lobby never closed";
  // A whole match is played out in this wait, so it gets 60 seconds instead of the pump's default
  // 20.
  ASSERT_TRUE(pump.Until(both, [&] { return ann.Ended() && bob.Ended(); }, std::chrono::seconds(60)));
  EXPECT_EQ(E2E::GameDisagreement(ann.GameDataJson(), bob.GameDataJson()), "");
  // The sender was stamped by the service while the action id was read from the message body, so
  // the two values come from separate places. A message without an integer id was recorded as -1.
  for (const E2E::HeadlessDevice* device : both)
    for (const auto& received : device->ReceivedActions())
      EXPECT_EQ(E2E::OriginOfActionId(received.actionId), received.sender) << device->Name();
}

}  // namespace
