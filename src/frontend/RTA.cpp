#include "frontend/RTA.h"

#include "core/logging/M.h"

namespace Vesko {

namespace {
RTA::Trigger& Installed() {
  static RTA::Trigger trigger;
  return trigger;
}
}  // namespace

void RTA::CheckNextRTATrigger(bool force) {
  if (Installed()) return Installed()(force);
  QztLogger::M::Log("RTA", std::string("No rate-the-app flow to check") + (force ? " (forced)" : ""));
}

void RTA::SetTrigger(Trigger trigger) { Installed() = std::move(trigger); }

void RTA::Start(bool fromGameEnd) {
  QztLogger::M::Log("RTA", std::string("No rate-the-app flow to start") + (fromGameEnd ? " after a match" : ""));
}

}  // namespace Vesko
