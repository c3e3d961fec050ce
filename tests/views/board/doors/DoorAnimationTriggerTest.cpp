// A room's animated door on the built Harrowmere board: discovery of its two
// squares and room, the token detectors' open/close trace, the move
// presentation's requests (saved-game replays included), and the secret
// passages' armed sounds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Room.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/LoadGameLogic.h"
#include "game/utils/UPlayersTestSupport.h"
#include "views/steps/BoardSceneFakes.h"
#include "support/TestSupport.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardView.h"
#include "views/board/PlayerView.h"
#include "views/board/doors/BoardDoors.h"
#include "views/board/doors/DoorAnimationDoorFinder.h"
#include "views/board/doors/DoorAnimationTrigger.h"
#include "views/board/doors/DoorPlayerDetector.h"
#include "views/board/doors/DoorTriggerSteps.h"
#include "views/board/doors/SecretPassageAudioPlayer.h"
#include "views/board/movement/NavMeshAgentMover.h"

namespace {

using Engine::SceneObject;
using Vesko::GameBoard;
using Vesko::Utils::Coord;
using Vesko::View::DoorAnimationDoorFinder;
using Vesko::View::DoorAnimationTrigger;
using Vesko::View::DoorPlayerDetector;
using Strings = std::vector<std::string>;

// Fixture that puts the built Harrowmere board behind a board view and records sounds instead of
// playing them. A test calls MakeDoor for the door, TokenCollider for the token and Frames to let
// time pass; requests go out through registry, which is the dispatcher the door was given in Init.
class DoorTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The frame loop and the installed services are global state, so they are reset here and again
    // in TearDown to keep one test from reaching into the next.
    Engine::FrameLoop::ResetForTests();
    audio = std::make_shared<BoardSceneFakes::AudioRecorder>();
    Vesko::Feedback::IPresentationServices::Install(audio);
    match.gameData->ACTION_SetThemeId(std::string("Harrowmere"));
    match.gameData->ACTION_SetBoardId(std::string("Harrowmere"));
    // Has to be set before a door is initialised with this context, since the tests reach the door
    // through this registry's dispatchers.
    match.context.SetEventDispatcher(&registry);
    board = BoardTesting::BuiltContent().GetGameBoardById("Harrowmere");
    ASSERT_NE(board, nullptr);
    navigation = Vesko::BoardNavigation::Build(*board);
    ASSERT_NE(navigation, nullptr);
    view.LoadBoard(*board, navigation);
    // Corridor squares are those that belong to no location. They are what the trigger marks while
    // it looks for its door.
    for (const auto& space : board->GetBoard()->Spaces)
      if (!board->GetBoardLocation(space.Id)) corridor.push_back(view.FindBoardSpaceView(space.Id));
    boathouse = board->GetBoardLocationByName("Boathouse");
    ASSERT_NE(boathouse, nullptr);
    // BoathouseDoorSquares reads doors 0 and 1 without a check, so a board with fewer has to stop
    // the test here.
    ASSERT_GE(boathouse->GetDoors().size(), 2u);
  }
  void TearDown() override {
    // Children and components go with their object, so only the two roots are destroyed. A test
    // that destroys the door itself has to null this pointer first, or it would be destroyed
    // twice.
    if (door) Engine::DestroyImmediate(door);
    if (token) Engine::DestroyImmediate(token);
    Vesko::Feedback::IPresentationServices::Install(nullptr);
    Engine::FrameLoop::ResetForTests();
  }

  // A door whose finders stand on these squares, with an inner and an
  // outer detector on its trigger object and a one-second opening clip.
  DoorAnimationTrigger* MakeDoor(const std::vector<Coord>& finderSquares, bool init = true) {
    door = SceneObject::Create("door");
    trigger = door->AddComponent<DoorAnimationTrigger>();
    animation = door->AddComponent<Engine::ClipPlayer>();
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = "door_open";
    clip->length = 1.0f;
    animation->SetClip(clip);
    trigger->m_Animation = animation;
    trigger->m_OpenAudio = "SFX_DoorOpen";
    trigger->m_CloseAudio = "SFX_DoorClose";
    SceneObject* volume = SceneObject::Create("volume", door);
    // The detectors hang below this object, which the trigger switches on and off as a whole. The
    // tests read its active flag to tell whether the trigger is on.
    trigger->m_TriggerObject = volume;
    for (const Coord& square : finderSquares) {
      SceneObject* end = SceneObject::Create("finder", door);
      // A finder has only its position to tell which square it stands on, so it must be placed
      // before Init and the frames that follow.
      end->transform()->SetPosition(view.GetBoardSpaceView(square).GetPosition());
      trigger->m_DoorFinderColliders.emplace_back(end->AddComponent<DoorAnimationDoorFinder>());
    }
    inner = SceneObject::Create("inner", volume)->AddComponent<DoorPlayerDetector>();
    // Only the inner detector is marked as the room's side; the outer one keeps the default. The
    // two behave differently when a token leaves them, as the trace cases show.
    inner->m_InteriorDoor = true;
    outer = SceneObject::Create("outer", volume)->AddComponent<DoorPlayerDetector>();
    trigger->m_PlayerDetectors = {inner, outer};
    // Passing false leaves the door fully built but not set up, for the test that has BoardDoors
    // do it.
    if (init) trigger->Init(match.context, corridor);
    return trigger;
  }
  // The two squares in front of the Boathouse's doors.
  std::vector<Coord> BoathouseDoorSquares() const {
    return {boathouse->GetDoors()[0].PointB, boathouse->GetDoors()[1].PointB};
  }
  void Frames(int count) {
    // Each frame is a tenth of a second. Discovery needs four of them to run to its end, which is
    // why most tests call Frames(4) right after MakeDoor.
    for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(0.1f);
  }
  // A token (player view with a mover) and its collider, a child object.
  Engine::Component& TokenCollider() {
    // Created on first use and then kept, so every case of a test works with the same view and
    // mover and would notice a subscription left over from an earlier case.
    if (!token) {
      token = SceneObject::Create("token");
      tokenView = token->AddComponent<Vesko::View::PlayerView>();
      mover = token->AddComponent<Vesko::NavMesh::NavMeshAgentMover>();
      tokenView->SetAgentMover(mover);
      collider = SceneObject::Create("model", token)->transform();
    }
    return *collider;
  }
  Strings Sounds() const { return audio->Lines("play"); }
  // Plays the steps a request answered with: each starts and ends.
  static void Play(const std::shared_ptr<Vesko::Feedback::ParallelFeedback>& steps) {
    // No frame passes between start and end, so the effect can be checked right after the call. An
    // empty answer plays nothing and does not fail; tests that care about it check Count
    // themselves.
    for (int i = 0; i < steps->Count(); ++i) {
      steps->At(i)->OnStart();
      steps->At(i)->OnEnd();
    }
  }

  UPlayersTesting::Match match{{{"ada"}, {"bo"}}, "ada"};
  Vesko::Events::EventDispatcherRegistry registry;
  std::shared_ptr<BoardSceneFakes::AudioRecorder> audio;
  std::shared_ptr<GameBoard> board;
  std::shared_ptr<const Vesko::BoardNavigation> navigation;
  Vesko::View::BoardView view;
  std::vector<const Vesko::View::BoardSpaceView*> corridor;
  const GameBoard::Location* boathouse = nullptr;
  // Plain pointers into the scene. TearDown destroys door and token, and the components listed
  // here go with them.
  SceneObject* door = nullptr;
  DoorAnimationTrigger* trigger = nullptr;
  Engine::ClipPlayer* animation = nullptr;
  DoorPlayerDetector* inner = nullptr;
  DoorPlayerDetector* outer = nullptr;
  SceneObject* token = nullptr;
  Vesko::View::PlayerView* tokenView = nullptr;
  Vesko::NavMesh::NavMeshAgentMover* mover = nullptr;
  Engine::Component* collider = nullptr;
};

TEST_F(DoorTest, TwoFindersOfOneRoomFindTheDoorAndItsRoomWhileTheCorridorIsShown) {
  // Capturing starts before MakeDoor so that messages from Init as well as from the later frames
  // are counted.
  Testing::LogCapture log;
  MakeDoor(BoathouseDoorSquares());
  // Closed and shown closed, the corridor marked, until the frames pass.
  EXPECT_EQ(trigger->State(), DoorAnimationTrigger::EState::Closed);
  // Time 0 is the start of the opening clip, which is the closed pose.
  EXPECT_FLOAT_EQ(animation->defaultState()->normalizedTime(), 0.0f);
  EXPECT_EQ(trigger->MarkedSquares().size(), corridor.size());
  EXPECT_FALSE(trigger->DoorFound());
  // Discovery ends in two stages. After two frames the door is known, but the corridor is still
  // marked and the trigger object still on; two more frames clear the marks and switch it off.
  Frames(2);
  EXPECT_TRUE(trigger->DoorFound());
  EXPECT_EQ(trigger->MarkedSquares().size(), corridor.size());
  EXPECT_TRUE(trigger->TriggerObject()->activeSelf());
  Frames(2);
  EXPECT_TRUE(trigger->MarkedSquares().empty());
  EXPECT_FALSE(trigger->TriggerObject()->activeSelf());
  // Compared as a list, so the squares must also come in the order of the finders.
  EXPECT_EQ(trigger->DoorCoords(), BoathouseDoorSquares());
  const auto record = BoardTesting::BuiltContent().GetRoom("Harrowmere", "Boathouse");
  ASSERT_NE(record, nullptr);
  // The trigger keeps the record's unique id and not the location's name. Open requests are
  // matched against this id.
  EXPECT_EQ(trigger->RoomId(), record->UniqueId);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  EXPECT_TRUE(log.Contains("Found auto door on Boathouse"));
  for (const auto& finder : trigger->m_DoorFinderColliders) EXPECT_FALSE(finder->sceneObject()->activeSelf());
}

TEST_F(DoorTest, FindersOfTwoRoomsOrOneFinderAloneAreLoggedOrKeepWaiting) {
  const GameBoard::Location* cellar = board->GetBoardLocationByName("WineCellar");
  ASSERT_NE(cellar, nullptr);
  {
    Testing::LogCapture log;
    MakeDoor({boathouse->GetDoors()[0].PointB, cellar->GetDoors()[0].PointB});
    Frames(4);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Found different rooms while checking for door!"));
    // A mismatch is logged but does not stop discovery: the door counts as found and keeps the
    // room of the first finder in the list, here the Boathouse.
    EXPECT_EQ(trigger->RoomId(), BoardTesting::BuiltContent().GetRoom("Harrowmere", "Boathouse")->UniqueId);
    EXPECT_TRUE(trigger->DoorFound());
    // The first door also knows the Boathouse square used below. Left alive it could answer too,
    // and the expected count of 1 would become 2. Nulling the pointer lets MakeDoor and TearDown
    // deal with the second door alone.
    Engine::DestroyImmediate(door);
    door = nullptr;
  }
  // One end only: the trigger stays on and the corridor shown; requests
  // are still answered for the square it knows.
  MakeDoor({boathouse->GetDoors()[0].PointB});
  // Six frames are more than the four a complete pair needs, so a door not found by now is waiting
  // for its other end and not merely late.
  Frames(6);
  EXPECT_FALSE(trigger->DoorFound());
  EXPECT_TRUE(trigger->TriggerObject()->activeSelf());
  EXPECT_FALSE(trigger->MarkedSquares().empty());
  auto& views = registry.ViewFeedbackDispatchers;
  EXPECT_EQ(views.ResetDoorAnimationTriggerState.Dispatch({boathouse->GetDoors()[0].PointB})->Count(), 1);
  EXPECT_EQ(views.ResetDoorAnimationTriggerState.Dispatch({boathouse->GetDoors()[1].PointB})->Count(), 0);
}

// The detectors' events as a trace of sounds and states.
TEST_F(DoorTest, TheDetectorsOpenTheDoorOnceAndTheFlaggedOuterSideOrTheArrivalClosesIt) {
  // "in+" enters the inner detector, "out-" leaves the outer one, "arrive"
  // is the moving token's near-destination event, "reset" the move's end.
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    Strings sounds;
    // The state right after the steps, before the loop's own clean-up closes the door.
    DoorAnimationTrigger::EState end;
  };
  // The cases follow a flag on each detector saying that the other side was triggered first. In
  // the first case "in+" opens the door and flags the outer side, "out+" finds that flag and does
  // not reopen, "in-" does nothing, and "out-" closes because the outer side is flagged. That
  // gives one open and one close sound.
  const std::vector<Case> cases = {
      {"out of the room: inner opens, outer does not reopen, leaving the outer closes",
       {"in+", "out+", "in-", "out-"},
       {"play SFX_DoorOpen", "play SFX_DoorClose"},
       DoorAnimationTrigger::EState::Closed},
      {"into the room: outer opens, leaving the inner detector does nothing, the arrival closes",
       {"out+", "in+", "out-", "in-", "arrive"},
       {"play SFX_DoorOpen", "play SFX_DoorClose"},
       DoorAnimationTrigger::EState::Closed},
      {"leaving the outer side unflagged does nothing; a second arrival does nothing",
       {"out+", "out-", "arrive", "arrive"},
       {"play SFX_DoorOpen", "play SFX_DoorClose"},
       DoorAnimationTrigger::EState::Closed},
      {"after a reset the next passage opens again",
       {"in+", "out+", "out-", "reset", "out+"},
       {"play SFX_DoorOpen", "play SFX_DoorClose", "play SFX_DoorOpen"},
       DoorAnimationTrigger::EState::Open},
      {"a flagged side entered again does not reopen a closed door",
       {"in+", "out-", "out+"},
       {"play SFX_DoorOpen", "play SFX_DoorClose"},
       DoorAnimationTrigger::EState::Closed},
  };
  // One door serves all the cases, so each has to leave it closed, switched off and with both
  // flags cleared for the next one.
  MakeDoor(BoathouseDoorSquares());
  Frames(4);
  Engine::Component& body = TokenCollider();
  auto& views = registry.ViewFeedbackDispatchers;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    audio->trace->clear();
    // Switching on for a move also subscribes the trigger to this token's arrival; without it the
    // "arrive" steps would have no effect.
    Play(views.ChangeRoomDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares(), tokenView, true));
    for (const std::string& step : test.steps) {
      // The detectors are called directly, so the order of events is exactly that of the steps and
      // does not depend on collisions.
      if (step == "in+") inner->ColliderEntered(body);
      if (step == "in-") inner->ColliderLeft(body);
      if (step == "out+") outer->ColliderEntered(body);
      if (step == "out-") outer->ColliderLeft(body);
      if (step == "arrive") mover->OnNearDestination.Invoke("ada");
      if (step == "reset") Play(views.ResetDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares()));
    }
    EXPECT_EQ(Sounds(), test.sounds);
    // The same clip serves both ways: speed 1 plays it forwards to open, -1 backwards to close.
    // Only the reset case ends open and expects 1.
    EXPECT_EQ(trigger->State(), test.end);
    // The door's clip plays the way it last went.
    EXPECT_FLOAT_EQ(animation->defaultState()->speed, test.end == DoorAnimationTrigger::EState::Open ? 1.0f : -1.0f);
    // The move's end: off, unsubscribed from the arrival, flags cleared.
    Play(views.ChangeRoomDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares(), tokenView, false));
    // The reset is what clears the flags. Were one to survive, the next case's first entry on that
    // side would be taken for the second half of a passage and would not open the door.
    Play(views.ResetDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares()));
    EXPECT_FALSE(inner->OtherSideTriggered());
    EXPECT_FALSE(outer->OtherSideTriggered());
    EXPECT_FALSE(trigger->TriggerObject()->activeSelf());
    // Switching the trigger off does not close the door, and the reset case ends with it open.
    // Opening an open door is silent, so the next case would miss its first sound without this.
    trigger->FEEDBACK_CloseDoor("ada");
  }
  // Unsubscribed: an arrival after the move leaves an open door open.
  inner->ColliderEntered(body);
  mover->OnNearDestination.Invoke("ada");
  EXPECT_EQ(trigger->State(), DoorAnimationTrigger::EState::Open);
  // Something that is not a token is ignored.
  trigger->FEEDBACK_CloseDoor("ada");
  // Cleared after the door is closed, so that its closing sound is not mistaken for a reaction to
  // the collider below.
  audio->trace->clear();
  // The trigger component serves as the foreign collider, because neither the door object nor a
  // parent of it carries a player view.
  outer->ColliderEntered(*trigger);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(DoorTest, RequestsAnswerOnlyForTheirDoorAndSwitchOnExceptWhileASavedGameReplays) {
  MakeDoor(BoathouseDoorSquares());
  Frames(4);
  auto& views = registry.ViewFeedbackDispatchers;
  TokenCollider();
  // The id is read through an optional value, so the door must have been found first, which the
  // four frames ensure.
  const std::string roomId = *trigger->RoomId();
  // Another door's squares: nothing.
  const Coord elsewhere = board->GetBoardLocationByName("Chapel")->GetDoors()[0].PointB;
  EXPECT_EQ(views.ChangeRoomDoorAnimationTriggerState.Dispatch({elsewhere}, tokenView, true)->Count(), 0);
  // The squares are right but the room is not. An open request has to match both.
  EXPECT_EQ(views.ImmediatelyOpenDoor.Dispatch(BoathouseDoorSquares(), "Harrowmere_Chapel")->Count(), 0);
  // The open request, for a trigger switched on, opens the door at once;
  // switched off it does not.
  auto open = views.ImmediatelyOpenDoor.Dispatch({BoathouseDoorSquares()[1]}, roomId);
  // One of the door's two squares is enough for a match. The request is answered even though the
  // trigger is off; whether the door opens is decided when the step runs.
  ASSERT_EQ(open->Count(), 1);
  EXPECT_NE(dynamic_cast<Vesko::Feedback::FeedbackOpenAutoDoor*>(open->At(0).get()), nullptr);
  Play(open);
  EXPECT_EQ(trigger->State(), DoorAnimationTrigger::EState::Closed);
  Play(views.ChangeRoomDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares(), tokenView, true));
  Play(views.ImmediatelyOpenDoor.Dispatch(BoathouseDoorSquares(), roomId));
  EXPECT_EQ(trigger->State(), DoorAnimationTrigger::EState::Open);
  EXPECT_EQ(Sounds(), Strings{"play SFX_DoorOpen"});
  // Opening an open door does nothing.
  Play(views.ImmediatelyOpenDoor.Dispatch(BoathouseDoorSquares(), roomId));
  EXPECT_EQ(Sounds(), Strings{"play SFX_DoorOpen"});
  // Switched off again so that the first case below does not find the trigger already on.
  Play(views.ChangeRoomDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares(), tokenView, false));

  struct Case {
    const char* name;
    bool replaying;
    bool mainScreen;
    bool switchedOn;
  };
  // A replay normally leaves the trigger off, so doors do not react to replayed moves. The main
  // screen of a local-play match is the exception and behaves as in a live match.
  const Case cases[] = {
      {"a live match", false, false, true},
      {"a saved game replayed on a device", true, false, false},
      {"a saved game replayed on the local-play main screen", true, true, true},
  };
  Vesko::Logic::LoadGameLogic loader;
  const auto screen = match.room->Add("screen", 1, "Spectator");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A replay is recognised by the context's current logic being a LoadGameLogic. The cast gives
    // both branches of the conditional the same pointer type.
    match.context.SetGameLogic(test.replaying ? static_cast<Vesko::Logic::GameLogic*>(&loader) : &match.gameLogic);
    match.gameData->ACTION_SetGameType(test.mainScreen ? Vesko::Data::EGameType::LocalPlay
                                                       : Vesko::Data::EGameType::Online);
    // The main screen is a local player in the room who only spectates, combined with the
    // local-play game type set above.
    match.room->localPlayer = test.mainScreen ? screen : nullptr;
    Play(views.ChangeRoomDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares(), tokenView, true));
    EXPECT_EQ(trigger->TriggerObject()->activeSelf(), test.switchedOn);
    // Without this the second case would still see the trigger on from the first and fail.
    Play(views.ChangeRoomDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares(), tokenView, false));
    EXPECT_FALSE(trigger->TriggerObject()->activeSelf());
  }
  // The loader is local to this test while the match lives on in the fixture, so the context must
  // not keep pointing at it.
  match.context.SetGameLogic(&match.gameLogic);
  // Cleaned up, the trigger hears no more requests.
  trigger->Cleanup(match.context);
  EXPECT_EQ(views.ResetDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares())->Count(), 0);
}

TEST_F(DoorTest, TheBoardsDoorsAndPassageSoundPlayersAreSetUpFromItsRootAndCleanedUp) {
  // Not initialised here, since the point is that BoardDoors finds the door below the root and
  // sets it up.
  MakeDoor(BoathouseDoorSquares(), false);
  SceneObject* root = SceneObject::Create("Board");
  // The door has to be below the root before BoardDoors::Init is called with that root.
  door->transform()->SetParent(root->transform());
  door = nullptr;  // destroyed with the root
  SceneObject* passage = SceneObject::Create("room_boathouse", root);
  auto* player = passage->AddComponent<Vesko::View::SecretPassageAudioPlayer>();
  player->m_RoomName = "Boathouse";
  // This one call must initialise the trigger and also make the passage player known to the view.
  // The discovery checks rely on the first and the arming by room name on the second.
  Vesko::View::BoardDoors::Init(*root->transform(), match.context, *board, view);
  Frames(4);
  EXPECT_TRUE(trigger->DoorFound());
  EXPECT_FALSE(trigger->TriggerObject()->activeSelf());
  // The board view arms the room's player, which the animation event plays.
  view.ArmSecretPassageAudioPlayer("Boathouse", Vesko::View::SecretPassageAudioPlayer::ESecretPassageAnimationEvent::Open);
  // The event reaches the player by its function name, as it would from a clip on the same object.
  Engine::AnimationEvent open;
  open.functionName = "ANIMATION_PlayOpenSound";
  Engine::AnimationEvents::Invoke(*passage, open);
  const auto room = BoardTesting::BuiltContent().GetRoomByName("Harrowmere", "Boathouse");
  EXPECT_EQ(Sounds(), Strings{"play " + room->SecretPassageEnterSound});
  auto& views = registry.ViewFeedbackDispatchers;
  EXPECT_EQ(views.ResetDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares())->Count(), 1);
  Vesko::View::BoardDoors::Cleanup(*root->transform(), match.context);
  EXPECT_EQ(views.ResetDoorAnimationTriggerState.Dispatch(BoathouseDoorSquares())->Count(), 0);
  // The view belongs to the fixture and outlives this root, so it has to let go of the player
  // before the player is destroyed.
  view.SetSecretPassageAudioPlayer("Boathouse", nullptr);
  // Takes the door with it. TearDown skips the door because its pointer was nulled above.
  Engine::DestroyImmediate(root);
}

TEST_F(DoorTest, AnArmedPassageSoundPlaysOnceAtItsAnimationEvent) {
  const auto room = BoardTesting::BuiltContent().GetRoomByName("Harrowmere", "Boathouse");
  ASSERT_NE(room, nullptr);
  ASSERT_FALSE(room->SecretPassageEnterSound.empty());
  SceneObject* root = SceneObject::Create("Board");
  SceneObject* passage = SceneObject::Create("room_boathouse", root);
  auto* player = passage->AddComponent<Vesko::View::SecretPassageAudioPlayer>();
  player->m_RoomName = "Boathouse";
  player->Init("Harrowmere", BoardTesting::BuiltContent());
  EXPECT_EQ(player->OpenPassageAudioName(), room->SecretPassageEnterSound);
  EXPECT_EQ(player->ClosePassageAudioName(), room->SecretPassageExitSound);
  using Event = Vesko::View::SecretPassageAudioPlayer::ESecretPassageAnimationEvent;
  Engine::AnimationEvent open;
  open.functionName = "ANIMATION_PlayOpenSound";
  Engine::AnimationEvent close;
  close.functionName = "ANIMATION_PlayCloseSound";
  // Unarmed: nothing. Armed twice: once. Close armed through the board
  // view's interface.
  Engine::AnimationEvents::Invoke(*passage, open);
  // Arming is a switch and not a counter: two calls still allow one sound, and playing it disarms
  // the player.
  player->FEEDBACK_ListenForEvent(Event::Open);
  player->FEEDBACK_ListenForEvent(Event::Open);
  Engine::AnimationEvents::Invoke(*passage, open);
  Engine::AnimationEvents::Invoke(*passage, open);
  // Only opening has been armed so far, so a close event stays silent. The two events are armed
  // separately.
  Engine::AnimationEvents::Invoke(*passage, close);
  static_cast<Vesko::View::ISecretPassageAudioPlayer*>(player)->Arm(Event::Close);
  Engine::AnimationEvents::Invoke(*passage, close);
  // Five events were sent and two sounds are expected: the first open after arming and the last
  // close. The early open, the repeated open and the early close leave no line.
  EXPECT_EQ(Sounds(), (Strings{"play " + room->SecretPassageEnterSound, "play " + room->SecretPassageExitSound}));

  // Without a room name: logged with the object's path, and silent.
  Testing::LogCapture log;
  auto* unnamed = SceneObject::Create("passage", root)->AddComponent<Vesko::View::SecretPassageAudioPlayer>();
  unnamed->Init("Harrowmere", BoardTesting::BuiltContent());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Missing room name in Board/passage"));
  unnamed->FEEDBACK_ListenForEvent(Event::Open);
  // The recorder still holds the named player's two sounds, which would make the check for silence
  // fail.
  audio->trace->clear();
  unnamed->ANIMATION_PlayOpenSound();
  EXPECT_TRUE(Sounds().empty());
  Engine::DestroyImmediate(root);
}

}  // namespace
