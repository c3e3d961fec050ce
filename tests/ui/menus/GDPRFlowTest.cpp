// The privacy flow's decisions over the stored keys, run by run: what a
// fresh install, an unreachable age service, a finished flow and a stored
// refusal lead to at the next start; the skipped flow; the legal addresses
// per language and the leave-the-app popup's two buttons.

#include "ui/menus/GDPRFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/RecordingUrlOpener.h"
#include "engine/localization/Localizer.h"
#include "support/TestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/QuitOptionPopup.h"

namespace {

using Engine::Localization::Localizer;
using Qzt::Storage::PersistentStorage;
using Vesko::UI::MenuSystem::GDPRAgeGatePopup;
using Vesko::UI::MenuSystem::GDPRFlow;
using Vesko::UI::MenuSystem::GDPRPrivacyPolicyPopup;
using Vesko::UI::MenuSystem::QuitOptionPopup;

constexpr const char* kHost = "https://legal.example";

// Stored keys last through a whole test, so calling StartRun several times in one test plays
// successive starts of the program. SetUp clears them between tests.
class GDPRFlowTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    GDPRFlow::ResetForTests();
    // The first argument comes back in the storage key "gdpr_consent_684564", which the tests
    // read, so the two have to change together. The listener appends to told, which lets a test
    // check both the answers and how often they were passed on.
    GDPRFlow::Connect("684564", [this](bool accepted) { told.push_back(accepted); });
    menus = std::make_unique<MenuTesting::MenuTestSystem>();
    for (const char* name : {GDPRAgeGatePopup::kMenuName, GDPRPrivacyPolicyPopup::kMenuName, QuitOptionPopup::kMenuName})
      menus->AddContent(name);
  }
  void TearDown() override {
    menus.reset();
    // The listener set in SetUp captures this fixture, while the flow is reached through static
    // calls and outlasts it. Replacing the listener here keeps a later call from reaching a
    // destroyed object.
    GDPRFlow::Connect("", nullptr);
    GDPRFlow::ResetForTests();
    Engine::Application::SetUrlOpener(nullptr);
    PersistentStorage::Init(nullptr);
  }

  // One start of the program: the flow's start and what it shows.
  std::string StartRun() {
    // The count starts again for each run, so a value of 1 after StartRun or Answer belongs to the
    // latest start and not to an earlier one.
    finished = 0;
    // The last argument is false for an ordinary start, where the stored keys decide whether a
    // popup appears. ConsentChangesOnlyThroughFinish passes true to have the popup shown
    // regardless.
    GDPRFlow::Start(GDPRFlow::EStep::AGE_GATE, [this] { ++finished; }, false);
    menus->Settle();
    return menus->Shown();
  }
  // The age gate's answer, then the privacy popup accepted.
  void Answer(bool checked, int age, bool minor) {
    // Stands in for the age gate's own handling: the result is recorded first, then the flow is
    // moved on from the menu now showing. Finish then takes the privacy popup as its menu, which
    // is why CurrentMenu is asked for again.
    GDPRFlow::RecordAgeCheck(checked, age, minor);
    GDPRFlow::Show(GDPRFlow::EStep::PRIVACY_POPUP, GDPRFlow::CurrentMenu());
    menus->Settle();
    // A failed ASSERT leaves just this helper, not the test that called it, so the caller's own
    // expectations on finished and the keys still run.
    ASSERT_EQ(menus->Shown(), "| GDPRPrivacyPolicyPopup");
    GDPRFlow::Finish(true, GDPRFlow::CurrentMenu());
    menus->Settle();
  }
  // The default of -99 is none of the values the tests expect, so a key that was never written
  // cannot pass for a stored 0 or 1.
  static int Key(const char* key) { return PersistentStorage::GetInt(key, -99); }

  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
  std::vector<bool> told;
  int finished = 0;
};

TEST_F(GDPRFlowTest, AFreshInstallIsAMinorUntilTheGateAnswersAndAFinishedFlowShowsNothingAgain) {
  EXPECT_EQ(StartRun(), "| GDPRAgeGatePopup");
  EXPECT_EQ(finished, 0);
  // The key is already written when the gate appears, before an answer is given, so a program
  // closed at this point starts again as a minor.
  EXPECT_EQ(Key(GDPRFlow::KEY_GDPR_MINOR), 1) << "minor until the answer";
  EXPECT_TRUE(GDPRFlow::IsMinor());
  EXPECT_FALSE(GDPRFlow::HasGDPRConsent());

  Answer(true, 34, false);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(told, (std::vector<bool>{true}));
  EXPECT_FALSE(GDPRFlow::IsMinor());
  EXPECT_TRUE(GDPRFlow::HasGDPRConsent());
  EXPECT_EQ(Key(GDPRFlow::KEY_GDPR_SHOWN), 1);
  EXPECT_EQ(Key("gdpr_consent_684564"), 1);
  EXPECT_EQ(Key(GDPRFlow::KEY_GDPR_AGE), 34);

  // StartRun has set finished back to 0, so the 1 expected next comes from this second start. The
  // listener still has its single entry: consent that was stored earlier is not announced again.
  EXPECT_EQ(StartRun(), "") << "the second run shows nothing";
  EXPECT_EQ(finished, 1) << "and goes on at once";
  EXPECT_EQ(told.size(), 1u);
  EXPECT_FALSE(GDPRFlow::IsMinor());
}

TEST_F(GDPRFlowTest, AnUnreachableServiceLeavesAMinorAndAsksAgainAtEveryStart) {
  // Both rounds accept the privacy popup, yet the gate returns at the next start: what counts is
  // that the gate stays unchecked, not that the popup was answered. The second round shows that
  // repeating this changes nothing.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(StartRun(), "| GDPRAgeGatePopup");
    // The client's answer with no service and no cache: undefined, age 1.
    Answer(false, 1, true);
    EXPECT_EQ(finished, 1) << "the privacy popup still follows and the title goes on";
    EXPECT_EQ(Key(GDPRFlow::KEY_GDPR_GATE_CHECKED), 0);
    EXPECT_EQ(Key(GDPRFlow::KEY_GDPR_MINOR), 1);
    EXPECT_TRUE(GDPRFlow::IsMinor());
  }
  EXPECT_EQ(StartRun(), "| GDPRAgeGatePopup") << "a third start asks again";
  EXPECT_EQ(Key(GDPRFlow::KEY_GDPR_MINOR), 1) << "the start never makes an adult of an unchecked gate";
  // Now the service answers: the flow is done.
  Answer(true, 40, false);
  EXPECT_EQ(StartRun(), "");
  EXPECT_FALSE(GDPRFlow::IsMinor());
}

TEST_F(GDPRFlowTest, ConsentChangesOnlyThroughFinish) {
  // Writes the keys of a finished flow directly, with an adult of 25 and a stored refusal, so the
  // start below meets a state that no step of this run has produced.
  PersistentStorage::SetInt(GDPRFlow::KEY_GDPR_GATE_CHECKED, 1);
  PersistentStorage::SetInt(GDPRFlow::KEY_GDPR_AGE, 25);
  PersistentStorage::SetInt(GDPRFlow::KEY_GDPR_MINOR, 0);
  PersistentStorage::SetInt(GDPRFlow::KEY_GDPR_SHOWN, 1);
  PersistentStorage::SetInt(GDPRFlow::KEY_GDPR_CONSENT, 0);
  // The capture has to exist before StartRun, because the line checked below is logged during the
  // start.
  Testing::LogCapture log;
  EXPECT_EQ(StartRun(), "");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Key(GDPRFlow::KEY_GDPR_CONSENT), 0) << "a later start never rewrites the consent";
  EXPECT_FALSE(GDPRFlow::HasGDPRConsent());
  // The reported values agree with the seeded keys: shown is 1, the age is 25 and the consent is
  // 0.
  EXPECT_TRUE(log.Contains("shownGDPR? True, ageNotSet? False, versionUpdated? True, previousGDPRConsent? False"));

  // A forced start shows the popup; its answer is the only way in.
  GDPRFlow::Start(GDPRFlow::EStep::PRIVACY_POPUP, nullptr, true);
  menus->Settle();
  EXPECT_EQ(menus->Shown(), "| GDPRPrivacyPolicyPopup");
  GDPRFlow::Finish(true, GDPRFlow::CurrentMenu());
  EXPECT_TRUE(GDPRFlow::HasGDPRConsent());
}

TEST_F(GDPRFlowTest, ASkippedFlowFinishesAtOnceAndStoresNothing) {
  GDPRFlow::SetSkipped(true);
  EXPECT_EQ(StartRun(), "");
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(told.empty()) << "analytics stays off";
  // Asks whether the keys exist and not what they hold, since even a default written by the flow
  // would count as storing something. IsMinor below therefore answers true with no key behind it.
  for (const char* key : {GDPRFlow::KEY_GDPR_GATE_CHECKED, GDPRFlow::KEY_GDPR_AGE, GDPRFlow::KEY_GDPR_MINOR,
                          GDPRFlow::KEY_GDPR_SHOWN, GDPRFlow::KEY_GDPR_CONSENT, "gdpr_consent_684564"})
    EXPECT_FALSE(PersistentStorage::HasKey(key)) << key;
  EXPECT_TRUE(GDPRFlow::IsMinor());
  EXPECT_FALSE(GDPRFlow::HasGDPRConsent());
}

TEST_F(GDPRFlowTest, WithoutAPopupToShowTheBootGoesOnWithoutAnAnswer) {
  // The fixture's menu system is taken down before the bare one is made, because the factory is
  // reached through a single static instance. TearDown's own reset then finds an empty pointer and
  // does nothing.
  menus.reset();
  MenuTesting::MenuTestSystem bare;  // no privacy popups in its registry
  Testing::LogCapture log;
  GDPRFlow::Start(GDPRFlow::EStep::AGE_GATE, [this] { ++finished; }, false);
  // No frames are run between Start and this check, so the callback has to be called inside Start
  // itself.
  EXPECT_EQ(finished, 1) << "the title is not held up for ever";
  EXPECT_TRUE(log.Contains("the privacy flow's popup cannot be shown"));
  EXPECT_TRUE(GDPRFlow::IsMinor());
  EXPECT_FALSE(GDPRFlow::HasGDPRConsent());
  EXPECT_TRUE(told.empty());
}

TEST_F(GDPRFlowTest, TheTermsAddressFollowsTheLanguageAndTheYesButtonOpensExactlyIt) {
  // The literal needs its own delimiter j: names such as "Portuguese (Brazil)" contain a closing
  // bracket followed by a quote, which would end a plain raw string early.
  ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"},
      {"name": "English (US)", "code": "en-US"}, {"name": "Portuguese (Brazil)", "code": "pt-BR"},
      {"name": "French (Canada)", "code": "fr-CA"}, {"name": "Italian", "code": "it"},
      {"name": "German", "code": "de"}, {"name": "Spanish", "code": "es"}])j"));
  auto opener = std::make_shared<Engine::RecordingUrlOpener>();
  Engine::Application::SetUrlOpener(opener);
  GDPRFlow::SetLegalWebHost(kHost);
  struct Case {
    const char* name;
    const char* code;
    const char* path;
  };
  const Case cases[] = {{"Portuguese (Brazil)", "pt-BR", "termos-de-uso-do-aplicativo"},
                        {"English (US)", "en-US", "app-terms-of-use"},
                        {"French (Canada)", "fr-CA", "conditions-dutilisation-de-lapplication"},
                        {"Italian", "it", "termini-di-utilizzo-dellapp"},
                        {"German", "de", "app-nutzungsbedingungen"},
                        {"Spanish", "es", "terminos-de-uso-de-la-aplicacion"}};
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(Localizer::SetCurrentLanguage(c.name, c.code));
    const std::string url = std::string(kHost) + "/" + c.path + "/";
    EXPECT_EQ(GDPRFlow::GetToSURL(), url);
    // The privacy policy address is checked inside the language loop because it has to stay the
    // same in all six languages, while the terms address changes with each.
    EXPECT_EQ(GDPRFlow::GetPrivacyPolicyURL(), std::string(kHost) + "/app-privacy-policy/");
    auto popup = GDPRFlow::CreateTwoButtonPopupForURL(GDPRFlow::GetToSURL(), "frontend");
    ASSERT_NE(popup, nullptr);
    menus->Settle();
    ASSERT_TRUE(popup->IsOpen());
    popup->QuitButton()->onClick().Invoke();
    menus->Settle();
    EXPECT_FALSE(popup->IsOpen()) << "yes closes the popup";
    expected.push_back(url);
  }
  // Comparing the whole list at the end also catches an address opened twice, opened in the wrong
  // order, or opened by the mere creation of a popup.
  EXPECT_EQ(opener->Urls(), expected);

  // No closes it and opens nothing.
  auto popup = GDPRFlow::CreateTwoButtonPopupForURL(GDPRFlow::GetPrivacyPolicyURL(), "frontend");
  ASSERT_NE(popup, nullptr);
  menus->Settle();
  // The size is asserted before the click by index: with two buttons, index 1 is the no button,
  // the counterpart of QuitButton used above.
  ASSERT_EQ(popup->Buttons().size(), 2u);
  popup->ClickButton(1);
  menus->Settle();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(opener->Urls().size(), expected.size());
  Localizer::Reset();
}

TEST_F(GDPRFlowTest, WithoutALegalHostTheYesButtonLogsAndOpensNothing) {
  auto opener = std::make_shared<Engine::RecordingUrlOpener>();
  Engine::Application::SetUrlOpener(opener);
  GDPRFlow::SetLegalWebHost("");
  EXPECT_EQ(GDPRFlow::GetToSURL(), "");
  EXPECT_EQ(GDPRFlow::GetPrivacyPolicyURL(), "");
  Testing::LogCapture log;
  // The popup is still made and still closes on yes when there is nothing to open, so the player
  // is not left with a button that seems dead. The log line is the one trace of the missing host.
  auto popup = GDPRFlow::CreateTwoButtonPopupForURL(GDPRFlow::GetToSURL(), "frontend");
  ASSERT_NE(popup, nullptr);
  menus->Settle();
  popup->QuitButton()->onClick().Invoke();
  menus->Settle();
  EXPECT_TRUE(opener->Urls().empty());
  EXPECT_TRUE(log.Contains("this build has no legal web host"));
  EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
