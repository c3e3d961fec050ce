/*
 * Holds one process-wide store behind a reference, so assigning through CurrentInstance redirects
 * every later write.
 */
#include "core/analytics/AnalyticsStorageController.h"

namespace Vesko::Analytics {

namespace {

class DiscardingEventStorage final : public IAnalyticsEventStorage {
public:
  void WriteToDatabase(const std::string&, const std::string&) override {}
};

}  // namespace

std::shared_ptr<IAnalyticsEventStorage>& AnalyticsStorageController::CurrentInstance() {
  // Built on first use, so a caller running during static initialisation still finds a store.
  static std::shared_ptr<IAnalyticsEventStorage> s_Current = std::make_shared<DiscardingEventStorage>();
  return s_Current;
}

void AnalyticsStorageController::ResetForTests() { CurrentInstance() = std::make_shared<DiscardingEventStorage>(); }

}  // namespace Vesko::Analytics
