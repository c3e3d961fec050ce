#pragma once
// Which in-game action maps are on while this device's player takes a step
// of its turn: each human seat state says when it is entered and left (the
// match's state dispatchers), and for a seat this device presents as a
// person the step's map is switched on at the entry and off at the exit:
//
//   roll the dice                      Ingame_RollDice
//   move (and a viri card's location)  Ingame_Move
//   pick a suggestion                  Ingame_PickSuggestion
//   pick an accusation                 Ingame_PickAccusation
//   ready or a key question            Ingame_KeyQuestion + Ingame_ConfirmReady
//   confirm ready                      Ingame_ConfirmReady
//   end the turn                       Ingame_PickTurnEndOption
//
// Ingame_Core (the board phase's) and the sheet's map are not touched. A map
// two steps want at once stays on until both have left. Stop switches off
// whatever is still on and unsubscribes.
//
// Main thread only.

#include <array>
#include <functional>
#include <string>

#include "ui/input/InputEnums.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::UI::Input {
class VeskoInputManager;
}

namespace Vesko::View {

class IngameActionMaps {
public:
  // Whether the seat is one this device's person plays.
  using SeatFilter = std::function<bool(const std::string& playerId)>;

  IngameActionMaps() = default;
  ~IngameActionMaps();
  // A copy (of a presenter made from its template) follows nothing yet.
  IngameActionMaps(const IngameActionMaps&) : IngameActionMaps() {}
  IngameActionMaps& operator=(const IngameActionMaps&) = delete;

  // Follows the registry's seat states; the maps are switched through the
  // input manager of each moment (VeskoInputManager::Instance; none: nothing
  // to switch). A second Start stops the first.
  void Start(Events::EventDispatcherRegistry& registry, SeatFilter isLocalPerson);
  void Stop();
  bool IsStarted() const { return m_Registry != nullptr; }

  // The maps this switch holds on now.
  UI::Input::EInputActionMap HeldMaps() const;

  template <UI::Input::EInputActionMap Maps>
  void _OnStateTransitioned(std::string playerId, bool entered);

private:
  void _Subscribe(Events::EventDispatcherRegistry& registry, bool subscribe);
  void _Hold(UI::Input::EInputActionMap maps, bool hold);

  Events::EventDispatcherRegistry* m_Registry = nullptr;
  SeatFilter m_IsLocalPerson;
  // How many steps hold each map on, by the map's bit.
  std::array<int, 16> m_Holds{};
};

}  // namespace Vesko::View
