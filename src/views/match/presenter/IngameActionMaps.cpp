/*
 * Switches input action maps on while a local person's seat is in a state that needs them, and off
 * again when it leaves. Start subscribes one handler per state dispatcher; each enter or leave
 * passes the seat filter and reaches _Hold, which counts holds per map bit and tells the input
 * manager only about changes. Stop, which the destructor also runs, unsubscribes and releases
 * whatever is still held.
 */
#include "views/match/presenter/IngameActionMaps.h"

#include <utility>

#include "game/events/EventDispatcherRegistry.h"
#include "game/events/StateEventDispatchers.h"
#include "ui/input/VeskoInputManager.h"

namespace Vesko::View {

using UI::Input::EInputActionMap;
using UI::Input::VeskoInputManager;

namespace {

constexpr EInputActionMap kReadyOrKeyQuestion = EInputActionMap::Ingame_KeyQuestion | EInputActionMap::Ingame_ConfirmReady;

}  // namespace

IngameActionMaps::~IngameActionMaps() { Stop(); }

void IngameActionMaps::Start(Events::EventDispatcherRegistry& registry, SeatFilter isLocalPerson) {
  // Leaves an earlier registry first, so a second Start neither subscribes twice nor carries old
  // holds over.
  Stop();
  // Kept as a plain pointer, so the registry must outlive this object or the next Stop.
  m_Registry = &registry;
  m_IsLocalPerson = std::move(isLocalPerson);
  _Subscribe(registry, true);
}

void IngameActionMaps::Stop() {
  if (m_Registry) _Subscribe(*m_Registry, false);
  m_Registry = nullptr;
  m_IsLocalPerson = nullptr;
  // Read before the counts are zeroed, since HeldMaps derives the maps from them.
  const EInputActionMap held = HeldMaps();
  m_Holds.fill(0);
  if (held == EInputActionMap::None) return;
  if (VeskoInputManager* manager = VeskoInputManager::Instance()) manager->DisableActionMap(held);
}

EInputActionMap IngameActionMaps::HeldMaps() const {
  auto maps = EInputActionMap::None;
  for (std::size_t bit = 0; bit < m_Holds.size(); ++bit)
    if (m_Holds[bit] > 0) maps |= static_cast<EInputActionMap>(1u << bit);
  return maps;
}

template <EInputActionMap Maps>
void IngameActionMaps::_OnStateTransitioned(std::string playerId, bool entered) {
  // Other seats' transitions must not touch this device's input; the filter is empty once stopped.
  if (!m_IsLocalPerson || !m_IsLocalPerson(playerId)) return;
  _Hold(Maps, entered);
}

namespace {

template <EInputActionMap Maps, class Dispatcher>
void Follow(Dispatcher& dispatcher, IngameActionMaps* self, bool subscribe) {
  if (subscribe)
    dispatcher.template Subscribe<&IngameActionMaps::_OnStateTransitioned<Maps>>(self);
  else
    dispatcher.template Unsubscribe<&IngameActionMaps::_OnStateTransitioned<Maps>>(self);
}

}  // namespace

void IngameActionMaps::_Subscribe(Events::EventDispatcherRegistry& registry, bool subscribe) {
  auto& states = registry.StateDispatchers;
  Follow<EInputActionMap::Ingame_RollDice>(states.RollDiceStateDispatcher, this, subscribe);
  // Two states share the Move map, so leaving one while the other is held keeps it enabled.
  Follow<EInputActionMap::Ingame_Move>(states.MoveStateDispatcher, this, subscribe);
  Follow<EInputActionMap::Ingame_Move>(states.ViriCardPickLocationStateDispatcher, this, subscribe);
  Follow<EInputActionMap::Ingame_PickSuggestion>(states.PickSuggestionStateDispatcher, this, subscribe);
  Follow<EInputActionMap::Ingame_PickAccusation>(states.PickAccusationStateDispatcher, this, subscribe);
  Follow<kReadyOrKeyQuestion>(states.PickReadyOrFollowUpStateDispatcher, this, subscribe);
  Follow<EInputActionMap::Ingame_ConfirmReady>(states.ConfirmReadyStateDispatcher, this, subscribe);
  Follow<EInputActionMap::Ingame_PickTurnEndOption>(states.PickTurnEndOptionStateDispatcher, this, subscribe);
}

// Entering two states that share a map takes its count 0, 1, 2 and enables it once; leaving both
// takes it 2, 1, 0 and disables it at the last.
void IngameActionMaps::_Hold(EInputActionMap maps, bool hold) {
  // Only the maps whose hold count crosses zero are switched.
  auto changed = EInputActionMap::None;
  for (std::size_t bit = 0; bit < m_Holds.size(); ++bit) {
    const auto map = static_cast<EInputActionMap>(1u << bit);
    if (!UI::Input::HasFlags(maps, map)) continue;
    int& count = m_Holds[bit];
    if (hold) {
      if (count++ == 0) changed |= map;
    } else if (count > 0) {
      if (--count == 0) changed |= map;
    }
  }
  if (changed == EInputActionMap::None) return;
  VeskoInputManager* manager = VeskoInputManager::Instance();
  if (!manager) return;
  if (hold)
    manager->EnableActionMap(changed);
  else
    manager->DisableActionMap(changed);
}

}  // namespace Vesko::View
