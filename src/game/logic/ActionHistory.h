#pragma once
// The ordered root actions of one phase (lobby, board or post-game), each
// carrying its tree of consequences. Its only serialised member is
// "m_Actions", each action with its "$type". It also makes the match's
// unique action ids, and answers the searches of seat states, computer
// players and presenters ("which suggestion did this seat make this turn").

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/json/Archive.h"
#include "game/actions/BaseAction.h"
#include "game/logic/ActionFilter.h"

namespace Vesko {

class ActionHistory {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.ActionHistory, Vesko")

  using ESearchDirection = Logic::EActionFilterSearchDirection;
  using FilterList = std::vector<std::shared_ptr<Logic::IActionFilter>>;

  // An id is a signed 32-bit value: the originating device's client number
  // in the top 5 bits, random bits below.
  static constexpr int CLIENT_NUMBER_RESERVED_BITS = 5;
  static constexpr int ACTION_ID_BITS = 27;
  static constexpr std::int32_t ACTION_ID_MASK = 134217727;
  static constexpr std::int32_t CLIENT_NUMBER_MASK = -134217728;

  // Where a backward search without halt filters stops: the latest turn start.
  static const FilterList& HaltOnLastStartTurnFilters();

  void RegisterAction(Action::BaseAction::Ptr action);
  const std::vector<Action::BaseAction::Ptr>& Actions() const { return m_Actions; }
  const std::vector<Action::BaseAction::Ptr>& GetActions() const { return m_Actions; }
  std::vector<Action::BaseAction::Ptr>& GetActions() { return m_Actions; }
  int Count() const { return static_cast<int>(m_Actions.size()); }
  bool Empty() const { return m_Actions.empty(); }
  void Clear() { m_Actions.clear(); }

  // The first action of that id in pre-order (a root, then its consequences
  // in order, recursively, over the roots in order), or null.
  Action::BaseAction::Ptr FindAction(int uniqueActionId) const;
  // The first match in search order, or null when none was found before a
  // halt filter stopped the search or the history ended.
  //
  // Backwards visits the roots from the newest; at each action the halt
  // filters are asked first (a halting action is never returned and its
  // consequences are not searched), then its consequences from the last,
  // depth first, then the action itself: the most recent match in time.
  // Without a halt list it stops at the latest turn start, so it covers the
  // current turn; an empty list searches everything.
  //
  // Forwards is the mirror, in time order: the roots from the oldest, each
  // action before its consequences; without a halt list nothing halts.
  Action::BaseAction::Ptr FindAction(const Logic::IActionFilter& filter,
                                     ESearchDirection searchDirection = ESearchDirection::Backwards,
                                     const std::optional<FilterList>& searchHaltFilters = std::nullopt) const;
  // Every match, at most one per root action (its first in search order),
  // in search order.
  std::vector<Action::BaseAction::Ptr> FindActions(const Logic::IActionFilter& filter,
                                                   ESearchDirection searchDirection = ESearchDirection::Backwards,
                                                   const std::optional<FilterList>& searchHaltFilters = std::nullopt) const;
  // Up to count root actions that are player actions of that seat, newest first.
  std::vector<Action::BaseAction::Ptr> GetRootActionsForPlayer(const std::string& playerId, int count) const;
  // From the newest root of exactly class T on: each root followed by its
  // direct consequences; empty when no root of class T exists.
  template <class T>
  std::vector<Action::BaseAction::Ptr> FlattenFromTypeOnwards() const {
    return _FlattenFromTypeOnwards(T::kJsonTypeName);
  }

  // A fresh id: a draw from the engine's shared generator in
  // [0, 2147483647) masked to ACTION_ID_MASK, OR-ed with the client number
  // shifted left by ACTION_ID_BITS (-1 offline: all top bits set). 0 becomes
  // 1 when an action with id 0 is already recorded.
  std::int32_t GenerateUniqueId(int clientNumber) const;
  // The same from a given draw.
  std::int32_t ComposeUniqueId(int clientNumber, std::int32_t random) const;

  void Reflect(Engine::Json::Archive& a) { a("m_Actions", m_Actions); }

private:
  std::vector<Action::BaseAction::Ptr> _FlattenFromTypeOnwards(const char* typeName) const;

  std::vector<Action::BaseAction::Ptr> m_Actions;
};

}  // namespace Vesko
