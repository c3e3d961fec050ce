#pragma once
// The analytics handlers this build starts when analytics may run. The
// service handler needs the analytics key, a build setting that is empty
// unless the build was configured with one: no key, no handler (with a
// warning). The key itself is never logged.
//
// The client of the analytics service lives above the application shell;
// it installs how its handler is made from the key.

#include <functional>
#include <memory>
#include <string>

#include "core/analytics/IAnalyticsHandler.h"

namespace Vesko {

class AnalyticsHandlers {
public:
  static constexpr const char* kLogChannel = "AppController";
  using ServiceHandlerFactory = std::function<std::shared_ptr<Analytics::IAnalyticsHandler>(const std::string& apiKey)>;

  // The key this build was configured with; empty when none.
  static std::string BuildAnalyticsKey();
  // The handler table for a key: empty (with a warning) when the key is
  // empty, is not a 36-character id, or no service client is installed;
  // otherwise the service handler with its options.
  static Analytics::AnalyticsHandlerTable Create(const std::string& apiKey);
  static Analytics::AnalyticsHandlerTable Create() { return Create(BuildAnalyticsKey()); }

  static void SetServiceHandlerFactory(ServiceHandlerFactory factory);

  // 8-4-4-4-12 hex digits.
  static bool IsWellFormedKey(const std::string& apiKey);
};

}  // namespace Vesko
