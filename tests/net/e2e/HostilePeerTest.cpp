// A peer that breaks the rules in every way the room lets it, in the room
// of a running match: each message is logged and refused, nothing of it
// stays in any device's game, and the match goes on to the same end on
// every device.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/codec/Bytes.h"
#include "game/actions/ActionRollDice.h"
#include "game/host/EMatchMessage.h"
#include "game/state/GameData.h"
#include "game/state/StateJson.h"
#include "net/VeskoMultiplayer.h"
#include "net/e2e/support/MatchAgreement.h"
#include "net/e2e/support/MatchScenario.h"
#include "net/e2e/support/RoomServerWorld.h"
#include "net/rellix/client/RellixClient.h"
#include "support/TestSupport.h"

namespace {

using E2E::HeadlessDevice;
using E2E::MatchScenario;
using Vesko::Data::EGameType;
using Vesko::Host::EMatchMessage;
using nlohmann::json;

// The last root of that type in the game's history (the template of a forgery).
json LastRoot(const HeadlessDevice& device, const std::string& type) {
  const json game = json::parse(device.GameDataJson());
  const auto& actions = game["m_GameHistory"]["m_Actions"];
  for (auto it = actions.rbegin(); it != actions.rend(); ++it)
    if ((*it)["$type"] == type) return *it;
  return nullptr;
}

TEST(HostilePeer, EveryForgeryIsRefusedAndTheMatchEndsTheSameEverywhere) {
  auto world = std::make_unique<E2E::RoomServerWorld>();
  if (!world->SkipReason().empty()) GTEST_SKIP() << world->SkipReason();
  ASSERT_EQ(world->FailureReason(), "");
  MatchScenario scenario(std::move(world));
  HeadlessDevice& ann = scenario.AddDevice("ann");
  HeadlessDevice& bob = scenario.AddDevice("bob");
  // Plays its seat as any device does, and sends the forgeries through its
  // client directly, past the facade and the match.
  HeadlessDevice& eve = scenario.AddDevice("eve");
  ASSERT_TRUE(scenario.ConnectAll());
  ASSERT_TRUE(scenario.Host(ann, "6606", EGameType::PlayWithFriends, 6, false));
  for (HeadlessDevice* joiner : {&bob, &eve}) {
    ASSERT_TRUE(scenario.Join(*joiner, "6606"));
    ASSERT_TRUE(scenario.UntilSeated(*joiner));
  }
  for (HeadlessDevice* device : scenario.Devices()) device->SetReady();
  ASSERT_TRUE(scenario.UntilOnBoard());
  // The forgeries copy eve's own roll: wait for it (not for a whole round,
  // which a match may not reach).
  ASSERT_TRUE(scenario.RunUntil([&] { return !LastRoot(eve, "Vesko.Action.ActionRollDice, Vesko").is_null(); }));

  Testing::LogCapture log;
  auto* client = dynamic_cast<Qzt::Network::Rellix::RellixClient*>(eve.Facade().Client());
  ASSERT_NE(client, nullptr);
  const int actor = client->LocalPlayer().ActorNumber;
  // Ids no device made: none of them may turn up in any game.
  std::vector<long long> forgedIds;
  auto forgedId = [&] {
    forgedIds.push_back((static_cast<long long>(actor) << 27) | (0x5EED00 + static_cast<long long>(forgedIds.size())));
    return forgedIds.back();
  };
  auto send = [&](EMatchMessage code, const std::string& text) {
    return client->OpRaiseEvent(static_cast<std::uint8_t>(code), Engine::ToBytes(text), {}, true);
  };

  json roll = LastRoot(eve, "Vesko.Action.ActionRollDice, Vesko");
  roll["m_PlayerId"] = eve.PlayerId();
  roll["m_ActionId"] = forgedId();
  ASSERT_FALSE(roll["m_Consequences"].empty());
  roll["m_Consequences"][0]["m_ActionId"] = forgedId();

  struct Forgery {
    const char* what;
    EMatchMessage code;
    std::string text;
  };
  std::vector<Forgery> forgeries;
  forgeries.push_back({"an unknown type", EMatchMessage::Action,
                       json{{"$type", "Vesko.Action.ActionSummonTheButler, Vesko"}, {"m_ActionId", forgedId()}}.dump()});
  {
    auto other = std::make_shared<Vesko::Action::ActionRollDice>(ann.PlayerId(), std::vector<std::int32_t>{3, 4}, nullptr);
    other->SetActionId(static_cast<int>(forgedId()));
    forgeries.push_back({"a roll for another device's seat", EMatchMessage::Action, Vesko::Data::WriteState(other)});
  }
  {
    json never = roll;
    never["m_Consequences"][0] = json{{"$type", "Vesko.Action.ActionEndGame, Vesko"}, {"m_ActionId", forgedId()},
                                      {"m_Timestamp", 0.0}, {"m_Consequences", json::array()}};
    forgeries.push_back({"a consequence its class never makes", EMatchMessage::Action, never.dump()});
  }
  {
    json elsewhere = roll;
    elsewhere["m_Consequences"][0]["m_PlayerId"] = ann.PlayerId();
    forgeries.push_back({"a consequence for another seat", EMatchMessage::Action, elsewhere.dump()});
  }
  {
    // Out of turn and off the board: the rules cannot run it.
    json move = LastRoot(eve, "Vesko.Action.ActionMove, Vesko");
    if (!move.is_null()) {
      move["m_PlayerId"] = eve.PlayerId();
      move["m_ActionId"] = forgedId();
      move["m_Consequences"] = json::array();
      move["m_PositionChosen"] = json{{"$type", "Vesko.Utils.Coord, Vesko"}, {"x", -40}, {"y", 999}};
      forgeries.push_back({"a move its rules cannot run", EMatchMessage::Action, move.dump()});
    }
  }
  {
    json game = json::parse(eve.GameDataJson());
    game["m_Ended"] = true;
    game["m_WinnerPlayerId"] = eve.PlayerId();
    forgeries.push_back({"a whole game from a device that is not the master", EMatchMessage::ActionHistory, game.dump()});
  }
  forgeries.push_back({"garbage bytes", EMatchMessage::Action, std::string("\xff\x00\x13{\"$type\":", 12)});
  for (const auto& forgery : forgeries) EXPECT_TRUE(send(forgery.code, forgery.text)) << forgery.what;

  // What the client itself never lets out.
  EXPECT_FALSE(client->OpRaiseEvent(201, Engine::ToBytes("{}"), {}, true)) << "a code above 200";
  EXPECT_FALSE(client->OpRaiseEvent(0, Engine::Bytes(client->Limits().MaxEventData + 1, 0x20), {}, true))
      << "a payload over the limit";

  const std::size_t refusalsBefore = log.Lines().size();
  ASSERT_TRUE(scenario.UntilEnded(std::chrono::seconds(90))) << "the match stopped after the forgeries";
  EXPECT_GT(log.Lines().size(), refusalsBefore);
  EXPECT_TRUE(log.Contains("unknown type 'Vesko.Action.ActionSummonTheButler")) << "an unknown type";
  EXPECT_TRUE(log.Contains("malformed JSON")) << "garbage bytes";
  EXPECT_TRUE(log.Contains("'eve' is not the seat's driver")) << "another seat's roll";
  EXPECT_TRUE(log.Contains("cannot carry Vesko.Action.ActionEndGame")) << "a consequence its class never makes";
  EXPECT_TRUE(log.Contains("must address the parent's seat")) << "a consequence for another seat";
  EXPECT_TRUE(log.Contains("Refused incoming game history")) << "code 1 from a device that is not the master";

  for (const HeadlessDevice* device : scenario.Devices()) {
    const std::string game = device->GameDataJson();
    for (long long id : forgedIds)
      EXPECT_EQ(game.find("\"m_ActionId\":" + std::to_string(id)), std::string::npos)
          << device->Name() << " kept forged action " << id;
  }
  for (std::size_t i = 1; i < scenario.Devices().size(); ++i)
    EXPECT_EQ(E2E::GameDisagreement(ann.GameDataJson(), scenario.Devices()[i]->GameDataJson()), "")
        << scenario.Devices()[i]->Name();
}

}  // namespace
