// The comparison of viri sheets, in the tree the in-game scene builds: the
// other players' buttons in play order from the seat after this device's,
// the toggle rule between sheets, the waiting sign for a sheet not yet
// arrived, leaving for the score screen, and the local-play main screen's
// side-by-side slots with the sheets fitted into them.

#include "views/virisheet/comparison/CompareViriSheetView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceSystem.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/state/GameData.h"
#include "game/state/ScoreController.h"
#include "game/state/ViriSheetNotes.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "tests/views/virisheet/highlights/SheetEnvironmentTest.h"
#include "game/host/RemoteFeedbackEvent.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/IPopupTasks.h"
#include "views/virisheet/ViriSheetView.h"
#include "views/virisheet/comparison/CompareViriSheetViewTemplate.h"
#include "views/virisheet/comparison/PlayerViriSheetToggleButtonView.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using namespace Vesko::View;

// Exercises the view that lays other players' sheets side by side or swaps them by button, without
// drawing anything. The fixture builds the view's template into a bare 1920 x 1080 box and owns
// the event registry, which reaches the view through the match's context. A sheet comes into being
// when a notes event is dispatched and its step played by hand, while the buttons come from Setup.
// The shared local-play board has slots in place of buttons, so the game type, and any network
// link, are set before the view is built.
Engine::UI::RectTransform* Box(SceneObject* parent, const std::string& name, Vector2 size = {100.0f, 100.0f}) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// Pure arithmetic on sizes, so no fixture is needed. The expected numbers come from taking the 100
// off the content's width, 1630 - 100 = 1530, and scaling 1530 x 4418 by the smaller of the two
// ratios. For a 1000 x 2000 slot the height decides: 2000 / 4418 x 1530 = 692.62. For 500 x 4000
// the width decides: 500 / 1530 x 4418 = 1443.79. The 3000 x 2000 case shows that spare width
// changes nothing.
TEST(CompareViriSheetFitTest, ASheetFillsItsSlotOnTheTighterSide) {
  const Vector2 content{1630.0f, 4418.0f};  // the default style's content
  const struct {
    Vector2 slot;
    Vector2 fitted;
  } cases[] = {{{1000.0f, 2000.0f}, {692.62f, 2000.0f}},
               {{3000.0f, 2000.0f}, {692.62f, 2000.0f}},
               {{500.0f, 4000.0f}, {500.0f, 1443.79f}}};
  for (const auto& c : cases) {
    const Vector2 fitted = CompareViriSheetView::FitIntoSlot(content, 100.0f, c.slot);
    EXPECT_NEAR(fitted.x, c.fitted.x, 0.01f) << c.slot.x << " x " << c.slot.y;
    EXPECT_NEAR(fitted.y, c.fitted.y, 0.01f) << c.slot.x << " x " << c.slot.y;
  }
}

class CompareViriSheetViewTest : public ViriSheetTesting::SheetEnvironmentTest {
protected:
  void TearDown() override {
    if (view && view->GameContext()) view->Cleanup();
    // The objects go while this test's frame loop and tweens still exist; the base TearDown resets
    // those next, so the order must stay.
    if (screen) Engine::DestroyImmediate(screen);
    SheetEnvironmentTest::TearDown();
  }

  // The shipped tree of the view on a 1920 x 1080 screen.
  void Build(ViriSheetTesting::SheetMatch& sheet) {
    // The registry has to be in the context before Init at the end of this method, because the
    // tests then reach the view by dispatching on that same registry.
    sheet.match.context.SetEventDispatcher(&registry);
    screen = Box(nullptr, "Screen", {1920.0f, 1080.0f})->sceneObject();
    view = CompareViriSheetViewTemplate::BuildInto(screen);
    root = view->sceneObject();
    // Replaces the way the view makes a sheet, so each one is the test support's tree rather than
    // a loaded asset. The view may pass no parent, in which case the sheet is built without one.
    // The tree is switched on and initialised here, and the view receives a sheet that is ready
    // for its notes.
    view->SetSheetMaker([](Vesko::Logic::GameContext& context, Engine::Transform* parent) {
      ViriSheetTesting::SheetTree tree =
          ViriSheetTesting::BuildSheet(parent ? parent->sceneObject() : nullptr, {1200.0f, 2000.0f});
      tree.root->SetActive(true);
      tree.view->Init(context);
      return tree.view;
    });
    view->Init(sheet.match.context);
  }
  std::shared_ptr<Vesko::Data::ViriSheetNotes> Notes(ViriSheetTesting::SheetMatch& sheet, const std::string& owner) {
    // One zero per player, so the vector's length follows the match's player count rather than a
    // fixed number.
    const std::vector<int> cards(sheet.match.gameData->Players().size(), 0);
    return std::make_shared<Vesko::Data::ViriSheetNotes>(
        Vesko::Data::ViriSheetNotes::Create(*sheet.match.gameData, owner, cards));
  }
  // Plays the arrival of one player's notes from start to end. There is no frame loop step in
  // between, so the sheet must be in place after a single OnUpdate; a step that needed time to
  // pass would not be finished here.
  void Arrive(ViriSheetTesting::SheetMatch& sheet, const std::string& owner) {
    auto step = registry.ViewFeedbackDispatchers.ViriSheetComparisonCreateNewViriSheet.Dispatch(Notes(sheet, owner), nullptr);
    step->OnStart();
    step->OnUpdate();
    step->OnEnd();
  }
  bool Shown(const std::string& player) const {
    // A player without a sheet counts as not shown, so this can be asked before any notes arrive.
    // The object's own active flag and the sheet's visibility must both hold.
    ViriSheetView* sheet = view->Sheet(player);
    return sheet && sheet->sceneObject()->activeSelf() && sheet->Visible();
  }
  // Needs the player's button to exist, so it is for use after Setup and not on the shared board,
  // where no buttons are made.
  bool Selected(const std::string& player) const { return view->Button(player)->Selected(); }

  Vesko::Events::EventDispatcherRegistry registry;
  SceneObject* screen = nullptr;
  SceneObject* root = nullptr;
  CompareViriSheetView* view = nullptr;
};

// With four players and this device at s2, the order starts at s3, wraps round to s0 and s1, and
// leaves s2 itself out, since its score has a label of its own.
TEST_F(CompareViriSheetViewTest, ButtonsFollowThePlayOrderFromTheSeatAfterThisDevice) {
  ViriSheetTesting::SheetMatch sheet(4, "s2");
  Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
  Build(sheet);
  // Here the setup goes through its event, where other tests call Setup directly. OnUpdate is left
  // out on purpose of the check: the buttons must be there from OnStart and OnEnd alone.
  auto setup = registry.ViewFeedbackDispatchers.SetupViriSheetComparisonView.Dispatch();
  setup->OnStart();
  setup->OnEnd();
  EXPECT_EQ(view->ButtonOrder(), (std::vector<std::string>{"s3", "s0", "s1"}));
  EXPECT_TRUE(view->Button("s3")->sceneObject()->activeSelf());
  EXPECT_EQ(view->Button("s0")->m_PlayerScore->text(), "-");  // no score yet
  EXPECT_EQ(view->m_LocalPlayerScore->text(), "-");
  // The entry that the buttons are modelled on must stay switched off, or it would stand among
  // them as an extra one.
  EXPECT_FALSE(view->m_EntryTemplate->sceneObject()->activeSelf());
}

TEST_F(CompareViriSheetViewTest, PickingSwapsSheetsAndPickingTheShownOneAgainHidesIt) {
  ViriSheetTesting::SheetMatch sheet(3, "s0");
  Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
  Build(sheet);
  view->Setup();
  Arrive(sheet, "s1");
  ASSERT_NE(view->Sheet("s1"), nullptr);
  EXPECT_FALSE(Shown("s1"));  // made hidden until picked

  // A player whose notes have not arrived: the waiting sign, nothing else
  // (the button marks itself, and loses the mark at the next pick).
  view->Button("s2")->OnButtonClicked();
  EXPECT_TRUE(view->m_WaitingForViriSheetData->activeSelf());
  EXPECT_FALSE(view->LastViriSheetPlayerIdSelected().has_value());
  EXPECT_TRUE(Selected("s2"));
  // These notes arrive while the button of s2 still carries the mark from the pick that found no
  // sheet. The first pick of the table, s1, has to take that mark away.
  Arrive(sheet, "s2");

  const struct {
    const char* pick;
    bool s1Shown, s1Selected, s2Shown, s2Selected;
  } steps[] = {
      {"s1", true, true, false, false},
      {"s2", false, false, true, true},   // swapped
      {"s2", false, false, false, false},  // the shown one again: hidden, nothing selected
      {"s2", false, false, true, true},   // and once more: shown
  };
  // The rows are one running sequence, not separate cases: each pick starts from what the previous
  // one left. The last row leaves s2 shown, which the score screen part below relies on.
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string("pick ") + s.pick);
    view->Button(s.pick)->OnButtonClicked();
    EXPECT_FALSE(view->m_WaitingForViriSheetData->activeSelf());
    EXPECT_EQ(Shown("s1"), s.s1Shown);
    EXPECT_EQ(Selected("s1"), s.s1Selected);
    EXPECT_EQ(Shown("s2"), s.s2Shown);
    EXPECT_EQ(Selected("s2"), s.s2Selected);
  }
  // Leaving for the score screen hides the picked sheet; back again, a pick
  // shows it.
  registry.StateDispatchers.GotoScoreScreenDispatcher.Dispatch();
  EXPECT_FALSE(Shown("s2"));
  EXPECT_FALSE(Selected("s2"));
  EXPECT_FALSE(root->activeSelf());
  registry.StateDispatchers.GoToCompareViriSheet.Dispatch();
  EXPECT_TRUE(root->activeSelf());
  // This also proves that leaving cleared the selection. Had s2 still counted as the shown sheet,
  // the toggle rule would have made this pick hide it.
  view->Button("s2")->OnButtonClicked();
  EXPECT_TRUE(Shown("s2"));

  // The comparison sheets take no part in the match's events any more.
  EXPECT_FALSE(view->Sheet("s2")->Interactable());
  int backs = 0;
  struct Counter {
    int* count;
    void Back() { ++*count; }
  } counter{&backs};
  registry.InputDispachers.GoToScoreScreenPicked.Subscribe<&Counter::Back>(&counter);
  view->BackButtonPressed();
  EXPECT_EQ(backs, 1);
  // The counter lives on this test's stack while the registry belongs to the fixture and outlives
  // it, so the subscription must end here.
  registry.InputDispachers.GoToScoreScreenPicked.Unsubscribe<&Counter::Back>(&counter);
}

TEST_F(CompareViriSheetViewTest, TheLocalPlayMainScreenShowsEverySheetInItsOwnThird) {
  ViriSheetTesting::SheetMatch sheet(3, "s0");
  // Set before Build, because the view is expected to have chosen between the slots and the button
  // row by the time Init returns.
  sheet.match.gameData->ACTION_SetGameType(Vesko::Data::EGameType::LocalPlay);
  Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
  Build(sheet);
  ASSERT_TRUE(view->IsSharedLocalPlayBoard());
  EXPECT_TRUE(view->m_LocalPlayViriSheetContainer->sceneObject()->activeSelf());
  EXPECT_FALSE(view->m_ComparisonPlayerEntryContainer->sceneObject()->activeSelf());
  view->Setup();  // no buttons here
  EXPECT_TRUE(view->ButtonOrder().empty());
  const auto& slots = view->Slots();
  // One slot per player, this device's s0 included, unlike the buttons, which leave the own seat
  // out.
  ASSERT_EQ(slots.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slots[i]->sceneObject()->name(), "ViriSheet Slot");
    // Slot i covers the share from i / 3 to (i + 1) / 3 of the container's width, so the middle
    // one runs from 0.333 to 0.667 and neighbours meet without a gap.
    EXPECT_NEAR(slots[i]->anchorMin().x, static_cast<float>(i) / 3.0f, 1e-6f);
    EXPECT_NEAR(slots[i]->anchorMax().x, static_cast<float>(i + 1) / 3.0f, 1e-6f);
    EXPECT_EQ(slots[i]->anchorMin().y, 0.0f);
    EXPECT_EQ(slots[i]->anchorMax().y, 1.0f);
  }
  // Filled in the order the notes arrive, each fitted into its slot.
  for (const char* owner : {"s2", "s0", "s1"}) Arrive(sheet, owner);
  const char* order[] = {"s2", "s0", "s1"};
  for (std::size_t i = 0; i < 3; ++i) {
    ViriSheetView* placed = view->Sheet(order[i]);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->parent(), slots[i]->transform());
    const Engine::Rect slot = slots[i]->rect();
    const Vector2 fitted = CompareViriSheetView::FitIntoSlot({1630.0f, 4418.0f}, 100.0f, {slot.width, slot.height});
    // Exact equality is fair here, since the view is expected to get its size from the same
    // function with the same inputs. The sheet maker built the sheet at 1200 x 2000, so a match
    // shows that it was resized.
    EXPECT_EQ(placed->GetComponent<Engine::UI::RectTransform>()->sizeDelta(), fitted);
  }
  registry.StateDispatchers.GoToCompareViriSheet.Dispatch();
  // Nobody was picked, yet the three sheets are visible together: the toggle rule does not apply
  // on this board.
  for (const char* owner : order) EXPECT_TRUE(Shown(owner)) << owner;
}

// The main screen's link: the messages it consumed.
class ConsumingLink : public Vesko::Network::LocalPlayNetworkHandler {
public:
  // Records what the view asks to have removed instead of removing it, so the test can compare
  // both which messages were consumed and in what order.
  void RemoveEvent(const Vesko::Network::RemoteFeedbackEventPtr& event) override {
    removed.push_back(static_cast<int>(event->Situation));
  }
  std::vector<int> removed;
};

// Stands in for the popup tasks and counts the one call this test expects. The other tasks do
// nothing, so a message routed to the wrong one shows up as a count that stays at 0.
class CaseFileTasks : public Vesko::UI::MenuSystem::IPopupTasks {
public:
  void AppendCloseMenu(std::shared_ptr<Vesko::UI::MenuSystem::Menu>, bool) override {}
  void AppendCleanCurrentGameAndGoToMainMenu(Vesko::Logic::GameContext&) override {}
  void AppendCleanCurrentGameAndGoToCaseFileProgress(Vesko::Logic::GameContext&) override { ++caseFiles; }
  void LoadGame(const Vesko::Data::LoadGameData&) override {}
  int caseFiles = 0;
};

TEST_F(CompareViriSheetViewTest, TheMainScreenFollowsThePrimaryPhone) {
  ViriSheetTesting::SheetMatch sheet(3, "s0");
  sheet.match.gameData->ACTION_SetGameType(Vesko::Data::EGameType::LocalPlay);
  ConsumingLink link;
  // The link must be in the context before Build, so that the view can start listening to its
  // messages during Init.
  sheet.match.context.SetLocalPlayNetworkHandler(&link);
  CaseFileTasks tasks;
  Vesko::UI::MenuSystem::IPopupTasks::Install(&tasks);
  Build(sheet);
  int toScores = 0;
  struct Counter {
    int* count;
    void Score() { ++*count; }
  } counter{&toScores};
  registry.StateDispatchers.GotoScoreScreenDispatcher.Subscribe<&Counter::Score>(&counter);
  using Situation = Vesko::Network::ERemoteFeedbackEventSituation;
  // The third message is the control: it must trigger nothing and must not be removed.
  for (Situation situation : {Situation::ShowGameScore, Situation::ShowCaseFile, Situation::ShuffleCard}) {
    auto event = std::make_shared<Vesko::Network::RemoteFeedbackEvent>();
    event->Situation = situation;
    link.OnMessageReceived.Invoke(event);
  }
  EXPECT_EQ(toScores, 1);
  EXPECT_EQ(tasks.caseFiles, 1);
  // Both handled messages are consumed; others are left for their owners.
  EXPECT_EQ(link.removed,
            (std::vector<int>{static_cast<int>(Situation::ShowGameScore), static_cast<int>(Situation::ShowCaseFile)}));
  registry.StateDispatchers.GotoScoreScreenDispatcher.Unsubscribe<&Counter::Score>(&counter);
  // Called here rather than left to TearDown, because the link is a local of this test and the
  // next line checks that the view has stopped listening to it.
  view->Cleanup();
  link.OnMessageReceived.Invoke(std::make_shared<Vesko::Network::RemoteFeedbackEvent>());  // no longer heard
  EXPECT_EQ(link.removed.size(), 2u);
  // The installed pointer would otherwise outlast the local tasks object. The context's link is
  // cleared for the same reason: the match was declared first and so is destroyed after the link.
  Vesko::UI::MenuSystem::IPopupTasks::Install(nullptr);
  sheet.match.context.SetLocalPlayNetworkHandler(nullptr);
}

}  // namespace
