/*
 * Decides matches by seat and exact type, or by how many actions were counted so far.
 */
#include "game/logic/ActionFilter.h"

#include <string_view>

#include "game/actions/PlayerAction.h"

namespace Vesko::Logic {

bool PlayerActionTypeFilter::Check(const Action::BaseAction& action) const {
  const auto* playerAction = dynamic_cast<const Action::PlayerAction*>(&action);
  // An action that is no PlayerAction casts to null and is rejected before its seat is read.
  return playerAction && playerAction->PlayerId() == m_PlayerId && ActionTypeFilter::Check(action);
}

bool IterationActionFilter::Check(const Action::BaseAction& action) const {
  if (!m_SpecificAction || std::string_view(m_SpecificAction->JsonTypeName()) == action.JsonTypeName()) ++m_Count;
  return m_Count == m_MaxIterations;
}

}  // namespace Vesko::Logic
