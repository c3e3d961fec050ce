#pragma once
// Registers a room's reenactment stage with the ComponentRegistry, so that
// a board scene can carry one under each room's stage object:
//
//   {"type": "ReenactmentView", "fields": {
//      "m_RoomName": "Library",                      (empty or absent: the object's name)
//      "m_DefaultReenactmentCameraMode": "Reenactment", (None, Suspect, Weapon, Reenactment, ReenactmentEnd)
//      "m_ChangeCameraOnCategorySelection": true, "m_ChangeCameraOnCardSelection": false,
//      "OrbitalFollow": false, "Dolly": false,
//      "m_SuspectContainer": {"$object": "Suspect"}, "m_VictimContainer": {"$object": "Victim"},
//      "m_OverviewContainer": {"$object": "Overview"}, "m_SuspectCloseupContainer": {"$object": "SuspectCloseUp"},
//      "m_WeaponCloseupContainer": {"$object": "WeaponCloseUp"},
//      "m_ReenactmentContainer": {"$object": "Reenactment"}}}
//
// A field it does not know, or a value of the wrong kind, fails the load
// with the field's name. Called by the board scene's registration.

namespace Vesko::View {

class ReenactmentSceneComponents {
public:
  static void Register();
};

}  // namespace Vesko::View
