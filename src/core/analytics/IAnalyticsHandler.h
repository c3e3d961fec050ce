#pragma once
// One destination of the analytics fan-out (the analytics service's client,
// an SDK, a local file, a test's recorder), started with its own options.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vesko::Analytics {

class AnalyticsEvent;

using AnalyticsOptions = std::map<std::string, std::string>;

class IAnalyticsHandler {
public:
  virtual ~IAnalyticsHandler() = default;
  virtual void Init(const AnalyticsOptions& options) = 0;
  virtual void LogEvent(const AnalyticsEvent& analyticsEvent) = 0;
  // The player agreed to analytics after the handler was started.
  virtual void ConsentGiven() {}
};

// Handlers with their start options, in the order they are started and
// receive events.
using AnalyticsHandlerTable = std::vector<std::pair<std::shared_ptr<IAnalyticsHandler>, AnalyticsOptions>>;

}  // namespace Vesko::Analytics
