// The report-player row: it confirms a report only once the popup's report
// callback succeeded; a failure leaves it reportable, a row without a
// callback hides its button, and an answer after the row is gone is ignored.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PopupTestSupport.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/logic/GameContext.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "support/TestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/GenericPopup.h"
#include "ui/popups/PopupView.h"
#include "ui/popups/ReportPlayerEntryView.h"

namespace {

using Engine::SceneObject;
using MenuTesting::MenuTestSystem;
using Vesko::UI::ReportPlayerEntryView;
using Vesko::UI::MenuSystem::GenericPopup;
using EReportedState = ReportPlayerEntryView::EReportedState;

// A row as the popup's template has it.
ReportPlayerEntryView* MakeRow(SceneObject* parent, const char* name) {
  // The row hangs below the given parent, so destroying that parent also destroys the row and
  // everything in it.
  SceneObject* root = SceneObject::Create(name, parent);
  root->AddComponent<Engine::UI::RectTransform>();
  auto* row = root->AddComponent<ReportPlayerEntryView>();
  auto child = [&](const char* childName) {
    SceneObject* object = SceneObject::Create(childName, root);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
  };
  // The row's parts are assigned by hand here, before Setup is called, because Setup fills in
  // these objects.
  row->m_PlayerIcon = child("Icon")->AddComponent<Engine::UI::Image>();
  row->m_PlayerName = child("Name")->AddComponent<Engine::UI::TextLabel>();
  row->m_PlatformImage = child("Platform")->AddComponent<Engine::UI::Image>();
  row->m_ReportUserButton = Vesko::UI::PopupView::Button("Report", root, "Report", {0.0f, 0.0f});
  return row;
}

// Drives rows by clicks and answers each report by hand, so that a test can look at a row before,
// during and after a report. Each test makes its own rows under the shared root.
class ReportPlayerEntryViewTest : public ::testing::Test {
protected:
  ReportPlayerEntryViewTest() {
    menus.AddContent(GenericPopup::kMenuName);
    root = SceneObject::Create("Rows");
    root->AddComponent<Engine::UI::RectTransform>();
  }
  // A destructor's body runs before the members are destroyed, so the rows go while the menu
  // system, the context and the player data they were set up with still exist.
  ~ReportPlayerEntryViewTest() override { SceneObject::DestroyImmediate(root); }

  // A callback that records the report and keeps its answer for later.
  ReportPlayerEntryView::ReportCallback Recorder() {
    // Nothing is answered here, so the report stays under way until a test calls the stored
    // function with true or false. Both lists grow together: pending.at(0) answers the report in
    // reports[0].
    return [this](const std::string& playerId, std::function<void(bool)> done) {
      reports.push_back(playerId);
      pending.push_back(std::move(done));
    };
  }

  // What the screen shows after the frames: the row's state and button, and
  // the confirmation when one is open.
  std::string Frame(ReportPlayerEntryView* row) {
    // Plays the frames first, so that a confirmation opened by the last answer is in place before
    // the state is read.
    menus.Settle();
    // Gives null when no overlay is open or when the overlay is not a GenericPopup. In both cases
    // the text has no "confirmed" part.
    auto current = std::dynamic_pointer_cast<GenericPopup>(menus.manager.GetCurrentOverlay());
    const auto* button = row->ReportUserButton();
    std::string state = row->ReportedState() == EReportedState::Reported ? "reported" : "not reported";
    if (row->ReportPending()) state += ", pending";
    // Hidden takes precedence over on and off. A row waiting for its answer reads "not reported,
    // pending, button off".
    state += button->sceneObject()->activeSelf() ? (button->interactable() ? ", button on" : ", button off")
                                                 : ", button hidden";
    if (current && current->IsOpen()) state += ", confirmed: " + current->TitleText();
    return state;
  }

  // Must stay above the task runner: members are destroyed in reverse order, so the runner is
  // uninstalled before the menu system goes.
  MenuTestSystem menus;
  PopupTesting::FakePopupTasks tasks;
  Vesko::Logic::GameContext context;
  Vesko::Data::PlayerData ann{"p1", Vesko::Data::EPlayerType::Human, "Ann", "o1", std::nullopt, std::nullopt};
  Vesko::Data::PlayerData bob{"p2", Vesko::Data::EPlayerType::Human, "Bob", "o2", std::nullopt, std::nullopt};
  SceneObject* root;
  std::vector<std::string> reports;
  std::vector<std::function<void(bool)>> pending;
};

TEST_F(ReportPlayerEntryViewTest, ASucceedingReportConfirmsAndLocksOnlyThatRow) {
  ReportPlayerEntryView* first = MakeRow(root, "First");
  ReportPlayerEntryView* second = MakeRow(root, "Second");
  // Only the first row gets a picture. The two rows together show that the icon is switched on
  // with a sprite and off without one.
  first->Setup(context, ann, std::make_shared<Engine::Sprite>(), Recorder());
  second->Setup(context, bob, nullptr, Recorder());
  EXPECT_EQ(first->m_PlayerName->text(), "Ann");
  EXPECT_TRUE(first->m_PlayerIcon->sceneObject()->activeSelf());
  EXPECT_FALSE(second->m_PlayerIcon->sceneObject()->activeSelf());  // no picture, no icon
  EXPECT_FALSE(first->m_PlatformImage->sceneObject()->activeSelf());

  const std::string confirmed = Vesko::U::GetLocalization(ReportPlayerEntryView::kReportedTitleTerm);
  // The trace takes one entry before the click, one while the answer is awaited and one after it,
  // so the order of the states is checked as well.
  std::vector<std::string> trace{Frame(first)};
  first->ReportUserButton()->InvokeClick();
  first->ReportUserButton()->InvokeClick();  // ignored while the first is under way
  trace.push_back(Frame(first));
  // Uses at() so that a report that was never made ends the test with an exception instead of
  // reading past the end of the list.
  pending.at(0)(true);
  trace.push_back(Frame(first));
  EXPECT_EQ(trace, (std::vector<std::string>{"not reported, button on", "not reported, pending, button off",
                                             "reported, button off, confirmed: " + confirmed}));
  // Two clicks but one report: the second came while the first was still pending.
  EXPECT_EQ(reports, std::vector<std::string>{"p1"});
  // The confirmation is an overlay shared by the whole screen, so it appears in this text too.
  // What matters is the start: Bob's row is still unreported and its button is on.
  EXPECT_EQ(Frame(second), "not reported, button on, confirmed: " + confirmed);
}

TEST_F(ReportPlayerEntryViewTest, AFailedReportConfirmsNothingAndCanBeTriedAgain) {
  ReportPlayerEntryView* row = MakeRow(root, "Row");
  row->Setup(context, ann, nullptr, Recorder());
  // Set up before the failing answer, because the error is logged while that answer is handled.
  Testing::LogCapture logs;
  row->ReportUserButton()->InvokeClick();
  pending.at(0)(false);
  EXPECT_EQ(Frame(row), "not reported, button on");
  EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "Reporting p1 failed"));
  // The same stored function is called a second time, now with success. The first answer has
  // settled that report, so this must neither mark the row as reported nor open a confirmation.
  pending.at(0)(true);  // a stray second answer to the failed report
  EXPECT_EQ(Frame(row), "not reported, button on");
  row->ReportUserButton()->InvokeClick();
  // The second "p1" shows that the button works again after a failure. That new report is left
  // unanswered.
  EXPECT_EQ(reports, (std::vector<std::string>{"p1", "p1"}));
}

TEST_F(ReportPlayerEntryViewTest, WithoutACallbackTheButtonIsHidden) {
  ReportPlayerEntryView* row = MakeRow(root, "Row");
  row->Setup(context, ann, nullptr, nullptr);
  // A click from code on the hidden button must do nothing: the row does not become pending and
  // the missing callback is not called.
  row->ReportUserButton()->InvokeClick();
  EXPECT_EQ(Frame(row), "not reported, button hidden");
}

TEST_F(ReportPlayerEntryViewTest, AnAnswerAfterTheRowIsGoneIsIgnored) {
  ReportPlayerEntryView* row = MakeRow(root, "Row");
  row->Setup(context, ann, nullptr, Recorder());
  row->ReportUserButton()->InvokeClick();
  // Destroys the row and its button while the test still holds the answer function, which
  // therefore outlives the row and must not touch it any more.
  SceneObject::DestroyImmediate(row->sceneObject());
  pending.at(0)(true);
  // Gives a wrongly requested confirmation the frames to appear, so that the missing overlay below
  // means something.
  menus.Settle();
  EXPECT_EQ(menus.manager.GetCurrentOverlay(), nullptr);
}

TEST_F(ReportPlayerEntryViewTest, SettingUpAgainNeverStacksTheClick) {
  ReportPlayerEntryView* row = MakeRow(root, "Row");
  row->Setup(context, ann, nullptr, Recorder());
  // A row can be set up again for another player. The one click that follows reports only Bob, so
  // nothing from Ann's setup is still attached to the button.
  row->Setup(context, bob, nullptr, Recorder());
  row->ReportUserButton()->InvokeClick();
  EXPECT_EQ(reports, std::vector<std::string>{"p2"});
}

}  // namespace
