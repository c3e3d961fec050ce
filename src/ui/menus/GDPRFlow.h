#pragma once
// The privacy flow, run before the title screen is first shown: an age gate
// that asks the date of birth, then a privacy popup on which the player
// accepts the terms of use and the privacy policy. The flow decides whether
// the popups are due, shows them one after the other as overlays, keeps the
// answers in persistent storage under keys beginning "gdpr_" and tells the
// application (the finish listener) when it has finished, so that analytics
// may start. It also answers the rest of the front end: the minor and
// consent flags, the two legal addresses and the leave-the-app popup.
//
// While the age gate has no answer the player counts as a minor, and the
// next start shows the gate again; consent changes only through Finish.
// A skipped flow (headless runs, -skipPrivacyFlow) finishes at once and
// stores nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/menus/GDPRPopup.h"

namespace Vesko::UI::MenuSystem {

class QuitOptionPopup;

// The age question, the flow's first screen (the front end's age gate is
// made for this name).
class GDPRAgeGatePopup : public GDPRPopup {
public:
  static constexpr const char* kMenuName = "GDPRAgeGatePopup";
};

// The terms and privacy policy to accept, after the age gate.
class GDPRPrivacyPolicyPopup : public GDPRPopup {
public:
  static constexpr const char* kMenuName = "GDPRPrivacyPolicyPopup";
};

class GDPRFlow {
public:
  static constexpr const char* kLogChannel = "GDPRFlow";
  // The resource context its popups are made in.
  static constexpr const char* kContextTag = "frontend";
  enum class EStep { AGE_GATE = 0, PRIVACY_POPUP = 1 };
  using EGDPRFlow = EStep;

  static constexpr const char* KEY_GDPR_GATE_CHECKED = "gdpr_gate_checked";
  static constexpr const char* KEY_GDPR_AGE = "gdpr_age";
  static constexpr const char* KEY_GDPR_MINOR = "gdpr_minor";
  static constexpr const char* KEY_GDPR_SHOWN = "gdpr_shown";
  static constexpr const char* KEY_GDPR_CONSENT = "gdpr_consent";

  static constexpr const char* kLeaveAppTitleTerm = "LEGAL/Text/HeaderLeaveApp";
  static constexpr const char* kLeaveAppTextTerm = "LEGAL/Text/LeaveApp";
  static constexpr const char* kYesTerm = "Buttons/Button/Yes";
  static constexpr const char* kNoTerm = "Buttons/Button/No";
  static constexpr const char* kPrivacyPolicyPath = "/app-privacy-policy/";

  // What the application gives the flow: the build's changelist number (it
  // names the versioned consent key) and who hears the flow's result.
  static void Connect(std::string changelist, std::function<void(bool accepted)> onFinished);
  // "gdpr_consent_" + the changelist number.
  static std::string ConsentVersionKey();

  // A skipped flow finishes every Start at once and stores nothing.
  static void SetSkipped(bool skipped);
  static bool IsSkipped();

  // Shows step's popup when the flow is due (or force is set) and runs
  // onFinish once when it has finished; otherwise runs onFinish at once.
  static void Start(EStep step, std::function<void()> onFinish, bool force);
  // Whether the flow is due; resets the age check's keys while the gate has
  // no answer.
  static bool ShouldShow();
  // Closes the open popup (when given) and shows the step's popup, made by
  // the menu factory, as an overlay (nothing is shown without a menu system).
  static void Show(EStep step, const std::shared_ptr<Menu>& lastPopup);
  // The per-frame step: shows the privacy popup again when a platform's
  // tracking prompt asked for it and the player is a minor.
  static void Update();
  // Ends the flow with the player's answer: closes the popup, stores the
  // answer, tells the finish listener and runs the continuation once.
  static void Finish(bool accepted, const std::shared_ptr<Menu>& lastPopup);
  // Closes the popup through the menu manager (nothing for null).
  static void Hide(const std::shared_ptr<Menu>& popup);

  // The age gate's answer: checked unless the service's state is undefined.
  static void RecordAgeCheck(bool checked, int age, bool isMinor);

  static bool IsMinor();
  static bool HasGDPRConsent();

  // The legal web host (https://...; empty: none): until set, the build
  // setting VESKO_LEGAL_WEB_HOST.
  static void SetLegalWebHost(std::string host);
  static const std::string& LegalWebHost();
  static std::string ConfiguredLegalWebHost();
  // Empty without a legal web host.
  static std::string GetPrivacyPolicyURL();
  // For the current language; empty without a legal web host.
  static std::string GetToSURL();
  // The terms' page for a language code ("pt-BR", "fr-CA", "it").
  static std::string TermsPath(const std::string& languageCode);
  static std::string GetLeaveTheAppTitle();
  static std::string GetLeaveTheText();
  // The leave-the-app popup, shown as an overlay: its yes opens url in the
  // system's browser (an empty url logs and opens nothing) and closes it,
  // its no closes it. Null when no popup can be made.
  static std::shared_ptr<QuitOptionPopup> CreateTwoButtonPopupForURL(const std::string& url,
                                                                     const std::string& assetBundleContextTag);

  // The popup the flow showed last (null when none lives).
  static std::shared_ptr<Menu> CurrentMenu();
  // The answer Finish was given last in this run; none before.
  static std::optional<bool> LastAnswer();
  // A tracking prompt's request to show the privacy popup again.
  static void RequestTrackingPrompt();
  static void ResetForTests();

private:
  // Show's work; false when no popup could be shown.
  static bool ShowPopup(EStep step, const std::shared_ptr<Menu>& lastPopup);
};

}  // namespace Vesko::UI::MenuSystem
