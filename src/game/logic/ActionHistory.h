#pragma once
// The ordered root actions of one phase (lobby, board or post-game). Its
// only serialised member is "m_Actions", each action with its "$type".
// The match logic extends this with its pipeline; the searches here are
// what the rules and the helpers look things up with.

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

  enum class ESearchDirection { Forward = 0, Backward = 1 };
  using FilterList = std::vector<std::shared_ptr<Logic::IActionFilter>>;

  // The class name of the turn start, where a backwards search stops by default.
  static constexpr const char* kStartTurnTypeName = "Vesko.Action.ActionStartTurn, Vesko";

  void RegisterAction(Action::BaseAction::Ptr action);
  const std::vector<Action::BaseAction::Ptr>& GetActions() const { return m_Actions; }
  std::vector<Action::BaseAction::Ptr>& GetActions() { return m_Actions; }
  int Count() const { return static_cast<int>(m_Actions.size()); }
  bool Empty() const { return m_Actions.empty(); }
  void Clear() { m_Actions.clear(); }

  // The action of that id anywhere in the trees, or null.
  Action::BaseAction::Ptr FindAction(int uniqueActionId) const;
  // The first match in search order. Backwards visits the roots from the
  // last, and within a root its consequences from the last, depth first,
  // before the root itself; forwards is the mirror. A node matching a halt
  // filter ends the search without being returned. Without a halt list a
  // backwards search stops at the latest turn start; an empty list searches
  // everything.
  Action::BaseAction::Ptr FindAction(const Logic::IActionFilter& filter,
                                     ESearchDirection direction = ESearchDirection::Backward,
                                     const std::optional<FilterList>& searchHaltFilters = std::nullopt) const;
  // At most one match per root action, in search order.
  std::vector<Action::BaseAction::Ptr> FindActions(const Logic::IActionFilter& filter,
                                                   ESearchDirection direction = ESearchDirection::Backward,
                                                   const std::optional<FilterList>& searchHaltFilters = std::nullopt) const;

  // A fresh action id: a random 27-bit value with the client number above
  // it; 0 becomes 1 when an action with id 0 is already recorded.
  std::int32_t GenerateUniqueId(int clientNumber) const;

  void Reflect(Engine::Json::Archive& a) { a("m_Actions", m_Actions); }

private:
  std::vector<Action::BaseAction::Ptr> m_Actions;
};

}  // namespace Vesko
