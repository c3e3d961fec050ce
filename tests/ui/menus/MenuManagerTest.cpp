// The menu manager frame by frame on the headless loop: the worked
// timelines of a root shown over a root, a popup shown over its root and
// closed again, and the edge cases of the stack, the overlay lists, focus,
// the back key and the faults, each as a trace of the menus' hooks and
// steps and a snapshot of every menu's activity, alpha, hit-testing and
// focus after each frame. The suite runs with both menu variants the
// application uses (desktop and touch).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "MenuTraceSupport.h"
#include "core/logging/M.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "game/feedback/ParallelFeedback.h"
#include "support/TestSupport.h"
#include "ui/menus/ICanvasMatchSource.h"
#include "ui/menus/IMenuTransition.h"
#include "ui/menus/TransitionRegistry.h"

namespace MenuTesting {
namespace {

using Vesko::UI::MenuSystem::EDestroyOptions;
using Vesko::UI::MenuSystem::EMenuType;
using Vesko::UI::MenuSystem::EOverlayTransitionOptions;
using Vesko::UI::MenuSystem::MenuOptions;
using Vesko::UI::MenuSystem::TransitionRegistry;
using Strings = std::vector<std::string>;
using EVariant = MenuFactory::EMenuType;

// The members work together: the registered factories write each menu's hooks and steps to the one
// trace, stamped with its frame. The list of made menus keeps its own reference to each, so a
// closed menu can still be asked for its state. In a snapshot + or - is activity, the digit is
// alpha, h is hit-testing, * is focus and x stands for a menu whose object is gone: A+1h* is up
// and has the input, B+0 is active but invisible.
class MenuManagerTest : public ::testing::TestWithParam<EVariant> {
protected:
  MenuManagerTest() : menus(GetParam()) {
    QztLogger::M::Init();
    // The lambda copies the pointer, not the text. That holds because each name is a string
    // literal, which outlives every later call of the factory.
    for (const char* name : {"A", "B", "C", "F", "G", "P", "Q"})
      menus.Register(name, [this, name] { return std::make_shared<TraceMenu>(trace, name); });
    // A different C++ class under the label O. The transition registry matches on classes, so a
    // pair of two TraceMenu objects could not show that.
    menus.Register("Other", [this] { return std::make_shared<OtherTraceMenu>(trace, "O"); });
  }

  // Goes through the factory by name, as a menu made here must come from the registration of the
  // current variant. Nothing is shown yet; the order of the Make calls is the order of the menus
  // in every snapshot.
  std::shared_ptr<TraceMenu> Make(const std::string& name) {
    auto menu = std::dynamic_pointer_cast<TraceMenu>(MenuFactory::CreateInstanceByName(name, "frontend"));
    EXPECT_NE(menu, nullptr) << name;
    // Reads the list when a step runs, not now. So a step of A also reports menus made after A, as
    // in A.hide [A+1 B-0].
    menu->snapshot = [this] { return Snapshot(all); };
    all.push_back(menu);
    return menu;
  }
  // Frames, with the snapshot after each ("<frame> <snapshot>").
  Strings Play(int frames) {
    Strings out;
    for (int i = 0; i < frames; ++i) {
      // Counted before the frame runs, so that hooks called during the frame carry the same number
      // as the snapshot taken after it. Events of a request made right after Settle carry 0.
      ++trace.frame;
      MenuTestSystem::Frames(1);
      out.push_back(std::to_string(trace.frame) + " " + Snapshot(all));
    }
    return out;
  }
  // Lets every queued transition end, then starts a fresh trace.
  void Settle() {
    // Not fatal: if the queue never drains, the test goes on and its later expectations fail as
    // well.
    EXPECT_TRUE(menus.Settle());
    MenuTestSystem::Frames(1);
    // Clearing events and counter together makes the timelines below count from the next request.
    // The list of menus is left alone, so earlier menus stay in the snapshots.
    trace.events.clear();
    trace.frame = 0;
  }
  std::string Now() const { return Snapshot(all); }
  // What the manager holds, by label.
  std::string Shown() const {
    // The unchecked cast relies on every menu registered by this fixture being a TraceMenu or
    // derived from it. The result lists roots from the bottom up with their popups in brackets:
    // A[P] B is root A with popup P, covered by root B.
    return menus.Shown([](const Menu& m) { return static_cast<const TraceMenu&>(m).label(); });
  }

  // Declared first and so destroyed last: menus released while the other two members go down may
  // still write to it.
  Trace trace;
  MenuTestSystem menus;
  // Test bodies that loop over variants of one scenario clear this at the start of a pass, or the
  // menus of the previous pass would show up in the expected strings.
  std::vector<std::shared_ptr<TraceMenu>> all;
};

// [SECTION] The worked timelines

TEST_P(MenuManagerTest, ARootShownOverARootIsPreparedInvisiblyThenSwitchedThenFocused) {
  // Both passes expect the same three snapshots. Only the trace differs, which shows that the
  // switch itself does not depend on a menu having steps of its own.
  for (const bool withSteps : {true, false}) {
    SCOPED_TRACE(withSteps ? "with show and hide steps" : "without steps");
    all.clear();
    auto a = Make("A");
    auto b = Make("B");
    // With -1 a menu offers no step at all, unlike a step that ends in its first update: the
    // second pass expects no hide or show entry.
    if (!withSteps) a->hideUpdates = a->showUpdates = b->hideUpdates = b->showUpdates = -1;
    menus.manager.Show(a);
    Settle();
    ASSERT_EQ(Now(), "A+1h* B-1") << "a menu made and not shown yet stays hidden and deaf";

    menus.manager.Show(b);
    // At the request: A loses the input at once, B is loaded and deactivated.
    EXPECT_EQ(trace.events, (Strings{"0 A.OnFocusLost", "0 B.OnLoad"}));
    EXPECT_EQ(Now(), "A+1 B-1");
    EXPECT_EQ(Shown(), "A B");
    EXPECT_EQ(menus.manager.GetCurrentMenu(), b) << "the bookkeeping is ahead of the screen";

    // Frame 1 has B active at alpha 0 while A is still visible, frame 2 swaps them, and only frame
    // 3 gives B hit-testing and focus. No menu has the input in between.
    EXPECT_EQ(Play(3), (Strings{"1 A+1 B+0", "2 A-0 B+1", "3 A-0 B+1h*"}));
    Strings expected = {"0 A.OnFocusLost", "0 B.OnLoad", "2 B.OnPreShow"};
    // The bracketed state shows the order inside frame 2: after its prepare frame B is inactive
    // again at alpha 0 while A hides, and it is up by the time its own show step starts.
    if (withSteps) expected.push_back("2 A.hide [A+1 B-0]");
    if (withSteps) expected.push_back("2 B.show [A-0 B+1]");
    expected.insert(expected.end(), {"2 A.OnPostHide", "3 B.OnFocusGained"});
    EXPECT_EQ(trace.events, expected);
    // Clearing the stack also drops A, so the second pass starts without any root.
    menus.manager.CloseMenu(b, true);
    Settle();
  }
}

TEST_P(MenuManagerTest, APopupShownOverItsRootLeavesTheRootUpAndClosingItGivesTheRootItsFocusBack) {
  auto a = Make("A");
  auto p = Make("P");
  menus.manager.Show(a);
  Settle();

  // The parent passed to Overlay makes P a popup of that root. Without a parent the overlay is a
  // global one.
  menus.manager.Show(p, MenuOptions::Overlay(a));
  EXPECT_EQ(trace.events, (Strings{"0 A.OnFocusLost", "0 P.OnLoad"}));
  EXPECT_EQ(Shown(), "A[P]");
  EXPECT_EQ(p->sceneObject()->parent(), a->sceneObject()) << "an overlay of a root lives under the root's object";
  EXPECT_EQ(Play(3), (Strings{"1 A+1 P+0", "2 A+1 P+1", "3 A+1 P+1h*"}));
  // There is no A.hide and no A.OnPostHide: the root gives up the input but is not part of the
  // switch.
  EXPECT_EQ(trace.events, (Strings{"0 A.OnFocusLost", "0 P.OnLoad", "2 P.OnPreShow", "2 P.show [A+1 P+1]",
                                   "3 P.OnFocusGained"}));
  EXPECT_EQ(menus.manager.GetActiveMenu(), p);
  Settle();

  // The menu counts as closed from the request on, although its object lives until the hide step
  // has played in the next frame.
  menus.manager.CloseMenu(p, false);
  EXPECT_EQ(trace.events, (Strings{"0 P.OnFocusLost"}));
  EXPECT_FALSE(p->IsOpen());
  EXPECT_EQ(Shown(), "A");
  // No prepare step: the popup's hide step plays in the first frame.
  EXPECT_EQ(Play(2), (Strings{"1 A+1 Px", "2 A+1h* Px"}));
  EXPECT_EQ(trace.events, (Strings{"0 P.OnFocusLost", "1 P.hide [A+1 P+1]", "1 P.OnPostHide", "1 P.OnUnload",
                                   "2 A.OnFocusGained"}));
}

TEST_P(MenuManagerTest, AnAnimatedHideStepPlaysToItsEndBeforeTheNewMenuShows) {
  auto a = Make("A");
  auto b = Make("B");
  // The hide step now lasts from frame 2 until frame 4. Against the plain timeline the switch
  // moves from frame 2 to 4 and the focus from frame 3 to 6, because A.OnPostHide follows a frame
  // after B.show.
  a->hideUpdates = 2;
  menus.manager.Show(a);
  Settle();
  menus.manager.Show(b);
  EXPECT_EQ(Play(6), (Strings{"1 A+1 B+0", "2 A+1 B-0", "3 A+1 B-0", "4 A-0 B+1", "5 A-0 B+1", "6 A-0 B+1h*"}));
  EXPECT_EQ(trace.events, (Strings{"0 A.OnFocusLost", "0 B.OnLoad", "2 B.OnPreShow", "2 A.hide [A+1 B-0]",
                                   "4 B.show [A-0 B+1]", "5 A.OnPostHide", "6 B.OnFocusGained"}));
}

// [SECTION] The stack and the overlay lists

TEST_P(MenuManagerTest, ARootCoveredWithItsPopupHidesThePopupFirstAndGetsItBackWhenUncovered) {
  auto a = Make("A");
  auto p = Make("P");
  auto b = Make("B");
  menus.manager.Show(a);
  menus.manager.Show(p, MenuOptions::Overlay(a));
  Settle();

  menus.manager.Show(b);
  Play(3);
  // The root loses the input; its popup, hidden with it, keeps its own.
  EXPECT_EQ(trace.events, (Strings{"0 A.OnFocusLost", "0 B.OnLoad", "2 B.OnPreShow", "2 P.hide [A+1 P+1h* B-0]",
                                   "2 A.hide [A+1 P-0h* B-0]", "2 B.show [A-0 P-0h* B+1]", "2 A.OnPostHide",
                                   "3 B.OnFocusGained"}));
  EXPECT_EQ(Shown(), "A[P] B") << "the covered root keeps its popup";
  Settle();

  menus.manager.CloseMenu(b, false);
  // Unlike closing a popup, this needs a prepare frame: A has to be brought back at alpha 0 in
  // frame 1 before B can hide in frame 2.
  EXPECT_EQ(Play(3), (Strings{"1 A+0 P-0h* B+1", "2 A+1 P+1h* Bx", "3 A+1 P+1h* Bx"}));
  EXPECT_EQ(trace.events, (Strings{"0 B.OnFocusLost", "2 A.OnPreShow", "2 B.hide [A-0 P-0h* B+1]",
                                   "2 A.show [A+1 P-0h* B-0]", "2 B.OnPostHide", "2 B.OnUnload",
                                   "2 P.show [A+1 P+1h* Bx]", "3 P.OnFocusGained"}))
      << "the popup's show step follows its root's; the focus goes to the popup, not to its root";
}

TEST_P(MenuManagerTest, APopupThatTransitionsWithItsRootPlaysNoStepsWhenTheRootIsCoveredOrUncovered) {
  auto a = Make("A");
  auto p = Make("P");
  auto b = Make("B");
  menus.manager.Show(a);
  MenuOptions withParent = MenuOptions::Overlay(a);
  // Set for this one request only; the other popup tests use the default, in which a popup plays
  // its own steps.
  withParent.m_OverlayTransitionOptions = EOverlayTransitionOptions::TransitionWithParent;
  menus.manager.Show(p, withParent);
  Settle();

  menus.manager.Show(b);
  // Alpha stays at 1 because no hide step ran. With separate steps the same popup would read P-0h*
  // here.
  EXPECT_EQ(Play(3).back(), "3 A-0 P-1h* B+1h*") << "hidden with its root's object";
  menus.manager.CloseMenu(b, false);
  // Frame 6, not 3: there is no Settle between the two requests, so the counter runs on and the
  // trace checked below covers both the covering and the uncovering.
  EXPECT_EQ(Play(3).back(), "6 A+1 P+1h* Bx");
  for (const std::string& event : trace.events) EXPECT_EQ(event.find("P.hide"), std::string::npos) << event;
  for (const std::string& event : trace.events) EXPECT_EQ(event.find("P.show"), std::string::npos) << event;
}

TEST_P(MenuManagerTest, ClosingAPopupThatIsNotOnTopDestroysItAtOnceWithoutTouchingFocus) {
  auto a = Make("A");
  auto p = Make("P");
  auto q = Make("Q");
  menus.manager.Show(a);
  menus.manager.Show(p, MenuOptions::Overlay(a));
  menus.manager.Show(q, MenuOptions::Overlay(a));
  Settle();
  ASSERT_EQ(Now(), "A+1 P-0 Q+1h*") << "a popup over a popup hides the one below";

  // P is hidden already, so there is nothing to animate. It is unloaded during the call, at frame
  // 0, and gets no OnFocusLost because it lost the input when Q was shown.
  menus.manager.CloseMenu(p, false);
  EXPECT_EQ(trace.events, (Strings{"0 P.OnUnload"}));
  EXPECT_EQ(Now(), "A+1 Px Q+1h*");
  EXPECT_EQ(Shown(), "A[Q]");
  EXPECT_TRUE(menus.manager.IsIdle()) << "no transition";
  // Extra frames to catch a step that was queued in spite of the idle check: the trace must not
  // grow.
  Play(3);
  EXPECT_EQ(trace.events, (Strings{"0 P.OnUnload"}));
}

TEST_P(MenuManagerTest, ClosingTheTopRootWithTheStackClearedDropsTheRootsBelowAtOnce) {
  for (const bool withFallback : {false, true}) {
    SCOPED_TRACE(withFallback ? "with a fallback" : "without a fallback");
    all.clear();
    auto a = Make("A");
    auto p = Make("P");
    auto b = Make("B");
    auto c = Make("C");
    // Made last so that F ends the snapshot and the strings of the two passes differ only by that
    // tail.
    std::shared_ptr<TraceMenu> f = withFallback ? Make("F") : nullptr;
    // Has to be set before A is shown, as the fallback then counts as the menu that A covers.
    menus.manager.SetFallback(f);
    menus.manager.Show(a);
    menus.manager.Show(p, MenuOptions::Overlay(a));
    menus.manager.Show(b);
    menus.manager.Show(c);
    Settle();

    menus.manager.CloseMenu(c, true);
    EXPECT_EQ(trace.events, (Strings{"0 B.OnUnload", "0 A.OnUnload", "0 C.OnFocusLost"}))
        << "the roots below go from the top down; a root's popup goes with its object";
    // Empty in both passes: the fallback is not part of the stack, even though it is about to take
    // over.
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(p->IsOpen());
    EXPECT_FALSE(b->IsOpen());
    // C is the only closed root still on screen. With a fallback it stays through frame 1 while F
    // is prepared and goes in frame 2; without one there is nothing to prepare and it is gone in
    // frame 1.
    const Strings frames = Play(3);
    if (withFallback) {
      // The fallback lost the input when A was shown over it.
      EXPECT_EQ(frames, (Strings{"1 Ax Px Bx C+1 F+0", "2 Ax Px Bx Cx F+1", "3 Ax Px Bx Cx F+1h*"}));
      EXPECT_EQ(menus.manager.GetActiveMenu(), f);
    } else {
      EXPECT_EQ(frames, (Strings{"1 Ax Px Bx Cx", "2 Ax Px Bx Cx", "3 Ax Px Bx Cx"})) << "nothing gets the focus";
      EXPECT_EQ(menus.manager.GetActiveMenu(), nullptr);
    }
    // Takes F out of the manager, so Settle ends this pass without a fallback in place.
    menus.manager.SetFallback(nullptr);
    Settle();
  }
}

TEST_P(MenuManagerTest, ClosingTheLastGlobalOverlayGivesTheFocusToTheActiveMenu) {
  auto a = Make("A");
  auto g = Make("G");
  menus.manager.Show(a);
  // No parent given: G belongs to no root and its object is placed under the manager's own.
  menus.manager.Show(g, MenuOptions::Overlay());
  Settle();
  ASSERT_EQ(Now(), "A+1 G+1h*") << "no root is hidden by a global overlay";
  EXPECT_EQ(g->sceneObject()->parent(), menus.manager.sceneObject());
  EXPECT_EQ(menus.manager.GetCurrentOverlay(), g);

  menus.manager.CloseMenu(g, false);
  // Same timing as closing a popup of a root: gone in frame 1, focus back in frame 2.
  EXPECT_EQ(Play(2), (Strings{"1 A+1 Gx", "2 A+1h* Gx"}));
  EXPECT_EQ(trace.events.back(), "2 A.OnFocusGained");
}

TEST_P(MenuManagerTest, TwoRequestsInOneFramePlayOneAfterTheOtherAndOnlyTheLastGetsFocus) {
  auto a = Make("A");
  auto b = Make("B");
  auto c = Make("C");
  menus.manager.Show(a);
  Settle();
  menus.manager.Show(b);
  menus.manager.Show(c);
  // B is told it lost a focus it never gained. The bookkeeping already treats it as current when C
  // is requested in the same frame.
  EXPECT_EQ(trace.events, (Strings{"0 A.OnFocusLost", "0 B.OnLoad", "0 B.OnFocusLost", "0 C.OnLoad"}));
  // Frames 1 and 2 are the first transition without a focus frame, 3 and 4 the second, 5 the
  // focus. C is not prepared until frame 3, so it stays at C-1 until then.
  EXPECT_EQ(Play(5), (Strings{"1 A+1 B+0 C-1", "2 A-0 B+1 C-1", "3 A-0 B+1 C+0", "4 A-0 B-0 C+1",
                              "5 A-0 B-0 C+1h*"}));
  EXPECT_EQ(trace.events, (Strings{"0 A.OnFocusLost", "0 B.OnLoad", "0 B.OnFocusLost", "0 C.OnLoad", "2 B.OnPreShow",
                                   "2 A.hide [A+1 B-0 C-1]", "2 B.show [A-0 B+1 C-1]", "2 A.OnPostHide",
                                   "4 C.OnPreShow", "4 B.hide [A-0 B+1 C-0]", "4 C.show [A-0 B-0 C+1]",
                                   "4 B.OnPostHide", "5 C.OnFocusGained"}))
      << "the second transition hides the menu the first showed; B, covered before its turn, never takes the input";
}

TEST_P(MenuManagerTest, MenusThatAreDestroyedOnHideAreDroppedWhenARootCoversThem) {
  auto a = Make("A");
  auto p = Make("P");
  auto b = Make("B");
  // The two menus ask for it in different ways: A through the options it carries itself, P through
  // the options of its request.
  a->options.m_DestroyOptions = EDestroyOptions::DestroyOnHide;
  menus.manager.Show(a);
  MenuOptions dropped = MenuOptions::Overlay(a);
  dropped.m_DestroyOptions = EDestroyOptions::DestroyOnHide;
  menus.manager.Show(p, dropped);
  Settle();

  menus.manager.Show(b);
  Play(3);
  // Both still play their hide steps and are unloaded only after A.OnPostHide, the popup before
  // its root. Each gets its own OnUnload.
  EXPECT_EQ(trace.events, (Strings{"0 A.OnFocusLost", "0 B.OnLoad", "2 B.OnPreShow", "2 P.hide [A+1 P+1h* B-0]",
                                   "2 A.hide [A+1 P-0h* B-0]", "2 B.show [A-0 P-0h* B+1]", "2 A.OnPostHide",
                                   "2 P.OnUnload", "2 A.OnUnload", "3 B.OnFocusGained"}));
  EXPECT_EQ(Shown(), "B") << "going back skips the dropped root";
  EXPECT_FALSE(a->IsOpen());
}

// [SECTION] Refused requests and faults

TEST_P(MenuManagerTest, EveryFaultIsLoggedOnItsChannelAndChangesNothing) {
  auto a = Make("A");
  auto p = Make("P");
  auto q = Make("Q");
  // Labelled B and never shown, so the manager has no entry for it.
  auto stray = Make("B");
  menus.manager.Show(a);
  menus.manager.Show(p, MenuOptions::Overlay(a));
  Settle();
  const std::string before = Now();
  struct Case {
    const char* what;
    std::function<void()> request;
    std::string logged;
  };
  // The requests run in order on one shared state. Each refusal must leave A[P] untouched, or the
  // cases after it would start from something else. The messages name the class, hence TraceMenu
  // for different menus.
  const std::vector<Case> cases = {
      {"the current root again", [&] { menus.manager.Show(a); },
       "[UI.MenuManager] Trying to open a screen which is already showing?"},
      {"the top popup again", [&] { menus.manager.Show(p, MenuOptions::Overlay(a)); },
       "[UI.MenuManager] Trying to open a screen which is already showing?"},
      {"a popup of a menu that is not shown", [&] { menus.manager.Show(q, MenuOptions::Overlay(stray)); },
       "[UI.MenuManager] Unable to add overlay TraceMenu to menu TraceMenu. Reason: No menu entry found"},
      {"a popup of a popup", [&] { menus.manager.Show(q, MenuOptions::Overlay(p)); },
       "[UI.MenuManager] Unable to add overlay TraceMenu to menu TraceMenu. Reason: Unexpected menu type: Overlay"},
      {"closing a menu that is not shown", [&] { menus.manager.CloseMenu(stray, false); },
       "[MenuManager] Can not close menu 'TraceMenu'. Menu not found"},
      {"closing no menu", [&] { menus.manager.CloseMenu(nullptr, false); },
       "[MenuManager] Can not close menu 'null'. Menu not found"},
      {"showing no menu", [&] { menus.manager.Show(nullptr); }, "[UI.MenuManager] Show: there is no menu to show"},
      {"a null step", [&] { menus.manager.AppendFeedback(nullptr); }, "[MenuManager] AppendFeedback: no step to queue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, as several expect the same text and an earlier line must not
    // satisfy a later check.
    Testing::LogCapture log;
    c.request();
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "nothing logged" : log.Lines().back().text);
    // The trace was last cleared before the loop, so this also covers the frames played for the
    // cases before this one.
    EXPECT_EQ(trace.events, Strings{}) << "no hook ran";
    EXPECT_EQ(Shown(), "A[P]");
    Play(3);
    EXPECT_EQ(Now(), before);
  }
  // A menu shown once can only be shown again from where it is: never twice.
  Testing::LogCapture log;
  // A is a root now and is asked for as a global overlay. The other kind of request does not get
  // round the check.
  menus.manager.Show(a, MenuOptions::Overlay());
  EXPECT_TRUE(log.Contains("[UI.MenuManager] Trying to open a screen which is already showing?"));
  EXPECT_EQ(Shown(), "A[P]");
}

TEST_P(MenuManagerTest, AClosedMenuCannotBeShownAgainAndASecondManagerIsReported) {
  auto a = Make("A");
  menus.manager.Show(a);
  // Shown and closed within one frame; Settle then plays out both requests.
  menus.manager.CloseMenu(a, false);
  Settle();
  Testing::LogCapture log;
  // The shared pointer is still valid, but closing destroyed the scene object, and a menu does not
  // get a new one.
  menus.manager.Show(a);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no scene object"));
  EXPECT_EQ(Shown(), "");

  MenuManager second;
  second.Init();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[MenuManager] Another instance is active"));
  // The error does not stop the second manager: the one initialised last is the instance.
  EXPECT_EQ(MenuManager::Instance(), &second);
}

// [SECTION] Input

TEST_P(MenuManagerTest, TheBackKeyReachesOnlyTheActiveFocusedMenuOnTheFrameEscapeIsReleased) {
  auto a = Make("A");
  auto p = Make("P");
  menus.manager.Show(a);
  Settle();
  // One frame with the key down, one with it released and one after that. The third would expose a
  // reaction that repeats after the release.
  auto press = [&] {
    Engine::Input::InjectKey(Engine::KeyCode::Escape, true);
    Play(1);
    Engine::Input::InjectKey(Engine::KeyCode::Escape, false);
    Play(1);
    Play(1);
  };
  press();
  EXPECT_EQ(a->backPresses, 1) << "once, on the release";

  // No Settle here on purpose: the key goes down in the first frame of the popup's transition and
  // up in the second, while the focus arrives only in the third.
  menus.manager.Show(p, MenuOptions::Overlay(a));
  EXPECT_FALSE(a->CanAcceptInput());
  EXPECT_FALSE(p->CanAcceptInput()) << "not before its transition gave it focus";
  Engine::Input::InjectKey(Engine::KeyCode::Escape, true);
  Play(1);
  Engine::Input::InjectKey(Engine::KeyCode::Escape, false);
  Play(1);
  EXPECT_EQ(p->backPresses, 0) << "released while the popup's transition played";
  Settle();
  EXPECT_TRUE(p->CanAcceptInput());
  press();
  EXPECT_EQ(p->backPresses, 1);
  EXPECT_EQ(a->backPresses, 1) << "the root under the popup does not react";
  // Keys are injected through static calls and not through the fixture, so they are not cleared
  // when the fixture goes away.
  Engine::Input::ResetForTests();
}

// [SECTION] Transitions

// A caller's transition: told who hides, who shows and what activates the
// showing menu, which it plays.
class CallerTransition final : public Vesko::Feedback::ParallelFeedback,
                               public Vesko::UI::MenuSystem::IMenuTransition {
public:
  explicit CallerTransition(Trace& trace) : m_Trace(trace) {}
  // Runs when the switch is due and not at the request: the trace has it in frame 2, after
  // B.OnPreShow.
  void Init(const std::shared_ptr<Menu>& hiding, const std::shared_ptr<Menu>& showing,
            Vesko::Feedback::FeedbackPtr activate) override {
    // Either side may be null, which reads as none.
    auto label = [](const std::shared_ptr<Menu>& m) {
      auto t = std::dynamic_pointer_cast<TraceMenu>(m);
      return t ? t->label() : std::string("none");
    };
    m_Trace.Add("transition " + label(hiding) + " -> " + label(showing));
    // The activation becomes a child of this feedback and plays with it. Left out, the new menu
    // would never be switched on.
    Add(std::move(activate));
  }
  void Reset() override {}

private:
  // A reference only: the trace has to outlive the transition.
  Trace& m_Trace;
};

TEST_P(MenuManagerTest, ACallersTransitionOrARegisteredOneStandsInForTheDefault) {
  auto a = Make("A");
  auto b = Make("B");
  auto o = std::dynamic_pointer_cast<TraceMenu>(MenuFactory::CreateInstanceByName("Other", "frontend"));
  ASSERT_NE(o, nullptr);
  o->snapshot = [this] { return Now(); };
  all.push_back(o);
  menus.manager.Show(a);
  Settle();

  // This overload takes the options and the transition explicitly; Show leaves the choice to the
  // manager.
  menus.manager._Show(b, MenuOptions(), std::make_shared<CallerTransition>(trace));
  // It only activates B; the post-hide clean-up deactivates A.
  EXPECT_EQ(Play(3), (Strings{"1 A+1 B+0 O-1", "2 A-1 B+1 O-1", "3 A-1 B+1h* O-1"}));
  EXPECT_EQ(trace.events, (Strings{"0 A.OnFocusLost", "0 B.OnLoad", "2 B.OnPreShow", "2 transition A -> B",
                                   "2 A.OnPostHide", "3 B.OnFocusGained"}))
      << "no hide or show step of the menus: the caller's transition replaced them";
  Settle();

  // Registered for (TraceMenu, OtherTraceMenu): exact classes.
  TransitionRegistry::Register<TraceMenu, OtherTraceMenu>(
      [this](std::shared_ptr<TraceMenu> hiding, std::shared_ptr<OtherTraceMenu> showing,
             Vesko::Feedback::FeedbackPtr activate) -> Vesko::Feedback::FeedbackPtr {
        trace.Add("registered " + hiding->label() + " -> " + showing->label());
        // Handing back the activation alone makes it the whole transition, so neither menu's own
        // step plays.
        return activate;
      },
      false);
  menus.manager.Show(o);
  Play(3);
  EXPECT_EQ(trace.events, (Strings{"0 B.OnFocusLost", "0 O.OnLoad", "2 O.OnPreShow", "2 registered B -> O",
                                   "2 B.OnPostHide", "3 O.OnFocusGained"}));
  Settle();
  menus.manager.CloseMenu(o, false);
  Play(3);
  // Here O hides and B shows, so the default steps are back. A still reads A-1 because the
  // caller's transition took it down without a hide step.
  EXPECT_EQ(trace.events, (Strings{"0 O.OnFocusLost", "2 B.OnPreShow", "2 O.hide [A-1 B-0 O+1]",
                                   "2 B.show [A-1 B+1 O-0]", "2 O.OnPostHide", "2 O.OnUnload", "3 B.OnFocusGained"}))
      << "the pair the other way round is not registered";
}

TEST_P(MenuManagerTest, StepsOfAMenuDestroyedMeanwhileDoNothing) {
  auto a = Make("A");
  auto b = Make("B");
  menus.manager.Show(a);
  Settle();
  menus.manager.Show(b);
  // The object goes while the prepare, switch and focus steps for B are still queued. Each of them
  // has to find B gone when its turn comes.
  Engine::Object::DestroyImmediate(b->sceneObject());
  EXPECT_FALSE(b->IsOpen());
  Play(3);
  EXPECT_EQ(Now(), "A-0 Bx") << "A is still hidden: the stack says B is on top";
  // Without its menu the prepare step is finished at once: the switch comes a frame early.
  EXPECT_EQ(trace.events, (Strings{"0 A.OnFocusLost", "0 B.OnLoad", "1 A.hide [A+1 Bx]", "1 A.OnPostHide"}));
}

TEST_P(MenuManagerTest, AppendedStepsPlayBetweenTheTransitionsQueuedBeforeAndAfterThem) {
  auto a = Make("A");
  auto b = Make("B");
  menus.manager.Show(a);
  // Queued between two requests of the same frame, so the order of these three calls is what is
  // tested. The step starts in frame 3, after A's switch in frame 2, and takes two updates; B is
  // then prepared in frame 5 and switched in frame 6.
  menus.manager.AppendFeedback(std::make_shared<TraceStep>(trace, "appended", 2, [this] { return Now(); }));
  menus.manager.Show(b);
  Play(8);
  // A, covered before its transition ended, never takes the input.
  EXPECT_EQ(trace.events, (Strings{"0 A.OnLoad", "0 A.OnFocusLost", "0 B.OnLoad", "2 A.OnPreShow",
                                   "2 A.show [A+1 B-1]", "3 appended [A+1 B-1]", "6 B.OnPreShow",
                                   "6 A.hide [A+1 B-0]", "6 B.show [A-0 B+1]", "6 A.OnPostHide",
                                   "7 B.OnFocusGained"}));
}

// [SECTION] Draw order, standalone overlays and canvas scaling

class FixedMatch final : public Vesko::UI::MenuSystem::ICanvasMatchSource {
public:
  float value = 1.0f;
  std::function<void(float)> listener;
  float CanvasMatchValue() const override { return value; }
  std::uint64_t Subscribe(std::function<void(float)> onChange) override {
    listener = std::move(onChange);
    return 7;
  }
  void Unsubscribe(std::uint64_t) override { listener = nullptr; }
};

TEST_P(MenuManagerTest, DrawOrderFollowsTheStackAndStandalonePopupsFollowTheScreensMatch) {
  auto a = Make("A");
  auto b = Make("B");
  auto p = Make("P");
  auto g = Make("G");
  auto s = Make("Q");
  menus.manager.Show(a);
  menus.manager.Show(p, MenuOptions::Overlay(a));
  menus.manager.Show(g, MenuOptions::Overlay());
  // B is shown after the global overlay, yet must end up below it: the order follows the kind of
  // menu and not only the order of requests.
  menus.manager.Show(b);
  Settle();
  auto index = [](const std::shared_ptr<TraceMenu>& m) { return m->sceneObject()->GetSiblingIndex(); };
  // Sibling indices compare only under one parent. P is therefore checked by its parent instead of
  // its index.
  EXPECT_LT(index(a), index(b));
  EXPECT_LT(index(b), index(g)) << "global overlays draw above every root";
  EXPECT_EQ(p->sceneObject()->parent(), a->sceneObject());

  auto source = std::make_shared<FixedMatch>();
  menus.manager.SetCanvasMatchSource(source);
  EXPECT_FLOAT_EQ(menus.manager.CanvasScaler()->matchWidthOrHeight(), 1.0f);
  // Takes the popup out of the manager's hierarchy. It then needs a sorting order of its own, as
  // sibling order no longer places it, and a scaler set up like the manager's.
  s->SetStandaloneOverlay(Menu::LAYER_PRIO_2);
  EXPECT_EQ(s->sceneObject()->parent(), nullptr);
  EXPECT_TRUE(s->canvas()->overrideSorting());
  EXPECT_EQ(s->canvas()->sortingOrder(), 4000);
  EXPECT_EQ(s->canvasScaler()->referenceResolution(), menus.manager.CanvasScaler()->referenceResolution());
  EXPECT_FLOAT_EQ(s->canvasScaler()->matchWidthOrHeight(), 1.0f);
  s->SetStandaloneOverlay(Menu::LAYER_PRIO_2);  // subscribed once only
  ASSERT_TRUE(source->listener);
  // Stands in for a change of the screen's match from 1 to 0 and must reach the popup's own
  // scaler.
  source->listener(0.0f);
  EXPECT_FLOAT_EQ(s->canvasScaler()->matchWidthOrHeight(), 0.0f);
  menus.manager.Show(s, MenuOptions::Overlay());
  // Closing is what destroys the popup, so it is first shown through the manager, which can only
  // close what it holds.
  menus.manager.CloseMenu(s, false);
  Settle();
  EXPECT_FALSE(source->listener) << "a destroyed standalone popup unsubscribes";
}

INSTANTIATE_TEST_SUITE_P(Variants, MenuManagerTest, ::testing::Values(EVariant::Steam, EVariant::Mobile),
                         [](const ::testing::TestParamInfo<EVariant>& info) {
                           // The name becomes part of the test's name; without this function the
                           // variants would be told apart by index only.
                           return info.param == EVariant::Steam ? std::string("Desktop") : std::string("Touch");
                         });

// [SECTION] Options

TEST(MenuOptions, ResolveTakesTheOverridesNonDefaultValuesAndAlwaysItsParent) {
  // Declared before the menu system for the same reason as in the fixture: menus write to it until
  // they are gone.
  Trace trace;
  MenuTestSystem menus;
  menus.Register("A", [&] { return std::make_shared<TraceMenu>(trace, "A"); });
  auto parent = MenuFactory::CreateInstanceByName("A", "frontend");
  struct Case {
    MenuOptions base, override_;
    EMenuType type;
    EOverlayTransitionOptions overlay;
    EDestroyOptions destroy;
    bool parent;
  };
  MenuOptions baseWithParent(EMenuType::Overlay, EOverlayTransitionOptions::TransitionWithParent,
                             EDestroyOptions::DestroyOnHide);
  // The parent is set on the base alone, to show that it does not carry over.
  baseWithParent.SetOverlayParentMenu(parent);
  // In the second case the override is all Default: type, overlay and destroy options come from
  // the base, but the parent is dropped. In the third each value of the override wins. In the
  // fourth the parent comes from the override.
  const std::vector<Case> cases = {
      {MenuOptions(), MenuOptions(), EMenuType::Default, EOverlayTransitionOptions::Default, EDestroyOptions::Default,
       false},
      {baseWithParent, MenuOptions(), EMenuType::Overlay, EOverlayTransitionOptions::TransitionWithParent,
       EDestroyOptions::DestroyOnHide, false},
      {baseWithParent, MenuOptions(EMenuType::Menu, EOverlayTransitionOptions::TransitionSeperate,
                                   EDestroyOptions::DontDestroyOnHide),
       EMenuType::Menu, EOverlayTransitionOptions::TransitionSeperate, EDestroyOptions::DontDestroyOnHide, false},
      {MenuOptions(), MenuOptions::Overlay(parent), EMenuType::Overlay, EOverlayTransitionOptions::Default,
       EDestroyOptions::Default, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const MenuOptions r = MenuOptions::Resolve(cases[i].base, cases[i].override_);
    // Compares the stored fields, which may still be Default after resolving. The accessors
    // checked further down translate that value.
    EXPECT_EQ(r.m_MenuType, cases[i].type);
    EXPECT_EQ(r.m_OverlayTransitionOptions, cases[i].overlay);
    EXPECT_EQ(r.m_DestroyOptions, cases[i].destroy);
    EXPECT_EQ(r.OverlayParentMenu() != nullptr, cases[i].parent);
  }
  // Default reads as the first value that is not.
  const MenuOptions defaults;
  EXPECT_EQ(defaults.MenuType(), EMenuType::Menu);
  EXPECT_EQ(defaults.OverlayTransitionOptions(), EOverlayTransitionOptions::TransitionSeperate);
  EXPECT_EQ(defaults.DestroyOptions(), EDestroyOptions::DontDestroyOnHide);
  // The same pointer each time, so the default transition can be recognised by identity.
  EXPECT_EQ(MenuOptions::DEFAULT(), MenuOptions::DEFAULT());
  // It is a marker and not a playable transition: initialising it throws.
  EXPECT_THROW(MenuOptions::DEFAULT()->Init(nullptr, nullptr, nullptr), std::logic_error);
}

}  // namespace
}  // namespace MenuTesting
