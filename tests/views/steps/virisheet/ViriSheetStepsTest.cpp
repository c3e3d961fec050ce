// The viri-sheet and layout steps: each instant step's one call in its
// callback, the timed steps frame by frame and skipped, and the layout's
// mode anchors.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/ITimeProvider.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "views/steps/virisheet/FeedbackActivateViriSheetOverlay.h"
#include "views/steps/virisheet/FeedbackChangeBackgroundImageMode.h"
#include "views/steps/virisheet/FeedbackChangeGridLayout.h"
#include "views/steps/virisheet/FeedbackChangePortraitSize.h"
#include "views/steps/virisheet/FeedbackChangeViriSheetContentsPositionAndSize.h"
#include "views/steps/virisheet/FeedbackChangeViriSheetHeaderSize.h"
#include "views/steps/virisheet/FeedbackColorAndShowViriSheetBackgroundStroke.h"
#include "views/steps/virisheet/FeedbackDisableTickOnHeader.h"
#include "views/steps/virisheet/FeedbackLayoutChangeViriSheetMode.h"
#include "views/steps/virisheet/FeedbackLayoutHideTopContainer.h"
#include "views/steps/virisheet/FeedbackSetLayoutPreferredWidth.h"
#include "views/steps/virisheet/FeedbackToggleAllowGameSetupAnimations.h"
#include "views/steps/virisheet/FeedbackViriSheetChangeMode.h"
#include "views/steps/virisheet/FeedbackViriSheetChangePlayerHandCounter.h"
#include "views/steps/virisheet/FeedbackViriSheetSetItemState.h"
#include "views/steps/virisheet/FeedbackViriSheetSetup.h"
#include "views/steps/virisheet/FeedbackViriSheetUpdateCell.h"
#include "views/steps/virisheet/FeedbackViriSheetUpdateRowHeader.h"
#include "views/layout/IIngameLayout.h"
#include "views/virisheet/IGridView.h"
#include "views/virisheet/IItemPlayerHypothesisView.h"
#include "views/virisheet/IItemView.h"
#include "views/virisheet/IPlayerPortraitView.h"
#include "views/virisheet/IViriSheetRowHeader.h"
#include "views/virisheet/IViriSheetView.h"
#include "views/virisheet/IViriSheetViewOld.h"

namespace {

using namespace Vesko::Feedback;
using Settings::FeedbackAnimationSettings;
using Settings::ViriSheetFeedbackSettings;
using Vesko::Data::EViriSheetNote;
using Vesko::View::EViriSheetMode;

// Writes the mode's number. The expected strings below rely on Hide being 0, Edit 1, Overview 2
// and Compare 3.
std::string ModeText(EViriSheetMode mode) { return std::to_string(static_cast<int>(mode)); }
// %g keeps six significant digits and drops trailing zeros, so 1.0f gives "1" and a ratio with
// float error such as 0.2f / 0.5f still gives "0.4". Logged calls can therefore be compared as
// exact text.
std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Every part of the viri sheet and the layout at once, writing each call it
// gets into a log that outlives it.
class FakeSheet : public Engine::Component,
                  public Vesko::View::IViriSheetView,
                  public Vesko::View::IViriSheetViewOld,
                  public Vesko::View::IItemView,
                  public Vesko::View::IItemPlayerHypothesisView,
                  public Vesko::View::IViriSheetRowHeader,
                  public Vesko::View::IPlayerPortraitView,
                  public Vesko::View::IGridView,
                  public Vesko::View::IIngameLayout {
public:
  // Shared so that a test can keep its own reference and read the calls after the component has
  // been destroyed.
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  float containerAnchor = 0.5f;
  // -1 marks an anchor the layout does not set itself, in which case the mode's anchor comes from
  // the settings.
  float overviewAnchor = -1.0f;
  float editAnchor = -1.0f;

  void Setup(const std::string& owner, bool load, bool full) override {
    Add("Setup(" + owner + "," + std::to_string(load) + "," + std::to_string(full) + ")");
  }
  // This one override answers for both the current and the older sheet interface, so a mode change
  // logs the same text whichever of them the step was given.
  void FEEDBACK_SetMode(EViriSheetMode mode) override { Add("SetMode(" + ModeText(mode) + ")"); }
  void ActivateOverlay() override { Add("ActivateOverlay"); }
  void SetAllowAnimationDuringGameSetup(bool allow) override { Add("AllowAnimations(" + std::to_string(allow) + ")"); }
  // The older interface's Setup takes the owner alone. It is logged under another name so that a
  // test can see which of the two views was addressed.
  void Setup(const std::string& owner) override { Add("SetupOld(" + owner + ")"); }
  void ApplyDefaultMode() override { Add("ApplyDefaultMode"); }
  void FEEDBACK_ChangeHeaderAnchor(float anchor) override { Add("HeaderAnchor(" + Num(anchor) + ")"); }
  void FEEDBACK_ChangeViriSheetContents(EViriSheetMode from, EViriSheetMode to, float t) override {
    Add("Contents(" + ModeText(from) + "," + ModeText(to) + "," + Num(t) + ")");
  }
  void FEEDBACK_ColorAndShowBackgroundStroke(const Engine::Color& color) override {
    Add("Stroke(" + Num(color.r) + ")");
  }
  // Two overloads of ChangePlayerNotes meet in this class: the item's takes a player and the
  // cell's does not. They log as ItemNotes and CellNotes to stay distinguishable. Notes are
  // written as their bits, Tick as 1 and Cross as 2.
  void ChangePlayerNotes(const std::string& player, EViriSheetNote note, bool enable, bool automatic) override {
    Add("ItemNotes(" + player + "," + std::to_string(Vesko::Data::ToBits(note)) + "," + std::to_string(enable) + "," +
        std::to_string(automatic) + ")");
  }
  void FEEDBACK_SetPortraitSize(float width) override { Add("Portrait(" + Num(width) + ")"); }
  void ChangePlayerNotes(EViriSheetNote note, bool enable, bool automatic) override {
    Add("CellNotes(" + std::to_string(Vesko::Data::ToBits(note)) + "," + std::to_string(enable) + "," +
        std::to_string(automatic) + ")");
  }
  void ChangeDisplayedNotes(EViriSheetNote note, bool automatic) override {
    Add("HeaderNotes(" + std::to_string(Vesko::Data::ToBits(note)) + "," + std::to_string(automatic) + ")");
  }
  void DisableTickNote() override { Add("DisableTick"); }
  void FEEDBACK_IncreaseNumberOfCardsInHand() override { Add("HandUp"); }
  void FEEDBACK_ReduceNumberOfCardsInHand() override { Add("HandDown"); }
  void FEEDBACK_TransitionGridLineBetweenModes(EViriSheetMode from, EViriSheetMode to, float t) override {
    Add("Grid(" + ModeText(from) + "," + ModeText(to) + "," + Num(t) + ")");
  }
  void Init(Vesko::Logic::GameContext&) override { Add("LayoutInit"); }
  void Cleanup() override { Add("LayoutCleanup"); }
  float GetViriSheetContainerAnchor() const override { return containerAnchor; }
  float GetOverviewViriSheetAnchor() const override { return overviewAnchor; }
  float GetEditViriSheetAnchor() const override { return editAnchor; }
  // Stores the anchor as well as logging it, so GetViriSheetContainerAnchor reports what a step
  // has set. Tests that play several steps must therefore put the start value back before each
  // one.
  void SetViriSheetAnchor(float anchor) override {
    containerAnchor = anchor;
    Add("SheetAnchor(" + Num(anchor) + ")");
  }
  void SetTopAnchors(float top, float left) override { Add("TopAnchors(" + Num(top) + "," + Num(left) + ")"); }

private:
  void Add(std::string call) { log->push_back(std::move(call)); }
};

// A match clock whose frame time is independent of Engine::Time. Giving it a value other than the
// engine's frame time shows which of the two clocks a step reads.
class FixedTime : public Vesko::Logic::ITimeProvider {
public:
  explicit FixedTime(float delta) : m_Delta(delta) {}
  double GetTime() const override { return 0.0; }
  float GetDeltaTime() const override { return m_Delta; }

private:
  float m_Delta;
};

class ViriSheetSteps : public ::testing::Test {
protected:
  void SetUp() override {
    // The frame loop, the clock and the published settings are global state, so they are reset
    // before and after each test to keep one test from affecting the next.
    Engine::FrameLoop::ResetForTests();
    Engine::Time::ResetForTests();
    auto settings = std::make_shared<ViriSheetFeedbackSettings>();
    // The contents, grid and portrait steps are given no duration of their own and run for this
    // half second. The anchors per mode stay at the settings' defaults, which the layout test
    // relies on.
    settings->TimeToTransionBetweenStates = 0.5f;
    auto root = std::make_shared<FeedbackAnimationSettings>();
    root->SetEntries({settings});
    // Has to happen before a test plays its steps, as they look the settings up through this
    // published root.
    FeedbackAnimationSettings::Publish(root);
    sheet = Engine::SceneObject::Create("Sheet")->AddComponent<FakeSheet>();
    log = sheet->log;
  }
  void TearDown() override {
    // Withdraws the settings so that they do not stay published for later tests.
    FeedbackAnimationSettings::Publish(nullptr);
    Engine::FrameLoop::ResetForTests();
    Engine::Time::ResetForTests();
  }

  // Plays the step in a controller, one frame of frameTime per update, and
  // returns the number of updates until it drained.
  int Play(const FeedbackPtr& step, float frameTime, bool skip = false) {
    // A new controller per call, so nothing queued or finished in an earlier run affects the
    // count.
    FeedbackController controller;
    controller.SetSkipMode(skip);
    controller.Add(step);
    int frames = 0;
    do {
      // The frame begins before the update so that the step reads this frame's time. Swapped
      // round, the first update would not see frameTime.
      Engine::Time::BeginFrame(frameTime);
      controller.OnUpdate();
      ++frames;
    } while (!controller.IsFinished() && frames < 100);
    // The count includes the update that ends the step. A step that reaches its end value in the
    // fourth update is ended in the fifth, so Play returns 5. The limit of 100 stops a step that
    // does not finish.
    return frames;
  }

  FakeSheet* sheet = nullptr;
  std::shared_ptr<std::vector<std::string>> log;
};

using Calls = std::vector<std::string>;

TEST_F(ViriSheetSteps, EachInstantStepMakesItsOneCallInItsCallbackAndNothingOnceTheViewIsGone) {
  struct Case {
    const char* name;
    std::function<FeedbackPtr(FakeSheet*)> make;
    // True when the call belongs in OnStart, false when it belongs in OnEnd. The loop below checks
    // the log after both, so a call made in the wrong callback or made twice fails.
    bool inStart;
    Calls calls;
  };
  using VS = Vesko::View::IViriSheetView;
  using VSOld = Vesko::View::IViriSheetViewOld;
  // FakeSheet implements both sheet interfaces, so the casts to VS and VSOld are needed to choose
  // which constructor of the step is used. The older view is expected to get two calls, its setup
  // and then the default mode, where the current view gets one.
  const Case cases[] = {
      {"setup, current view",
       [](FakeSheet* s) { return std::make_shared<FeedbackViriSheetSetup>(static_cast<VS*>(s), "p1", true); },
       false,
       {"Setup(p1,1,1)"}},
      {"setup, older view",
       [](FakeSheet* s) { return std::make_shared<FeedbackViriSheetSetup>(static_cast<VSOld*>(s), "p2", true); },
       false,
       {"SetupOld(p2)", "ApplyDefaultMode"}},
      {"change mode, current view",
       [](FakeSheet* s) {
         return std::make_shared<FeedbackViriSheetChangeMode>(static_cast<VS*>(s), EViriSheetMode::Edit);
       },
       false,
       {"SetMode(1)"}},
      {"change mode, older view",
       [](FakeSheet* s) {
         return std::make_shared<FeedbackViriSheetChangeMode>(static_cast<VSOld*>(s), EViriSheetMode::Compare);
       },
       false,
       {"SetMode(3)"}},
      {"item state",
       [](FakeSheet* s) {
         // Logged as player, note bits, enable, automatic: Cross is 2, enabling is 1 and not
         // automatic is 0.
         return std::make_shared<FeedbackViriSheetSetItemState>(s, "p3", EViriSheetNote::Cross, true, false);
       },
       false,
       {"ItemNotes(p3,2,1,0)"}},
      {"cell",
       [](FakeSheet* s) { return std::make_shared<FeedbackViriSheetUpdateCell>(s, EViriSheetNote::Tick, false, true); },
       false,
       {"CellNotes(1,0,1)"}},
      {"row header, enabling",
       [](FakeSheet* s) {
         return std::make_shared<FeedbackViriSheetUpdateRowHeader>(s, EViriSheetNote::Tick, true, true);
       },
       true,
       {"HeaderNotes(1,1)"}},
      {"row header, not enabling: no note whatever it was given",
       [](FakeSheet* s) {
         // Eye is passed in on purpose: with enabling off, the header must receive 0 and not the
         // bits of the given note.
         return std::make_shared<FeedbackViriSheetUpdateRowHeader>(s, EViriSheetNote::Eye, false, false);
       },
       true,
       {"HeaderNotes(0,0)"}},
      {"disable tick",
       [](FakeSheet* s) { return std::make_shared<FeedbackDisableTickOnHeader>(s); },
       false,
       {"DisableTick"}},
      {"hand counter up",
       [](FakeSheet* s) { return std::make_shared<FeedbackViriSheetChangePlayerHandCounter>(s, true); },
       false,
       {"HandUp"}},
      {"hand counter down",
       [](FakeSheet* s) { return std::make_shared<FeedbackViriSheetChangePlayerHandCounter>(s, false); },
       false,
       {"HandDown"}},
      {"background stroke",
       [](FakeSheet* s) {
         // The fake logs just the red component, so that is the one given a value other than zero.
         return std::make_shared<FeedbackColorAndShowViriSheetBackgroundStroke>(s, Engine::Color(0.5f, 0, 0));
       },
       false,
       {"Stroke(0.5)"}},
      {"overlay",
       [](FakeSheet* s) { return std::make_shared<FeedbackActivateViriSheetOverlay>(s); },
       false,
       {"ActivateOverlay"}},
      {"game-setup animations",
       [](FakeSheet* s) { return std::make_shared<FeedbackToggleAllowGameSetupAnimations>(s, true); },
       true,
       {"AllowAnimations(1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->clear();
    FeedbackPtr step = c.make(sheet);
    // The callbacks are called directly, without a controller, so that the log can be looked at
    // between start and end.
    step->OnStart();
    EXPECT_EQ(*log, c.inStart ? c.calls : Calls{});
    // An instant step reports itself finished before OnEnd has run, even when its call is still to
    // come there.
    EXPECT_TRUE(step->IsFinished());
    step->OnEnd();
    EXPECT_EQ(*log, c.calls);

    // The same step over a view that was destroyed before it ran.
    auto* doomed = Engine::SceneObject::Create("Doomed")->AddComponent<FakeSheet>();
    // Taken before the object is destroyed, since doomed must not be dereferenced afterwards.
    auto doomedLog = doomed->log;
    FeedbackPtr late = c.make(doomed);
    // The step was built while the view was alive and has to notice by itself that it has gone:
    // both callbacks must then do nothing, and the step must still count as finished so that it
    // would not hold up a queue.
    Engine::DestroyImmediate(doomed->sceneObject());
    late->OnStart();
    late->OnEnd();
    EXPECT_TRUE(late->IsFinished());
    EXPECT_TRUE(doomedLog->empty());
  }
}

TEST_F(ViriSheetSteps, TimedStepsPlayLinearlyAndLandOnTheirEndValueAlsoWhenSkipped) {
  struct Case {
    const char* name;
    std::function<FeedbackPtr(FakeSheet*)> make;
    int frames;     // updates until the controller drained, at 0.125 s a frame
    Calls played;   // every call when played
    Calls skipped;  // every call when skipped
  };
  // Static because the factories below are lambdas without captures, which may name a static local
  // but not an ordinary one.
  static FixedTime matchTime(0.2f);  // the match's clock runs its own frame time
  // The played lists hold one call per update and a last one from the end. The header goes from 0
  // to 1 in 0.5 s, so 0.125 s frames add 0.25 each: four updates, then 1 once more. The portrait
  // covers 32 from 40 to 72, which makes 8 a frame: 48, 56, 64, 72. The top container is half-way
  // after one frame, at 0.75 and 20, and needs a third update because reaching 0.25 s exactly does
  // not finish it.
  const Case cases[] = {
      {"header size",
       [](FakeSheet* s) { return std::make_shared<FeedbackChangeViriSheetHeaderSize>(s, 0.0f, 1.0f, 0.5f); },
       5,
       {"HeaderAnchor(0.25)", "HeaderAnchor(0.5)", "HeaderAnchor(0.75)", "HeaderAnchor(1)", "HeaderAnchor(1)"},
       {"HeaderAnchor(1)"}},
      {"contents: match time, unclamped ratio",
       [](FakeSheet* s) {
         // The match clock gives 0.2 s a frame against a duration of 0.5 s, so the ratio grows by
         // 0.4 a frame whatever the engine's frame time. The third update passes 1.2 to the view
         // unclamped, and the end then sets it to exactly 1.
         return std::make_shared<FeedbackChangeViriSheetContentsPositionAndSize>(s, EViriSheetMode::Overview,
                                                                                 EViriSheetMode::Edit, &matchTime);
       },
       4,
       {"Contents(2,1,0.4)", "Contents(2,1,0.8)", "Contents(2,1,1.2)", "Contents(2,1,1)"},
       {"Contents(2,1,1)"}},
      {"grid: match time, unclamped ratio",
       [](FakeSheet* s) {
         // Same arithmetic as for the contents: 0.4, 0.8, 1.2, and the end brings it back to 1.
         return std::make_shared<FeedbackChangeGridLayout>(s, EViriSheetMode::Edit, EViriSheetMode::Hide, &matchTime);
       },
       4,
       {"Grid(1,0,0.4)", "Grid(1,0,0.8)", "Grid(1,0,1.2)", "Grid(1,0,1)"},
       {"Grid(1,0,1)"}},
      {"portrait size: the settings' transition time",
       [](FakeSheet* s) { return std::make_shared<FeedbackChangePortraitSize>(s, 40.0f, 72.0f); },
       5,
       {"Portrait(48)", "Portrait(56)", "Portrait(64)", "Portrait(72)", "Portrait(72)"},
       {"Portrait(72)"}},
      {"top container: finished once past the duration",
       [](FakeSheet* s) { return std::make_shared<FeedbackLayoutHideTopContainer>(s, 1.0f, 0.5f, 0.0f, 40.0f, 0.25f); },
       4,
       {"TopAnchors(0.75,20)", "TopAnchors(0.5,40)", "TopAnchors(0.5,40)", "TopAnchors(0.5,40)"},
       {"TopAnchors(0.5,40)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->clear();
    // The factory is called anew for each run, because a step that has been played keeps its
    // elapsed time.
    EXPECT_EQ(Play(c.make(sheet), 0.125f), c.frames);
    EXPECT_EQ(*log, c.played);
    log->clear();
    // When skipped, the step is drained by a single update and makes a single call with its end
    // value, so no intermediate state reaches the view.
    EXPECT_EQ(Play(c.make(sheet), 0.125f, true), 1);
    EXPECT_EQ(*log, c.skipped);
  }
}

// The mode chooses the anchor: Edit and Overview have one each, Compare shares the overview's,
// Hide takes the settings' value and None gives 0. For the modes with a layout anchor, the
// layout's own value replaces the settings' one when it is set, unless reference anchors are asked
// for.
TEST_F(ViriSheetSteps, TheLayoutTakesTheModesAnchorAndItsOwnWinsUnlessReferenceAnchorsAreUsed) {
  struct Case {
    const char* name;
    EViriSheetMode mode;
    // -1 means unset. 0 is a real anchor, so a test for a value greater than zero would wrongly
    // fall back to the settings.
    float layoutOverview, layoutEdit;
    bool useReferenceAnchors;
    float expected;
  };
  // Settings: overview 0.8, edit 0.6, hide 1.
  const Case cases[] = {
      {"edit, the layout's edit anchor unset (-1)", EViriSheetMode::Edit, -1.0f, -1.0f, false, 0.6f},
      {"edit, the layout's own 0.3", EViriSheetMode::Edit, -1.0f, 0.3f, false, 0.3f},
      {"edit, the layout's own 0 counts as set", EViriSheetMode::Edit, -1.0f, 0.0f, false, 0.0f},
      {"edit, reference anchors over the layout's 0.3", EViriSheetMode::Edit, -1.0f, 0.3f, true, 0.6f},
      {"edit, reference anchors, the layout's unset", EViriSheetMode::Edit, -1.0f, -1.0f, true, 0.6f},
      {"overview, the layout's own", EViriSheetMode::Overview, 0.7f, 0.3f, false, 0.7f},
      {"compare takes the overview anchor", EViriSheetMode::Compare, -1.0f, 0.3f, false, 0.8f},
      {"compare, the layout's overview anchor", EViriSheetMode::Compare, 0.75f, 0.3f, false, 0.75f},
      {"hide: the settings only", EViriSheetMode::Hide, 0.7f, 0.3f, false, 1.0f},
      {"no mode: 0", EViriSheetMode::None, 0.7f, 0.3f, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sheet->overviewAnchor = c.layoutOverview;
    sheet->editAnchor = c.layoutEdit;
    // The previous case has moved the anchor, and the step starts from wherever it stands, so it
    // is put back to 0.2 for the half-way value below to hold.
    sheet->containerAnchor = 0.2f;
    log->clear();
    auto step = std::make_shared<FeedbackLayoutChangeViriSheetMode>(sheet, c.mode, 0.25f, c.useReferenceAnchors);
    // 0.125 s frames: half-way, at the duration (not yet past it), past it.
    EXPECT_EQ(Play(step, 0.125f), 4);
    EXPECT_FLOAT_EQ(step->NewAnchor(), c.expected);
    // An assert and not an expect, because the next lines index into the log and would read past
    // its end if it were empty.
    ASSERT_EQ(log->size(), 4u);
    // Half of the way from 0.2 to the target: for edit at 0.6 that is 0.2 + 0.4 * 0.5 = 0.4, and
    // for the layout's own 0 it is 0.1.
    EXPECT_EQ((*log)[0], "SheetAnchor(" + Num(0.2f + (c.expected - 0.2f) * 0.5f) + ")");
    EXPECT_EQ(log->back(), "SheetAnchor(" + Num(c.expected) + ")");
    EXPECT_FLOAT_EQ(sheet->containerAnchor, c.expected);

    // Skipped: straight to the anchor.
    sheet->containerAnchor = 0.2f;
    log->clear();
    Play(std::make_shared<FeedbackLayoutChangeViriSheetMode>(sheet, c.mode, 0.25f, c.useReferenceAnchors), 0.125f,
         true);
    // Comparing the whole log shows that the skipped step made this one call and did not set the
    // anchor along the way.
    EXPECT_EQ(*log, Calls{"SheetAnchor(" + Num(c.expected) + ")"});
  }
}

TEST_F(ViriSheetSteps, TheBackgroundPictureMovesFromWhereItIsAtTheStart) {
  auto* rect = Engine::SceneObject::Create("Picture")->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  // The targets are given in the order minimum anchor, maximum anchor, size, then the duration of
  // 0.5 s.
  auto step = std::make_shared<FeedbackChangeBackgroundImageMode>(
      rect, Engine::Vector2(0.5f, 0.0f), Engine::Vector2(1.0f, 0.5f), Engine::Vector2(100.0f, 20.0f), 0.5f);
  rect->SetAnchorMin({0.25f, 0.0f});  // moved after the step was made: the start counts
  FeedbackController controller;
  controller.Add(step);
  Engine::Time::BeginFrame(0.25f);
  controller.OnUpdate();
  // One 0.25 s frame is half of the duration. The minimum goes from 0.25 to 0.5 and so stands at
  // 0.375; had the step remembered the 0 from when it was built, it would be 0.25. Likewise the
  // maximum's y falls from 1 to 0.75 and the width rises from 0 to 50.
  EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.375f);
  EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.75f);
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 50.0f);
  // Half of the duration is still left here, so the values below come from the end callback and
  // not from a further update.
  controller.OnEnd();  // ended early: lands on the new values
  EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.5f);
  EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.5f);
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 20.0f);
}

TEST_F(ViriSheetSteps, ThePreferredWidthEasesFromItsStartAndFinishesWhenTheEasedProgressReachesOne) {
  auto* element = Engine::SceneObject::Create("Column")->AddComponent<Engine::UI::LayoutElement>();
  std::vector<float> widths;
  auto step = std::make_shared<FeedbackSetLayoutPreferredWidth>(element, 100.0f, 200.0f, 1.0f, EEasing::None);
  // The start width is applied already here, before any time has passed.
  step->OnStart();
  EXPECT_FLOAT_EQ(element->preferredWidth(), 100.0f);
  // Each update applies the progress so far before adding the frame's time. The first one
  // therefore shows 100 again, and a 1 s ease takes five updates of 0.25 s instead of four.
  for (int i = 0; i < 10 && !step->IsFinished(); ++i) {
    Engine::Time::BeginFrame(0.25f);
    step->OnUpdate();
    widths.push_back(element->preferredWidth());
  }
  // The widths can be compared exactly, since quarters of 100 are whole numbers and 0.25 has an
  // exact float value.
  EXPECT_EQ(widths, (std::vector<float>{100.0f, 125.0f, 150.0f, 175.0f, 200.0f}));  // progress 0 first

  // An overshooting ease finishes as soon as it reaches 1, clamped to the target.
  auto back = std::make_shared<FeedbackSetLayoutPreferredWidth>(element, 0.0f, 100.0f, 1.0f, EEasing::EaseOutBack);
  back->OnStart();
  int updates = 0;
  while (!back->IsFinished() && updates < 10) {
    Engine::Time::BeginFrame(0.25f);
    back->OnUpdate();
    ++updates;
    // Checked after every update, because the overshoot must not show as a width beyond the target
    // even for one frame.
    EXPECT_LE(element->preferredWidth(), 100.0f);
  }
  EXPECT_EQ(updates, 3);  // at 0.5 s the curve has passed 1
  EXPECT_FLOAT_EQ(element->preferredWidth(), 100.0f);

  // No duration, and the single-width form: finished when built.
  auto instant = std::make_shared<FeedbackSetLayoutPreferredWidth>(element, 10.0f, 20.0f, 0.0f, EEasing::None);
  EXPECT_TRUE(instant->IsFinished());
  // Being finished does not make the callbacks redundant: the start still writes the first width,
  // 10, and the end writes the second, 20.
  instant->OnStart();
  EXPECT_FLOAT_EQ(element->preferredWidth(), 10.0f);
  instant->OnEnd();
  EXPECT_FLOAT_EQ(element->preferredWidth(), 20.0f);
  auto single = std::make_shared<FeedbackSetLayoutPreferredWidth>(element, 64.0f);
  EXPECT_TRUE(single->IsFinished());
  single->OnStart();
  EXPECT_FLOAT_EQ(element->preferredWidth(), 64.0f);
  // Changes the width between the callbacks. Without this the 64 left by OnStart would satisfy the
  // last check even if OnEnd wrote nothing.
  element->SetPreferredWidth(1.0f);
  single->OnEnd();
  EXPECT_FLOAT_EQ(element->preferredWidth(), 64.0f);
}

}  // namespace
