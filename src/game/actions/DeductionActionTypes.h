#pragma once
// Adds the suggestion, reply, key-question and accusation actions to the
// JSON type registry (RegisterActionTypes calls it).

namespace Vesko::Action {

void RegisterDeductionActionTypes();

}  // namespace Vesko::Action
