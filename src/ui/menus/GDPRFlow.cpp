/*
 * Takes the player through the age gate and the privacy popup and keeps the answers in persistent
 * storage. Start decides whether a popup is needed, ShowPopup puts it on the menu manager, and
 * Finish stores the answer, tells the application's listener and then runs the continuation that
 * Start kept. What lasts only for this run sits in one FlowState shared by the static methods;
 * what must outlast it goes through PersistentStorage. Connect should run before Start, because
 * the changelist is part of a storage key.
 */
#include "ui/menus/GDPRFlow.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/localization/Localizer.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/QuitOptionPopup.h"

namespace Vesko::UI::MenuSystem {

namespace {

using Qzt::Storage::PersistentStorage;

// The flow's memory for one run; nothing here is written to storage.
struct FlowState {
  std::function<void()> onFinish;
  // Weak, so the flow does not keep a closed popup alive; CurrentMenu then gives null.
  std::weak_ptr<Menu> currentMenu;
  std::optional<bool> lastAnswer;
  bool hasATTCallback = false;
  bool hasATTRequest = false;
  bool skipped = false;
  std::string changelist;
  std::function<void(bool)> onFinished;
  // No value means the host has not been looked up yet; an empty string is a settled answer, that
  // there is no host.
  std::optional<std::string> legalHost;
};

// Built at the first call, so it does not depend on the order in which static objects are set up.
FlowState& State() {
  static FlowState state;
  return state;
}

}  // namespace

void GDPRFlow::Connect(std::string changelist, std::function<void(bool accepted)> onFinished) {
  State().changelist = std::move(changelist);
  State().onFinished = std::move(onFinished);
}

// Each changelist has its own key, so a build with a new number finds no answer there until Finish
// writes one. Before Connect the key is "gdpr_consent_" with nothing after it.
std::string GDPRFlow::ConsentVersionKey() { return std::string(KEY_GDPR_CONSENT) + "_" + State().changelist; }

void GDPRFlow::SetSkipped(bool skipped) { State().skipped = skipped; }
bool GDPRFlow::IsSkipped() { return State().skipped; }

// More than a query: it may write and save the age keys. The values tested below were read before
// that write, so the result rests on what was stored at the time of the call.
bool GDPRFlow::ShouldShow() {
  const int gateChecked = PersistentStorage::GetInt(KEY_GDPR_GATE_CHECKED, 0);
  const int shown = PersistentStorage::GetInt(KEY_GDPR_SHOWN, 0);
  const int age = PersistentStorage::GetInt(KEY_GDPR_AGE, -1);
  // Until the gate has an answer the player counts as a minor; the age stays
  // a placeholder.
  if (gateChecked != 1 || age == -1) {
    PersistentStorage::SetInt(KEY_GDPR_AGE, 30);
    PersistentStorage::SetInt(KEY_GDPR_MINOR, 1);
    PersistentStorage::Save();
  }
  const bool versionUpdated = !PersistentStorage::HasKey(ConsentVersionKey());
  const bool previousConsent = PersistentStorage::GetInt(KEY_GDPR_CONSENT, 0) == 1;
  auto word = [](bool value) { return value ? std::string("True") : std::string("False"); };
  QztLogger::M::Log(kLogChannel, "shownGDPR? " + word(shown == 1) + ", ageNotSet? " + word(false) +
                                     ", versionUpdated? " + word(versionUpdated) + ", previousGDPRConsent? " +
                                     word(previousConsent));
  // An unanswered gate asks again, even after the privacy popup was answered.
  return shown != 1 || gateChecked != 1;
}

void GDPRFlow::Start(EStep step, std::function<void()> onFinish, bool force) {
  // Tested before ShouldShow, which can write to storage; a skipped run must leave it untouched.
  if (State().skipped) {
    QztLogger::M::Log(kLogChannel, "privacy flow skipped: finished without an answer (nothing stored, analytics off)");
    if (onFinish) onFinish();
    return;
  }
  // Called even when force is set, as it also puts the age keys in their unanswered state.
  const bool due = ShouldShow();
  if (!due && !force) {
    if (onFinish) onFinish();
    return;
  }
  // A gate with no answer comes first, whatever step was asked for.
  const bool gateChecked = PersistentStorage::GetInt(KEY_GDPR_GATE_CHECKED, 0) == 1;
  if (!ShowPopup(gateChecked ? step : EStep::AGE_GATE, nullptr)) {
    // No popup to answer: the boot goes on without an answer, as a minor
    // without consent.
    QztLogger::M::LogError(kLogChannel, "the privacy flow's popup cannot be shown: going on without an answer");
    if (onFinish) onFinish();
    return;
  }
  // Kept only once a popup is up. On the earlier paths onFinish has already run, and keeping it
  // there would let a later Finish run it again.
  State().onFinish = std::move(onFinish);
}

void GDPRFlow::Show(EStep step, const std::shared_ptr<Menu>& lastPopup) { ShowPopup(step, lastPopup); }

bool GDPRFlow::ShowPopup(EStep step, const std::shared_ptr<Menu>& lastPopup) {
  // The old popup is closed first, so it is gone even when the next one cannot be shown.
  Hide(lastPopup);
  MenuManager* manager = MenuManager::Instance();
  if (!manager) {
    QztLogger::M::LogWarning(kLogChannel, "no menu manager: the privacy flow's next popup is not shown");
    return false;
  }
  std::shared_ptr<GDPRPopup> next;
  if (step == EStep::PRIVACY_POPUP)
    next = MenuFactory::TryCreateInstance<GDPRPrivacyPolicyPopup>(kContextTag);
  else if (step == EStep::AGE_GATE)
    next = MenuFactory::TryCreateInstance<GDPRAgeGatePopup>(kContextTag);
  else
    return false;
  if (!next) {
    QztLogger::M::LogWarning(kLogChannel, "no menu factory: the privacy flow's next popup is not shown");
    return false;
  }
  State().currentMenu = next;
  // Setup has to come before Show, so that the popup is prepared by the time the manager presents
  // it.
  next->Setup();
  manager->Show(next, MenuOptions::Overlay());
  return true;
}

void GDPRFlow::Update() {
  FlowState& state = State();
  // A request becomes a callback, and so a popup, within the same update for a minor; for anyone
  // else it is dropped. Each flag is cleared before it is acted on, so one request shows the popup
  // once.
  if (state.hasATTRequest) {
    state.hasATTRequest = false;
    if (IsMinor()) state.hasATTCallback = true;
  }
  if (state.hasATTCallback) {
    state.hasATTCallback = false;
    Show(EStep::PRIVACY_POPUP, nullptr);
  }
}

void GDPRFlow::Finish(bool accepted, const std::shared_ptr<Menu>& lastPopup) {
  Hide(lastPopup);
  FlowState& state = State();
  state.lastAnswer = accepted;
  PersistentStorage::SetInt(KEY_GDPR_SHOWN, 1);
  PersistentStorage::SetInt(ConsentVersionKey(), accepted ? 1 : 0);
  PersistentStorage::SetInt(KEY_GDPR_CONSENT, accepted ? 1 : 0);
  PersistentStorage::Save();
  QztLogger::M::Log(kLogChannel, accepted ? "privacy policy accepted" : "privacy policy declined");
  // Told after the save, so a listener that asks HasGDPRConsent already gets the new answer.
  if (state.onFinished) state.onFinished(accepted);
  // Moved out and cleared before the call: the continuation may call Start again, and the one
  // stored by that call must not be wiped or run twice.
  std::function<void()> onFinish = std::move(state.onFinish);
  state.onFinish = nullptr;
  if (onFinish) onFinish();
}

// A popup that is no longer open is left alone, so hiding twice does no harm.
void GDPRFlow::Hide(const std::shared_ptr<Menu>& popup) {
  MenuManager* manager = MenuManager::Instance();
  if (popup && manager && popup->IsOpen()) manager->CloseMenu(popup, false);
}

// With checked false, age 40 and isMinor false, the gate is stored as 0 and the minor flag as 1;
// the next ShouldShow then replaces the 40 with the placeholder.
void GDPRFlow::RecordAgeCheck(bool checked, int age, bool isMinor) {
  PersistentStorage::SetInt(KEY_GDPR_GATE_CHECKED, checked ? 1 : 0);
  PersistentStorage::SetInt(KEY_GDPR_AGE, age);
  // An unchecked gate leaves the player a minor, whatever the answer said.
  PersistentStorage::SetInt(KEY_GDPR_MINOR, (isMinor || !checked) ? 1 : 0);
  PersistentStorage::Save();
}

// With nothing stored the player is a minor, and without consent: the defaults are the stricter
// answers.
bool GDPRFlow::IsMinor() { return PersistentStorage::GetInt(KEY_GDPR_MINOR, 1) == 1; }
bool GDPRFlow::HasGDPRConsent() { return PersistentStorage::GetInt(KEY_GDPR_CONSENT, 0) == 1; }

void GDPRFlow::SetLegalWebHost(std::string host) { State().legalHost = std::move(host); }

// The build setting is read once, at the first call without a host set. The reference points into
// the shared state, so copy the string if it must outlast SetLegalWebHost or ResetForTests.
const std::string& GDPRFlow::LegalWebHost() {
  FlowState& state = State();
  if (!state.legalHost) state.legalHost = ConfiguredLegalWebHost();
  return *state.legalHost;
}

std::string GDPRFlow::GetPrivacyPolicyURL() {
  const std::string& host = LegalWebHost();
  return host.empty() ? std::string() : host + kPrivacyPolicyPath;
}

// Only the part before the first hyphen counts, in lower case: "pt-BR" becomes "pt" and gives the
// Portuguese page. A code that matches none of the tests, an empty one included, gets the English
// page.
std::string GDPRFlow::TermsPath(const std::string& languageCode) {
  std::string language = languageCode.substr(0, languageCode.find('-'));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto has = [&language](const char* part) { return language.find(part) != std::string::npos; };
  if (has("it")) return "termini-di-utilizzo-dellapp";
  if (has("pt")) return "termos-de-uso-do-aplicativo";
  if (has("de")) return "app-nutzungsbedingungen";
  if (has("es")) return "terminos-de-uso-de-la-aplicacion";
  if (has("fr")) return "conditions-dutilisation-de-lapplication";
  return "app-terms-of-use";
}

std::string GDPRFlow::GetToSURL() {
  const std::string& host = LegalWebHost();
  if (host.empty()) return {};
  // The slash is added here, so the host must be given without one at its end.
  return host + "/" + TermsPath(Engine::Localization::Localizer::CurrentLanguageCode()) + "/";
}

std::string GDPRFlow::GetLeaveTheAppTitle() { return U::GetLocalization(kLeaveAppTitleTerm); }
std::string GDPRFlow::GetLeaveTheText() { return U::GetLocalization(kLeaveAppTextTerm); }

std::shared_ptr<QuitOptionPopup> GDPRFlow::CreateTwoButtonPopupForURL(const std::string& url,
                                                                      const std::string& assetBundleContextTag) {
  MenuManager* manager = MenuManager::Instance();
  auto popup = MenuFactory::CreateInstance<QuitOptionPopup>(assetBundleContextTag);
  if (!popup || !manager) {
    QztLogger::M::LogWarning(kLogChannel, "the leave-the-app popup cannot be made");
    return nullptr;
  }
  popup->SetContentText(GetLeaveTheText());
  popup->SetTitleText(GetLeaveTheAppTitle());
  popup->SetOptions(GenericPopup::EOptions::ShowTitle);
  popup->SetQuitAppButtonText(U::GetLocalization(kYesTerm));
  // The popup holds this callback, so a shared pointer captured in it would keep the popup alive
  // for good.
  std::weak_ptr<QuitOptionPopup> weak = popup;
  popup->SetQuitAppButtonCallback([weak, url] {
    const std::shared_ptr<QuitOptionPopup> self = weak.lock();
    if (url.empty())
      QztLogger::M::LogWarning(kLogChannel, "this build has no legal web host: no page to open");
    else if (!Engine::Application::OpenURL(url))
      QztLogger::M::LogWarning(kLogChannel, "the page could not be opened: " + url);
    // Closes whether or not the page could be opened.
    if (self) Hide(self);
  });
  popup->AddButton(U::GetLocalization(kNoTerm), [](GenericPopup& self) {
    if (auto shared = self.SharedAs<Menu>()) Hide(shared);
  });
  manager->Show(popup, MenuOptions::Overlay());
  return popup;
}

std::shared_ptr<Menu> GDPRFlow::CurrentMenu() { return State().currentMenu.lock(); }
std::optional<bool> GDPRFlow::LastAnswer() { return State().lastAnswer; }
void GDPRFlow::RequestTrackingPrompt() { State().hasATTRequest = true; }

// Keeps what Connect supplied and drops the rest, the legal host included, which is then looked up
// afresh. Storage is not touched.
void GDPRFlow::ResetForTests() {
  FlowState& state = State();
  const std::string changelist = state.changelist;
  auto onFinished = state.onFinished;
  state = FlowState();
  state.changelist = changelist;
  state.onFinished = std::move(onFinished);
}

}  // namespace Vesko::UI::MenuSystem
