#pragma once
// A small match for the notes system's tests: seats p0 (this device), p1
// and p2 over the standard 6 + 6 + 9 deck, with the deal's automatic notes,
// in the board phase with one action in its history, and a notes system
// over the built content.

#include <memory>
#include <string>
#include <vector>

#include "../state/StateTestSupport.h"
#include "../state/ViriSheetNotesTestSupport.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/local/ELocalState.h"
#include "game/local/LocalAction.h"
#include "game/local/LocalActionInitializeLocalSystem.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/LocalGameData.h"

namespace NotesTesting {

inline std::shared_ptr<const VeskoDataStore> SharedStore() {
  return std::shared_ptr<const VeskoDataStore>(&Store(), [](const VeskoDataStore*) {});
}

inline std::vector<GameCardSet> ThreeHands() {
  return {Cards({Suspect(1), Weapon(0), Room(1), Room(2), Room(3), Room(4)}),
          Cards({Suspect(2), Weapon(2), Room(5), Room(6), Suspect(4), Weapon(4)}),
          Cards({Suspect(3), Weapon(3), Room(7), Room(8), Suspect(5), Weapon(5)})};
}

inline std::shared_ptr<GameData> BoardPhaseMatch() {
  auto gameData = MakeMatch(ThreeHands(), Cards({Suspect(0), Weapon(1), Room(0)}));
  Deal(*gameData);
  gameData->ACTION_SetCurrentPhase(EPhase::Board);
  gameData->GameHistory().RegisterAction(StateTesting::MakeAction(1, 1));
  return gameData;
}

// The notes system with p0's record; Start registers the initialisation
// and ticks until the viri-sheet state takes input.
struct NotesFixture {
  NotesFixture() : NotesFixture(BoardPhaseMatch(), std::make_shared<Vesko::LocalGameData>()) {}
  NotesFixture(std::shared_ptr<GameData> data, std::shared_ptr<Vesko::LocalGameData> record)
      : gameData(std::move(data)), local(std::move(record)) {}

  void Start(int maxTicks = 4) {
    logic.RegisterLocalAction(*local, std::make_shared<Vesko::LocalActionInitializeLocalSystem>("p0"), *gameData);
    for (int i = 0; i < maxTicks && !InViriSheet(); ++i) Tick();
  }
  void Tick() { logic.Update(*local, *gameData); }
  bool InViriSheet() const {
    return logic.ActiveState() == logic.GetState(Vesko::ELocalState::ViriSheet) && logic.ActiveState();
  }
  Vesko::Events::Input::LocalInputEventDispatchers& Input() {
    return logic.EventDispatchersRegistry().LocalInputEventDispatchers;
  }
  Vesko::Events::Feedback::LocalActionFeedbackEventDispatchers& Presentation() {
    return logic.EventDispatchersRegistry().LocalActionFeedbackEventDispatchers;
  }
  std::uint32_t Cell(const std::string& column, int card) const {
    return local->LocalViriSheetNotes()->GetColumn(column)->GetCell(card).RawValue();
  }

  std::shared_ptr<GameData> gameData;
  std::shared_ptr<Vesko::LocalGameData> local;
  Vesko::LocalDataSystemLogic logic{SharedStore(), nullptr};
};

}  // namespace NotesTesting
