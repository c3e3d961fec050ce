#pragma once
// A started sheet for the mode and note-taking tests: a three-to-six seat
// match with this device's notes system, both tool bars, recorded sounds
// and mode events, and the presented note changes relayed to the sheet as
// the match presenter relays them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/events/EventDispatcherRegistry.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/IFeedback.h"
#include "tests/views/support/RecordingSounds.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"

namespace Vesko {
class LocalActionEraseNotesInViriSheet;
class LocalActionTakeNoteInViriSheet;
class LocalDataSystemLogic;
}  // namespace Vesko
namespace Vesko::View {
class ViriSheetView;
}

namespace ViriSheetTesting {

// How many times a sound played.
int CountSounds(const Testing::RecordingSounds& sounds, const std::string& id);

struct ModeEvents {
  void OnLocal(Vesko::View::EViriSheetMode mode, bool /*instant*/) { local.push_back(mode); }
  void OnMatch(Vesko::View::EViriSheetMode mode) { match.push_back(mode); }
  std::vector<Vesko::View::EViriSheetMode> local;
  std::vector<Vesko::View::EViriSheetMode> match;
};

// Shows a note action's changes on the sheet, one view event per change.
struct NoteRelay {
  Vesko::Feedback::FeedbackPtr OnTake(Vesko::LocalActionTakeNoteInViriSheet* action);
  Vesko::Feedback::FeedbackPtr OnErase(Vesko::LocalActionEraseNotesInViriSheet* action);
  Vesko::Events::EventDispatcherRegistry* registry = nullptr;
};

class ModesFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Set up for s0, interactable, its notes system taking input, settled in
  // Hide, with the records cleared.
  Vesko::View::ViriSheetView* StartedSheet(int players);
  // The match of that many seats with this device playing localPlayer, its
  // notes system started and the mode and note relays subscribed.
  void StartMatch(int players, const std::string& localPlayer);
  // Frames until the sheet's own steps and the notes system are done.
  void Settle(int frames = 40);
  void Clear();
  static void AddButtonIcons(Vesko::View::ViriSheetView& view);

  std::shared_ptr<ServedAssets> handler = ServedAssets::Install();
  std::shared_ptr<Testing::RecordingSounds> sounds = std::make_shared<Testing::RecordingSounds>();
  int Sounds(const std::string& id) const { return CountSounds(*sounds, id); }
  Vesko::Events::EventDispatcherRegistry registry;
  std::unique_ptr<SheetMatch> sheet;
  std::unique_ptr<Vesko::LocalDataSystemLogic> notes;
  ModeEvents modes;
  NoteRelay relay;
};

}  // namespace ViriSheetTesting
