/*
 * Keeps the root actions in the order they were registered, finds actions in their trees and
 * composes action ids. Filter searches share one recursive walk, Search::Tree, which the callers
 * run on one root at a time. Its result tells them to go on to the next root, take the match or
 * end the search. Lookup by id uses its own plain walk, which knows no halt filters.
 * ComposeUniqueId relies on that lookup to see whether id 0 is taken.
 */
#include "game/logic/ActionHistory.h"

#include <string_view>

#include "engine/core/Random.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/PlayerAction.h"

namespace Vesko {

using Action::BaseAction;
using Logic::EActionFilterReturnCode;

namespace {

// Holds references only, so it must not outlive the search call that builds it. The halt list
// belongs to the caller or is one of the function-local statics.
struct Search {
  const Logic::IActionFilter& filter;
  const ActionHistory::FilterList& haltFilters;
  bool backward;

  bool Halts(const BaseAction& action) const {
    for (const auto& halt : haltFilters) {
      if (halt && halt->Check(action)) return true;
    }
    return false;
  }

  // NONE means this tree is exhausted and the search may go on; FOUND and NOT_FOUND both end it.
  // For a root A with consequences B and C, backward tests the filter on C, B, A and forward on A,
  // B, C.
  EActionFilterReturnCode Tree(const BaseAction::Ptr& action, BaseAction::Ptr& found) const {
    found.reset();
    if (!action) return EActionFilterReturnCode::NONE;
    if (Halts(*action)) return EActionFilterReturnCode::NOT_FOUND;
    if (!backward && filter.Check(*action)) {
      found = action;
      return EActionFilterReturnCode::FOUND;
    }
    const auto& consequences = action->Consequences();
    const std::size_t n = consequences.size();
    for (std::size_t i = 0; i < n; ++i) {
      const auto& consequence = consequences[backward ? n - 1 - i : i];
      const EActionFilterReturnCode result = Tree(consequence, found);
      // Passes a halt deep in the tree up unchanged, so that the loop over the roots stops too and
      // not just this branch.
      if (result != EActionFilterReturnCode::NONE) return result;
    }
    if (backward && filter.Check(*action)) {
      found = action;
      return EActionFilterReturnCode::FOUND;
    }
    return EActionFilterReturnCode::NONE;
  }
};

// A given list wins over the default even when it is empty, which is why the parameter is an
// optional. The result may refer into that argument and is valid only as long as it.
const ActionHistory::FilterList& HaltsFor(ActionHistory::ESearchDirection direction,
                                          const std::optional<ActionHistory::FilterList>& given) {
  static const ActionHistory::FilterList none;
  if (given) return *given;
  return direction == ActionHistory::ESearchDirection::Backwards ? ActionHistory::HaltOnLastStartTurnFilters() : none;
}

BaseAction::Ptr FindById(const BaseAction::Ptr& node, int id) {
  if (!node) return nullptr;
  if (node->ActionId() == id) return node;
  for (const auto& consequence : node->Consequences()) {
    if (auto found = FindById(consequence, id)) return found;
  }
  return nullptr;
}

}  // namespace

const ActionHistory::FilterList& ActionHistory::HaltOnLastStartTurnFilters() {
  static const FilterList filters{Logic::ActionTypeFilter::Of<Action::ActionStartTurn>()};
  return filters;
}

void ActionHistory::RegisterAction(BaseAction::Ptr action) { m_Actions.push_back(std::move(action)); }

BaseAction::Ptr ActionHistory::FindAction(int uniqueActionId) const {
  for (const auto& root : m_Actions) {
    if (auto found = FindById(root, uniqueActionId)) return found;
  }
  return nullptr;
}

BaseAction::Ptr ActionHistory::FindAction(const Logic::IActionFilter& filter, ESearchDirection searchDirection,
                                          const std::optional<FilterList>& searchHaltFilters) const {
  const bool backward = searchDirection == ESearchDirection::Backwards;
  const Search search{filter, HaltsFor(searchDirection, searchHaltFilters), backward};
  const std::size_t n = m_Actions.size();
  for (std::size_t i = 0; i < n; ++i) {
    BaseAction::Ptr found;
    const EActionFilterReturnCode result = search.Tree(m_Actions[backward ? n - 1 - i : i], found);
    if (result == EActionFilterReturnCode::FOUND) return found;
    if (result == EActionFilterReturnCode::NOT_FOUND) return nullptr;
  }
  return nullptr;
}

std::vector<BaseAction::Ptr> ActionHistory::FindActions(const Logic::IActionFilter& filter,
                                                        ESearchDirection searchDirection,
                                                        const std::optional<FilterList>& searchHaltFilters) const {
  const bool backward = searchDirection == ESearchDirection::Backwards;
  const Search search{filter, HaltsFor(searchDirection, searchHaltFilters), backward};
  std::vector<BaseAction::Ptr> matches;
  const std::size_t n = m_Actions.size();
  for (std::size_t i = 0; i < n; ++i) {
    BaseAction::Ptr found;
    const EActionFilterReturnCode result = search.Tree(m_Actions[backward ? n - 1 - i : i], found);
    // A match ends the walk of its own root only and the loop goes on, whereas a halt ends the
    // loop and keeps the matches collected so far.
    if (result == EActionFilterReturnCode::FOUND) matches.push_back(std::move(found));
    if (result == EActionFilterReturnCode::NOT_FOUND) break;
  }
  return matches;
}

std::vector<BaseAction::Ptr> ActionHistory::GetRootActionsForPlayer(const std::string& playerId, int count) const {
  std::vector<BaseAction::Ptr> roots;
  // A count of zero or less gives an empty list. Null roots drop out because dynamic_cast of a
  // null pointer yields null.
  for (auto it = m_Actions.rbegin(); it != m_Actions.rend() && static_cast<int>(roots.size()) < count; ++it) {
    const auto* playerAction = dynamic_cast<const Action::PlayerAction*>(it->get());
    if (playerAction && playerAction->PlayerId() == playerId) roots.push_back(*it);
  }
  return roots;
}

std::vector<BaseAction::Ptr> ActionHistory::_FlattenFromTypeOnwards(const char* typeName) const {
  std::vector<BaseAction::Ptr> flat;
  // One past the end stands for "no such root": the second loop then never runs and the result is
  // empty.
  std::size_t start = m_Actions.size();
  for (std::size_t i = m_Actions.size(); i-- > 0;) {
    // Compares the characters of the full type name, so a root of a derived class with its own
    // name does not match.
    if (m_Actions[i] && std::string_view(m_Actions[i]->JsonTypeName()) == typeName) {
      start = i;
      break;
    }
  }
  for (std::size_t i = start; i < m_Actions.size(); ++i) {
    if (!m_Actions[i]) continue;
    flat.push_back(m_Actions[i]);
    // Goes one level deep; consequences of consequences are left out.
    for (const auto& consequence : m_Actions[i]->Consequences()) {
      if (consequence) flat.push_back(consequence);
    }
  }
  return flat;
}

std::int32_t ActionHistory::GenerateUniqueId(int clientNumber) const {
  return ComposeUniqueId(clientNumber, Engine::Random::Range(0, 2147483647));
}

std::int32_t ActionHistory::ComposeUniqueId(int clientNumber, std::int32_t random) const {
  // Shifts as unsigned so that -1 works as well. Client 1 with draw 5 gives 134217728 + 5 =
  // 134217733; client -1 with draw 5 gives -134217728 + 5 = -134217723.
  const auto client = static_cast<std::uint32_t>(clientNumber) << ACTION_ID_BITS;
  const auto id = static_cast<std::int32_t>(client | (static_cast<std::uint32_t>(random) & ACTION_ID_MASK));
  // The id is 0 only when the client part and the masked draw are both 0, so the replacement is 1.
  if (id == 0 && FindAction(0)) return static_cast<std::int32_t>(client | 1u);
  return id;
}

}  // namespace Vesko
