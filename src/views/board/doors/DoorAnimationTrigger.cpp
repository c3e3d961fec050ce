/*
 * Ties a door's clip and sounds to the squares it joins and to the token passing through. Init
 * subscribes everything and starts _FindDoor, which shows squares to the finders; their reports
 * come back through SetDoorCoord, which fills the coordinates that the view-event handlers match
 * against. The handlers return steps, and those call the FEEDBACK methods later. Detectors, steps
 * and mover arrivals all end in the same open and close methods, where m_State keeps a repeated
 * request from replaying the clip or sound.
 */
#include "views/board/doors/DoorAnimationTrigger.h"

#include <algorithm>
#include <cctype>

#include "core/logging/M.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "game/board/GameBoard.h"
#include "game/content/Room.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/host/IPresentationServices.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/steps/board/MoverListeners.h"
#include "views/board/BoardSpaceView.h"
#include "views/board/PlayerView.h"
#include "views/board/doors/DoorAnimationDoorFinder.h"
#include "views/board/doors/DoorPlayerDetector.h"
#include "views/board/doors/DoorTriggerSteps.h"

namespace Vesko::View {

namespace {

using QztLogger::M;

std::string Lower(std::string text) {
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

DoorAnimationTrigger::DoorAnimationTrigger() = default;

// Subscriptions are not copied: their undo functions capture the source trigger, so a copy needs
// its own Init.
DoorAnimationTrigger::DoorAnimationTrigger(const DoorAnimationTrigger& other)
    : Cloneable(other),
      m_Animation(other.m_Animation),
      m_TriggerObject(other.m_TriggerObject),
      m_DoorFinderColliders(other.m_DoorFinderColliders),
      m_PlayerDetectors(other.m_PlayerDetectors),
      m_OpenAudio(other.m_OpenAudio),
      m_CloseAudio(other.m_CloseAudio) {}

// Runs safely after OnDestroy or Cleanup, since the first call empties the undo list.
DoorAnimationTrigger::~DoorAnimationTrigger() { _Unsubscribe(); }

void DoorAnimationTrigger::OnDestroy() { _Unsubscribe(); }

Engine::SceneObject* DoorAnimationTrigger::TriggerObject() const {
  Engine::SceneObject* object = m_TriggerObject.get();
  return object ? object : sceneObject();
}

// The context is kept by address for later lookups, so it must outlive the trigger's use of it.
void DoorAnimationTrigger::Init(Logic::GameContext& gameContext, std::vector<const BoardSpaceView*> corridorSpaceViews) {
  // Drops earlier subscriptions first, so that a second Init does not make each event arrive
  // twice.
  _Unsubscribe();
  m_GameContext = &gameContext;
  m_MarkedSquares = std::move(corridorSpaceViews);

  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
    auto& view = registry->ViewFeedbackDispatchers;
    view.ChangeRoomDoorAnimationTriggerState.Subscribe<&DoorAnimationTrigger::_OnActivationStateRequested>(this);
    view.ImmediatelyOpenDoor.Subscribe<&DoorAnimationTrigger::_OnOpenDoorRequested>(this);
    view.ResetDoorAnimationTriggerState.Subscribe<&DoorAnimationTrigger::_OnResetStateRequested>(this);
    // The dispatchers are captured by reference, so the registry must still exist when the undo
    // functions run.
    m_Unsubscribe.push_back([this, &view] {
      view.ChangeRoomDoorAnimationTriggerState.Unsubscribe<&DoorAnimationTrigger::_OnActivationStateRequested>(this);
      view.ImmediatelyOpenDoor.Unsubscribe<&DoorAnimationTrigger::_OnOpenDoorRequested>(this);
      view.ResetDoorAnimationTriggerState.Unsubscribe<&DoorAnimationTrigger::_OnResetStateRequested>(this);
    });
  }
  for (const auto& finderRef : m_DoorFinderColliders) {
    DoorAnimationDoorFinder* finder = finderRef.get();
    if (!finder) continue;
    const Engine::ListenerId id = finder->OnDoorEntranceFound.Add([this](Coord coord) { SetDoorCoord(coord); });
    // Captures the ref and resolves it again at undo time, so a finder that no longer resolves is
    // skipped.
    m_Unsubscribe.push_back([finderRef, id] {
      if (DoorAnimationDoorFinder* alive = finderRef.get()) alive->OnDoorEntranceFound.Remove(id);
    });
  }
  for (const auto& detectorRef : m_PlayerDetectors) {
    DoorPlayerDetector* detector = detectorRef.get();
    if (!detector) continue;
    const Engine::ListenerId in = detector->OnPlayerDetected.Add([this](DoorPlayerDetector& d) { _OnPlayerDetected(d); });
    const Engine::ListenerId out =
        detector->OnPlayerLeftDetection.Add([this](DoorPlayerDetector& d) { _OnPlayerLeftArea(d); });
    m_Unsubscribe.push_back([detectorRef, in, out] {
      if (DoorPlayerDetector* alive = detectorRef.get()) {
        alive->OnPlayerDetected.Remove(in);
        alive->OnPlayerLeftDetection.Remove(out);
      }
    });
  }
  if (Engine::ClipPlayer* animation = m_Animation.get()) {
    if (Engine::ClipState* clip = animation->defaultState()) {
      // The default clip opens the door, so its time 0 is the closed pose; sampling applies it
      // without playing.
      clip->SetNormalizedTime(0.0f);
      animation->Sample();
    }
  }
  m_State = EState::Closed;
  StartRoutine(_FindDoor());
}

void DoorAnimationTrigger::Cleanup(Logic::GameContext& /*gameContext*/) { _Unsubscribe(); }

void DoorAnimationTrigger::_Unsubscribe() {
  for (auto& undo : m_Unsubscribe) undo();
  m_Unsubscribe.clear();
  m_MoverListeners.clear();
}

// [SECTION] Door discovery

Engine::Routine DoorAnimationTrigger::_FindDoor() {
  // The corridor squares are shown to the finders from the end of this
  // frame for three frame ends, then until both ends are known.
  for (int frameEnd = 0; frameEnd < 3; ++frameEnd) {
    co_await Engine::WaitForEndOfFrame{};
    _ProbeFinders();
  }
  // Polls on, once per frame end, for as long as an end is missing. The trigger object is left on
  // during this time, because it is switched off only below.
  while (!m_DoorFound) {
    co_await Engine::WaitForEndOfFrame{};
    _ProbeFinders();
  }
  // The views are not touched after this point, so they may go once the door is found.
  m_MarkedSquares.clear();
  if (Engine::SceneObject* object = TriggerObject()) object->SetActive(false);
}

void DoorAnimationTrigger::_ProbeFinders() {
  for (const auto& finderRef : m_DoorFinderColliders) {
    DoorAnimationDoorFinder* finder = finderRef.get();
    if (!finder) continue;
    // One hit per finder is enough: it stops here and, being inactive, reports nothing in later
    // probes.
    for (const BoardSpaceView* square : m_MarkedSquares)
      if (square && finder->SquareEntered(*square)) break;
  }
}

// Records one end and tries to name the room from it. The coordinate counts towards the door even
// when no room can be looked up.
void DoorAnimationTrigger::SetDoorCoord(Coord doorCoord) {
  m_DoorCoords.push_back(doorCoord);
  const Data::GameData* game = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const DataStore::VeskoDataStore* store = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  const auto board = game && store && game->BoardId() ? store->GetGameBoardById(*game->BoardId()) : nullptr;
  std::vector<const GameBoard::Location*> rooms;
  if (board) {
    for (const GameBoard::Location* room : board->Locations()) {
      if (!room || Lower(room->Area->AreaName) == "corridor") continue;
      for (const auto& door : room->GetDoors()) {
        // Either point of a door may be the reported square. The break lists a room once even if
        // several of its doors touch that square.
        if (door.PointA == doorCoord || door.PointB == doorCoord) {
          rooms.push_back(room);
          break;
        }
      }
    }
  }
  // An ambiguous square leaves the room id as it was.
  if (rooms.size() > 1) {
    M::LogError(kLogChannel, "Found coord reused by multiple rooms!");
  } else if (rooms.size() == 1) {
    const std::string& areaName = rooms.front()->Area->AreaName;
    // The store needs no null check here: a room in the list implies a board, and the board came
    // from the store.
    const auto record = game && game->ThemeId() ? store->GetRoom(*game->ThemeId(), areaName) : nullptr;
    const std::string roomId = record ? record->UniqueId : areaName;
    // The second end must name the same room as the first; on a mismatch the first id stays.
    if (m_RoomId && *m_RoomId != roomId) {
      M::LogError(kLogChannel, "Found different rooms while checking for door!");
    } else {
      M::Log(kLogChannel, "Found auto door on " + areaName);
      m_RoomId = roomId;
    }
  }
  // One report leaves this false; the second makes it true and lets _FindDoor finish.
  m_DoorFound = m_DoorCoords.size() == 2;
}

// [SECTION] Requests

bool DoorAnimationTrigger::_Matches(const std::vector<Coord>& doorCoords) const {
  // One shared square is enough. Before discovery the list is empty, so no request matches.
  for (const Coord& own : m_DoorCoords)
    if (std::find(doorCoords.begin(), doorCoords.end(), own) != doorCoords.end()) return true;
  return false;
}

// The mover's listeners change as soon as the request arrives, while the trigger object changes
// only when the returned step acts.
Feedback::FeedbackPtr DoorAnimationTrigger::_OnActivationStateRequested(const std::vector<Coord>& doorCoords,
                                                                        PlayerView* whoIsMoving, bool newState) {
  if (!_Matches(doorCoords)) return nullptr;
  NavMeshAgentMover* mover = whoIsMoving ? whoIsMoving->AgentMover() : nullptr;
  if (mover) {
    if (newState) {
      auto& listeners = m_MoverListeners[mover];
      // A mover has at most one listener set, so switching on twice does not add a second arrival
      // callback.
      if (!listeners) {
        listeners = std::make_unique<Feedback::MoverListeners>();
        listeners->Add(*mover, &NavMeshAgentMover::OnNearDestination,
                       [this](const std::string& playerId) { FEEDBACK_CloseDoor(playerId); });
      }
    } else {
      m_MoverListeners.erase(mover);
    }
  }
  return std::make_shared<Feedback::FeedbackChangeDoorTriggerState>(this, newState);
}

Feedback::FeedbackPtr DoorAnimationTrigger::_OnOpenDoorRequested(const std::vector<Coord>& doorCoords,
                                                                 const std::string& startingLocation) {
  // The squares alone do not suffice: the move must also start in this door's room, and a door
  // without a known room never opens this way.
  if (!_Matches(doorCoords) || !m_RoomId || *m_RoomId != startingLocation) return nullptr;
  return std::make_shared<Feedback::FeedbackOpenAutoDoor>(this);
}

Feedback::FeedbackPtr DoorAnimationTrigger::_OnResetStateRequested(const std::vector<Coord>& doorCoords) {
  if (!_Matches(doorCoords)) return nullptr;
  return std::make_shared<Feedback::FeedbackResetTriggerState>(this);
}

void DoorAnimationTrigger::FEEDBACK_ChangeActivationState(bool newState) {
  // Only switching on is held back; a request to switch off always goes through.
  if (newState && Feedback::IsReplayingSavedGame(m_GameContext) &&
      !(m_GameContext && U::IsLocalPlaySpectator(*m_GameContext))) {
    M::Log(kLogChannel, "a saved game replays: the door trigger stays off");
    return;
  }
  if (Engine::SceneObject* object = TriggerObject()) object->SetActive(newState);
}

void DoorAnimationTrigger::FEEDBACK_ResetFlags() {
  for (const auto& detectorRef : m_PlayerDetectors)
    if (DoorPlayerDetector* detector = detectorRef.get()) detector->SetOtherSideTriggered(false);
}

void DoorAnimationTrigger::FEEDBACK_OpenDoor() {
  Engine::SceneObject* object = TriggerObject();
  // Tested when the step acts, not when it was requested, so a trigger switched off in between
  // keeps its door shut.
  if (object && object->activeInHierarchy()) _OpenDoor();
}

// [SECTION] The door

void DoorAnimationTrigger::_OnPlayerDetected(DoorPlayerDetector& detector) {
  // A token reaching detector A flags B and opens the door; when it then reaches B, the call ends
  // here. The flags stay set until FEEDBACK_ResetFlags clears them for the next move.
  if (detector.OtherSideTriggered()) return;
  for (const auto& otherRef : m_PlayerDetectors) {
    DoorPlayerDetector* other = otherRef.get();
    if (other && other != &detector) other->SetOtherSideTriggered(true);
  }
  _OpenDoor();
}

// No flag is checked here: a leave report from either detector closes the door. The empty id is
// harmless because closing ignores it.
void DoorAnimationTrigger::_OnPlayerLeftArea(DoorPlayerDetector& /*detector*/) { FEEDBACK_CloseDoor(std::string()); }

void DoorAnimationTrigger::_OpenDoor() {
  if (m_State != EState::Closed) return;
  m_State = EState::Open;
  if (Engine::ClipPlayer* animation = m_Animation.get()) {
    if (Engine::ClipState* clip = animation->defaultState()) {
      clip->speed = 1.0f;
      // Starts from the beginning even if the closing run has not finished.
      clip->SetNormalizedTime(0.0f);
      animation->Play();
    }
  }
  _PlayAudio(m_OpenAudio);
}

void DoorAnimationTrigger::FEEDBACK_CloseDoor(const std::string& /*playerId*/) {
  Engine::ClipPlayer* animation = m_Animation.get();
  Engine::ClipState* clip = animation ? animation->defaultState() : nullptr;
  // A clip time below 0 ends the call before the state or sound changes.
  if (clip && clip->normalizedTime() < 0.0f) return;
  // Leaving a detector and arriving may both ask to close; the second request stops here, so the
  // sound plays once.
  if (m_State == EState::Closed) return;
  m_State = EState::Closed;
  if (clip) {
    // Closing is the opening clip run backwards, from time 1 towards 0.
    clip->speed = -1.0f;
    clip->SetNormalizedTime(1.0f);
    animation->Play();
  }
  _PlayAudio(m_CloseAudio);
}

void DoorAnimationTrigger::_PlayAudio(const std::string& name) {
  // A door with no sound name set stays silent.
  if (name.empty()) return;
  Feedback::IPresentationServices::Current().PlayAudio(name, false, false, {}, false);
}

}  // namespace Vesko::View
