// The local-play barriers with one main screen and three phones in one
// process: waits, sends, the stale-message sweep, progress fallbacks, the
// setup barriers outside the board phase, and members that lie about who
// sent a message.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "LocalPlayRoom.h"
#include "game/feedback/FeedbackController.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "engine/codec/Bytes.h"
#include "game/state/LocalGameData.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessage.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessageToPlatform.h"
#include "presentation/steps/localplay/FeedbackWaitForAllPlayersMessage.h"
#include "presentation/steps/localplay/FeedbackWaitForConfirmation.h"
#include "presentation/steps/localplay/FeedbackWaitForNetworkMessage.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko::Feedback;
using LocalPlayTesting::Device;
using LocalPlayTesting::LocalPlayRoom;
using Vesko::Data::EPlayerNetworkType;
using S = Vesko::Network::ERemoteFeedbackEventSituation;

class LocalPlayBarrierTest : public ::testing::Test {
protected:
  // Puts all four devices at action 3. Messages sent from then on carry id 3 and waits expect it,
  // unless a test moves a device on.
  void SetUp() override { PresentEverywhere(3); }

  void PresentEverywhere(int actionId) {
    for (auto& device : room.devices) device->Present(actionId);
  }
  // A send step built and ended on that device, then one frame of the links.
  void Send(Device& device, S situation, const std::vector<std::string>& targets = {}) {
    // Names the targets by user id. An empty list sends to everyone.
    FeedbackSendNetworkMessage step(device.context, situation, targets);
    step.OnStart();
    step.OnEnd();
    // Messages stay in the links until the room is pumped, so a test that skipped this would find
    // nothing queued.
    room.Pump();
  }
  void SendToMain(Device& device, S situation) {
    FeedbackSendNetworkMessageToPlatform step(device.context, situation);
    step.OnStart();
    step.OnEnd();
    room.Pump();
  }
  // Starts the wait without updating it, so a step that is already finished on return took its
  // message in its start. Spectator is the network type of the main screen, the sender that is
  // expected here.
  std::shared_ptr<FeedbackWaitForNetworkMessage> Wait(Device& device, S situation) {
    auto step = std::make_shared<FeedbackWaitForNetworkMessage>(device.context, situation, EPlayerNetworkType::Spectator);
    step->OnStart();
    return step;
  }
  // Messages that have arrived on the device and that no wait has consumed or swept yet.
  static size_t Queued(Device& device) { return device.handler.GetRemoveFeedbackEvents().size(); }
  // One entry for each receiver, in the order of delivery. The main screen is actor 1 and phone n
  // is actor n + 1. The list grows over the whole test unless delivered is cleared.
  std::vector<int> Receivers() const {
    std::vector<int> actors;
    for (const auto& [actor, message] : room.delivered) actors.push_back(actor);
    return actors;
  }

  // Declared before room, so it captures from before the devices are built until after they are
  // gone.
  Testing::LogCapture log;
  LocalPlayRoom room{3};
};

TEST_F(LocalPlayBarrierTest, MessagesThatCameBeforeTheStartAreConsumedThereEachByItsOwnWait) {
  Send(room.Main(), S::ShowDice, {"p1"});
  Send(room.Main(), S::PickSuggestion);
  // The first 2 is ShowDice for p1 alone; 2, 3 and 4 are PickSuggestion for everyone.
  EXPECT_EQ(Receivers(), (std::vector<int>{2, 2, 3, 4}));
  ASSERT_EQ(Queued(room.Phone(1)), 2u);

  // Asks for the second message first. The wait must pick by situation and leave the earlier
  // ShowDice in the queue for its own wait.
  auto pick = Wait(room.Phone(1), S::PickSuggestion);
  EXPECT_TRUE(pick->IsFinished()) << "finished in its start";
  ASSERT_EQ(Queued(room.Phone(1)), 1u);
  EXPECT_EQ(room.Phone(1).handler.GetRemoveFeedbackEvents()[0]->Situation, S::ShowDice);
  EXPECT_TRUE(Wait(room.Phone(1), S::ShowDice)->IsFinished());
  EXPECT_EQ(Queued(room.Phone(1)), 0u);
  EXPECT_TRUE(log.Contains("Message (s:ShowDice id:3) received"));
  EXPECT_TRUE(log.Contains("Waiting for message PickSuggestion at "));

  // Phone 2 got PickSuggestion but no ShowDice, so neither the start nor an update may end this
  // wait.
  auto later = Wait(room.Phone(2), S::ShowDice);
  EXPECT_FALSE(later->IsFinished()) << "phone 2 was not a target";
  later->OnUpdate();
  EXPECT_FALSE(later->IsFinished());
}

// A phone's notes record travels as code 5 to the main screen alone, as
// one member holding the record as the autosave writes it, without type
// names.
TEST_F(LocalPlayBarrierTest, APhonesNotesGoToTheMainScreenAloneAsOneMember) {
  // Drops what was delivered so far, so the single entry expected below can only be the notes.
  room.delivered.clear();
  const Vesko::LocalGameData notes(std::optional<std::string>("p1"), nullptr);
  room.Phone(1).handler.SendLocalGameData(notes);
  ASSERT_EQ(room.delivered.size(), 1u);
  EXPECT_EQ(room.delivered[0].first, room.Main().Actor());
  const auto& message = room.delivered[0].second;
  EXPECT_EQ(message.Code, 5);
  const std::string text = Engine::ToString(message.Message);
  const nlohmann::json body = nlohmann::json::parse(text);
  ASSERT_TRUE(body.is_object());
  // One member exactly: any other data that travelled along with the notes would fail here.
  EXPECT_EQ(body.size(), 1u);
  ASSERT_TRUE(body.contains("LocalGameData")) << text;
  EXPECT_EQ(body["LocalGameData"]["m_LocalPlayerId"], "p1");
  EXPECT_EQ(text.find("$type"), std::string::npos) << text;
  // Looks at the receiving side too: the main screen can take the record from its queue, while
  // another phone has nothing to take.
  EXPECT_TRUE(room.Main().multiplayer.DequeueRemoteLocalGameDataEvent().has_value());
  EXPECT_FALSE(room.Phone(2).multiplayer.DequeueRemoteLocalGameDataEvent().has_value());
}

TEST_F(LocalPlayBarrierTest, MessagesOfEarlierActionsAreDroppedNewerAndUnknownOnesKept) {
  // A message carries the action its sender presents at that moment, so moving the main screen
  // gives the two sends the ids 2 and 5.
  room.Main().Present(2);
  Send(room.Main(), S::ShowDice);
  room.Main().Present(5);
  Send(room.Main(), S::ShowDice);
  room.SendRaw(room.Main(), R"({"$type":"Vesko.Network.RemoteFeedbackEvent, Vesko","Situation":2,"Origin":"main","ActionId":99,"Targets":[]})");
  room.Pump();
  // All three are still queued, so nothing is swept on arrival. The sweep belongs to the start of
  // a wait.
  ASSERT_EQ(Queued(room.Phone(1)), 3u);

  // Seen from action 4, id 2 is earlier and goes, id 5 is still to come and stays, and 99 names no
  // known action and stays. None of them is for action 4, so the wait goes on.
  room.Phone(1).Present(4);
  auto wait = Wait(room.Phone(1), S::ShowDice);
  EXPECT_FALSE(wait->IsFinished());
  EXPECT_TRUE(log.Contains("Ignoring message (s:ShowDice id:2): message was related to previous event"));
  const auto kept = room.Phone(1).handler.GetRemoveFeedbackEvents();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]->ActionId, 5);
  EXPECT_EQ(kept[1]->ActionId, 99);

  // At action 5 the kept message matches at last. Had the sweep dropped it, this phone would be
  // stuck here.
  room.Phone(1).Present(5);
  EXPECT_TRUE(Wait(room.Phone(1), S::ShowDice)->IsFinished()) << "the newer one serves the later wait";
}

TEST_F(LocalPlayBarrierTest, MainScreenProgressReleasesAPhoneOnlyAtTheSameANewerOrAnUnknownAction) {
  const struct {
    int published;
    bool releases;
  } cases[] = {{2, false}, {3, true}, {5, true}, {99, true}};
  // No message is sent in this test, so a release can come from progress alone. Phone 2 waits at
  // action 3: a main screen at 2 has yet to get there, while 3, 5 and the unknown 99 let it go on.
  for (const auto& c : cases) {
    // A new room for each row, because the progress published in one would still be visible in the
    // next.
    LocalPlayRoom fresh{3};
    for (auto& device : fresh.devices) device->Present(3);
    auto wait = std::make_shared<FeedbackWaitForNetworkMessage>(fresh.Phone(2).context, S::PickEndTurnOption,
                                                                EPlayerNetworkType::Spectator);
    wait->OnStart();
    EXPECT_FALSE(wait->IsFinished());
    fresh.Main().Publish(c.published);
    wait->OnUpdate();
    EXPECT_EQ(wait->IsFinished(), c.releases) << "main screen at action " << c.published;
  }
  EXPECT_TRUE(log.Contains("sender seems to have moved on, we will continue"));
  EXPECT_TRUE(log.Contains("sender seems to have handled the feedback for an unknown action, we will continue"));
}

TEST_F(LocalPlayBarrierTest, WaitForAllEndsWhenTheLastMissingCompanionLeaves) {
  auto wait = std::make_shared<FeedbackWaitForAllPlayersMessage>(room.Main().context, S::SawPlayerHand);
  wait->OnStart();
  wait->OnUpdate();
  EXPECT_FALSE(wait->IsFinished());
  SendToMain(room.Phone(1), S::SawPlayerHand);
  SendToMain(room.Phone(2), S::SawPlayerHand);
  EXPECT_EQ(Receivers(), (std::vector<int>{1, 1})) << "to the main screen only";
  // p3 is still missing, so two confirmations out of three must not end the wait.
  wait->OnUpdate();
  EXPECT_FALSE(wait->IsFinished());
  EXPECT_EQ(wait->ConfirmedPlayers(), (std::vector<std::string>{"p1", "p2"}));

  // No update follows before the check, so the wait has to react to the leave itself. With p1 and
  // p2 confirmed and p3 gone, nobody is left to wait for.
  room.Leave("p3");
  EXPECT_TRUE(wait->IsFinished()) << "the leave alone ends it";
  wait->OnEnd();
  wait.reset();

  // A step dropped unended (a match torn down mid-wait) leaves nothing that
  // reaches it, and never reaches the link from its destructor.
  auto dropped = std::make_shared<FeedbackWaitForAllPlayersMessage>(room.Main().context, S::SawPlayerHand);
  dropped->OnStart();
  dropped.reset();
  // Raises the leave once more after the step has been destroyed. A handler left behind by the
  // dropped step would run on a dead object here.
  room.Leave("p2");
}

TEST_F(LocalPlayBarrierTest, WaitForAllConfirmsPhonesByProgressAndEndsAtOnceOutOfTheRoom) {
  auto wait = std::make_shared<FeedbackWaitForAllPlayersMessage>(room.Main().context, S::SawPlayerHand);
  wait->OnStart();
  room.Phone(1).Publish(2);  // older: not confirmed
  // No phone sends a message. Action 4 lies past the awaited 3 and 77 is unknown, and both count
  // as a confirmation.
  room.Phone(2).Publish(4);
  room.Phone(3).Publish(77);
  wait->OnUpdate();
  EXPECT_EQ(wait->ConfirmedPlayers(), (std::vector<std::string>{"p2", "p3"}));
  EXPECT_FALSE(wait->IsFinished());
  EXPECT_TRUE(log.Contains("sender seems to have handled the feedback for an unknown action, we will mark him confirmed"));

  // p1 has not confirmed, yet the wait must end: a main screen outside the room could wait for
  // messages that cannot reach it.
  room.Leave("main");
  wait->OnUpdate();
  EXPECT_TRUE(wait->IsFinished()) << "the main screen out of the room";
  wait->OnEnd();
}

TEST_F(LocalPlayBarrierTest, SendStepTargetsEveryoneForNoNamesAndNobodyForAMissingName) {
  Send(room.Main(), S::ShowSuggestionResult);
  EXPECT_EQ(Receivers(), (std::vector<int>{2, 3, 4}));
  const std::string payload(room.delivered[0].second.Message.begin(), room.delivered[0].second.Message.end());
  EXPECT_NE(payload.find(R"("$type":"Vesko.Network.RemoteFeedbackEvent, Vesko")"), std::string::npos) << payload;
  // Empty Targets stand for everyone in the message too, not for nobody. The id 3 is the action
  // the main screen presents.
  EXPECT_NE(payload.find(R"("Situation":6,"Origin":"main","ActionId":3,"Targets":[])"), std::string::npos) << payload;
  EXPECT_TRUE(log.Contains("message sent ShowSuggestionResult main at "));
  EXPECT_TRUE(log.Contains(" to everyone"));

  room.delivered.clear();
  // One missing name is enough to suppress the whole message: p1 is in the room and still gets
  // nothing.
  room.Leave("p2");
  FeedbackSendNetworkMessage missing(room.Main().context, S::PickSuggestionReply, {"p1", "p2"});
  // Already known before the start, so the targets are looked up in the constructor. That is why
  // the return of p2 on the next line changes nothing.
  EXPECT_FALSE(missing.HasTargets());
  room.AddMember(3, "p2", "Player");  // back before the step ends: still suppressed
  missing.OnStart();
  missing.OnEnd();
  room.Pump();
  EXPECT_TRUE(room.delivered.empty());

  // main is a member of the room but not a companion, so naming it counts the same as naming
  // somebody who is missing.
  FeedbackSendNetworkMessage notACompanion(room.Main().context, S::PickSuggestionReply, {"main"});
  EXPECT_FALSE(notACompanion.HasTargets());
}

TEST_F(LocalPlayBarrierTest, SkipModeStillSendsAndAWaitStillConsumesInItsStart) {
  // Queued on phone 1 before the controller runs, so the skipped wait has something to consume.
  Send(room.Main(), S::ShowDice, {"p1"});
  FeedbackController controller;
  controller.SetSkipMode(true);
  controller.Add(std::make_shared<FeedbackWaitForNetworkMessage>(room.Phone(1).context, S::ShowDice,
                                                                 EPlayerNetworkType::Spectator));
  controller.Add(std::make_shared<FeedbackSendNetworkMessageToPlatform>(room.Phone(1).context, S::ShowDice));
  controller.Add(std::make_shared<FeedbackWaitForAllPlayersMessage>(room.Phone(1).context, S::SawPlayerHand));
  // Cleared after the ShowDice above was delivered, so Receivers reports just what the skipped
  // steps send.
  room.delivered.clear();
  // A single update has to run all three steps. Nobody sent SawPlayerHand, so the last wait would
  // stay open outside skip mode.
  controller.OnUpdate();
  EXPECT_TRUE(controller.IsFinished());
  EXPECT_EQ(Queued(room.Phone(1)), 0u) << "the wait took its message in its start";
  // Skipping must not swallow a send, because the main screen may be waiting for it.
  EXPECT_EQ(Receivers(), (std::vector<int>{1}));
}

TEST_F(LocalPlayBarrierTest, SetupBarriersMatchOnTheSituationAtActionZero) {
  Send(room.Main(), S::ShowSuggestionResult);  // a message naming the known action 3
  // Action 0 is the setup, where no board action is presented yet.
  PresentEverywhere(0);
  EXPECT_EQ(Vesko::Feedback::LocalPlay::CurrentActionId(room.Phone(1).context), 0);
  Send(room.Main(), S::ShuffleCard);
  for (int phone = 1; phone <= 3; ++phone) {
    EXPECT_TRUE(Wait(room.Phone(phone), S::ShuffleCard)->IsFinished()) << "phone " << phone;
    // Two messages had arrived. The wait consumed ShuffleCard with id 0 and dropped the one with
    // id 3. Although 3 is greater than 0 it is not kept as a newer one, since it names a known
    // action of the board.
    EXPECT_EQ(Queued(room.Phone(phone)), 0u) << "the sweep dropped the board message";
  }
  EXPECT_TRUE(log.Contains("Ignoring message (s:ShowSuggestionResult id:3): message was related to previous event"));
  EXPECT_TRUE(log.Contains("Message (s:ShuffleCard id:0) received"));

  // The same barrier in the other direction: the phones' messages also carry id 0 and match on the
  // situation.
  auto wait = std::make_shared<FeedbackWaitForAllPlayersMessage>(room.Main().context, S::SawPlayerHand);
  wait->OnStart();
  for (int phone = 1; phone <= 3; ++phone) SendToMain(room.Phone(phone), S::SawPlayerHand);
  wait->OnUpdate();
  EXPECT_TRUE(wait->IsFinished());
  EXPECT_EQ(wait->ConfirmedPlayers(), (std::vector<std::string>{"p1", "p2", "p3"}));
  wait->OnEnd();
}

TEST_F(LocalPlayBarrierTest, AForgedSenderReleasesNothing) {
  // A phone sends the main screen's checkpoint to another phone, under its own name.
  Send(room.Phone(3), S::ShowDice, {"p1"});
  // The link does deliver this message, since its origin is its true sender. Refusing it is left
  // to the wait.
  EXPECT_EQ(Receivers(), (std::vector<int>{2}));
  auto wait = Wait(room.Phone(1), S::ShowDice);
  EXPECT_FALSE(wait->IsFinished());
  // The wait removes the message as well as ignoring it, so it cannot end another wait later.
  EXPECT_EQ(Queued(room.Phone(1)), 0u) << "dropped, so no later wait takes it either";
  EXPECT_TRUE(log.Contains("Ignoring message (s:ShowDice id:3) from actor 4: not the expected sender"));

  // The same under the main screen's name: the link refuses it.
  room.SendRaw(room.Phone(3), R"({"$type":"Vesko.Network.RemoteFeedbackEvent, Vesko","Situation":2,"Origin":"main","ActionId":3,"Targets":[]})",
               {2});
  room.Pump();
  // Stopped earlier than the first one: the origin main does not fit actor 4, so the message does
  // not even reach the queue.
  EXPECT_EQ(Queued(room.Phone(1)), 0u);
  EXPECT_TRUE(log.Contains("Dropped message ShowDice main sent by actor 4 (p3): its origin is not its sender"));
  wait->OnUpdate();
  EXPECT_FALSE(wait->IsFinished());

  // A phone confirms the hand for another one.
  auto all = std::make_shared<FeedbackWaitForAllPlayersMessage>(room.Main().context, S::SawPlayerHand);
  all->OnStart();
  SendToMain(room.Phone(1), S::SawPlayerHand);
  SendToMain(room.Phone(2), S::SawPlayerHand);
  room.SendRaw(room.Phone(2), R"({"$type":"Vesko.Network.RemoteFeedbackEvent, Vesko","Situation":1,"Origin":"p3","ActionId":3,"Targets":[1]})",
               {1});
  room.Pump();
  all->OnUpdate();
  EXPECT_FALSE(all->IsFinished());
  // p2 sent two messages, one for itself and one in the name of p3. If origins were taken at their
  // word, all three would be confirmed and the wait would end.
  EXPECT_EQ(all->ConfirmedPlayers(), (std::vector<std::string>{"p1", "p2"}));
  all->OnEnd();

  // Unreadable text is refused with a log line, never a crash.
  room.SendRaw(room.Phone(2), "{not json", {1});
  room.Pump();
  // The honest confirmations were taken by the wait above and the forged one was dropped, so
  // anything left in the queue would be the unreadable text.
  EXPECT_EQ(Queued(room.Main()), 0u);
}

TEST_F(LocalPlayBarrierTest, TheMainScreensAccusationWaitListensToTheAccusingPhoneOnly) {
  const int accuser = Vesko::Feedback::LocalPlay::CompanionActorNumber(room.Main().context, "p2");
  ASSERT_EQ(accuser, 3);
  // The actor number at the end narrows the wait to one sender. Without it the step would expect a
  // main screen, as Spectator says, and not a phone.
  FeedbackWaitForNetworkMessage wait(room.Main().context, S::ShowAccusationResult, EPlayerNetworkType::Spectator, accuser);
  wait.OnStart();
  // Right situation and right action, but from actor 2 while the wait listens to actor 3.
  SendToMain(room.Phone(1), S::ShowAccusationResult);
  wait.OnUpdate();
  EXPECT_FALSE(wait.IsFinished());
  SendToMain(room.Phone(2), S::ShowAccusationResult);
  wait.OnUpdate();
  EXPECT_TRUE(wait.IsFinished());
}

TEST_F(LocalPlayBarrierTest, OutOfTheRoomAPhoneEndsAWaitOnlyWithAMessageItAlreadyHad) {
  Send(room.Main(), S::ShowDice, {"p1"});
  // Leaves after the delivery, so the message is already in the phone's own queue and can still be
  // used.
  room.Leave("p1");
  // Action 5 is past the phone's 3 and would release a waiting phone that is in the room.
  room.Main().Publish(5);
  EXPECT_TRUE(Wait(room.Phone(1), S::ShowDice)->IsFinished());
  auto other = Wait(room.Phone(1), S::PickSuggestion);
  other->OnUpdate();
  EXPECT_FALSE(other->IsFinished()) << "progress needs the room";
}

TEST_F(LocalPlayBarrierTest, WithTwoMainScreensWaitsFollowTheLowestActorNumber) {
  // Phone 3 (actor 4) turns main screen and comes first in room order.
  room.members[3]->CustomProperties["Vesko.Data.EPlayerNetworkType"] = std::string("Spectator");
  // The order becomes actors 4, 1, 2, 3, so picking the first main screen in the list would now
  // give the wrong one.
  std::rotate(room.members.begin(), room.members.begin() + 3, room.members.end());
  for (auto& device : room.devices) {
    // Each device holds its own copy of the member list, and its handler is initialised again so
    // that it chooses the main screen from the new one.
    device->room->players = room.members;
    device->handler.Init(device->context);
  }
  EXPECT_EQ(room.Phone(1).handler.MainScreenActorNumber(), 1);

  // The origin p3 is the true sender, so the link lets it through. The wait must still refuse it,
  // because actor 4 is not the main screen it follows.
  room.SendRaw(room.Phone(3), R"({"$type":"Vesko.Network.RemoteFeedbackEvent, Vesko","Situation":2,"Origin":"p3","ActionId":3,"Targets":[]})");
  room.Pump();
  auto wait = Wait(room.Phone(1), S::ShowDice);
  // Progress counts from the followed main screen alone. Action 5 would release the wait if it
  // came from actor 1, as action 3 does below.
  room.Phone(3).Publish(5);
  wait->OnUpdate();
  EXPECT_FALSE(wait->IsFinished());
  room.Main().Publish(3);
  wait->OnUpdate();
  EXPECT_TRUE(wait->IsFinished());
}

}  // namespace

namespace {

TEST_F(LocalPlayBarrierTest, ConfirmationWaitsForThePlayerExceptOnALocalPlayDeviceOutOfTheRoom) {
  Vesko::Events::EventDispatcherRegistry registry;
  auto& confirm = registry.InputDispachers.ConfirmReadySelectedDispatcher;
  Device& phone = room.Phone(1);
  phone.context.SetEventDispatcher(&registry);
  room.gameData->ACTION_SetGameType(Vesko::Data::EGameType::LocalPlay);
  {
    FeedbackWaitForConfirmation wait(phone.context);
    wait.OnStart();
    EXPECT_FALSE(wait.IsFinished());
    // The event ends the wait directly; no update is needed between the dispatch and the check.
    confirm.Dispatch();
    EXPECT_TRUE(wait.IsFinished());
    wait.OnEnd();
    // OnEnd must take the handler away while the step still exists, since the step leaves its
    // scope only after this line.
    EXPECT_EQ(confirm.SubscriberCount(), 0);
  }
  room.Leave("p1");
  FeedbackWaitForConfirmation away(phone.context);
  away.OnStart();
  // Finished in its start, without a dispatch: a local-play phone outside the room must not hang
  // on the player's confirmation.
  EXPECT_TRUE(away.IsFinished()) << "local play, out of the room";
  away.OnEnd();

  room.gameData->ACTION_SetGameType(Vesko::Data::EGameType::PlayWithFriends);
  {
    // The phone is still out of the room, so the game type alone makes the difference. The scope
    // then destroys the step without OnEnd, which leaves the unsubscribing to its destructor.
    FeedbackWaitForConfirmation friends(phone.context);
    friends.OnStart();
    EXPECT_FALSE(friends.IsFinished()) << "other game types wait for the player";
  }
  EXPECT_EQ(confirm.SubscriberCount(), 0) << "a step dropped unended leaves no handler behind";
  // Dispatches once more after all the steps are gone; a handler that had stayed would be called
  // on a destroyed step.
  confirm.Dispatch();
}

}  // namespace

namespace {

TEST_F(LocalPlayBarrierTest, TheLinkReportsLeavingPhonesAndNeverSendsForTheMainScreenToEveryone) {
  std::vector<std::string> left;
  room.Phone(1).handler.OnPlayerDisconnected.Add([&](const std::string& userId) { left.push_back(userId); });
  room.Leave("p2");
  room.Leave("main");  // the main screen's leave is the phase's business, not a disconnect
  EXPECT_EQ(left, (std::vector<std::string>{"p2"}));

  LocalPlayRoom lonely{1};
  // Removes the main screen, which is first in the list, and the next line gives the phone the
  // shortened list.
  lonely.members.erase(lonely.members.begin());
  lonely.Phone(1).room->players = lonely.members;
  // A new handler on the phone's existing link, initialised after the list was changed, so it has
  // never known a main screen.
  Vesko::Network::RoomLocalPlayNetworkHandler fresh(&lonely.Phone(1).multiplayer);
  fresh.Init(lonely.Phone(1).context);
  // -1 means that no main screen is known.
  EXPECT_EQ(fresh.MainScreenActorNumber(), -1);
  fresh.SendRemoteFeedbackMessageToPlatform({});
  // With no receiver the message must be dropped. Sent with an empty target list instead, it would
  // go to everyone in the room.
  EXPECT_TRUE(lonely.delivered.empty());
  EXPECT_TRUE(log.Contains("Cannot send message ShuffleCard  to the main screen: none is known"));
  Vesko::Events::EventDispatcherRegistry registry;
  fresh.Cleanup(registry);
}

}  // namespace
