/*
 * Stamps game events with common parameters and passes them to the analytics fan-out, and keeps a
 * count of sessions in persistent storage. Init has to run before events get through; it also sets
 * the session number that the stamp reads. A match event takes the path LogGameEvent, LogEvent,
 * _AddCommonParameters, fan-out. The session number and account id are static, so the whole
 * process shares them.
 */
#include "app/VeskoAnalytics.h"

#include <chrono>
#include <ctime>

#include "core/analytics/QztAnalytics.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/core/SystemInfo.h"
#include "game/content/AnalyticsNames.h"
#include "game/state/GameData.h"

namespace Vesko {

using Analytics::AnalyticsEvent;
using Analytics::QztAnalytics;
using Qzt::Storage::PersistentStorage;

int VeskoAnalytics::s_SessionNumber = 0;
std::string VeskoAnalytics::s_OrbixId;

namespace {

// Sortable UTC time, no fraction and no zone.
std::string UtcTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  // gmtime_r fills the caller's own struct, where gmtime would use a shared static one that
  // another thread could overwrite.
  gmtime_r(&now, &utc);
  char text[32];
  // The text takes 19 characters and a terminator, well within the 32. strftime returns the length
  // without the terminator.
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return std::string(text, length);
}

}  // namespace

void VeskoAnalytics::Init(const Analytics::AnalyticsHandlerTable& handlersWithInitOptions) {
  // Checked before the counter is touched, so a repeated call leaves the stored number as it was.
  if (QztAnalytics::IsInitialized()) {
    QztLogger::M::LogWarning("VeskoAnalytics", "Analytics was already started in this session");
    return;
  }
  // A missing key reads as 0, which makes the first session number 1; a stored 7 gives 8.
  const int sessionNumber = PersistentStorage::GetInt(kSessionNumberKey, 0) + 1;
  s_SessionNumber = sessionNumber;
  PersistentStorage::SetInt(kSessionNumberKey, sessionNumber);
  PersistentStorage::Save();
  QztAnalytics::Init(handlersWithInitOptions);
}

void VeskoAnalytics::SetOrbixId(const std::string& orbixId) { s_OrbixId = orbixId; }

void VeskoAnalytics::LogEvent(AnalyticsEvent analyticsEvent) {
  // Dropped before the stamp: without analytics the device id is never made.
  if (!QztAnalytics::IsInitialized()) return;
  _AddCommonParameters(analyticsEvent);
  QztAnalytics::LogEvent(analyticsEvent);
}

void VeskoAnalytics::LogGameEvent(AnalyticsEvent analyticsEvent, const Data::GameData& gameData) {
  if (gameData.GameId()) analyticsEvent.AddParameter(DataStore::AnalyticsParameters::GAME_ID, *gameData.GameId());
  LogEvent(std::move(analyticsEvent));
}

void VeskoAnalytics::_AddCommonParameters(AnalyticsEvent& analyticsEvent) {
  analyticsEvent.AddParameter("Timestamp", UtcTimestamp());
  analyticsEvent.AddParameter("SessionNumber", static_cast<std::int64_t>(s_SessionNumber));
  analyticsEvent.AddParameter(DataStore::AnalyticsParameters::DEVICE_ID, Engine::SystemInfo::deviceUniqueIdentifier());
  // Before SetOrbixId is called the parameter is still added, with an empty value.
  analyticsEvent.AddParameter(DataStore::AnalyticsParameters::ORBIX_ID, s_OrbixId);
  analyticsEvent.AddParameter("Changelist", std::string(kChangelist));
  analyticsEvent.AddParameter("Version", std::string(kVersion));
  analyticsEvent.AddParameter("Platform", Engine::Application::PlatformName(Engine::Application::Platform()));
}

// Clears only the state in memory. The stored session number remains, so the next Init counts on
// from it.
void VeskoAnalytics::ResetForTests() {
  s_SessionNumber = 0;
  s_OrbixId.clear();
  QztAnalytics::ResetForTests();
}

}  // namespace Vesko
