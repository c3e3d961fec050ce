#pragma once
// Registers what a board scene's theatre names with the ComponentRegistry:
//
//   TimelineDirector     the fields are the timeline itself (see
//                        Engine::TimelineAsset: "duration", "tracks")
//   CutsceneView         the cutscenes (BoardCutsceneView); references
//                        m_IntroCutscene, m_ArrestCutscene (objects with a
//                        TimelineDirector)
//   CutsceneViewLink     no fields: the in-game view the presenter
//                        initialises, passing the match to CutsceneView
//   AccusationView       references m_Locators[0], m_Locators[1], ... (the
//                        foyer's seats in seat order)
//   ArrestPhotographer   m_ScaleFactor (a number above 0, at most 1)
//
// A field it does not know, or a value of the wrong kind, fails the load
// with the field's name. Called by the board scene's registration.

namespace Vesko::View {

class CutsceneSceneComponents {
public:
  static void Register();
};

}  // namespace Vesko::View
