#pragma once
// One animated door of a room. When the board loads it discovers, through
// its two door finders, which two corridor squares its door joins and so
// which room it belongs to; it is switched on only while a move through its
// door is presented, and it opens and closes as the moving token passes its
// two detectors: entering either side opens it once (the other side is
// flagged and does not reopen it), leaving the flagged outer side closes it,
// and so does the moving token's arrival (its mover's OnNearDestination).
//
// The move presentation reaches it through three view events: switch the
// trigger on or off for a move through these door squares, open the door at
// once for a move out of this room, and clear the detectors' flags. Each
// answers with a step that acts when it ends (DoorTriggerSteps).
//
// The room id is the unique id of the room's content record (the area name
// where the theme has none), the identifier the move presentation names a
// starting room by, so that doors open on request as well as through their
// detectors.
//
// Sounds play through the presentation services by audio record name.
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "game/utils/Coord.h"

namespace Engine {
class ClipPlayer;
class SceneObject;
}  // namespace Engine
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::Feedback {
class MoverListeners;
}

namespace Vesko::View {

class BoardSpaceView;
class DoorAnimationDoorFinder;
class DoorPlayerDetector;
class NavMeshAgentMover;
class PlayerView;

class DoorAnimationTrigger : public Engine::Cloneable<DoorAnimationTrigger> {
public:
  using Coord = Utils::Coord;
  enum class EState { Open = 0, Closed = 1 };
  static constexpr const char* kLogChannel = "DoorAnimationTrigger";

  // Editor: the door's clip player, whose default clip opens the door.
  Engine::Ref<Engine::ClipPlayer> m_Animation;
  // Editor: the object holding the detectors, active only while a move
  // through the door is presented (null: the trigger's own object).
  Engine::Ref<Engine::SceneObject> m_TriggerObject;
  // Editor: two in a working door, one at each end.
  std::vector<Engine::Ref<DoorAnimationDoorFinder>> m_DoorFinderColliders;
  // Editor: one inside and one outside the room.
  std::vector<Engine::Ref<DoorPlayerDetector>> m_PlayerDetectors;
  // Editor: audio record names.
  std::string m_OpenAudio;
  std::string m_CloseAudio;

  DoorAnimationTrigger();
  // A copy keeps the editor settings only.
  DoorAnimationTrigger(const DoorAnimationTrigger& other);
  ~DoorAnimationTrigger() override;

  // Subscribes the view-event handlers and the finders' and detectors'
  // events, shows the door closed and starts the door discovery over the
  // board's corridor squares (shown to the finders from the end of the
  // frame). The views must outlive the discovery.
  void Init(Logic::GameContext& gameContext, std::vector<const BoardSpaceView*> corridorSpaceViews);
  // Undoes Init's subscriptions (also when the trigger is destroyed).
  void Cleanup(Logic::GameContext& gameContext);

  // The view-event handlers: a step for a trigger whose door squares are
  // among doorCoords, else nothing.
  Feedback::FeedbackPtr _OnActivationStateRequested(const std::vector<Coord>& doorCoords, PlayerView* whoIsMoving,
                                                    bool newState);
  Feedback::FeedbackPtr _OnOpenDoorRequested(const std::vector<Coord>& doorCoords, const std::string& startingLocation);
  Feedback::FeedbackPtr _OnResetStateRequested(const std::vector<Coord>& doorCoords);

  // What the steps do when they end. Switching on is refused while a saved
  // game replays, except on the local-play main screen.
  void FEEDBACK_ChangeActivationState(bool newState);
  void FEEDBACK_ResetFlags();
  // Opens the door when the trigger's object is active in the scene.
  void FEEDBACK_OpenDoor();
  void FEEDBACK_CloseDoor(const std::string& playerId);

  // A door finder reported a square.
  void SetDoorCoord(Coord doorCoord);

  EState State() const { return m_State; }
  const std::vector<Coord>& DoorCoords() const { return m_DoorCoords; }
  const std::optional<std::string>& RoomId() const { return m_RoomId; }
  bool DoorFound() const { return m_DoorFound; }
  // The squares the discovery shows; empty once the door is found.
  const std::vector<const BoardSpaceView*>& MarkedSquares() const { return m_MarkedSquares; }
  Engine::SceneObject* TriggerObject() const;

protected:
  void OnDestroy() override;

private:
  Engine::Routine _FindDoor();
  // Shows the marked squares to the active finders.
  void _ProbeFinders();
  bool _Matches(const std::vector<Coord>& doorCoords) const;
  void _OnPlayerDetected(DoorPlayerDetector& detector);
  void _OnPlayerLeftArea(DoorPlayerDetector& detector);
  void _OpenDoor();
  void _PlayAudio(const std::string& name);
  void _Unsubscribe();

  Logic::GameContext* m_GameContext = nullptr;
  std::vector<Coord> m_DoorCoords;
  std::optional<std::string> m_RoomId;
  bool m_DoorFound = false;
  EState m_State = EState::Closed;
  std::vector<const BoardSpaceView*> m_MarkedSquares;
  // Undoes Init's subscriptions.
  std::vector<std::function<void()>> m_Unsubscribe;
  // The moving tokens' movers whose arrival closes the door.
  std::map<const NavMeshAgentMover*, std::unique_ptr<Feedback::MoverListeners>> m_MoverListeners;
};

}  // namespace Vesko::View
