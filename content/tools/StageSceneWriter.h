#pragma once
// The board scene's theatre: what the reenactments, the cutscenes and the
// arrest photograph stand on and look through.
//
//   ReenactmentLocators/<Room>   one stage per room (component
//                                "ReenactmentView"), near the room's middle
//                                and turned so that no furniture stands
//                                between its shots and its figures,
//                                with its six containers: Suspect, Victim,
//                                Overview, SuspectCloseUp, WeaponCloseUp,
//                                Reenactment
//   CameraParent/Reenactment, ReenactmentSuspect, ReenactmentWeapon,
//                ReenactmentEnd   the four shared stage cameras (at the
//                                rig's origin: a stage hangs them on its
//                                containers)
//   CameraParent/Foyer_p1 ... Foyer_p6   one camera per intro slot
//   Foyer                        the entrance hall beyond and above the board's far
//                                edge: its floor and "AccusationView" with
//                                the seats' locators Seat_1 ... Seat_6
//   Hall                         the floors and back walls of the hall and
//                                the arrest's corner
//   Cutscenes                    "CutsceneView" (and its in-game link) over
//                                the two timelines: Intro (slots p1 ... p6
//                                as direct children, its own camera) and
//                                Arrest (its camera ArrestCamera, slots
//                                Winner, Arrested, p1 ... p4, ExtraWin,
//                                ExtraLoss), both inactive until played
//   Photographer                 "ArrestPhotographer"
//
// The shared "Foyer" camera is turned on the hall, and "SnapshotCamera"
// becomes a real (inactive) camera standing where the arrest's camera does.
// Every stage container, cutscene slot and seat that holds a figure scales
// it by kFigureScale, so the built figures (about 1.8 units tall) stand
// about 0.7 tall, under the rooms' roofs; the shots are framed for that.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/tools/BoardModel.h"

namespace Vesko::ContentBuild {

class StageSceneWriter {
public:
  static constexpr int kSeats = 6;
  static constexpr float kFigureScale = 0.38f;
  static constexpr const char* kStageCameras[4] = {"Reenactment", "ReenactmentSuspect", "ReenactmentWeapon",
                                                   "ReenactmentEnd"};
  static constexpr const char* kStageContainers[6] = {"Suspect",        "Victim",        "Overview",
                                                      "SuspectCloseUp", "WeaponCloseUp", "Reenactment"};
  static constexpr const char* kArrestNamedSlots[4] = {"Winner", "Arrested", "ExtraWin", "ExtraLoss"};

  // Adds the theatre to a scene root the board scene writer has built
  // (its "ReenactmentLocators" and "CameraParent" already there).
  // modelReference: "<bundle>/<model>.gltf#", for the hall's floor slab.
  static void Add(const BoardModel& board, const std::string& modelReference, const std::string& floorColour,
                  nlohmann::ordered_json& sceneRoot);
};

}  // namespace Vesko::ContentBuild
