#pragma once
// Registers the animated doors' components with the ComponentRegistry, so
// that a board template can build a working door:
//   "ClipPlayer": "m_Clip" a clip (as AnimationClip::FromJson reads it), the
//     player's default; "m_PlayAutomatically" true or false.
//   "DoorAnimationTrigger": "m_OpenAudio", "m_CloseAudio" audio record names;
//     references "m_Animation" (an object with a ClipPlayer),
//     "m_TriggerObject" (any object), "m_DoorFinderColliders.<i>" (objects
//     with a DoorAnimationDoorFinder) and "m_PlayerDetectors.<i>" (objects
//     with a DoorPlayerDetector), i from 0 to 7.
//   "DoorPlayerDetector": "m_InteriorDoor" true or false.
//   "DoorAnimationDoorFinder": no fields.
//   "SecretPassageAudioPlayer": "m_RoomName" the room's name, as its record
//     names it.
// A field the class does not have, or one of the wrong kind, fails the load
// naming it. Called by BoardSceneComponents::Register.

namespace Vesko::View {

class DoorSceneComponents {
public:
  static void Register();
};

}  // namespace Vesko::View
