#pragma once
// The log line forms the engine, the resource system and the views write
// when a lookup of the content finds nothing: an asset of a bundle, a
// sprite, an animation clip, a matcap, a template, a model, a sound, a
// camera or a cutscene slot. A run that must find everything shows none.

#include <string>
#include <vector>

namespace Testing {

inline const std::vector<std::string>& MissingThingLines() {
  static const std::vector<std::string> lines = {
      // Any asset of a bundle (the resource system).
      "did not contain asset", "Failed to load asset", "does not exist!", "is missing",
      // Sprites the views fall back from.
      "unable to load sprite", "unable to find CardBack",
      // Animation clips: the clip player, the animator, the bindings.
      "no clip to add", "': no clip '", "which is not there; the state animates nothing",
      // Matcaps.
      "Failed to get matcap", "Could not find matcap",
      // Templates and models.
      "Failed to find prefab", "No model for the suspect", "no model path for", "has no suspect view",
      "has no weapon view",
      // Sounds.
      "Failed to get audio file", "Audio asset not found",
      // Cameras and the cutscenes' slots.
      "Tried to fetch camera called", "No camera to activate", "The intro has no slot", "The arrest has no slot",
      "No SnapshotCamera", "No snapshot camera", "Failed to find board scene camera",
      // The match's screen and board.
      "no game view", "Could not create the match presenter", "The match has no board to show", "No board data for",
      "Could not start loading the board scene", "No in-game camera", "could not highlight room",
      "Attempting to wait on a Dice throw which isn't happening", "the score sheet never shows",
      // The viri sheet's style.
      "No viri-sheet style", "unable to load ViriSheetStyle",
      // A card id the match's deck does not hold.
      "The deck has no card", "holds no card",
      // Whatever else a lookup reports it could not find or load.
      "Could not find", "could not be found", "Failed to load", "Could not load"};
  return lines;
}

}  // namespace Testing
