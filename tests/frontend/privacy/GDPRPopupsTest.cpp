// The privacy flow's two popups as the front end builds them, shown by the
// real menu manager: the age gate's lists, year field and confirm against a
// stub age service, the privacy popup's ticks, links and variants, the show
// transition, the back key, the fields' order and a change of language.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/RecordingUrlOpener.h"
#include "engine/localization/Localizer.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/privacy/GDPRAgeGate.h"
#include "frontend/privacy/GDPRPrivacyPolicy.h"
#include "frontend/privacy/PrivacyMenus.h"
#include "frontend/privacy/SuperAwesomeAgeGate.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/QuitOptionPopup.h"
#include "ui/utils/TpxLinkPressHandler.h"
#include "ui/widgets/VeskoDropdown.h"
#include "ui/widgets/VeskoInputField.h"
#include "ui/widgets/VeskoToggle.h"

namespace {

using Engine::Localization::Localizer;
using Qzt::Storage::PersistentStorage;
using Vesko::GDPRAgeGate;
using Vesko::GDPRPrivacyPolicy;
using Vesko::SuperAwesomeAgeGate;
using Vesko::UI::MenuSystem::GDPRAgeGatePopup;
using Vesko::UI::MenuSystem::GDPRFlow;
using Vesko::UI::MenuSystem::GDPRPrivacyPolicyPopup;
using Vesko::UI::MenuSystem::MenuFactory;
using Vesko::UI::MenuSystem::QuitOptionPopup;

constexpr const char* kServicePath = "/v1/countries/child-age";

class GDPRPopupsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    // Noon on 15 June 2026: the local date is the same in every zone near ours.
    Engine::DateTime::SetFakeUtcNow(Engine::DateTime::FromParts(2026, 6, 15, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    SuperAwesomeAgeGate::SetServiceHost(server.BaseUrl());
    GDPRFlow::ResetForTests();
    // The callback holds this fixture, so teardown connects the flow to nothing before the fixture
    // goes.
    GDPRFlow::Connect("684564", [this](bool accepted) { told.push_back(accepted); });
    GDPRFlow::SetLegalWebHost("https://legal.example");
    opener = std::make_shared<Engine::RecordingUrlOpener>();
    Engine::Application::SetUrlOpener(opener);
    Boot(MenuFactory::EMenuType::Steam);
  }
  void TearDown() override {
    // A request may still be running when a test ends. It is waited for before the menus go, so
    // that its answer does not arrive in the middle of the teardown.
    Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; });
    menus.reset();
    Engine::RoutineScheduler::ResetForTests();
    Engine::FrameLoop::ResetForTests();
    Engine::DateTime::SetFakeUtcNow(std::nullopt);
    SuperAwesomeAgeGate::SetServiceHost(SuperAwesomeAgeGate::ConfiguredServiceHost());
    GDPRFlow::Connect("", nullptr);
    GDPRFlow::ResetForTests();
    Engine::Application::SetUrlOpener(nullptr);
    Localizer::Reset();
    PersistentStorage::Init(nullptr);
  }

  // Replaces the menu system with one of the given variant. The old one is released first because
  // a plain assignment would build the new one while the old still lived. The flow's state and the
  // stored values are left alone, so a test may call this halfway through.
  void Boot(MenuFactory::EMenuType variant) {
    menus.reset();
    menus = std::make_unique<MenuTesting::MenuTestSystem>(variant);
    for (const char* name : {GDPRAgeGatePopup::kMenuName, GDPRPrivacyPolicyPopup::kMenuName, QuitOptionPopup::kMenuName})
      menus->AddContent(name);
    Vesko::RegisterPrivacyMenus(menus->factory);
  }

  // Three languages, but texts for two: US English has none of its own here. The marks {0} and {1}
  // enclose the words that the popup turns into a link. April has a text in British English only,
  // and May has none, which the last test relies on.
  static void Languages() {
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"},
        {"name": "English (US)", "code": "en-US"}, {"name": "German", "code": "de"}])j"));
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"LEGAL/Text/CheckboxToU": "I accept the {0}terms of use{1}",
        "LEGAL/Text/CheckboxPP": "I have read the {0}privacy policy{1}", "LEGAL/Text/MonthApril": "April"})j"));
    ASSERT_TRUE(Localizer::AddTermsText("de", R"j({"LEGAL/Text/CheckboxToU": "Ich akzeptiere die {0}Nutzungsbedingungen{1}",
        "LEGAL/Text/CheckboxPP": "Ich habe die {0}Datenschutzerklärung{1} gelesen"})j"));
  }

  // Settling comes first, so that the flow's current menu is the popup that ended up on screen.
  // The result is null when that is a popup of another type.
  template <class T>
  std::shared_ptr<T> Open() {
    menus->Settle();
    return std::dynamic_pointer_cast<T>(GDPRFlow::CurrentMenu());
  }
  std::shared_ptr<GDPRAgeGate> StartFlow() {
    // The callback counts how often the flow finishes; a full run must bring it to exactly 1.
    GDPRFlow::Start(GDPRFlow::EStep::AGE_GATE, [this] { ++finished; }, false);
    return Open<GDPRAgeGate>();
  }

  // Opens a list, scrolls its content to put the row's value in the middle
  // and closes it, as the player does.
  void Pick(GDPRAgeGate& gate, Vesko::UI::VeskoDropdown* list, int value) {
    list->Show();
    ASSERT_TRUE(list->IsExpanded());
    auto* scroll = list->list()->GetComponent<Engine::UI::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    Engine::UI::RectTransform* content = scroll->content();
    // The row height is worked out from the content, so the scroll position below does not depend
    // on the constant being right.
    const float row = content->rect().height / static_cast<float>(list->options().size());
    EXPECT_NEAR(row, GDPRAgeGate::kRowHeight, 0.01f) << "the rows are of equal height";
    // Moves the content up by one row less than the value, which leaves the value's row in the
    // middle under the one before it. The extra 0.3 stops the list between two rows: for 7 the
    // offset is 6.3 rows, and the value must still come out as 7.
    content->SetAnchoredPosition({0.0f, (static_cast<float>(value) - 1.0f) * row + row * 0.3f});
    menus->Frames(2);
    gate.OnListScrolled();
    EXPECT_EQ(list->value(), value) << "the middle row is the value";
    list->Hide();
    // Gives the list time to close before the next one is opened.
    menus->Frames(12);
  }

  // Declared first and so destroyed last: the server outlives the menus that send requests to it.
  Testing::StubServer server;
  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
  std::shared_ptr<Engine::RecordingUrlOpener> opener;
  std::vector<bool> told;
  int finished = 0;
};

TEST_F(GDPRPopupsTest, TheGateSendsThePickedDateAndThePrivacyPopupFinishesTheFlowOnceBothTicksAreSet) {
  server.Reply(kServicePath, 200, R"({"country":"GB","consentAgeForCountry":13,"age":36,"isMinor":false})",
               "application/json");
  Testing::LogCapture log;
  auto gate = StartFlow();
  ASSERT_NE(gate, nullptr) << "the front end's age gate is made for the flow's name";
  EXPECT_TRUE(log.Contains("[VQA: AGE GATE REACHED]"));
  EXPECT_TRUE(log.Contains("[VQA: PROMPT AgeGate] When were you born? | Day | Month | Year"));
  EXPECT_NEAR(gate->MainTransform()->localScale().x, 1.0f, 1e-5f) << "scaled in";
  gate->OnBackPressed();
  menus->Settle();
  EXPECT_TRUE(gate->IsOpen()) << "no dismissal without an answer";
  EXPECT_FALSE(gate->ConfirmButton()->interactable());
  EXPECT_EQ(gate->DayDropDown()->options().size(), 33u) << "an empty row, 1 to 31, an empty row";
  // Twelve months and an empty row at each end, which let the first and the last month reach the
  // middle.
  EXPECT_EQ(gate->MonthDropDown()->options().size(), 14u);

  // The day is picked before the month and the year on purpose: with no year the 31st is left
  // standing in April, and the year then has to correct it.
  Pick(*gate, gate->DayDropDown(), 31);
  Pick(*gate, gate->MonthDropDown(), 4);
  EXPECT_EQ(gate->Date().Day(), 31) << "no year yet: a month has 31 days";
  gate->YearInputField()->SetText("1990");
  // Ending the edit is what hands the year to the gate: the date, the day's label and the length
  // of the day list all follow from it.
  gate->YearInputField()->onEndEdit().Invoke("1990");
  EXPECT_EQ(gate->Date().Day(), 30) << "the year brings the 31st into April";
  EXPECT_EQ(gate->DayLabel()->text(), "30");
  EXPECT_EQ(gate->MonthLabel()->text(), "April");
  // Thirty days and the two empty rows.
  EXPECT_EQ(gate->DayDropDown()->options().size(), 32u) << "April's days";
  ASSERT_TRUE(gate->ConfirmButton()->interactable());

  gate->ConfirmButton()->onClick().Invoke();
  auto privacy = std::shared_ptr<GDPRPrivacyPolicy>();
  // The answer comes over a real local connection, so the wait has no fixed number of frames. Each
  // turn runs one frame of the menus, and the loop ends when the flow's current menu has become
  // the privacy popup.
  Testing::PumpUntil([&] {
    menus->Frames(1);
    privacy = std::dynamic_pointer_cast<GDPRPrivacyPolicy>(GDPRFlow::CurrentMenu());
    return privacy != nullptr;
  });
  ASSERT_NE(privacy, nullptr);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The service gets the corrected day, 30 and not the 31 first picked, and the month without a
  // leading zero.
  EXPECT_EQ(requests[0].Param("dob"), "1990-4-30");
  EXPECT_EQ(PersistentStorage::GetInt(GDPRFlow::KEY_GDPR_GATE_CHECKED, 0), 1);
  // The age is the one in the service's answer; it fits the date too, as someone born on 30 April
  // 1990 is 36 on 15 June 2026.
  EXPECT_EQ(PersistentStorage::GetInt(GDPRFlow::KEY_GDPR_AGE, 0), 36);
  EXPECT_FALSE(GDPRFlow::IsMinor());

  // Fetched again through Open for its settling: the loop above stops as soon as the current menu
  // changes, when the gate may not have closed yet.
  privacy = Open<GDPRPrivacyPolicy>();
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_TRUE(log.Contains("[VQA: PRIVACY POLICY REACHED]"));
  EXPECT_TRUE(log.Contains("[VQA: PROMPT PrivacyPolicy] Before you play | I accept the terms of use | I have read the privacy policy"))
      << "the words shown, without their tags";
  EXPECT_TRUE(privacy->ShowsToggles());
  EXPECT_FALSE(privacy->ConfirmButton()->interactable());
  privacy->TermsToggle()->SetIsOn(true);
  EXPECT_FALSE(privacy->ConfirmButton()->interactable()) << "both ticks are needed";
  privacy->PrivacyToggle()->SetIsOn(true);
  ASSERT_TRUE(privacy->ConfirmButton()->interactable());
  privacy->ConfirmButton()->onClick().Invoke();
  menus->Settle();
  EXPECT_FALSE(privacy->IsOpen());
  EXPECT_EQ(finished, 1);
  // One entry, so the answer was reported once and as accepted.
  EXPECT_EQ(told, (std::vector<bool>{true}));
  EXPECT_TRUE(GDPRFlow::HasGDPRConsent());
}

TEST_F(GDPRPopupsTest, AServiceThatCannotBeReachedLeavesAMinorAndThePrivacyPopupStillFollows) {
  // Set after the fixture has pointed the flow at the stub, so this test's request goes to an
  // address where it gets no answer.
  SuperAwesomeAgeGate::SetServiceHost("http://127.0.0.1:9");
  auto gate = StartFlow();
  ASSERT_NE(gate, nullptr);
  Pick(*gate, gate->DayDropDown(), 7);
  Pick(*gate, gate->MonthDropDown(), 3);
  // The text itself is never set here: the end of the edit carries the year and is enough to
  // complete the date.
  gate->YearInputField()->onEndEdit().Invoke("2001");
  ASSERT_TRUE(gate->ConfirmButton()->interactable());
  gate->ConfirmButton()->onClick().Invoke();
  EXPECT_FALSE(gate->ConfirmButton()->interactable()) << "one request at a time";
  std::shared_ptr<GDPRPrivacyPolicy> privacy;
  Testing::PumpUntil([&] {
    menus->Frames(1);
    privacy = std::dynamic_pointer_cast<GDPRPrivacyPolicy>(GDPRFlow::CurrentMenu());
    return privacy != nullptr;
  });
  ASSERT_NE(privacy, nullptr);
  // The default of -1 tells a stored 0 from a key that was never written: after a failed request
  // the gate is recorded as not checked.
  EXPECT_EQ(PersistentStorage::GetInt(GDPRFlow::KEY_GDPR_GATE_CHECKED, -1), 0);
  // With no age from the service the player is treated as a minor, although the date given would
  // make them 25.
  EXPECT_TRUE(GDPRFlow::IsMinor());
}

TEST_F(GDPRPopupsTest, TheLabelsLinksAndTheConsoleButtonsOpenTheLeaveTheAppPopupForTheirPage) {
  // Marks the age gate as passed, since this test begins at the privacy popup.
  PersistentStorage::SetInt(GDPRFlow::KEY_GDPR_GATE_CHECKED, 1);
  GDPRFlow::Start(GDPRFlow::EStep::PRIVACY_POPUP, nullptr, true);
  auto privacy = Open<GDPRPrivacyPolicy>();
  ASSERT_NE(privacy, nullptr);
  // Only the opening tags are looked for, because the words between them depend on the language.
  EXPECT_NE(privacy->TermsText()->text().find("<link=\"id_tos\"><color=#1655e6><u>"), std::string::npos);
  EXPECT_NE(privacy->PrivacyText()->text().find("<link=\"id_pp\">"), std::string::npos);
  privacy->OnBackPressed();
  menus->Settle();
  EXPECT_TRUE(privacy->IsOpen());

  // A page takes two steps: pressing the text's first link brings up the leave-the-app popup as
  // the active menu, and that popup's own button opens the page. The cast fails if another menu is
  // on top.
  auto press = [&](Vesko::TpxLinkPressHandler* links) {
    ASSERT_NE(links, nullptr);
    links->OnLinkPressed.Invoke(0);
    menus->Settle();
    auto leave = std::dynamic_pointer_cast<QuitOptionPopup>(menus->manager.GetActiveMenu());
    ASSERT_NE(leave, nullptr);
    leave->QuitButton()->onClick().Invoke();
    menus->Settle();
  };
  press(privacy->TermsLinks());
  press(privacy->PrivacyLinks());
  EXPECT_EQ(opener->Urls(), (std::vector<std::string>{"https://legal.example/app-terms-of-use/",
                                                      "https://legal.example/app-privacy-policy/"}));
  EXPECT_TRUE(privacy->IsOpen()) << "the privacy popup waits for its answer";

  // The Console variant: buttons for the pages, confirm at once.
  GDPRFlow::Finish(true, privacy);
  Boot(MenuFactory::EMenuType::Console);
  PersistentStorage::SetInt(GDPRFlow::KEY_GDPR_GATE_CHECKED, 1);
  GDPRFlow::Start(GDPRFlow::EStep::PRIVACY_POPUP, nullptr, true);
  auto console = Open<GDPRPrivacyPolicy>();
  ASSERT_NE(console, nullptr);
  EXPECT_FALSE(console->ShowsToggles());
  // The ticks are still there on the console, only hidden, so the test asks whether they are
  // active and not whether they exist.
  EXPECT_FALSE(console->TermsToggle()->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(console->PPButton()->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(console->ConfirmButton()->interactable());
  console->PPButton()->onClick().Invoke();
  menus->Settle();
  auto leave = std::dynamic_pointer_cast<QuitOptionPopup>(menus->manager.GetActiveMenu());
  ASSERT_NE(leave, nullptr);
  leave->QuitButton()->onClick().Invoke();
  // The opener still holds the two pages from the first half, so the newest entry is the one to
  // read.
  EXPECT_EQ(opener->Urls().back(), "https://legal.example/app-privacy-policy/");
}

TEST_F(GDPRPopupsTest, FieldsFollowTheLanguagesDateOrderAndTextsFollowALanguageChange) {
  Languages();
  // US English has no texts in this test's tables; the fields' order comes from the culture alone.
  ASSERT_TRUE(Localizer::SetCurrentLanguage("English (US)", "en-US"));
  auto us = StartFlow();
  ASSERT_NE(us, nullptr);
  EXPECT_EQ(us->FieldOrder(), (std::vector<std::string>{"Month", "Day", "Year"}));
  // The names in FieldOrder are what the gate says; the horizontal positions show that the lists
  // were really moved, a smaller x being further left.
  auto x = [](Vesko::UI::VeskoDropdown* list) {
    return list->sceneObject()->GetComponent<Engine::UI::RectTransform>()->anchoredPosition().x;
  };
  EXPECT_LT(x(us->MonthDropDown()), x(us->DayDropDown()));
  // Takes the US gate down so that the next start makes a gate under the new language.
  GDPRFlow::Hide(us);
  menus->Settle();

  ASSERT_TRUE(Localizer::SetCurrentLanguage("English", "en-GB"));
  GDPRFlow::Start(GDPRFlow::EStep::AGE_GATE, nullptr, true);
  auto gb = Open<GDPRAgeGate>();
  ASSERT_NE(gb, nullptr);
  EXPECT_LT(x(gb->DayDropDown()), x(gb->MonthDropDown()));
  // Goes straight from the gate to the privacy popup without a date or a request, as only the
  // texts matter here.
  GDPRFlow::Show(GDPRFlow::EStep::PRIVACY_POPUP, gb);
  auto privacy = Open<GDPRPrivacyPolicy>();
  ASSERT_NE(privacy, nullptr);
  EXPECT_EQ(privacy->TermsText()->text(),
            "I accept the <link=\"id_tos\"><color=#1655e6><u>terms of use</u></color></link>");
  // The popup stays open through the change: its text must be built again from the German term,
  // with the same link tags around the German words.
  ASSERT_TRUE(Localizer::SetCurrentLanguage("German", "de"));
  EXPECT_EQ(privacy->TermsText()->text(),
            "Ich akzeptiere die <link=\"id_tos\"><color=#1655e6><u>Nutzungsbedingungen</u></color></link>");
}

// The start-up keeps only "en" of English (UK)'s code: the order is still
// the region's. The open gate's own texts follow a change of language.
TEST_F(GDPRPopupsTest, TheGateKeepsTheRegionsOrderAndItsTextsFollowALanguageChange) {
  Languages();
  ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"LEGAL/Text/Year": "Year", "Buttons/Button/Confirm": "Confirm"})j"));
  ASSERT_TRUE(Localizer::AddTermsText("de", R"j({"LEGAL/Text/Year": "Jahr", "Buttons/Button/Confirm": "Bestätigen",
      "LEGAL/Text/MonthApril": "April (de)"})j"));
  // The language's name and code as the localizer is given them, and whether the month is expected
  // first.
  struct Case {
    const char* name;
    const char* code;
    bool monthFirst;
  };
  // Both English rows have the code "en", so only the name can tell them apart: plain English puts
  // the day first, English (US) the month.
  for (const Case& c : {Case{"English", "en", false}, Case{"English (US)", "en", true}, Case{"German", "de", false}}) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.code);
    ASSERT_TRUE(Localizer::SetCurrentLanguage(c.name, c.code));
    GDPRFlow::Start(GDPRFlow::EStep::AGE_GATE, nullptr, true);
    auto gate = Open<GDPRAgeGate>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->FieldOrder().front(), c.monthFirst ? "Month" : "Day");
    // Hidden at the end of each round, so that the next language gets a gate of its own.
    GDPRFlow::Hide(gate);
    menus->Settle();
  }

  ASSERT_TRUE(Localizer::SetCurrentLanguage("English", "en-GB"));
  auto gate = StartFlow();
  ASSERT_NE(gate, nullptr);
  // Sets the month directly, without opening the list, so that there is a picked month whose label
  // must change with the language.
  gate->OnMonthChanged(4);
  EXPECT_EQ(gate->MonthLabel()->text(), "April");
  EXPECT_EQ(gate->ConfirmButton()->Label()->text(), "Confirm");
  // The German text for April is made different from the English one; with the same word in both,
  // a label that was never refreshed would pass.
  ASSERT_TRUE(Localizer::SetCurrentLanguage("German", "de"));
  EXPECT_EQ(gate->MonthLabel()->text(), "April (de)");
  EXPECT_EQ(gate->ConfirmButton()->Label()->text(), "Bestätigen");
  // Index 4 is April because row 0 is the empty one. The list's rows are checked as well as the
  // label, since both show the month's name.
  EXPECT_EQ(gate->MonthDropDown()->options()[4].text, "April (de)");
  EXPECT_EQ(gate->Date().Month(), 4) << "the picked month stays";
}

TEST_F(GDPRPopupsTest, AMonthWithoutATextShowsItsKeyAndIsLogged) {
  Languages();
  ASSERT_TRUE(Localizer::SetCurrentLanguage("English", "en-GB"));
  Testing::LogCapture log;
  // The text for April is the same as its key, so the returned word cannot show whether a term was
  // found; the log can. May has no term, so its key comes back and the miss is logged.
  EXPECT_EQ(GDPRAgeGate::MonthText("April"), "April");
  EXPECT_FALSE(log.Contains("April Month name isn't localized"));
  EXPECT_EQ(GDPRAgeGate::MonthText("May"), "May");
  EXPECT_TRUE(log.Contains("May Month name isn't localized"));
}

}  // namespace
