#pragma once
// Whether the final games of two devices agree. Every device appends the
// actions it originates at once and a peer's when they arrive, so actions
// that two devices originated at the same moment stand in the two
// histories in different orders; nothing else may differ. The games agree
// when everything outside the histories is the same, each history holds
// the same actions, and the actions of each origin (the top bits of their
// ids) stand in the same order.

#include <string>

namespace E2E {

// Empty when the two games (their state JSON) agree; else what differs.
std::string GameDisagreement(const std::string& first, const std::string& second);

// The origin an action id names: the actor number of the device that made it.
int OriginOfActionId(long long actionId);

}  // namespace E2E
