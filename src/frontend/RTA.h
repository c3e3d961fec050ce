#pragma once
// The rate-the-app flow. A correct accusation made on this device arms it
// once the stored next-trigger time has come; the main menu starts it when
// it gains focus as the active menu: are you enjoying the game? Yes leads
// to the rate popup (the store page), no to the feedback popup (what to
// improve); either answer ends in the finish popup and the question never
// comes back. Closing the rate or feedback popup re-arms it for 24 hours
// later the first time, 72 hours after that.
//
// Time is read in UTC through one clock, which tests replace. The store
// page and the support mail address are build settings (VESKO_RTA_STORE_URL,
// VESKO_SUPPORT_MAIL; a development build also reads both from the
// environment); with no store page the flow stays disabled.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vesko::UI::MenuSystem {
class Menu;
}

namespace Vesko {

class RTA {
public:
  using Trigger = std::function<void(bool force)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  enum class EStep { None = 0, Intro = 1, Rate = 2, Feedback = 3, Finish = 4 };

  static constexpr const char* kChannel = "RTA";
  static constexpr const char* KEY_RATEAPP_RATED = "rate_app_rated";
  static constexpr const char* KEY_RATEAPP_FEEDBACK_PROVIDED = "rate_app_feedback_provided";
  static constexpr const char* KEY_RATEAPP_TRIGGER_COUNTER = "rate_app_trigger_counter";
  static constexpr const char* KEY_RATEAPP_NEXT_TRIGGER = "rate_app_next_trigger";
  static constexpr double TRIGGER_TIME_SHORT = 24.0;
  static constexpr double TRIGGER_TIME_LONG = 72.0;
  static constexpr const char* FEEDBACK_OPTIONS_LOC_KEYS[] = {
      "Buttons/Button/Improve1", "Buttons/Button/Improve2", "Buttons/Button/Improve3",
      "Buttons/Button/Improve4", "Buttons/Button/Improve5", "Buttons/Button/Improve6"};

  static void Init();
  // Called after a right accusation executed with its consequences on this
  // device: arms the flow when the stored time has come. A stored time that
  // does not read is logged and arms nothing.
  static void CheckNextRTATrigger(bool force);
  // Replaces the check (tests); null restores the flow's own.
  static void SetTrigger(Trigger trigger);
  static void Start(bool force);
  // Forgets every answer (the four keys) and any running flow.
  static void Reset(bool disable);
  static void DisableRTA();

  // [SECTION] The replies (public for the popups and tests).
  static void _OnIntroPopupPositiveReply();
  static void _OnIntroPopupNegativeReply();
  static void _OnRatePopupRateReply();
  static void _OnRatePopupClose();
  static void _OnFeedbackPopupOptionReply(const std::string& locKeyOption);
  static void _OnFeedbackPopupClosed();
  static void _OnFinishPopupClosed();

  // [SECTION] State (tests and QA read it).
  static bool Disabled() { return s_Disabled; }
  static bool TriggerConditionsMet() { return s_TriggerConditionsMet; }
  static bool Started() { return s_Started; }
  static EStep Step() { return s_Step; }
  static std::shared_ptr<UI::MenuSystem::Menu> StepMenu() { return s_StepMenu; }

  // [SECTION] Time and endpoints.
  static std::chrono::system_clock::time_point Now();
  static void SetClock(Clock clock);
  // "MM/dd/yyyy HH:mm:ss" in UTC.
  static std::string FormatTime(std::chrono::system_clock::time_point time);
  // The time of such a text; none when it does not read (error says why).
  static std::optional<std::chrono::system_clock::time_point> ParseTime(const std::string& text, std::string& error);
  static std::string StoreURL();
  static std::string SupportMail();
  // Replaces the build's endpoints (tests); empty options restore them.
  static void SetEndpoints(std::optional<std::string> storeUrl, std::optional<std::string> supportMail);

private:
  static void _CheckTrigger(bool force);
  static void _ShowStep(EStep step);
  static void _Terminate(bool flowCompleted);
  static void _RearmTrigger();
  static std::string ConfiguredStoreURL();
  static std::string ConfiguredSupportMail();

  static inline bool s_Disabled = true;
  static inline bool s_TriggerConditionsMet = false;
  static inline bool s_Started = false;
  static inline EStep s_Step = EStep::None;
  static inline std::shared_ptr<UI::MenuSystem::Menu> s_StepMenu;
  static inline bool m_AppRated = false;
};

}  // namespace Vesko
