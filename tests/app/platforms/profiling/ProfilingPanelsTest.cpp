/*
 * Runs the profiling overlays in a small test scene: the system object that removes itself, the
 * frame counter, the list of loaded collections, the quality dropdown and the presence label. Most
 * tests follow one pattern: build the objects, wire the labels and controls by setter, change some
 * global state, step a frame and read what the panel shows. The panels pick changes up while
 * frames run, so a check placed before the next Frame sees the old picture. Frame loop, resources,
 * quality levels, presence, languages and the controller instance are all shared state, so the
 * fixtures set up what they need and put it back in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/platforms/RichPresence.h"
#include "app/platforms/RichPresenceStatus.h"
#include "app/platforms/profiling/FPSCounter.h"
#include "app/platforms/profiling/LoadedAssetBundleEntry.h"
#include "app/platforms/profiling/LoadedAssetBundlesDebug.h"
#include "app/platforms/profiling/ProfilingSystem.h"
#include "app/platforms/profiling/QualitySettingsDropdown.h"
#include "app/platforms/profiling/RichPresenceDebug.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TextAsset.h"
#include "engine/localization/Localizer.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VeskoDataStore.h"
#include "support/TestSupport.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using Engine::FrameLoop;
using Engine::SceneObject;
using Engine::UI::Button;
using Engine::UI::TextLabel;
using Qzt::Presence::RichPresence;
using Qzt::ResourceSystem::ResourceSystem;
using namespace Qzt::Profiling;

// A labelled child with a rect transform, as the overlays' scene lays them out.
template <class T>
T* AddChild(SceneObject* parent, const std::string& name) {
  // The rect transform is added before the control, so it is already there when the control is
  // created on its object.
  SceneObject* o = SceneObject::Create(name, parent);
  o->AddComponent<Engine::UI::RectTransform>();
  return o->AddComponent<T>();
}

TextLabel* MakeLabel(const std::string& name, const std::string& text = "") {
  // Each label gets a parent object of its own, so labels made in one test do not share a layout.
  TextLabel* label = AddChild<TextLabel>(SceneObject::Create(name + " Panel"), name);
  label->SetText(text);
  return label;
}

// One frame of the test scene.
void Frame(float seconds = 1.0f / 60.0f) { FrameLoop::Step(seconds); }

// Base of the fixtures below, which call its SetUp first and its TearDown last. Stepping a frame
// relies on the loop starting empty, with its clock at zero.
class ProfilingPanelsTest : public ::testing::Test {
protected:
  void SetUp() override {
    FrameLoop::ResetForTests();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    QztLogger::M::Init();
  }
  void TearDown() override {
    FrameLoop::ResetForTests();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
  }
};

// --- the system -------------------------------------------------------------

TEST_F(ProfilingPanelsTest, TheSystemRemovesItsObjectAndThePanelsUnderItWhenCreated) {
  SceneObject* root = SceneObject::Create("Profiling");
  root->SetActive(false);  // built hidden, as a scene does before it wakes
  auto* system = root->AddComponent<ProfilingSystem>();
  auto* counter = AddChild<FPSCounter>(root, "FPS");
  // The references turn false once their objects are destroyed, so they can be tested after the
  // frame in which the raw pointers stop being valid.
  const Engine::Ref<SceneObject> rootRef(root);
  const Engine::Ref<FPSCounter> counterRef(counter);

  // Hiding an object that is already hidden must not wake it, so the system has no chance yet to
  // remove it.
  system->EnableUI(false);
  Frame();
  EXPECT_TRUE(rootRef) << "never woken, the system has not been created yet";
  EXPECT_FALSE(root->activeSelf());

  system->EnableUI(true);  // showing it wakes the system, which takes it away
  Frame();
  EXPECT_FALSE(rootRef);
  // The counter goes too because it sits on a child of the destroyed object; nothing destroys it
  // by itself.
  EXPECT_FALSE(counterRef);
  EXPECT_EQ(ProfilingSystem::Instance(), nullptr);

  // Created active: gone at the end of its first frame.
  SceneObject* again = SceneObject::Create("Profiling");
  again->AddComponent<ProfilingSystem>();
  const Engine::Ref<SceneObject> againRef(again);
  // On an active object the component wakes inside AddComponent, so the mark is there before any
  // frame runs. The object itself lives until the frame ends.
  EXPECT_TRUE(again->IsMarkedForDestroy());
  Frame();
  EXPECT_FALSE(againRef);
  EXPECT_EQ(ProfilingSystem::Instance(), nullptr);
}

// --- the frame-rate counter -------------------------------------------------

TEST_F(ProfilingPanelsTest, TheCounterShowsTwiceTheFramesOfEachHalfSecondOfRealTime) {
  struct Case {
    int frames;
    std::string shown;
  };
  // With 59 frames the clock goes 0.01, then 57 steps of 0.001 to 0.067, then 0.6 to 0.667 s, past
  // the end of the interval at 0.51 s. The 59 frames counted over half a second are shown doubled
  // as 118.
  for (const Case& c : std::vector<Case>{{59, "118"}, {30, "60"}, {2, "4"}}) {
    FrameLoop::ResetForTests();  // the real-time clock back to 0
    TextLabel* fpsText = MakeLabel("FPS", "-");
    TextLabel* used = MakeLabel("Used", "used");
    TextLabel* reserved = MakeLabel("Reserved", "reserved");
    auto* counter = SceneObject::Create("Counter")->AddComponent<FPSCounter>();
    counter->SetFPSText(fpsText);
    counter->SetUsedMemoryText(used);
    counter->SetReservedMemoryText(reserved);
    // The scaled clock plays no part.
    Engine::Time::SetTimeScale(0.0f);

    // The first frame starts the interval at 0.01 s and counts itself; the
    // rest stay inside it until the last, which ends it.
    Frame(0.01f);
    // Two fewer than the case asks for, since the opening frame and the closing one are stepped
    // separately. With 2 frames the loop does not run.
    for (int i = 0; i < c.frames - 2; ++i) Frame(0.001f);
    EXPECT_EQ(fpsText->text(), "-") << c.frames << ": the half second has not passed";
    Frame(0.6f);
    EXPECT_EQ(fpsText->text(), c.shown) << c.frames;
    // The number can be read without the label, and both come from the same count.
    EXPECT_EQ(counter->fps(), c.frames * 2);

    // The count starts again and the next interval ends half a second after
    // the first (1.01 s), not half a second after the measurement (past
    // 1.1 s): 10 frames up to 1.05 s.
    for (int i = 0; i < 9; ++i) Frame(0.001f);
    EXPECT_EQ(fpsText->text(), c.shown);
    // The step is worked out from the clock because the cases stand at different times here: 0.676
    // s after 59 frames, 0.619 s after 2. All of them must land on 1.05 s as the tenth frame.
    Frame(static_cast<float>(1.05 - Engine::Time::realtimeSinceStartup()));
    EXPECT_EQ(fpsText->text(), "20") << c.frames;
    // The memory labels are wired but keep their first text, so the counter must not write to
    // them.
    EXPECT_EQ(used->text(), "used");
    EXPECT_EQ(reserved->text(), "reserved");
  }
}

TEST_F(ProfilingPanelsTest, ACounterWithoutALabelStillCounts) {
  auto* counter = SceneObject::Create("Counter")->AddComponent<FPSCounter>();
  Frame(0.01f);
  Frame(0.6f);
  // Two frames doubled. The missing label skips the display, not the measurement.
  EXPECT_EQ(counter->fps(), 4);
}

// --- the loaded collections -------------------------------------------------

class LoadedBundlesTest : public ProfilingPanelsTest {
protected:
  void SetUp() override {
    ProfilingPanelsTest::SetUp();
    ResourceSystem::ResetForTests();
    const std::string base = Testing::NewTempSubdir("profiling-bundles");
    // Each collection is a folder holding one text file, enough for a real load. The later Load
    // calls ask for that file as "readme", without folder or extension.
    for (const char* name : {"splash", "menus", "ingame"})
      WriteText(base + "/pc/" + name + "/assets/" + name + "/readme.txt", name);
    ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
        "pc", std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(base), false));

    // The entry template: a line with a label and an unload button.
    Engine::TemplateRegistry::Register("LoadedAssetBundleEntry", [] {
      // Runs to build the template line. The label and button are handed to the entry here, so an
      // entry made from the template has its own pair.
      SceneObject* line = SceneObject::Create("Entry");
      line->AddComponent<Engine::UI::RectTransform>();
      auto* entry = line->AddComponent<LoadedAssetBundleEntry>();
      entry->SetLabel(AddChild<TextLabel>(line, "Label"));
      entry->SetUnloadButton(AddChild<Button>(line, "Unload"));
      return line;
    });
    SceneObject* panel = SceneObject::Create("LoadedAssetBundles");
    panel->AddComponent<Engine::UI::RectTransform>();
    // The entries get a parent of their own below the panel, so its child count is exactly the
    // number of entry lines.
    labels = SceneObject::Create("Labels", panel);
    labels->AddComponent<Engine::UI::RectTransform>();
    debug = panel->AddComponent<LoadedAssetBundlesDebug>();
    // Parent and template are set before the first frame, when the panel looks at the loaded
    // collections for the first time.
    debug->SetLabelsParent(labels->transform());
    debug->SetEntryTemplate(
        Engine::TemplateRegistry::Get("LoadedAssetBundleEntry")->GetComponent<LoadedAssetBundleEntry>());
  }
  void TearDown() override {
    // The resource system goes first, while the panel's frame loop still exists, in the reverse
    // order of SetUp.
    ResourceSystem::ResetForTests();
    ProfilingPanelsTest::TearDown();
  }

  static void WriteText(const std::string& path, const std::string& text) {
    // An output stream does not create missing folders, so they are made first. The temporary
    // stream closes at the end of its statement, which leaves the file complete for the next step.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // Reads the texts in the order of the entries, so comparisons check order as well as content.
  std::vector<std::string> Labels() const {
    std::vector<std::string> texts;
    for (LoadedAssetBundleEntry* entry : debug->entries()) texts.push_back(entry->label()->text());
    return texts;
  }

  static void Click(Button* button) {
    Engine::UI::PointerEventData click(nullptr);
    // The event goes straight to the button, with no hit test, so the mouse button has to be
    // filled in by hand.
    click.button = Engine::UI::InputButton::Left;
    button->OnPointerClick(click);
  }

  SceneObject* labels = nullptr;
  LoadedAssetBundlesDebug* debug = nullptr;
};

using Names = std::vector<std::string>;

// Follows the list through loading, toggling, unloading and loading again. A change rebuilds the
// entries on the next frame; without one they stay as they are.
TEST_F(LoadedBundlesTest, EntriesFollowTheLoadedCollectionsOnTheNextFrame) {
  Frame();
  EXPECT_TRUE(debug->entries().empty());
  ResourceSystem::LoadCollection("splash", "global");
  ResourceSystem::LoadCollection("menus", "frontend");
  Frame();
  EXPECT_EQ(Labels(), (Names{"splash (global)", "menus (frontend)"}));
  for (LoadedAssetBundleEntry* entry : debug->entries()) {
    EXPECT_EQ(entry->sceneObject()->parent(), labels);
    EXPECT_FALSE(entry->sceneObject()->activeSelf()) << "entries start hidden";
  }
  // Copies the pointers, so comparing later tells whether the entries are the same objects and not
  // just equal in text.
  const std::vector<LoadedAssetBundleEntry*> before = debug->entries();

  // A frame without a change keeps the same entries.
  Frame();
  EXPECT_EQ(debug->entries(), before);

  // A load shows on the next frame, at the end; the old entries are gone.
  ResourceSystem::LoadCollection("ingame", "ingame");
  EXPECT_EQ(debug->entries(), before) << "not before the next frame";
  Frame();
  EXPECT_EQ(Labels(), (Names{"splash (global)", "menus (frontend)", "ingame (ingame)"}));
  // Three, not five: the two lines of the previous build were removed when the list was rebuilt.
  EXPECT_EQ(labels->childCount(), 3);
  EXPECT_EQ(debug->entries()[2]->bundleName(), "ingame");

  // Toggling shows every entry, and the entries of a rebuild follow it.
  debug->Toggle();
  // Toggle acts on the existing entries at once, without a frame. The panel also remembers the
  // setting, as the rebuild after the unload shows.
  for (LoadedAssetBundleEntry* entry : debug->entries()) EXPECT_TRUE(entry->sceneObject()->activeSelf());
  ResourceSystem::UnloadCollection("splash", false);
  Frame();
  EXPECT_EQ(Labels(), (Names{"menus (frontend)", "ingame (ingame)"}));
  EXPECT_EQ(labels->childCount(), 2);
  for (LoadedAssetBundleEntry* entry : debug->entries()) EXPECT_TRUE(entry->sceneObject()->activeSelf());
  debug->Toggle();
  for (LoadedAssetBundleEntry* entry : debug->entries()) EXPECT_FALSE(entry->sceneObject()->activeSelf());

  // Loaded again, a collection comes back last.
  ResourceSystem::LoadCollection("splash", "frontend");
  Frame();
  EXPECT_EQ(Labels(), (Names{"menus (frontend)", "ingame (ingame)", "splash (frontend)"}));
}

TEST_F(LoadedBundlesTest, TheUnloadButtonUnloadsItsCollectionWithTheObjectsLoadedFromIt) {
  // Load brings in the collection it needs, so both show up in the list although LoadCollection is
  // not called in this test.
  auto menusText = ResourceSystem::Load<Engine::TextAsset>("readme", "menus", "frontend");
  auto ingameText = ResourceSystem::Load<Engine::TextAsset>("readme", "ingame", "ingame");
  ASSERT_TRUE(menusText);
  ASSERT_TRUE(ingameText);
  // Toggled before the first frame, so the entries are built visible and the click lands on an
  // active button.
  debug->Toggle();
  Frame();
  ASSERT_EQ(Labels(), (Names{"menus (frontend)", "ingame (ingame)"}));

  LoadedAssetBundleEntry* menus = debug->entries()[0];
  // Filled again, the button still has one handler: the latest.
  menus->Populate("menus", "frontend");
  EXPECT_EQ(menus->unloadButton()->onClick().Count(), 1u);
  Click(menus->unloadButton());
  EXPECT_FALSE(ResourceSystem::IsCollectionLoaded("menus"));
  EXPECT_TRUE(menusText->IsDestroyed()) << "the collection's loaded objects go with it";
  // The unload is limited to the entry's own collection: the text from "ingame" survives the click
  // on "menus".
  EXPECT_FALSE(ingameText->IsDestroyed());
  EXPECT_TRUE(ResourceSystem::IsCollectionLoaded("ingame"));
  Frame();
  EXPECT_EQ(Labels(), (Names{"ingame (ingame)"}));
}

TEST_F(LoadedBundlesTest, NoResourceSystemMeansNoEntriesAndNoComplaint) {
  ResourceSystem::LoadCollection("menus", "frontend");
  Frame();
  ASSERT_EQ(debug->entries().size(), 1u);
  // Taken away while an entry is showing, so the panel has to drop its lines as well as cope with
  // the missing system.
  ResourceSystem::ResetForTests();
  Testing::LogCapture log;
  Frame();
  // A second frame shows that the state stays quiet, not just that the first frame was.
  Frame();
  EXPECT_TRUE(debug->entries().empty());
  EXPECT_EQ(labels->childCount(), 0);
  EXPECT_TRUE(log.Lines().empty());
}

// The change counts as seen even though nothing could be built for it. Otherwise the second frame
// would find the same change and warn again.
TEST_F(LoadedBundlesTest, WithoutATemplateAChangeIsReportedOnce) {
  debug->SetEntryTemplate(nullptr);
  ResourceSystem::LoadCollection("menus", "frontend");
  // Starts after the load, so the one warning counted can come only from the two frames.
  Testing::LogCapture log;
  Frame();
  Frame();
  EXPECT_TRUE(debug->entries().empty());
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("no entry template"));
}

// --- the quality levels -----------------------------------------------------

class QualityDropdownTest : public ProfilingPanelsTest {
protected:
  void SetUp() override {
    ProfilingPanelsTest::SetUp();
    Engine::QualitySettings::ResetForTests();
    changes = 0;
    // Counts change events, so a test can tell a level that was left alone from one that was set
    // again to the same value.
    Engine::QualitySettings::changed().Add([this] { ++changes; });
  }
  void TearDown() override {
    Engine::QualitySettings::ResetForTests();
    ProfilingPanelsTest::TearDown();
  }
  int changes = 0;
};

TEST_F(QualityDropdownTest, AnAbsentDropdownLeavesTheLevelAlone) {
  Engine::QualitySettings::SetQualityLevel(0);
  // Clears what the line that chose the starting level may have counted; later events belong to
  // the panel.
  changes = 0;
  auto* panel = SceneObject::Create("Quality")->AddComponent<QualitySettingsDropdown>();
  Frame();
  Frame();
  EXPECT_EQ(panel->qualityDropdown(), nullptr);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(QualityDropdownTest, TheDropdownListsTheLevelsShowsTheCurrentAndSwitchesOnSelection) {
  // Level 1 and not 0, so a dropdown that simply stayed on its first option would fail the check.
  Engine::QualitySettings::SetQualityLevel(1);
  ASSERT_EQ(Engine::QualitySettings::antiAliasing(), 2);
  changes = 0;
  SceneObject* panelObject = SceneObject::Create("Quality");
  auto* dropdown = AddChild<Engine::UI::Dropdown>(panelObject, "Dropdown");
  // An option the panel must remove: if it added the level names after it, the comparison with
  // names() would fail.
  dropdown->AddOptions(std::vector<std::string>{"left over from the scene"});
  auto* panel = panelObject->AddComponent<QualitySettingsDropdown>();
  // Given before the first frame, when the panel fills the list and selects the current level.
  panel->SetQualityDropdown(dropdown);
  Frame();

  std::vector<std::string> shown;
  for (const auto& option : dropdown->options()) shown.push_back(option.text);
  EXPECT_EQ(shown, Engine::QualitySettings::names());
  EXPECT_EQ(dropdown->value(), 1);
  // Setting the dropdown's value from code must not come back as a selection, or opening the panel
  // would switch the quality level.
  EXPECT_EQ(changes, 0) << "showing the current level changes nothing";

  // A selection switches with the sample count applied at once.
  dropdown->SetValue(2);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(Engine::QualitySettings::antiAliasing(), Engine::QualitySettings::level(2).antiAliasing);
  // The handler called directly must act like a selection in the control.
  panel->_SetQualityLevel(0);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(Engine::QualitySettings::antiAliasing(), Engine::QualitySettings::level(0).antiAliasing);
  // One event per switch: from 1 to 2 through the dropdown, then from 2 to 0 through the direct
  // call.
  EXPECT_EQ(changes, 2);
}

// --- the presence -----------------------------------------------------------

// The fixture content's statuses: "#Status_Menu" (term Statuses/Menu) and
// "#Status_Game" (Statuses/Game), in a game played in French.
class PresenceDebugTest : public ProfilingPanelsTest {
protected:
  void SetUp() override {
    ProfilingPanelsTest::SetUp();
    RichPresence::Reset();
    Engine::Localization::Localizer::Reset();
    // Set before Initialize, which picks the current language from it. The game then runs in
    // French while the panel is expected to show English, so a text in the wrong language is easy
    // to spot.
    Engine::Localization::Localizer::SetSystemLanguageCode(std::string("fr"));
    ASSERT_TRUE(Engine::Localization::Localizer::AddLanguagesText(
        R"j([{"name": "English (UK)", "code": "en-GB"}, {"name": "French", "code": "fr"}])j"));
    ASSERT_TRUE(Engine::Localization::Localizer::AddTermsText(
        "en-GB", R"j({"Statuses/Menu": "In the menus", "Statuses/Game": "Playing at %CRIME_SCENE%"})j"));
    ASSERT_TRUE(Engine::Localization::Localizer::AddTermsText(
        "fr", R"j({"Statuses/Menu": "Dans les menus", "Statuses/Game": "Partie à %CRIME_SCENE%"})j"));
    Engine::Localization::Localizer::Initialize();
    ASSERT_EQ(Engine::Localization::Localizer::CurrentLanguage(), "French");

    Vesko::AI::AIStrategyManager::ResetForTests();
    app.m_DataStore = std::make_shared<Vesko::DataStore::VeskoDataStore>(
        std::make_shared<Vesko::DataStore::FolderContentSource>(
            ContentFixture::WriteBundles(Testing::NewTempSubdir("profiling-content"))));
    // The content is loaded before the controller is published, so the panel cannot take a store
    // that is still empty.
    ASSERT_TRUE(app.m_DataStore->TryLoad());
    Vesko::AI::AIStrategyManager::ResetForTests();
    Vesko::AppController::SetInstance(&app);

    // The starting text shows later whether the panel has written to the label at all.
    label = MakeLabel("Presence", "before");
    panel = SceneObject::Create("RichPresence")->AddComponent<RichPresenceDebug>();
    panel->SetLabel(label);
  }
  void TearDown() override {
    // The controller is a member of this fixture, so the global pointer is cleared before the
    // fixture is destroyed.
    Vesko::AppController::SetInstance(nullptr);
    RichPresence::Reset();
    Engine::Localization::Localizer::Reset();
    ProfilingPanelsTest::TearDown();
  }

  static RichPresence::RichPresenceStatus Status(std::string simple, std::string full) {
    // The texts per language are left empty, so whatever the label shows must have been resolved
    // from Simple and Full.
    RichPresence::RichPresenceStatus status;
    status.Simple = std::move(simple);
    status.Full = std::move(full);
    return status;
  }

  Vesko::AppController app;
  TextLabel* label = nullptr;
  RichPresenceDebug* panel = nullptr;
};

TEST_F(PresenceDebugTest, TheLabelShowsTheStatusResolvedInEnglishWhateverTheGamesLanguage) {
  // No status yet: the label keeps its text, the content is taken anyway.
  Frame();
  // Without a status there is nothing to format, so the label is not emptied either.
  EXPECT_EQ(label->text(), "before");
  EXPECT_EQ(panel->dataStore(), app.m_DataStore);

  RichPresence::SetData("CRIME_SCENE", "Brackwater");
  struct Case {
    std::string simple, full, shown;
  };
  const std::vector<Case> cases = {
      // Values between percent signs, nested statuses between braces, and
      // the record whose key is the full text on the second line.
      {"{#Status_Game}: %CRIME_SCENE%", "#Status_Menu", "Playing at Brackwater: Brackwater\nIn the menus"},
      {"Waiting", "#Status_Game", "Waiting\nPlaying at Brackwater"},
      // A full text that is no record's key leaves the second line empty.
      {"%ROOM_CODE%{#Status_None}", "Playing at Brackwater", "<unknown>\n"},
  };
  // The first case resolves the nested record to "Playing at Brackwater" and then fills the bare
  // value after the colon. In the last one the unset value gives "<unknown>", the missing record
  // gives nothing, and the line break stays although nothing follows it.
  for (const Case& c : cases) {
    RichPresence::SetStatus(Status(c.simple, c.full));
    Frame();
    EXPECT_EQ(label->text(), c.shown) << c.simple;
  }

  // As the game sets it: the short text resolved already, the full text
  // too, so no record has it as its key.
  Vesko::Presence::SetRichPresenceStatus(*app.m_DataStore, Vesko::DataStore::EStatus::InGame);
  Frame();
  // The short text has no markers left, so resolving it a second time returns it unchanged.
  EXPECT_EQ(label->text(), "Playing Brackwater\n");

  // Cleared: the label keeps the last status.
  RichPresence::Clear();
  Frame();
  EXPECT_EQ(label->text(), "Playing Brackwater\n");
}

// The panel looks for the content again while it has none, and stops looking once it has found it.
TEST_F(PresenceDebugTest, TheContentIsTakenOnceTheControllerHasIt) {
  // Undoes the last step of the fixture's SetUp, so the panel meets its first frame with no
  // controller.
  Vesko::AppController::SetInstance(nullptr);
  RichPresence::SetStatus(Status("{#Status_Menu}", "#Status_Menu"));
  Frame();
  EXPECT_EQ(panel->dataStore(), nullptr);
  // Both lines need records, the short one for its nested key and the full one for its own. Each
  // comes out empty, and only the line break between them is left.
  EXPECT_EQ(label->text(), "\n") << "without content no status resolves";

  Vesko::AppController::SetInstance(&app);
  Frame();
  EXPECT_EQ(panel->dataStore(), app.m_DataStore);
  // The status was not set again in between, so the panel resolves it anew on a later frame and
  // not just when it changes.
  EXPECT_EQ(label->text(), "In the menus\nIn the menus");

  // Taken once: a later content database is not picked up.
  auto first = app.m_DataStore;
  // The controller lets go of the store, but the panel holds its own shared pointer and goes on
  // resolving with it.
  app.m_DataStore = nullptr;
  Frame();
  EXPECT_EQ(panel->dataStore(), first);
  EXPECT_EQ(label->text(), "In the menus\nIn the menus");
}

}  // namespace
