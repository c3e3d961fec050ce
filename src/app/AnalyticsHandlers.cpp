/*
 * Turns an analytics key into the table of handlers that analytics is started with. Create tests
 * the key and then the installed factory, and returns an empty table at the first test that fails,
 * so the caller gets either no entry or exactly one. The factory is shared by the whole process
 * and has to be set before Create is called, or a good key still yields nothing.
 */
#include "app/AnalyticsHandlers.h"

#include <cctype>

#include "app/AnalyticsBuildKey.h"
#include "app/VeskoAnalytics.h"
#include "core/logging/M.h"

namespace Vesko {

using Analytics::AnalyticsHandlerTable;

namespace {

// The static inside the function is built on first use, so a factory can be set during another
// source file's static initialisation without depending on the order.
AnalyticsHandlers::ServiceHandlerFactory& Factory() {
  static AnalyticsHandlers::ServiceHandlerFactory s_Factory;
  return s_Factory;
}

}  // namespace

std::string AnalyticsHandlers::BuildAnalyticsKey() { return BuildSettings::kAnalyticsKey; }

bool AnalyticsHandlers::IsWellFormedKey(const std::string& apiKey) {
  if (apiKey.size() != 36) return false;
  for (std::size_t i = 0; i < apiKey.size(); ++i) {
    // Counting from 0, the dashes follow 8, 12, 16 and 20 digits; 32 digits and 4 dashes make the
    // 36 tested above.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The cast is needed because isxdigit is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    if (dash ? apiKey[i] != '-' : !std::isxdigit(static_cast<unsigned char>(apiKey[i]))) return false;
  }
  return true;
}

AnalyticsHandlerTable AnalyticsHandlers::Create(const std::string& apiKey) {
  // None of these warnings may name the key.
  if (apiKey.empty()) {
    QztLogger::M::LogWarning(kLogChannel, "This build has no analytics key: no analytics handler is added");
    return {};
  }
  if (!IsWellFormedKey(apiKey)) {
    QztLogger::M::LogWarning(kLogChannel,
                             "The analytics key of this build is not a 36-character id: no analytics handler is added");
    return {};
  }
  if (!Factory()) {
    QztLogger::M::LogWarning(kLogChannel,
                             "The analytics service client is not part of this build: no analytics handler is added");
    return {};
  }
  QztLogger::M::Log(kLogChannel, "Adding Metrova");
  std::shared_ptr<Analytics::IAnalyticsHandler> handler = Factory()(apiKey);
  if (!handler) {
    QztLogger::M::LogWarning(kLogChannel, "The analytics service client made no handler");
    return {};
  }
  return {{std::move(handler), {{"METROVA_CHANGELIST_KEY", VeskoAnalytics::kChangelist}, {"INIT_QZT_STORAGE", "True"}}}};
}

void AnalyticsHandlers::SetServiceHandlerFactory(ServiceHandlerFactory factory) { Factory() = std::move(factory); }

}  // namespace Vesko
