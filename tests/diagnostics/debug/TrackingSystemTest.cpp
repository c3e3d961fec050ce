// Tracking: the session's track file from start-up on, events reported
// through the debug system, and the UI tracker's descriptions of presses on
// the selected control, one subscription at a time.

#include "diagnostics/debug/TrackingSystem.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/filesystem/Application.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "diagnostics/debug/DebugSystem.h"
#include "diagnostics/debug/Utils.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "support/TestSupport.h"

namespace {

using Engine::SceneObject;
using Qzt::Debugging::DebugSystem;
using Qzt::Debugging::DebugUIEventTracker;
using Qzt::Debugging::TrackingSystem;
using Qzt::Debugging::Utils;

class TrackingSystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    // A new folder for each test, so the track file read back cannot hold lines from another
    // test's session.
    Qzt::FileSystem::Application::SetPersistentDataPath(Testing::NewTempSubdir("tracking"));
    DebugSystem::ResetForTests();
    eventSystem = SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    Engine::FrameLoop::Step(0.02f);
    tracker.AddUIEventListener([this](const std::string& text) { described.push_back(text); });
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    DebugSystem::ResetForTests();
    Qzt::Storage::PersistentStorage::Init(nullptr);
    Qzt::FileSystem::Application::ResetPersistentDataPath();
  }
  // Without a parent the object is a root. The chain of parents matters here, since a description
  // ends with their names from the root down, as in "Canvas -> Menu -> PlayButton".
  static SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
  }
  // The text sits on a child object, not on the control itself, so the tracker has to look below
  // the control to find its caption.
  static void Label(SceneObject* object, const std::string& text) {
    Make("Label", object)->AddComponent<Engine::UI::TextLabel>()->SetText(text);
  }
  // Changing the selection alone tells the tracker nothing; it reads the new selection in Update,
  // so both steps belong together.
  void Select(SceneObject* object) {
    eventSystem->SetSelectedGameObject(object);
    tracker.Update();
  }

  Engine::UI::EventSystem* eventSystem = nullptr;
  DebugUIEventTracker tracker;
  std::vector<std::string> described;
};

TEST_F(TrackingSystemTest, AStartedSessionTracksItsStartAndReportedEventsInItsTrackFile) {
  DebugSystem::Track("before any session");
  DebugSystem debug;
  debug.Init("Vesko", {}, "");
  ASSERT_NE(debug.Tracking(), nullptr);
  const std::string& file = debug.Tracking()->FileName();
  EXPECT_TRUE(std::regex_match(file, std::regex(R"(TrackFile_\d{17}_.*\.txt)"))) << file;
  // regex_match must cover the whole content, so at this point the file holds the start line and
  // nothing else.
  EXPECT_TRUE(std::regex_match(Utils::GetFileContents(debug.SessionId(), file),
                               std::regex(R"(\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\] Application started\n)")))
      << Utils::GetFileContents(debug.SessionId(), file);
  Testing::LogCapture log;
  DebugSystem::Track("a match began");
  const std::string text = Utils::GetFileContents(debug.SessionId(), file);
  EXPECT_NE(text.find("] a match began\n"), std::string::npos);
  EXPECT_EQ(text.find("before any session"), std::string::npos) << "Track before Init does nothing";
  EXPECT_TRUE(log.Contains("[TrackingSystem] ["));
  // Two events: the start and "a match began". The text tracked before Init was not kept for later
  // either.
  EXPECT_EQ(debug.Tracking()->Events().size(), 2u);
  // Benchmark is passed in and TrackFile comes back, so the answer is taken from the file's name
  // and not from the second argument.
  EXPECT_EQ(Utils::KindOf(file, Qzt::Debugging::EDebugFileTypes::Benchmark), Qzt::Debugging::EDebugFileTypes::TrackFile);
}

TEST_F(TrackingSystemTest, ASelectedButtonsPressIsDescribedOnceWithItsLabelAndPath) {
  SceneObject* canvas = Make("Canvas");
  SceneObject* menu = Make("Menu", canvas);
  SceneObject* play = Make("PlayButton", menu);
  auto* button = play->AddComponent<Engine::UI::Button>();
  Label(play, "Play");
  SceneObject* other = Make("Other", menu);
  auto* otherButton = other->AddComponent<Engine::UI::Button>();

  Select(play);
  Select(play);
  // The third update with the same button selected. A tracker that subscribed on each update would
  // describe the one press below three times.
  tracker.Update();
  button->onClick().Invoke();
  EXPECT_EQ(described, (std::vector<std::string>{"Button 'Play' was pressed.\nCanvas -> Menu -> PlayButton"}))
      << "one subscription for a reselected button";
  Select(other);
  button->onClick().Invoke();
  EXPECT_EQ(described.size(), 1u) << "the subscription moved with the selection";
  otherButton->onClick().Invoke();
  EXPECT_EQ(described.back(), "Button 'Other' was pressed.\nCanvas -> Menu -> Other") << "no single text: the name";
  // Clearing the selection must end the subscription too: the count stays at 2, one press of Play
  // and one of Other.
  Select(nullptr);
  otherButton->onClick().Invoke();
  EXPECT_EQ(described.size(), 2u);
}

TEST_F(TrackingSystemTest, TogglesAreDescribedButNotTheOptionRowsOfADropdown) {
  SceneObject* canvas = Make("Canvas");
  SceneObject* sound = Make("Sound", canvas);
  auto* toggle = sound->AddComponent<Engine::UI::Toggle>();
  Label(sound, "Music");
  Select(sound);
  // Flips whatever state the toggle starts in; the expected word is read from isOn afterwards, so
  // the test does not depend on the default.
  toggle->SetIsOn(!toggle->isOn());
  ASSERT_EQ(described.size(), 1u);
  EXPECT_EQ(described[0], std::string("Toggle 'Music' was ") + (toggle->isOn() ? "checked" : "unchecked") +
                              "\nCanvas -> Sound");

  SceneObject* dropdownObject = Make("Language", canvas);
  auto* dropdown = dropdownObject->AddComponent<Engine::UI::Dropdown>();
  dropdown->AddOptions(std::vector<std::string>{"English", "Deutsch"});
  // The innermost call runs first, so List is made under the dropdown, then Viewport, Content and
  // Item. The row ends up four levels below the dropdown that makes it an option row.
  SceneObject* row = Make("Item", Make("Content", Make("Viewport", Make("List", dropdownObject))));
  auto* option = row->AddComponent<Engine::UI::Toggle>();
  Select(row);
  option->SetIsOn(!option->isOn());
  EXPECT_EQ(described.size(), 1u) << "a dropdown's option row is skipped";

  // No event is invoked here: the selection by itself adds the second description, with the first
  // option as the current value.
  Select(dropdownObject);
  ASSERT_EQ(described.size(), 2u);
  EXPECT_EQ(described[1], "Dropdown 'Language' was set to 'English'\nCanvas -> Language");
  // Moves the value to "Deutsch". A subscription to the change would bring the count to 3.
  dropdown->SetValue(1);
  EXPECT_EQ(described.size(), 2u) << "described when selected, not when changed";
}

}  // namespace
