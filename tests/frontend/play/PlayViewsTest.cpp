// The set-up screens' parts: the theme card's press, click and submit
// sounds and its preview while a time-limited case file runs, the room
// filter's tabs and pages, the label fitting that gives up, and the
// suspect selection of a lobby seat.

#include <gtest/gtest.h>

#include <map>

#include "engine/localization/Localizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/play/GameParamSetupView.h"
#include "frontend/suspects/LabelFitting.h"
#include "frontend/suspects/SuspectSelectionScreen.h"
#include "frontend/suspects/TokenRules.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/Token.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UButtonSounds.h"
#include "progression/CaseFiles.h"
#include "support/TestSupport.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/frontend/play/PlayTestSupport.h"

namespace {

using namespace PlayTesting;
using namespace Vesko::Play;
using Vesko::Data::EGameMode;
using EPage = GameParamEntry::EGameParamSetupPage;

// [SECTION] Theme cards

class ThemeCards : public PlayFixture {
protected:
  // Builds a whole row and returns its first card, which the row owns. The listener is added after
  // Init and BecomeActive, so picked holds only selections made by the test, not any raised while
  // the row is set up.
  ThemeEntry* Card() {
    Engine::SceneObject* object = Engine::SceneObject::Create("Row");
    object->AddComponent<Engine::UI::RectTransform>();
    row = object->AddComponent<ThemeCardRow>();
    row->Build(object);
    row->Init(Vesko::UI::MenuSystem::ESelectionMode::None, {});
    row->BecomeActive();
    row->OnSelectionChanged.Add([this](const std::vector<std::string>& ids) { picked.push_back(ids); });
    return row->Entries().front().get();
  }
  Engine::UI::PointerEventData Left() {
    Engine::UI::PointerEventData data(nullptr);
    data.button = Engine::UI::InputButton::Left;
    return data;
  }
  ThemeCardRow* row = nullptr;
  std::vector<std::vector<std::string>> picked;
};

// A pointer press has two halves: the down shrinks the card and plays the sound, the click only
// selects. A submit has no down before it, so it must do both itself. The counts therefore run
// apart: after one click and one submit there are two sounds and two picks.
TEST_F(ThemeCards, PointerDownShrinksAndSoundsOnceTheClickPressesSilently) {
  ThemeEntry* card = Card();
  const std::string sound = Vesko::U::GetCorrespondingSound(Vesko::EButtonSound::ButtonPress);
  const Engine::Vector3 scale = card->Content()->localScale();
  auto down = Left();
  card->OnPointerDown(down);
  EXPECT_FLOAT_EQ(card->Content()->localScale().x, scale.x * ThemeEntry::SCALE_FACTOR);
  EXPECT_FLOAT_EQ(card->Content()->localScale().z, scale.z * ThemeEntry::SCALE_FACTOR);
  EXPECT_EQ(sounds, std::vector<std::string>{sound});
  card->OnPointerUp(down);
  EXPECT_FLOAT_EQ(card->Content()->localScale().x, scale.x);
  card->OnPointerClick(down);
  EXPECT_EQ(sounds.size(), 1u) << "the click plays nothing more";
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], std::vector<std::string>{card->ThemeId()});
  EXPECT_FALSE(card->HighlightShown());

  Engine::UI::BaseEventData submit(nullptr);
  card->OnSubmit(submit);
  EXPECT_EQ(sounds.size(), 2u) << "a submit plays the sound and presses";
  EXPECT_EQ(picked.size(), 2u);

  card->SetSelectThemeSound(Vesko::EButtonSound::None);
  // Silent, but still a press: this is the third pick. The count of three after the refused click
  // below therefore means that the click added nothing.
  card->OnSubmit(submit);
  EXPECT_EQ(sounds.size(), 2u) << "None plays nothing";
  card->SetInteractable(false);
  card->OnPointerClick(down);
  EXPECT_EQ(picked.size(), 3u) << "a card that is not interactable presses nothing";
}

// Reports a running case file for one theme only, so a single object serves both the plain and the
// time-limited preview.
class RunningCaseFile : public Vesko::CaseFiles {
public:
  std::shared_ptr<Vesko::DataStore::ExtraCaseFile> GetActiveTimeLimitedExtraCaseFileForTheme(
      const std::string& themeId) const override {
    if (themeId != "Harrowmere") return nullptr;
    auto extra = std::make_shared<Vesko::DataStore::ExtraCaseFile>();
    extra->UniqueId = "Halloween_Mobile2024";
    return extra;
  }
};

TEST_F(ThemeCards, TheLabelFollowsALanguageChange) {
  using Engine::Localization::Localizer;
  // The texts are loaded before the card is built, so its first label already comes from the
  // English table. The same card is then read again after the switch, without a rebuild, which
  // shows that it listens for the change.
  Localizer::Reset();
  ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English (UK)", "code": "en-GB"}, {"name": "French", "code": "fr"}])j"));
  ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"Harrowmere/Text/CrimeSceneName": "Harrowmere Hall",
      "Saltmarsh/Text/CrimeSceneName": "Saltmarsh Works"})j"));
  ASSERT_TRUE(Localizer::AddTermsText("fr", R"j({"Harrowmere/Text/CrimeSceneName": "Manoir de Harrowmere",
      "Saltmarsh/Text/CrimeSceneName": "Salines de Saltmarsh"})j"));
  Localizer::SetCurrentLanguage("English (UK)", "en-GB");
  ThemeEntry* card = Card();
  // The expected texts belong to this theme, so the test stops here if the content ever puts
  // another theme first.
  ASSERT_EQ(card->ThemeId(), "Harrowmere");
  EXPECT_EQ(card->Label()->text(), "Harrowmere Hall");
  Localizer::SetCurrentLanguage("French", "fr");
  EXPECT_EQ(card->Label()->text(), "Manoir de Harrowmere");
  Localizer::Reset();
}

// The bundle is the lower-cased id with "_frontend" added. The id is the theme's, or the case
// file's while one runs: "Halloween_Mobile2024" gives "halloween_mobile2024_frontend". The case
// file's id also joins "Preview" as a second variation, in its original case. Without a CaseFiles
// object the theme's own preview is used.
TEST(ThemeCardPreview, ARunningTimeLimitedCaseFileShowsItsOwnPreviewFromItsBundle) {
  RunningCaseFile caseFiles;
  const auto plain = ThemeEntry::PreviewRequest("Saltmarsh", &caseFiles);
  EXPECT_EQ(plain.bundle, "saltmarsh_frontend");
  EXPECT_EQ(plain.variations, std::vector<std::string>{"Preview"});
  const auto extra = ThemeEntry::PreviewRequest("Harrowmere", &caseFiles);
  EXPECT_EQ(extra.bundle, "halloween_mobile2024_frontend");
  EXPECT_EQ(extra.variations, (std::vector<std::string>{"Preview", "Halloween_Mobile2024"}));
  EXPECT_EQ(ThemeEntry::PreviewRequest("Harrowmere", nullptr).bundle, "harrowmere_frontend");
}

// The remote value is a fraction of the content's width, so 0.5 on a content 800 wide puts it at
// 400. Once the row is inactive, a value of 0 would move it back to the start; the unchanged
// position shows that the event was ignored.
TEST_F(ThemeCards, TheMainScreenFollowsThePhonesScrollOnlyWhileShown) {
  Card();
  Engine::UI::RectTransform* content = row->ScrollContent();
  const float width = content->rect().width;
  // With a width of zero every expected position would be zero and the checks below would prove
  // nothing.
  ASSERT_GT(width, 0.0f);
  row->HandleScrollViewChangedRemotely({0.5f});
  EXPECT_FLOAT_EQ(content->sceneObject()->transform()->localPosition().x, 0.5f * width);
  row->sceneObject()->SetActive(false);
  row->HandleScrollViewChangedRemotely({0.0f});
  EXPECT_FLOAT_EQ(content->sceneObject()->transform()->localPosition().x, 0.5f * width);
  const std::string json = ThemeCardRow::SerializeEvent(ThemeCardRow::CreateEvent(0.25f));
  EXPECT_NE(json.find("\"NormalizedHorizontal\":0.25"), std::string::npos) << json;
  EXPECT_NE(json.find("RemoteEvent"), std::string::npos) << json;
}

// [SECTION] Room filter

class RoomFilter : public PlayFixture {
protected:
  // The language is set before the view exists, because the tabs show localized text as soon as
  // Init has run. The counters are attached after Init, so they leave out changes raised while the
  // view is being initialised.
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Localization::Localizer::Reset();
    ASSERT_TRUE(Engine::Localization::Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j"));
    ASSERT_TRUE(Engine::Localization::Localizer::AddTermsText("en-GB", R"j({"Buttons/Button/Any": "Any",
        "Popups/Popup/ContinueGame": "Continue", "GeneralFrontend/Text/AndMore[one]": "and {0} more",
        "GeneralFrontend/Text/AndMore[other]": "and {0} more", "Buttons/Button/Classic": "Classic"})j"));
    ASSERT_TRUE(Engine::Localization::Localizer::SetCurrentLanguageCode("en-GB"));
    Engine::SceneObject* object = Engine::SceneObject::Create("Filter");
    object->AddComponent<Engine::UI::RectTransform>();
    view = object->AddComponent<GameParamSetupView>();
    view->Init();
    view->OnParamChanged.Add([this](GameParamSetupView&) { ++paramChanges; });
    view->OnPageChanged.Add([this](GameParamSetupView&) { ++pageChanges; });
    view->BecomeActive();
  }
  GameParamEntry* Tab(EPage page) const { return view->Parts().tabs->GetEntry(page); }
  GameParamSetupView* view = nullptr;
  int paramChanges = 0;
  int pageChanges = 0;
};

TEST_F(RoomFilter, AfterInitEveryTabReadsAnyAndNothingIsOpen) {
  for (EPage page : {EPage::Theme, EPage::GameMode, EPage::NumberOfPlayers}) {
    ASSERT_NE(Tab(page), nullptr);
    EXPECT_EQ(Tab(page)->ShownValues(), std::vector<std::string>{"Any"});
    EXPECT_FALSE(Tab(page)->ShowsSelected());
  }
  EXPECT_EQ(view->GetCurrentPage(), EPage::None);
  for (const auto& page : view->Parts().pages) EXPECT_FALSE(page.Content->activeSelf());
  EXPECT_FALSE(view->AnyButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(view->CloseButton()->sceneObject()->activeSelf());
}

// The notifications add up as 1 + 0 + 2: one for opening, none for pressing the open tab again,
// and two for closing. A listener must therefore cope with being told twice about one close.
TEST_F(RoomFilter, ATabOpensItsPageOnceAndCloseTellsTheListeners) {
  Tab(EPage::Theme)->Button()->InvokeClick();
  EXPECT_EQ(view->GetCurrentPage(), EPage::Theme);
  EXPECT_EQ(pageChanges, 1);
  EXPECT_TRUE(view->Parts().pages[0].Content->activeSelf());
  EXPECT_TRUE(view->CloseButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(view->AnyButton()->sceneObject()->activeSelf());
  Tab(EPage::Theme)->Button()->InvokeClick();
  EXPECT_EQ(pageChanges, 1) << "pressed again, nothing changes";
  view->CloseButton()->InvokeClick();
  EXPECT_EQ(view->GetCurrentPage(), EPage::None);
  EXPECT_FALSE(view->Parts().pages[0].Content->activeSelf());
  EXPECT_EQ(pageChanges, 3) << "the page closed and the close button told the listeners";
}

// The button acts on the current selection: with something selected it clears, with nothing
// selected it selects everything. Both results read "Any" on the tab, so the selection itself has
// to be checked to tell them apart.
TEST_F(RoomFilter, AnyClearsASelectionThenSelectsEveryValue) {
  Tab(EPage::GameMode)->Button()->InvokeClick();
  view->Parts().modes->EntryFor(EGameMode::Classic)->Button()->InvokeClick();
  EXPECT_EQ(Tab(EPage::GameMode)->ShownValues(), std::vector<std::string>{"Classic"});
  // Taken after the mode was picked, since that pick may raise changes of its own; only the
  // clearing is counted.
  const int before = paramChanges;
  view->AnyButton()->InvokeClick();
  EXPECT_TRUE(view->Parts().modes->Selection().empty());
  EXPECT_EQ(Tab(EPage::GameMode)->ShownValues(), std::vector<std::string>{"Any"});
  EXPECT_EQ(paramChanges, before + 1);
  view->AnyButton()->InvokeClick();
  EXPECT_EQ(view->Parts().modes->Selection(), GameModeSelectionView::Modes());
  EXPECT_EQ(Tab(EPage::GameMode)->ShownValues(), std::vector<std::string>{"Any"}) << "every mode, more than the slots";
}

// Seat counts are sorted and joined into one text, so {5, 3} fills a single slot although three
// are available. Selecting all four counts is no restriction and reads "Any".
TEST_F(RoomFilter, SeatCountsReadAsOneTextAndEveryCountOnThreeSlotsReadsAny) {
  ASSERT_EQ(Tab(EPage::NumberOfPlayers)->NumAvailableValueEntries(), 3);
  Tab(EPage::NumberOfPlayers)->Button()->InvokeClick();
  view->Parts().seats->SetSelection({5, 3});
  EXPECT_EQ(Tab(EPage::NumberOfPlayers)->ShownValues(), std::vector<std::string>{"3 continue 5"});
  EXPECT_EQ(GameParamSetupView::SortAndFormatNumberOptions({5, 3, 4}), "3, 4 continue 5");
  view->Parts().seats->SetSelection({3, 4, 5, 6});
  EXPECT_EQ(Tab(EPage::NumberOfPlayers)->ShownValues(), std::vector<std::string>{"Any"});
  EXPECT_EQ(view->GetSelectedNumberOfPlayers(), (std::vector<int>{3, 4, 5, 6}));
  // An empty selection means no restriction, so the getter returns the same four counts as when
  // all are selected. The modes were never touched in this test and come back in full for the same
  // reason.
  view->Parts().seats->SetSelection({});
  EXPECT_EQ(view->GetSelectedNumberOfPlayers(), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(view->GetSelectedGameModes(), (std::vector<EGameMode>{EGameMode::Classic, EGameMode::Variant, EGameMode::ViriCards}));
}

// With two slots, two values are shown as they are. Three values keep the first and use the last
// slot for the rest: 3 values less the 1 shown gives "and 2 more". A later SetValue replaces the
// whole list, including that last slot.
TEST_F(RoomFilter, ValuesBeyondTheSlotsEndInAndMoreOfTheCountLessOne) {
  GameParamEntry* tab = Tab(EPage::Theme);
  ASSERT_EQ(tab->NumAvailableValueEntries(), 2);
  tab->SetValues(std::vector<std::string>{"Harrowmere", "Saltmarsh"});
  EXPECT_EQ(tab->ShownValues(), (std::vector<std::string>{"Harrowmere", "Saltmarsh"}));
  tab->SetValues(std::vector<std::string>{"Harrowmere", "Saltmarsh", "Brackwater"});
  EXPECT_EQ(tab->ShownValues(), (std::vector<std::string>{"Harrowmere", "and 2 more"}));
  tab->SetValue("Any");
  EXPECT_EQ(tab->ShownValues(), std::vector<std::string>{"Any"});
}

// [SECTION] Label fitting

struct FitCase {
  // One run of the fitting: the starting size, how often the text still splits a word, and the
  // expected outcome.
  const char* name;
  float start;
  int splitsUntilStep;  // -1: never fits
  int steps;
  bool gaveUp;
};

class FitSteps : public ::testing::TestWithParam<FitCase> {};

// Fit is given a question, "does a word still split at this size?", and takes 0.1 off the size for
// each yes. It gives up at half the starting size or after 200 steps, whichever comes first.
TEST_P(FitSteps, ShrinksByATenthUntilNoWordBreaksOrGivesUp) {
  const FitCase c = GetParam();
  int calls = 0;
  // Answers yes for the first splitsUntilStep calls and no from then on. With 3, calls 0, 1 and 2
  // say yes and the fourth says no, which makes three steps. A negative value says yes for good.
  const auto result = Vesko::Suspects::LabelFitting::Fit(c.start, [&](float) { return c.splitsUntilStep < 0 || calls++ < c.splitsUntilStep; });
  EXPECT_EQ(result.steps, c.steps);
  EXPECT_EQ(result.gaveUp, c.gaveUp);
  // The tolerance allows for the rounding that builds up over many subtractions of 0.1.
  EXPECT_GE(result.fontSize, c.start / 2.0f - 1e-3f);
}

// From 10 the floor is 5, reached after 5 / 0.1 = 50 steps. From 60 the floor of 30 would take 300
// steps, so the limit of 200 ends it first, at about 40.
INSTANTIATE_TEST_SUITE_P(Cases, FitSteps,
                         ::testing::Values(FitCase{"FitsAtOnce", 32.0f, 0, 0, false},
                                           FitCase{"FitsAfterThree", 32.0f, 3, 3, false},
                                           FitCase{"SmallStartStopsAtHalf", 10.0f, -1, 50, true},
                                           FitCase{"LargeStartStopsAt200Steps", 60.0f, -1, 200, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// No size can fit a word into zero width, so the fitting has to give up. From 30 it reaches its
// floor of 15 after 150 steps, below the step limit, and it must warn once for the label, not once
// for each step.
TEST_F(PlayFixture, AZeroWidthLabelEndsWithOneWarning) {
  auto sans = Testing::DejaVu("DejaVuSans");
  ASSERT_TRUE(sans);
  Engine::UI::FontRegistry::Register("DejaVuSans", sans);
  auto* rect = Engine::SceneObject::Create("Label")->AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta({0.0f, 100.0f});
  auto* label = rect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  label->SetFont(sans);
  label->SetWordWrapping(true);
  label->SetFontSize(30.0f);
  label->SetText("Professor Vantreece");
  // Started just before the fitting, so warnings from setting up the font and label are not
  // counted.
  Testing::LogCapture log;
  const auto result = Vesko::Suspects::LabelFitting::FitLabel(*label);
  EXPECT_TRUE(result.gaveUp);
  EXPECT_GE(label->fontSize(), 15.0f - 1e-3f);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

}  // namespace
