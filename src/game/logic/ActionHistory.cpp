#include "game/logic/ActionHistory.h"

#include "engine/core/Random.h"

namespace Vesko {

using Action::BaseAction;

namespace {

enum class EVisit { Continue, Found, Halt };

struct Search {
  const Logic::IActionFilter& filter;
  const ActionHistory::FilterList* haltFilters;  // null: halt at the latest turn start
  bool backward;

  bool Halts(const BaseAction& action) const {
    if (!haltFilters) return backward && std::string_view(action.JsonTypeName()) == ActionHistory::kStartTurnTypeName;
    for (const auto& halt : *haltFilters) {
      if (halt && halt->Matches(action)) return true;
    }
    return false;
  }

  EVisit VisitNode(const BaseAction::Ptr& node, BaseAction::Ptr& found) const {
    if (!node) return EVisit::Continue;
    if (Halts(*node)) return EVisit::Halt;
    if (filter.Matches(*node)) {
      found = node;
      return EVisit::Found;
    }
    return EVisit::Continue;
  }

  // Backwards: consequences from the last, depth first, then the node;
  // forwards: the node, then its consequences from the first.
  EVisit Visit(const BaseAction::Ptr& node, BaseAction::Ptr& found) const {
    if (!node) return EVisit::Continue;
    if (!backward) {
      if (EVisit v = VisitNode(node, found); v != EVisit::Continue) return v;
    }
    const auto& consequences = node->Consequences();
    if (backward) {
      for (auto it = consequences.rbegin(); it != consequences.rend(); ++it) {
        if (EVisit v = Visit(*it, found); v != EVisit::Continue) return v;
      }
      return VisitNode(node, found);
    }
    for (const auto& consequence : consequences) {
      if (EVisit v = Visit(consequence, found); v != EVisit::Continue) return v;
    }
    return EVisit::Continue;
  }
};

BaseAction::Ptr FindById(const BaseAction::Ptr& node, int id) {
  if (!node) return nullptr;
  if (node->ActionId() == id) return node;
  for (const auto& consequence : node->Consequences()) {
    if (auto found = FindById(consequence, id)) return found;
  }
  return nullptr;
}

}  // namespace

void ActionHistory::RegisterAction(BaseAction::Ptr action) { m_Actions.push_back(std::move(action)); }

BaseAction::Ptr ActionHistory::FindAction(int uniqueActionId) const {
  for (const auto& root : m_Actions) {
    if (auto found = FindById(root, uniqueActionId)) return found;
  }
  return nullptr;
}

BaseAction::Ptr ActionHistory::FindAction(const Logic::IActionFilter& filter, ESearchDirection direction,
                                          const std::optional<FilterList>& searchHaltFilters) const {
  const Search search{filter, searchHaltFilters ? &*searchHaltFilters : nullptr,
                      direction == ESearchDirection::Backward};
  BaseAction::Ptr found;
  const std::size_t n = m_Actions.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& root = m_Actions[search.backward ? n - 1 - i : i];
    EVisit v = search.Visit(root, found);
    if (v == EVisit::Found) return found;
    if (v == EVisit::Halt) return nullptr;
  }
  return nullptr;
}

std::vector<BaseAction::Ptr> ActionHistory::FindActions(const Logic::IActionFilter& filter, ESearchDirection direction,
                                                        const std::optional<FilterList>& searchHaltFilters) const {
  const Search search{filter, searchHaltFilters ? &*searchHaltFilters : nullptr,
                      direction == ESearchDirection::Backward};
  std::vector<BaseAction::Ptr> matches;
  const std::size_t n = m_Actions.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& root = m_Actions[search.backward ? n - 1 - i : i];
    BaseAction::Ptr found;
    EVisit v = search.Visit(root, found);
    if (v == EVisit::Found) matches.push_back(std::move(found));
    if (v == EVisit::Halt) break;
  }
  return matches;
}

std::int32_t ActionHistory::GenerateUniqueId(int clientNumber) const {
  const std::int32_t random = Engine::Random::Range(0, 2147483647) & 0x7FFFFFF;
  const std::int32_t id =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(random) | (static_cast<std::uint32_t>(clientNumber) << 27));
  if (id == 0 && FindAction(0)) return 1;
  return id;
}

}  // namespace Vesko
