/*
 * Holds the bookkeeping shared by all actions and the neutral defaults for the optional hooks. The
 * id and the executed flag are guarded against being set again, and the executed flag also closes
 * the consequence list, so follow-ups must be added before it is set.
 */
#include "game/actions/BaseAction.h"

#include <cmath>
#include <string_view>

#include "engine/json/Archive.h"
#include "game/actions/ActionInvariantError.h"
#include "game/feedback/ParallelFeedback.h"

namespace Vesko::Action {

std::string BaseAction::ToString() const {
  // The type name without the module: "Vesko.Action.ActionMove".
  const std::string_view name = JsonTypeName();
  // Without a comma find gives npos, and substr then returns the whole name.
  return std::string(name.substr(0, name.find(',')));
}

void BaseAction::RegisterAnalyticsEvent(Logic::GameContext& /*gameContext*/) {}

std::string BaseAction::CheckSelf(const CheckScope& /*scope*/) const { return {}; }

void BaseAction::Prepare(Logic::GameContext& /*gameContext*/) {}

void BaseAction::OnExecuted(Logic::GameContext& /*gameContext*/, EActionRun /*run*/) {}

std::shared_ptr<Feedback::IFeedback> BaseAction::CreateFeedback(Logic::GameContext& /*gameContext*/) {
  // An empty group rather than null, so callers get a step they can run.
  return std::make_shared<Feedback::ParallelFeedback>();
}

void BaseAction::SetActionId(int id) {
  if (m_ActionId != DEFAULT_ACTION_ID)
    throw ActionInvariantError("Attempting to set action id a second time - this is not allowed!");
  m_ActionId = id;
}

void BaseAction::SetExecuted(bool executed) {
  if (m_Executed) throw ActionInvariantError("Attempting to set executed flag a second time - this is not allowed!");
  m_Executed = executed;
}

// Unlike the id, the time may be set again. Consequences added later do not receive it, so the
// tree has to be complete by then.
void BaseAction::SetTimestamp(double timestamp) {
  m_Timestamp = timestamp;
  for (const Ptr& consequence : m_Consequences) {
    if (consequence) consequence->SetTimestamp(timestamp);
  }
}

void BaseAction::_AddConsequence(Ptr consequence) {
  if (m_Executed)
    throw ActionInvariantError("Attempting to add consequence to an already executed action: " +
                               std::to_string(m_ActionId));
  m_Consequences.push_back(std::move(consequence));
}

// The executed flag is left out on purpose of the format: a loaded action starts as not executed
// and can be run.
void BaseAction::Reflect(Engine::Json::Archive& a) {
  a("m_ActionId", m_ActionId);
  a("m_Timestamp", m_Timestamp);
  // The text form has NaN and infinities; no clock gives them, and every
  // comparison of times would go wrong with them.
  if (a.IsReading() && !std::isfinite(m_Timestamp)) a.Fail("m_Timestamp is not a finite time");
  a("m_Consequences", m_Consequences);
}

}  // namespace Vesko::Action
