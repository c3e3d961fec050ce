/*
 * Runs the rate-the-app prompt as a small state machine: an intro popup, then rate or feedback,
 * then finish. Init reads the stored answers and may switch the flow off; _CheckTrigger compares
 * the stored due time with the clock and sets s_TriggerConditionsMet, which Start uses up when it
 * shows the intro. The popups' replies lead to the next step through _ShowStep. Closing the rate
 * or feedback popup sets a new due time, closing the finish popup ends the flow for good, and both
 * go through _Terminate.
 */
#include "frontend/RTA.h"

#include <cstdio>
#include <ctime>

#include "app/VeskoAnalytics.h"
#include "core/analytics/AnalyticsEvent.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/ui/core/Image.h"
#include "frontend/RTA/RTAFeedbackPopup.h"
#include "frontend/RTA/RTAFinishPopup.h"
#include "frontend/RTA/RTAIntroPopup.h"
#include "frontend/RTA/RTARatePopup.h"
#include "game/content/AnalyticsNames.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

namespace {

using Storage = Qzt::Storage::PersistentStorage;
using Names = DataStore::AnalyticsEventNames;
using Params = DataStore::AnalyticsParameters;
using M = QztLogger::M;
constexpr const char* kFrontend = "frontend";

// This and the three functions below hold function-local statics, built on first use, so a setter
// also works when called during the static initialisation of another source file.
RTA::Trigger& Installed() {
  static RTA::Trigger trigger;
  return trigger;
}
RTA::Clock& InstalledClock() {
  static RTA::Clock clock;
  return clock;
}
std::optional<std::string>& StoreOverride() {
  static std::optional<std::string> value;
  return value;
}
std::optional<std::string>& MailOverride() {
  static std::optional<std::string> value;
  return value;
}

const char* StepName(RTA::EStep step) {
  switch (step) {
    case RTA::EStep::None: return "None";
    case RTA::EStep::Intro: return "Intro";
    case RTA::EStep::Rate: return "Rate";
    case RTA::EStep::Feedback: return "Feedback";
    case RTA::EStep::Finish: return "Finish";
  }
  return "?";
}

void Log(const char* name, bool response) {
  Analytics::AnalyticsEvent event(name);
  event.AddParameter(Params::RESPONSE, response);
  VeskoAnalytics::LogEvent(std::move(event));
}

}  // namespace

// An installed clock replaces the system clock for the trigger check and for the next due time
// alike; an empty one brings the system clock back.
std::chrono::system_clock::time_point RTA::Now() {
  return InstalledClock() ? InstalledClock()() : std::chrono::system_clock::now();
}

void RTA::SetClock(Clock clock) { InstalledClock() = std::move(clock); }

std::string RTA::FormatTime(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  // tm_mon counts from 0 and tm_year from 1900, hence the two offsets: 5 March 2024, 07:08:09 UTC
  // gives 03/05/2024 07:08:09, month first. ParseTime reads this same layout.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900,
                utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::optional<std::chrono::system_clock::time_point> RTA::ParseTime(const std::string& text, std::string& error) {
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
  // %n stores the number of characters read and is not counted in the 6, so the size test refuses
  // text with anything left over at the end.
  const bool read = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute,
                                &second, &used) == 6 &&
                    used == static_cast<int>(text.size());
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month range is tested before kDays is indexed, and the && chain stops there for month 0 or
  // 13. February has 29 in the table, so the leap test settles the rest: 02/29/2024 passes,
  // 02/29/2023 and 02/29/1900 do not.
  const bool valid = read && year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1] &&
                     !(month == 2 && day == 29 && !leap) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
                     second >= 0 && second < 60;
  if (!valid) {
    error = "String '" + text + "' was not recognized as a valid DateTime.";
    return std::nullopt;
  }
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  utc.tm_min = minute;
  utc.tm_sec = second;
  // timegm reads the fields as UTC, matching gmtime_r in FormatTime; a local-time conversion would
  // shift the due time by the zone offset.
  return std::chrono::system_clock::from_time_t(timegm(&utc));
}

// Presence decides, not content: an override holding an empty text hides the configured page, and
// Init then turns the flow off. Passing nullopt to SetEndpoints restores the configured value.
std::string RTA::StoreURL() { return StoreOverride() ? *StoreOverride() : ConfiguredStoreURL(); }
std::string RTA::SupportMail() { return MailOverride() ? *MailOverride() : ConfiguredSupportMail(); }

void RTA::SetEndpoints(std::optional<std::string> storeUrl, std::optional<std::string> supportMail) {
  StoreOverride() = std::move(storeUrl);
  MailOverride() = std::move(supportMail);
}

void RTA::Init() {
  s_Disabled = Storage::GetInt(KEY_RATEAPP_FEEDBACK_PROVIDED, 0) == 1 || Storage::GetInt(KEY_RATEAPP_RATED, 0) == 1;
  if (!s_Disabled && StoreURL().empty()) {
    M::Log(kChannel, "No store page is configured: the rate-the-app flow stays off");
    s_Disabled = true;
  }
}

void RTA::SetTrigger(Trigger trigger) { Installed() = std::move(trigger); }

void RTA::CheckNextRTATrigger(bool force) {
  if (Installed()) return Installed()(force);
  _CheckTrigger(force);
}

void RTA::_CheckTrigger(bool force) {
  // force passes the disabled flag only; the stored due time still has to be reached.
  if (s_Disabled && !force) return;
  M::Log(kChannel, "Checking next trigger hit.");
  const auto now = Now();
  const std::string nowText = FormatTime(now);
  // With nothing stored yet the default is the present time, which passes the comparison below, so
  // the first check meets the condition at once.
  const std::string stored = Storage::GetString(KEY_RATEAPP_NEXT_TRIGGER, nowText);
  M::Log(kChannel, "Default DateTime value: " + nowText);
  M::Log(kChannel, "Loaded string: " + stored);
  std::string error;
  const auto scheduled = ParseTime(stored, error);
  if (!scheduled) {
    M::LogError(kChannel, "[RTA] Exception caught when running CheckNextRTATrigger: " + error + ". string was: '" +
                              stored + "'");
    return;
  }
  // Compared to the second, as the stored text is.
  const auto nowSeconds = std::chrono::floor<std::chrono::seconds>(now);
  if (*scheduled > nowSeconds) return;
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(*scheduled - nowSeconds).count();
  M::Log(kChannel, "Reached trigger time (Scheduled: " + stored + " - Now: " + nowText +
                       " - Elapsed: " + std::to_string(elapsed) + " s)");
  s_TriggerConditionsMet = true;
}

void RTA::Start(bool force) {
  // force skips both the disabled flag and the trigger condition, but not the check for a running
  // flow.
  if ((s_Disabled || !s_TriggerConditionsMet) && !force) return;
  if (s_Started || s_Step == EStep::Intro) {
    M::LogWarning(kChannel, "RTA process already started/not finished.");
    return;
  }
  s_TriggerConditionsMet = false;
  // Has to be set before _ShowStep, which refuses to show a step while s_Started is false.
  s_Started = true;
  _ShowStep(EStep::Intro);
}

void RTA::_ShowStep(EStep step) {
  if (!s_Started) {
    M::LogWarning(kChannel, "Please start RTA process by invoking the RTA.Start() function.");
    return;
  }
  using UI::MenuSystem::MenuFactory;
  s_Step = step;
  std::shared_ptr<UI::MenuSystem::Menu> menu;
  switch (step) {
    case EStep::Intro:
      if (auto popup = MenuFactory::TryCreateInstance<RTAIntroPopup>(kFrontend)) {
        popup->Init(&_OnIntroPopupPositiveReply, &_OnIntroPopupNegativeReply);
        menu = popup;
      }
      break;
    case EStep::Rate:
      if (auto popup = MenuFactory::TryCreateInstance<RTARatePopup>(kFrontend)) {
        popup->Init(&_OnRatePopupRateReply, &_OnRatePopupClose);
        menu = popup;
      }
      break;
    case EStep::Feedback:
      if (auto popup = MenuFactory::TryCreateInstance<RTAFeedbackPopup>(kFrontend)) {
        popup->Init({std::begin(FEEDBACK_OPTIONS_LOC_KEYS), std::end(FEEDBACK_OPTIONS_LOC_KEYS)},
                    &_OnFeedbackPopupOptionReply, &_OnFeedbackPopupClosed);
        menu = popup;
      }
      break;
    case EStep::Finish:
      if (auto popup = MenuFactory::TryCreateInstance<RTAFinishPopup>(kFrontend)) {
        popup->Init(m_AppRated, &_OnFinishPopupClosed);
        menu = popup;
      }
      break;
    default:
      M::LogError(kChannel, std::string("Unexpected step value ") + StepName(step));
      return;
  }
  UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
  if (!menu || !manager) {
    M::LogWarning(kChannel, std::string("No menu to show for step ") + StepName(step));
    return;
  }
  // The old popup goes first, so GetCurrentMenu in the next line is read after the close was asked
  // for, and the new popup is laid over what remains.
  if (s_StepMenu) manager->CloseMenu(s_StepMenu, false);
  manager->Show(menu, UI::MenuSystem::MenuOptions::Overlay(manager->GetCurrentMenu()));
  s_StepMenu = menu;
}

void RTA::_OnIntroPopupPositiveReply() {
  Log(Names::APP_ENJOYED, true);
  _ShowStep(EStep::Rate);
}

void RTA::_OnIntroPopupNegativeReply() {
  Log(Names::APP_ENJOYED, false);
  _ShowStep(EStep::Feedback);
}

void RTA::_OnRatePopupRateReply() {
  M::Log("RateThisAppStars", "pressed rate btn");
  const std::string url = StoreURL();
  if (!Engine::Application::OpenURL(url)) M::LogWarning(kChannel, "The store page could not be opened: " + url);
  // Stored before the finish popup appears, so the answer survives the application ending there.
  // It is stored even when the page failed to open.
  Storage::SetInt(KEY_RATEAPP_RATED, 1);
  Storage::Save();
  Log(Names::RATE_APP, true);
  // _ShowStep hands this to the finish popup, and _OnFinishPopupClosed picks its storage key by
  // it, so it is set first.
  m_AppRated = true;
  _ShowStep(EStep::Finish);
}

void RTA::_OnRatePopupClose() {
  Log(Names::RATE_APP, false);
  _RearmTrigger();
}

void RTA::_OnFeedbackPopupOptionReply(const std::string& locKeyOption) {
  std::string english = locKeyOption;
  U::TryGetLocalization(locKeyOption, english);
  M::Log(kChannel, "Feedback popup option pressed " + english + "(" + locKeyOption + ")");
  Analytics::AnalyticsEvent event(Names::APP_FEEDBACK);
  event.AddParameter(Params::RESPONSE, locKeyOption);
  VeskoAnalytics::LogEvent(std::move(event));
  Storage::SetInt(KEY_RATEAPP_FEEDBACK_PROVIDED, 1);
  Storage::Save();
  _ShowStep(EStep::Finish);
}

void RTA::_OnFeedbackPopupClosed() { _RearmTrigger(); }

void RTA::_OnFinishPopupClosed() {
  _Terminate(true);
  Storage::SetInt(m_AppRated ? KEY_RATEAPP_RATED : KEY_RATEAPP_FEEDBACK_PROVIDED, 1);
  Storage::Save();
}

void RTA::_RearmTrigger() {
  const int counter = Storage::GetInt(KEY_RATEAPP_TRIGGER_COUNTER, 0);
  Storage::SetInt(KEY_RATEAPP_TRIGGER_COUNTER, counter + 1);
  // counter is the value before the increment, so the first postponement uses the short delay and
  // later ones the long delay. Delays are in hours: 1.5 would become 5400 seconds.
  const double hours = counter == 0 ? TRIGGER_TIME_SHORT : TRIGGER_TIME_LONG;
  const auto next = Now() + std::chrono::seconds(static_cast<long long>(hours * 3600.0));
  Storage::SetString(KEY_RATEAPP_NEXT_TRIGGER, FormatTime(next));
  Storage::Save();
  _Terminate(false);
}

void RTA::_Terminate(bool flowCompleted) {
  if (!s_Started && !s_StepMenu) {
    M::LogWarning(kChannel, "No active RTA process.");
    return;
  }
  s_Disabled = flowCompleted;
  s_TriggerConditionsMet = false;
  s_Started = false;
  if (std::shared_ptr<UI::MenuSystem::Menu> menu = std::move(s_StepMenu)) {
    // The flags and s_StepMenu are cleared before CloseMenu, so a callback that reaches _Terminate
    // during the close stops at the check above.
    s_StepMenu = nullptr;
    if (UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance())
      manager->CloseMenu(menu, false);
  }
}

void RTA::DisableRTA() {
  // Recorded as rated, so Init finds the flow disabled in the next run too.
  Storage::SetInt(KEY_RATEAPP_RATED, 1);
  Storage::Save();
  s_Disabled = true;
}

void RTA::Reset(bool disable) {
  // disable lasts only until the next Init, which reads the stored answers deleted below and so
  // finds none.
  s_Disabled = disable;
  s_TriggerConditionsMet = false;
  s_Started = false;
  // A popup left open goes too, so that a new flow can start.
  if (std::shared_ptr<UI::MenuSystem::Menu> menu = std::move(s_StepMenu)) {
    s_StepMenu = nullptr;
    if (UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance())
      manager->CloseMenu(menu, false);
  }
  s_Step = EStep::None;
  m_AppRated = false;
  for (const char* key :
       {KEY_RATEAPP_RATED, KEY_RATEAPP_FEEDBACK_PROVIDED, KEY_RATEAPP_TRIGGER_COUNTER, KEY_RATEAPP_NEXT_TRIGGER})
    Storage::DeleteKey(key);
  Storage::Save();
}

}  // namespace Vesko
