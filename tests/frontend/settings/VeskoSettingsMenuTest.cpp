// The settings screen as the front end builds it, shown by the real menu
// manager over a player's store: what it shows at load, what it stores on
// save and when, the analytics events against the state at load, the
// language stepper, the layouts, the bad stored values, the listeners it
// leaves behind, and the pseudo-language walk.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/platforms/LinuxPlatform.h"
#include "app/settings/SettingsController.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Prefs.h"
#include "engine/localization/Localizer.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "frontend/popups/FrontEndPopups.h"
#include "frontend/popups/ViriSheetAssistantInfoPopup.h"
#include "frontend/settings/SettingsMenus.h"
#include "frontend/settings/SettingsScreen.h"
#include "frontend/settings/VeskoSettingsMenu.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "support/TestSupport.h"
#include "support/UnlocalisedLabels.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "tests/views/support/ShippedTexts.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/QuitOptionPopup.h"
#include "ui/navigation/BaseNavigableProvider.h"
#include "ui/widgets/VeskoToggle.h"

namespace {

using Engine::Localization::Localizer;
using Qzt::Storage::PersistentStorage;
using Vesko::SettingsController;
using Vesko::VeskoSettingsMenu;
using Vesko::UI::MenuSystem::MenuFactory;

// Manual has a text key of its own, while the other ids are appended to a common prefix:
// "Assisted" gives GeneralFrontend/Text/AssistModeAssisted, which is among the terms SetUp loads.
std::shared_ptr<Vesko::DataStore::ViriSheetAssistantMode> Mode(const std::string& id) {
  auto mode = std::make_shared<Vesko::DataStore::ViriSheetAssistantMode>();
  mode->Name = id;
  mode->Init(id);
  mode->LocKey = id == "Manual" ? "GeneralFrontend/Text/SettingNoAssist" : "GeneralFrontend/Text/AssistMode" + id;
  return mode;
}

// A platform where cross-play starts off and asking for it gives the
// answer the test sets, one frame later.
class CrossPlayAnswer : public Vesko::Platforms::LinuxPlatform {
public:
  explicit CrossPlayAnswer(bool allowed) : m_Allowed(allowed) {}
  // A fixed false makes the switch start off, so that the test can turn it on and cause a request.
  bool CrossplayEnabled() override { return false; }
  // The wait leaves one frame in which the switch is on and no answer has come. The answer is read
  // from the member after the wait, so this platform object must live until the routine has
  // resumed.
  Engine::Routine TryEnableCrossPlay(BoolCallback onResult) override {
    co_await Engine::NextFrame{};
    if (onResult) onResult(m_Allowed);
  }

private:
  bool m_Allowed;
};

// The tests share state that belongs to the process: preferences, storage, quality settings,
// localizer, frame loop, routines and the saved event. SetUp and TearDown put it back around every
// test, and Open gives a new screen over whatever the test has stored before.
class SettingsMenuTest : public ::testing::Test {
protected:
  // Storage and texts are ready before the menu system is made, and the menu and popup types are
  // registered before a test creates or opens one.
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    Engine::QualitySettings::ResetForTests();
    Localizer::Reset();
    // The package calls en-US "English (United States)", while the settings store "English (US)".
    // The difference is deliberate test data: a switch by the stored name would not find this
    // language.
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English (UK)", "code": "en-GB"},
        {"name": "English (United States)", "code": "en-US"}, {"name": "French", "code": "fr"},
        {"name": "Italian", "code": "it"}, {"name": "German", "code": "de"}, {"name": "Spanish", "code": "es"},
        {"name": "Portuguese (Brazil)", "code": "pt-BR"}])j"));
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"GeneralFrontend/Text/English": "English",
        "GeneralFrontend/Text/PortugueseBrazil": "Portuguese (Brazil)", "GeneralFrontend/Text/French": "French",
        "GeneralFrontend/Text/Windowed": "Windowed", "GeneralFrontend/Text/AssistModeAssisted": "Assisted",
        "GeneralFrontend/Text/SettingNoAssist": "Off", "Settings/Text/Header": "Settings"})j"));
    ASSERT_TRUE(Localizer::AddTermsText("en-US", R"j({"GeneralFrontend/Text/English": "English"})j"));
    // The French terms differ from the English ones for the language name and the windowed mode,
    // so a label that was not refreshed after a language step can be recognised.
    ASSERT_TRUE(Localizer::AddTermsText("fr", R"j({"GeneralFrontend/Text/French": "Français",
        "GeneralFrontend/Text/Windowed": "Fenêtré", "Settings/Text/Header": "Paramètres"})j"));
    Localizer::SetCurrentLanguage("English (UK)", "en-GB");
    // Three modes with one size repeated, so the resolution list should have two entries.
    Vesko::SettingsScreen::SetResolutionSource(
        [] { return std::vector<Engine::Resolution>{{1920, 1080, 60}, {1920, 1080, 50}, {1280, 720, 60}}; });
    menus = std::make_unique<MenuTesting::MenuTestSystem>(MenuFactory::EMenuType::Steam);
    menus->AddContent(Vesko::UI::MenuSystem::SettingsMenu::kMenuName);
    menus->AddContent(Vesko::UI::MenuSystem::QuitOptionPopup::kMenuName);
    menus->AddContent(Vesko::ViriSheetAssistantInfoPopup::kMenuName);
    Vesko::RegisterSettingsMenu(menus->factory);
    Vesko::RegisterFrontEndPopups(menus->factory);
  }
  // The menus are destroyed while the storage and the localizer are still set up. The storage is
  // removed last.
  void TearDown() override {
    menus.reset();
    Vesko::SettingsScreen::SetResolutionSource(nullptr);
    // A test may have added a handler that captures one of its local variables by reference. It
    // must not stay registered after that test, as a later save would write to a variable that is
    // gone.
    SettingsController::SettingsSavedEvent().RemoveAll();
    Engine::RoutineScheduler::ResetForTests();
    Engine::FrameLoop::ResetForTests();
    Localizer::Reset();
    PersistentStorage::Init(nullptr);
  }

  // Creates a new screen on every call, so the stored settings are read afresh. A call with inGame
  // and no context gives the in-game layout, and with a context the match's phase can change that.
  std::shared_ptr<VeskoSettingsMenu> Open(bool inGame = false, Vesko::Logic::GameContext* context = nullptr) {
    auto menu = std::dynamic_pointer_cast<VeskoSettingsMenu>(
        MenuFactory::CreateInstanceByName(Vesko::UI::MenuSystem::SettingsMenu::kMenuName, "frontend"));
    // EXPECT and an explicit return are used because ASSERT macros need a function that returns
    // void.
    EXPECT_NE(menu, nullptr);
    if (!menu) return nullptr;
    // The order matters to the stepper tests: Assisted is entry 0 and Manual is entry 1.
    menu->SetAssistModes({Mode("Assisted"), Mode("Manual")});
    if (inGame)
      menu->SetupInGameMenu(context);
    else
      menu->SetupFrontEndMenu();
    menus->manager.Show(menu);
    EXPECT_TRUE(menus->Settle());
    return menu;
  }
  // Counts matching lines since the capture began or was last cleared. The space after the name
  // keeps an event from matching a longer name that starts the same way.
  int Events(const std::string& name) const {
    int count = 0;
    for (const auto& line : log.Lines())
      if (line.text.find("analytics event " + name + " ") != std::string::npos) ++count;
    return count;
  }

  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
  // As a member it is constructed before SetUp runs, so output written while the screen is built
  // can be checked too.
  Testing::LogCapture log;
};

// A stored 1 shows the switch on, and a missing key shows it off.
TEST_F(SettingsMenuTest, TheRumbleSwitchShowsTheStoredVibration) {
  SettingsController::SetInt(SettingsController::KEY_VIBRATION, 1);
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->RumbleToggle()->isOn());
  menu->OnBackPressed();
  menus->Settle();
  // The key is deleted after the first screen has closed, since going back saves the settings and
  // must not come between the deletion and the next load.
  PersistentStorage::DeleteKey(SettingsController::KEY_VIBRATION);
  menu = Open();
  EXPECT_FALSE(menu->RumbleToggle()->isOn());
}

// The stored values are picked to differ from the first entry or the off state where that helps,
// so that a control left at its initial state would be noticed.
TEST_F(SettingsMenuTest, LoadingShowsTheStoredSettingsAndAppliesNothing) {
  SettingsController::SetInt(SettingsController::KEY_DISPLAYMODE, 2);
  SettingsController::SetInt(SettingsController::KEY_FPS, 3);
  SettingsController::SetInt(SettingsController::KEY_ANTIALIASING, 1);
  SettingsController::SetInt(SettingsController::KEY_RESOLUTION, 1);
  SettingsController::SetInt(SettingsController::KEY_VSYNC, 0);
  SettingsController::SetFloat(SettingsController::KEY_MUSIC, 0.125f);
  // Read before the screen opens and compared afterwards. Together with the two missing log lines
  // it shows that loading fills the controls without running the handlers that apply a change.
  const int vsync = Engine::QualitySettings::vSyncCount();
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->DisplayDropdown()->value(), 2);
  EXPECT_EQ(menu->FramerateDropdown()->value(), 3);
  EXPECT_EQ(menu->AntiAliasingDropdown()->value(), 1);
  EXPECT_EQ(menu->ResolutionDropdown()->value(), 1);
  EXPECT_EQ(menu->ResolutionDropdown()->options().size(), 2u);
  EXPECT_FALSE(menu->VsyncToggle()->isOn());
  // The stored 0.125 is shown rounded, with the tie going to the even digit: 0.12.
  EXPECT_FLOAT_EQ(menu->MusicSlider()->value(), 0.12f);
  EXPECT_EQ(menu->ChangeListLabel()->text(), "684564");
  EXPECT_EQ(Engine::QualitySettings::vSyncCount(), vsync);
  EXPECT_FALSE(log.Contains("display mode"));
  EXPECT_FALSE(log.Contains("target frame rate"));
}

// Covers both sides of the range: 9 is above the last of three display modes, and -3 is below
// zero. Either one shows entry 0, and the warning names the key and the value.
TEST_F(SettingsMenuTest, AStoredIndexBeyondTheEntriesShowsTheFirstWithAWarning) {
  SettingsController::SetInt(SettingsController::KEY_DISPLAYMODE, 9);
  SettingsController::SetInt(SettingsController::KEY_RESOLUTION, -3);
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->DisplayDropdown()->value(), 0);
  EXPECT_EQ(menu->ResolutionDropdown()->value(), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "settings_display 9 is not one of the 3 entries"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "settings_resolution -3"));
  // The stored value is left as the player's.
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_DISPLAYMODE, 0), 9);
}

// Two saves follow one load. The switches, the assist mode and the volume are changed in the
// controls first, and reach the store with the first save.
TEST_F(SettingsMenuTest, ChangesAreStoredOnSaveAndEachSaveReportsThemAgainstTheStateAtLoad) {
  // Stored as on, so that switching it off below is a real change against the state at load.
  SettingsController::SetInt(SettingsController::KEY_VIRISHEET_AUTO_HIDE, 1);
  SettingsController::SetFloat(SettingsController::KEY_SFX, 0.0f);
  int saved = 0;
  SettingsController::SettingsSavedEvent().Add([&saved] { ++saved; });
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  menu->OnClickTab(1);
  menu->AutoHideToggle()->SetIsOn(false);
  menu->GameHintsToggle()->SetIsOn(true);
  // One step forward ends on Manual, the second mode in the list that Open gives.
  menu->ChangeViriSheetAssist(1);
  menu->OnClickTab(0);
  menu->MusicSlider()->SetValue(0.125f);
  // Not stored before the save.
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_VIRISHEET_AUTO_HIDE, -1), 1);

  menu->OnApplicationFocusLost();  // the first save, the menu stays
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_VIRISHEET_AUTO_HIDE, -1), 0);
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_GAME_HINTS, -1), 1);
  EXPECT_EQ(SettingsController::GetString(SettingsController::KEY_ASSIST_MODE, ""), "Manual");
  EXPECT_FLOAT_EQ(SettingsController::GetFloat(SettingsController::KEY_MUSIC, -1.0f), 0.12f);
  // A stored volume of 0 is written again.
  EXPECT_FLOAT_EQ(SettingsController::GetFloat(SettingsController::KEY_SFX, -1.0f), 0.0f);
  // Unchanged switches are not written.
  EXPECT_FALSE(PersistentStorage::HasKey(SettingsController::KEY_VIRISHEET_AUTO_EDIT));

  menu->OnBackPressed();  // the second save closes it
  menus->Settle();
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_EQ(saved, 2);
  // Two events for one change, because each of the two saves compares with the state at load and
  // not with the save before it. The second save finds auto-hide still different from its loaded 1
  // and reports it again.
  EXPECT_EQ(Events("ViriSheetAutoHideSettingChanged"), 2);
  EXPECT_EQ(Events("GameHintsSettingChanged"), 2);
  EXPECT_EQ(Events("SettingsViriSheetAssistanceHelpAccessed"), 2);
  // The auto-edit switch was never touched, so neither save reports it.
  EXPECT_EQ(Events("ViriSheetAutoEditModeSettingChanged"), 0);

  // A visit that changes nothing reports nothing.
  log.Clear();
  // This screen loads what the last visit saved, for example auto-hide as 0, so its state at load
  // equals its controls and there is no difference to report.
  menu = Open();
  menu->OnBackPressed();
  EXPECT_EQ(Events("ViriSheetAutoHideSettingChanged") + Events("GameHintsSettingChanged") +
                Events("SettingsViriSheetAssistanceHelpAccessed"),
            0);
  // Shows that the save did run, so the count of zero above is not due to a screen that closed
  // without saving.
  EXPECT_TRUE(log.Contains("settings saved"));
}

// The steps go through the table by index: from 0 (en-GB) back to 6 (pt-BR), forward to 0 again,
// then 1 (en-US) and 2 (fr).
TEST_F(SettingsMenuTest, TheLanguageStepperWrapsBothWaysStoresTheEnglishNameAndRelabels) {
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->CurrentLanguageCode(), "en-GB");
  EXPECT_EQ(menu->LanguageLabel()->text(), "English(GB)");
  menu->ChangeLanguage(-1);
  EXPECT_EQ(menu->CurrentLanguageCode(), "pt-BR");
  EXPECT_EQ(Localizer::CurrentLanguageCode(), "pt-BR");
  // The store gets the table's English name, neither the code nor the label on the screen.
  EXPECT_EQ(SettingsController::GetString(SettingsController::KEY_LANGUAGE, ""), "Portuguese (Brazil)");
  menu->ChangeLanguage(1);
  EXPECT_EQ(menu->CurrentLanguageCode(), "en-GB");
  menu->ChangeLanguage(1);
  // The package lists en-US under a longer name: switched by its code.
  EXPECT_EQ(Localizer::CurrentLanguageCode(), "en-US");
  EXPECT_EQ(menu->LanguageLabel()->text(), "English(US)");
  // The stored name comes from the settings table and stays "English (US)", though the package
  // lists the language under another name.
  EXPECT_EQ(SettingsController::GetString(SettingsController::KEY_LANGUAGE, ""), "English (US)");
  menu->ChangeLanguage(1);
  EXPECT_EQ(Localizer::CurrentLanguageCode(), "fr");
  // The label is looked up after the switch, so French is named in French.
  EXPECT_EQ(menu->LanguageLabel()->text(), "Français");
  menu->OnClickTab(2);
  // The dropdown's entries were filled while English was current. The screen is not reopened, so
  // the language step itself must have put the new texts in.
  EXPECT_EQ(menu->DisplayDropdown()->options()[2].text, "Fenêtré");
  EXPECT_TRUE(log.Contains("new lang index: 2 # new lang: fr (French) # i2l: fr"));
}

TEST_F(SettingsMenuTest, AnUnknownLanguageAndAMissingAssistModeStepFromTheFirstEntry) {
  // The name is a valid one and the code is not in the settings table, so the screen finds index
  // -1 for it. One step forward from there is 0, en-GB.
  Localizer::SetCurrentLanguage("English (UK)", "nl");
  // No mode in the list that Open gives has this id, so the screen starts with no mode selected
  // and reports an empty id.
  SettingsController::SetString(SettingsController::KEY_ASSIST_MODE, "Gone");
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->SelectedAssistModeId(), "");
  menu->ChangeLanguage(1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Player had invalid language setting nl"));
  EXPECT_EQ(menu->CurrentLanguageCode(), "en-GB");
  // The language step refreshed the assist label from the first mode.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Previous assist mode not found. null"));
  EXPECT_EQ(menu->SelectedAssistModeId(), "Assisted");
  // Nothing was chosen for a missing mode: the save keeps what was stored
  // until a step chose one.
  menu->OnBackPressed();
  EXPECT_EQ(SettingsController::GetString(SettingsController::KEY_ASSIST_MODE, ""), "Assisted");
}

TEST_F(SettingsMenuTest, TheLayoutsShowTheirOwnButtons) {
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  // Reads the object's own active flag, which does not depend on whether a parent is hidden. A
  // missing button counts as not shown.
  auto shown = [](Vesko::UI::VeskoButton* button) { return button && button->sceneObject()->activeSelf(); };
  EXPECT_FALSE(menu->IsInGameLayout());
  EXPECT_TRUE(shown(menu->BackButton()));
  EXPECT_TRUE(shown(menu->ToSButton()));
  EXPECT_TRUE(shown(menu->PrivacyPolicyButton()));
  EXPECT_FALSE(shown(menu->QuitButton()));
  EXPECT_FALSE(shown(menu->ResumeButton()));
  EXPECT_FALSE(menu->BackgroundImage()->sceneObject()->activeSelf());
  EXPECT_EQ(menu->AssetBundleContextTag(), "frontend");
  menu->OnBackPressed();
  menus->Settle();

  // No context is passed, so there is no match phase to ask and the in-game layout is used.
  menu = Open(true);
  EXPECT_TRUE(menu->IsInGameLayout());
  EXPECT_FALSE(shown(menu->BackButton()));
  EXPECT_FALSE(shown(menu->ToSButton()));
  EXPECT_TRUE(shown(menu->QuitButton()));
  EXPECT_TRUE(shown(menu->ResumeButton()));
  EXPECT_TRUE(menu->BackgroundImage()->sceneObject()->activeSelf());
  EXPECT_TRUE(menu->canvas()->overrideSorting());
  EXPECT_EQ(menu->canvas()->sortingOrder(), VeskoSettingsMenu::kInGameSortOrder);
  EXPECT_EQ(menu->AssetBundleContextTag(), "ingame");
  // Resume saves and closes, as back does.
  menu->ResumeButton()->onClick().Invoke();
  menus->Settle();
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_TRUE(log.Contains("settings saved"));
}

// The layout and the placement are decided separately. In a lobby the buttons are those of the
// front end, while the sort order and the resource tag remain those of a match.
TEST_F(SettingsMenuTest, TheInGameButtonShowsTheFrontEndLayoutInALobbyAndTheInGameOneOnTheBoard) {
  auto data = std::make_shared<Vesko::Data::GameData>();
  Vesko::Logic::GameContext context(data, nullptr);
  Vesko::Logic::GameLogic logic;
  context.SetGameLogic(&logic);
  data->ACTION_SetCurrentPhase(Vesko::Data::EPhase::Lobby);
  // Setting the phase changes the data alone. The logic takes it over in this call, so it must
  // come after the phase is set and before the screen is opened, and the assertion below confirms
  // it.
  logic.CheckPhaseLogicState(context);
  ASSERT_EQ(logic.GetCurrentPhaseType(), Vesko::Data::EPhase::Lobby);
  auto menu = Open(true, &context);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->IsInGameLayout());
  EXPECT_TRUE(menu->BackButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(menu->QuitButton()->sceneObject()->activeSelf());
  // Still above the match and in its resources.
  EXPECT_EQ(menu->canvas()->sortingOrder(), VeskoSettingsMenu::kInGameSortOrder);
  EXPECT_EQ(menu->AssetBundleContextTag(), "ingame");
  // The lobby screen is closed before the phase changes, since the layout is chosen when a screen
  // is set up. A new one is opened for the board.
  menu->OnBackPressed();
  menus->Settle();

  data->ACTION_SetCurrentPhase(Vesko::Data::EPhase::Board);
  logic.CheckPhaseLogicState(context);
  ASSERT_EQ(logic.GetCurrentPhaseType(), Vesko::Data::EPhase::Board);
  menu = Open(true, &context);
  EXPECT_TRUE(menu->IsInGameLayout());
  EXPECT_TRUE(menu->QuitButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(menu->BackButton()->sceneObject()->activeSelf());
}

// The game type decides: friends and online show the row, single-player and local play hide it.
// Each case has its own game data and screen.
TEST_F(SettingsMenuTest, TheReportRowShowsOnTheBoardOfMatchesWithFriendsOrOnline) {
  const std::vector<std::pair<Vesko::Data::EGameType, bool>> cases = {{Vesko::Data::EGameType::PlayWithFriends, true},
                                                                     {Vesko::Data::EGameType::Online, true},
                                                                     {Vesko::Data::EGameType::SinglePlayer, false},
                                                                     {Vesko::Data::EGameType::LocalPlay, false}};
  for (const auto& [type, shown] : cases) {
    auto data = std::make_shared<Vesko::Data::GameData>();
    data->ACTION_SetGameType(type);
    Vesko::Logic::GameContext context(data, nullptr);
    auto menu = Open(true, &context);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->ReportPlayerButton(), nullptr);
    // The type is added to the message as a number, so a failure tells which case of the loop it
    // came from.
    EXPECT_EQ(menu->ReportPlayerButton()->sceneObject()->activeSelf(), shown) << static_cast<int>(type);
    // Closed and settled before the next pass, so that two screens are not open at the same time.
    menu->OnBackPressed();
    menus->Settle();
  }
  auto menu = Open();
  EXPECT_FALSE(menu->ReportPlayerButton()->sceneObject()->activeSelf()) << "never in the front end's layout";
}

TEST_F(SettingsMenuTest, TheAssistInformationOpensOverTheScreen) {
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  menu->PressedViriSheetAssistanceInfo();
  ASSERT_TRUE(menus->Settle());
  // The popup's name stands in brackets after the screen's, so the popup lies over the settings
  // and has not replaced them.
  EXPECT_EQ(menus->Shown(), "VeskoSettingsMenu[ViriSheetAssistantInfoPopup]");
  EXPECT_TRUE(menu->IsOpen());
}

// Opens each tab in turn and checks all three contents, nine checks in all, so a content that
// stays visible after a switch is found as well as one that fails to appear.
TEST_F(SettingsMenuTest, TabsShowOneContentAtATime) {
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->Tabs().size(), 3u);
  for (int open = 0; open < 3; ++open) {
    menu->OnClickTab(open);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(menu->Tabs()[static_cast<std::size_t>(i)].Content->activeSelf(), i == open) << open << " " << i;
  }
  menu->OnClickTab(7);  // no such tab: nothing changes
  // Tab 2 is the last one the loop opened, and an index without a tab leaves it open.
  EXPECT_EQ(menu->OpenTab(), 2);
}

// Unlike the switches and volumes, which wait for a save, these options are stored and applied as
// soon as their control changes. No save is made in this test.
TEST_F(SettingsMenuTest, TheWindowOptionsAreStoredAtOnceAndUnloadingRemovesTheListeners) {
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  menu->OnClickTab(2);
  menu->FramerateDropdown()->SetValue(0);
  // The store holds the entry's index and not the rate: entry 0 is stored as 0 and applied as 30.
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_FPS, -1), 0);
  EXPECT_EQ(Engine::QualitySettings::targetFrameRate(), 30);
  menu->AntiAliasingDropdown()->SetValue(3);
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_ANTIALIASING, -1), 3);
  menu->VsyncToggle()->SetIsOn(false);
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_VSYNC, -1), 0);
  EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 0);
  // An index outside the table is stored and changes nothing.
  menu->FramerateDropdown()->onValueChanged().Invoke(9);
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_FPS, -1), 9);
  EXPECT_EQ(Engine::QualitySettings::targetFrameRate(), 30);

  // The widgets are fetched before the unload, so that the lines after it do not have to ask the
  // unloaded screen for them.
  Vesko::UI::VeskoDropdown* framerate = menu->FramerateDropdown();
  Vesko::UI::VeskoToggle* vsync = menu->VsyncToggle();
  Vesko::UI::VeskoButton* back = menu->BackButton();
  menu->OnUnload();
  // With the listener still attached this would store 1 over the 9, and the next line would store
  // 1 for vsync over the 0.
  framerate->onValueChanged().Invoke(1);
  vsync->onValueChanged.Invoke(true);
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_FPS, -1), 9);
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_VSYNC, -1), 0);
  // Cleared so that the check below sees just what the click on the back button writes.
  log.Clear();
  back->onClick().Invoke();
  EXPECT_FALSE(log.Contains("settings saved"));
}

TEST_F(SettingsMenuTest, EveryVisibleLabelOfEveryTabComesFromTheTermTables) {
  // Replaces the English terms from SetUp with pseudo-language ones before the screen is built. A
  // text written directly into the screen then stands out, as it does not have the pseudo form.
  ASSERT_TRUE(Testing::UseShippedPseudo({"Settings", "GeneralFrontend", "Buttons", "Legal"}));
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  for (int tab = 0; tab < 3; ++tab) {
    menu->OnClickTab(tab);
    // The language label shows the code of a language outside its table.
    const auto labels = Testing::UnlocalisedLabels(*menu->sceneObject(), {"2X", "4X", "8X", "qps-ploc"});
    // The streamed message is evaluated on failure alone, when the list has at least one label, so
    // taking the front does not touch an empty list.
    EXPECT_TRUE(labels.empty()) << "tab " << tab << ": " << labels.front();
    // Requires at least four pseudo labels on each tab, since a tab that showed no text would pass
    // the check above.
    EXPECT_GT(Testing::PseudoLabelCount(*menu->sceneObject()), 3) << tab;
  }
}

// Turning cross-play on asks the platform: refused, the switch goes back
// off and nothing is stored; allowed, it stays on and the save stores 1.
TEST_F(SettingsMenuTest, AFailedCrossPlayEnableTurnsTheSwitchBackOff) {
  // Refused comes first and allowed second, each with its own platform, screen and log capture, so
  // the message from the refused pass cannot be found in the allowed one.
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "refused");
    // The platform is replaced before the screen opens, so that the switch loads as off from it
    // and the later request goes to it.
    Qzt::Platforms::Platform::ResetForTests(std::make_unique<CrossPlayAnswer>(allowed));
    // Without a stored value the -1 read at the end of the pass means that nothing was written.
    PersistentStorage::DeleteKey(SettingsController::BuildKey(SettingsController::KEY_CROSSPLAY_ENABLED));
    Testing::LogCapture pass;
    auto menu = Open();
    ASSERT_NE(menu, nullptr);
    Vesko::UI::VeskoToggle* crossPlay = menu->CrossPlayToggle();
    ASSERT_FALSE(crossPlay->isOn());
    crossPlay->SetIsOn(true);
    EXPECT_TRUE(crossPlay->isOn()) << "on while the platform answers";
    // The answer comes after one frame, so four steps leave room for it and for the switch to
    // react.
    for (int frame = 0; frame < 4; ++frame) Engine::FrameLoop::Step(1.0f / 60.0f);
    EXPECT_EQ(crossPlay->isOn(), allowed);
    EXPECT_EQ(pass.Contains("cross-play could not be enabled: the switch goes off"), !allowed);
    menu->OnBackPressed();
    menus->Settle();
    // Read after the screen has saved and closed. A refused switch is off again as it was at load
    // and is not written, while an allowed one is stored as 1.
    EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_CROSSPLAY_ENABLED, -1), allowed ? 1 : -1);
  }
  // Takes the test's platform away after the last screen has closed, so that later tests do not
  // get its answers.
  Qzt::Platforms::Platform::ResetForTests();
}

// The pad's links follow the open tab: down the rows from the tab, the
// stepper's buttons side by side, up from the first row to the open tab, the
// bottom line under the last row; a tab switch links the new rows. The
// screen takes the pad from a view, never from another screen, and a lost
// selection comes back to the open tab.
TEST_F(SettingsMenuTest, ThePadsLinksFollowTheOpenTabAndALostSelectionComesBackToIt) {
  Engine::SceneObject* eventsObject = nullptr;
  // Selection needs a current event system. One is created if none exists, and the pointer stays
  // null otherwise, so that the end of the test destroys nothing it did not make.
  if (!Engine::UI::EventSystem::current()) {
    eventsObject = Engine::SceneObject::Create("EventSystem");
    eventsObject->AddComponent<Engine::UI::EventSystem>();
  }
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  using Engine::UI::Selectable;
  auto down = [](const Selectable* from) { return from->navigation().selectOnDown.get(); };
  auto up = [](const Selectable* from) { return from->navigation().selectOnUp.get(); };
  // From here the walk goes down the first tab: tab button, music, sound effects, language
  // stepper, rumble, cross-play and then the bottom line.
  Selectable* general = menu->Tabs()[0].Button.get();
  EXPECT_EQ(down(general), menu->MusicSlider());
  EXPECT_EQ(up(menu->MusicSlider()), general);
  EXPECT_EQ(down(menu->MusicSlider()), menu->SfxSlider());
  // A slider has no side links: left and right step it.
  EXPECT_EQ(menu->MusicSlider()->navigation().selectOnLeft.get(), nullptr);
  EXPECT_EQ(menu->MusicSlider()->navigation().selectOnRight.get(), nullptr);
  // The stepper's buttons are reached through the links and checked by object name. Going down
  // enters at the left one, and its right link leads to the other.
  Selectable* previous = down(menu->SfxSlider());
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(previous->sceneObject()->name(), "PrevLanguageButton");
  EXPECT_EQ(previous->navigation().selectOnRight->sceneObject()->name(), "NextLanguageButton");
  EXPECT_EQ(down(previous), menu->RumbleToggle());
  EXPECT_EQ(down(menu->RumbleToggle()), menu->CrossPlayToggle());
  ASSERT_NE(down(menu->CrossPlayToggle()), nullptr);
  // Compares parents, so any button in the same line as the back button is accepted as the one
  // below the last row.
  EXPECT_EQ(down(menu->CrossPlayToggle())->sceneObject()->parent(), menu->BackButton()->sceneObject()->parent())
      << "the bottom line";

  // The same screen goes on with its second tab, so the links checked next must have been made by
  // the switch and not by the load.
  menu->OnClickTab(1);
  Selectable* aids = menu->Tabs()[1].Button.get();
  EXPECT_EQ(down(aids), menu->AutoHideToggle());
  EXPECT_EQ(up(menu->AutoHideToggle()), aids);
  EXPECT_EQ(aids->navigation().selectOnLeft.get(), general);

  Engine::SceneObject* board = Engine::SceneObject::Create("Board");
  // Stands in for a view of the match that also offers navigation. The screen must win over it,
  // while against a screen, here itself, it claims no priority.
  auto* view = board->AddComponent<Vesko::UI::Input::BaseNavigableProvider>();
  EXPECT_TRUE(menu->HasPriorityOver(view));
  EXPECT_FALSE(menu->HasPriorityOver(menu.get()));
  // Destroyed at once, so that the view is gone before the selection is tested.
  Engine::Object::DestroyImmediate(board);

  auto* events = Engine::UI::EventSystem::current();
  ASSERT_NE(events, nullptr);
  events->SetSelectedGameObject(nullptr);
  // The selection is cleared and the handler called by hand, without waiting for a frame to notice
  // it. The second tab is open, so its button must be selected and not the first one's.
  menu->HandleSelectionLost(nullptr);
  EXPECT_EQ(events->currentSelectedGameObject(), aids->sceneObject());
  if (eventsObject) Engine::Object::DestroyImmediate(eventsObject);
}

}  // namespace
