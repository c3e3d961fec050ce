#pragma once
// The checks a generated board scene must pass before it is written: every
// object the game looks up by name is there (rooms with their locators and
// roofs, the locator roots with a child per room, the room highlights, the
// cameras and their rig), the real camera comes first under "CameraParent", and each
// door is a working one: its trigger with both sounds named and its
// references to the door's clip player, finders and detectors (the sounds
// themselves are checked as inventory sound names), an open clip on the
// clip player, and its two finders overlapping the square they report. Faults name the board and the
// object.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/tools/BoardModel.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BoardSceneCheck {
public:
  // scene: the template's "root" object. False when anything is amiss.
  static bool Check(const BoardModel& board, const nlohmann::ordered_json& sceneRoot, Diagnostics& diag);

  // The cameras every scene has under "CameraParent" besides the real one
  // and one per room ("<Room>", "<Room>TopView"), each also as " 4:3"; the
  // camera parent also carries the rig (CameraOverMind) and its follow point.
  static const char* const kSharedCameras[5];
  static constexpr const char* kCameraRig = "CameraOverMind";
  static constexpr const char* kCameraFollow = "CameraFollow";
  static constexpr const char* kSnapshotCamera = "SnapshotCamera";
  static constexpr const char* kAspectSuffix = " 4:3";

  // Each door "Door_<i>" under a room's "Doors": the trigger on it, the clip
  // player on its "Model" (the leaf "Model/Leaf"), and under kDoorDetectors
  // "InnerDetector", "OuterDetector", "FinderA" and "FinderB".
  static constexpr const char* kDoorTrigger = "DoorAnimationTrigger";
  static constexpr const char* kDoorDetectors = "Detectors";
  static constexpr const char* kDoorOpenAudio = "SFX_DoorOpen";
  static constexpr const char* kDoorCloseAudio = "SFX_DoorClose";

  // A room with a secret passage carries kPassagePlayer (its "m_RoomName"
  // the room's) and an Animator whose "open_secret_passage" and
  // "close_secret_passage" clips call ANIMATION_PlayOpenSound and
  // ANIMATION_PlayCloseSound; the room's "SecretPassageLocators" entry has
  // an Animator with "secret_passage", "close_secret_passage" and "idle",
  // and its points lie on the room's floor, the last over the room's
  // passage square.
  static constexpr const char* kPassagePlayer = "SecretPassageAudioPlayer";
};

}  // namespace Vesko::ContentBuild
