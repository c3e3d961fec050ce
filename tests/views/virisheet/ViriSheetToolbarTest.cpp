// The viri sheet's toolbars: the tools offered per assistant mode, the
// floating bar's two-column layout per control scheme, presses and their
// events, the sidebar's selection and Numbers submenu timing, the floating
// bar's state for one cell, and the focus plane's hole and fade.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SpriteSheet.h"
#include "engine/assets/Texture2D.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/feedback/FeedbackController.h"
#include "game/state/PlayerData.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "tests/views/virisheet/ViriSheetToolbarTestTree.h"
#include "ui/input/VeskoInputManager.h"
#include "views/virisheet/ViriSheetToolBarFocusPlane.h"
#include "views/virisheet/ViriSheetToolButton.h"
#include "views/virisheet/ViriSheetToolbar.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Vesko::Data::EViriSheetNote;
using Vesko::UI::Input::EControlScheme;
using Vesko::UI::Input::VeskoInputManager;
using namespace Vesko::View;
using A = Vesko::View::EViriSheetActionType;

// Both anchors sit at the parent's centre, so the size delta is the real size and positions count
// from that centre. A 189 wide cell at x = 100 therefore has its left edge at 100 - 94.5 = 5.5.
RectTransform* Rect(SceneObject* object, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  return rect;
}

using ViriSheetTesting::BuildToolbar;
using ViriSheetTesting::ToolbarTree;

// Tools as (action type, note bits).
using Tools = std::vector<std::pair<int, std::uint32_t>>;
// Reduces the actions to pairs of plain numbers, which compare and print in a failed expectation
// without help from the action type.
Tools ToolsOf(const std::vector<ViriSheetChangeManualAction>& actions) {
  Tools tools;
  for (const auto& tool : actions)
    tools.emplace_back(static_cast<int>(tool.ActionType), Vesko::Data::ToBits(tool.NoteToApply));
  return tools;
}
// Reads the actions back from the built buttons. Each button must already have one, since it is
// dereferenced here.
Tools ToolsOf(const std::vector<Engine::Ref<ViriSheetToolButton>>& buttons) {
  std::vector<ViriSheetChangeManualAction> actions;
  for (const auto& button : buttons) actions.push_back(*button->ToolAction());
  return ToolsOf(actions);
}

// The note bit of a number from 1 to 7: 1 gives 256, 3 gives 1024 and 7 gives 16384.
EViriSheetNote Number(int n) { return static_cast<EViriSheetNote>(128u << n); }

class ViriSheetToolbarTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Tween::Glidex::ResetForTests();
    root = SceneObject::Create("Root");
    Rect(root, {1000.0f, 800.0f});
  }
  void TearDown() override {
    // The tests that set this pointer leave it set. It is cleared before the resets, so the next
    // test starts without a manager.
    VeskoInputManager::Instance() = nullptr;
    Engine::Tween::Glidex::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }
  // A toolbar filled for seat s0 with that assistant mode.
  ToolbarTree Filled(EToolbarType type, const std::string& mode = "Manual") {
    // The mode has to be set before the fill, because the fill decides from it which tools the bar
    // offers; the layout comes last, once there are buttons to place.
    ToolbarTree tree = BuildToolbar(root, type);
    sheet.match.Player("s0").ACTION_SetViriSheetAssistantMode(mode);
    tree.toolbar->FillToolbarButtons(sheet.match.context, "s0");
    tree.toolbar->LayoutToolbar();
    return tree;
  }
  static void Run(float seconds) {
    // Steps in hundredths of a second. The small tolerance absorbs the rounding of the repeated
    // addition, so that 0.3 s makes 30 steps and not 31.
    for (float t = 0.0f; t < seconds - 1e-5f; t += 0.01f) Engine::FrameLoop::Step(0.01f);
  }

  SceneObject* root = nullptr;
  // Constructed together with the fixture, so each test has its own match of three seats, s0 to
  // s2, and it exists before SetUp runs.
  ViriSheetTesting::SheetMatch sheet{3};
};

TEST_F(ViriSheetToolbarTest, ToolsFollowTheOwnersAssistantMode) {
  // These four notes open the list in every row; the order matters, because the buttons are
  // compared one by one.
  const std::vector<ViriSheetChangeManualAction> notes{{A::NoteChange, EViriSheetNote::Tick},
                                                       {A::NoteChange, EViriSheetNote::Cross},
                                                       {A::NoteChange, EViriSheetNote::HesitantCross},
                                                       {A::NoteChange, EViriSheetNote::HesitantTick}};
  const ViriSheetChangeManualAction eye{A::NoteChange, EViriSheetNote::Eye};
  const ViriSheetChangeManualAction eraser{A::Eraser, EViriSheetNote::None};
  const ViriSheetChangeManualAction numbersButton{A::Submenu, EViriSheetNote::None};
  std::vector<ViriSheetChangeManualAction> numbers;
  for (int n = 1; n <= 7; ++n) numbers.emplace_back(A::NoteChange, Number(n));
  const auto with = [&notes](std::vector<ViriSheetChangeManualAction> more) {
    std::vector<ViriSheetChangeManualAction> all = notes;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  struct Row {
    const char* what;
    EToolbarType type;
    const char* mode;
    std::vector<ViriSheetChangeManualAction> main;
    bool hasNumbers;
  };
  // Manual play on the sidebar gives 4 + 3 = 7 tools, the last of them opening the numbers. The
  // floating bar has no such opener and shows the numbers as its second column, so it has 6 tools.
  const Row rows[] = {
      {"sidebar, manual", EToolbarType::SidebarWithSubmenu, "Manual", with({eye, eraser, numbersButton}), true},
      {"floating, manual", EToolbarType::FloatingNoSubmenu, "Manual", with({eye, eraser}), true},
      // The assistant sets eyes and numbers itself.
      {"sidebar, assisted", EToolbarType::SidebarWithSubmenu, "Assisted", with({eraser}), false},
      {"floating, assisted", EToolbarType::FloatingNoSubmenu, "Assisted", with({eraser}), false},
      // An unknown mode sets nothing itself.
      {"sidebar, unknown mode", EToolbarType::SidebarWithSubmenu, "NoSuchMode", with({eye, eraser, numbersButton}),
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ToolbarTree tree = Filled(row.type, row.mode);
    EXPECT_EQ(ToolsOf(tree.toolbar->ToolButtons()), ToolsOf(row.main));
    EXPECT_EQ(ToolsOf(tree.toolbar->SubmenuToolButtons()), row.hasNumbers ? ToolsOf(numbers) : Tools{});
    EXPECT_EQ(tree.toolbar->SubmenuToolButton() != nullptr, row.hasNumbers && row.type == EToolbarType::SidebarWithSubmenu);
    // Filling again keeps the buttons.
    ViriSheetToolButton* first = tree.toolbar->ToolButtons().front().get();
    // The same pointer at the front together with an unchanged count shows that the buttons are
    // reused, neither rebuilt nor added a second time.
    tree.toolbar->FillToolbarButtons(sheet.match.context, "s0");
    EXPECT_EQ(tree.toolbar->ToolButtons().front().get(), first);
    EXPECT_EQ(tree.toolbar->ToolButtons().size(), row.main.size());
  }
}

// The control scheme reaches the toolbar through the input manager's
// event; only a gamepad gets the close glyph and its room below.
TEST_F(ViriSheetToolbarTest, FloatingLayoutPerControlScheme) {
  SceneObject* managerObject = SceneObject::Create("InputManager");
  auto* manager = managerObject->AddComponent<VeskoInputManager>();
  // Must be set before the toolbar's first step, because the toolbar looks for the manager when it
  // starts.
  VeskoInputManager::Instance() = manager;
  ToolbarTree tree = Filled(EToolbarType::FloatingNoSubmenu);
  Engine::FrameLoop::Step(0.01f);  // the toolbar starts and listens

  struct Row {
    EControlScheme scheme;
    float height;
    bool glyph;
  };
  // The glyph's room is its own height: 1420 + 300 = 1720. The gamepad comes round again at the
  // end to show that the room is taken away and added back, not added up.
  const Row rows[] = {{EControlScheme::Gamepad, 1720.0f, true},
                      {EControlScheme::KeyboardMouse, 1420.0f, false},
                      {EControlScheme::Touch, 1420.0f, false},
                      {EControlScheme::Gamepad, 1720.0f, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.scheme));
    manager->ControlSchemeChangedEvent.Invoke(row.scheme);
    EXPECT_EQ(tree.toolbar->ControlScheme(), row.scheme);
    const auto& main = tree.toolbar->ToolButtons();
    const auto& numbers = tree.toolbar->SubmenuToolButtons();
    ASSERT_EQ(main.size(), 6u);
    ASSERT_EQ(numbers.size(), 7u);
    for (std::size_t i = 0; i < main.size(); ++i) {
      EXPECT_FLOAT_EQ(main[i]->Rect()->anchoredPosition().x, -83.5f);
      // The columns start level but have different spacing: the sixth tool ends up at -165 - 5 *
      // 165 = -990, the seventh number at -165 - 6 * 190 = -1305.
      EXPECT_FLOAT_EQ(main[i]->Rect()->anchoredPosition().y, -165.0f - 165.0f * static_cast<float>(i));
      EXPECT_EQ(main[i]->Rect()->sizeDelta(), Vector2(179.0f, 150.0f));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      EXPECT_FLOAT_EQ(numbers[i]->Rect()->anchoredPosition().x, 110.5f);
      EXPECT_FLOAT_EQ(numbers[i]->Rect()->anchoredPosition().y, -165.0f - 190.0f * static_cast<float>(i));
      EXPECT_EQ(numbers[i]->Rect()->sizeDelta(), Vector2(179.0f, 150.0f));
    }
    const Vector2 size = tree.toolbar->GetComponent<RectTransform>()->sizeDelta();
    EXPECT_FLOAT_EQ(size.x, 400.0f);
    EXPECT_FLOAT_EQ(size.y, row.height);
    EXPECT_EQ(tree.glyph->sceneObject()->activeSelf(), row.glyph);
    if (row.glyph) EXPECT_EQ(tree.glyph->sizeDelta(), Vector2(400.0f, 300.0f));
  }

  // A copy of the filled bar keeps its own buttons and listens for itself,
  // also once the original is gone.
  ViriSheetToolbar* copy = Engine::Instantiate(tree.toolbar, root, false);
  ASSERT_EQ(copy->ToolButtons().size(), 6u);
  // The copied list must point at the copy's own buttons; links into the original's tree would
  // dangle once that is destroyed below.
  EXPECT_EQ(copy->ToolButtons()[0]->sceneObject()->transform()->parent(),
            copy->m_ToolButtonContainer->transform());
  Engine::Object::Destroy(tree.toolbar->sceneObject());
  Engine::FrameLoop::Step(0.01f);
  manager->ControlSchemeChangedEvent.Invoke(EControlScheme::KeyboardMouse);
  // The copy was made at the gamepad's height of 1720, so 1420 can only come from its own
  // subscription.
  EXPECT_FLOAT_EQ(copy->GetComponent<RectTransform>()->sizeDelta().y, 1420.0f);
  copy->FillToolbarButtons(sheet.match.context, "s0");
  // Still six children: the fill recognises the copied buttons instead of adding another six
  // beside them.
  EXPECT_EQ(copy->m_ToolButtonContainer->transform()->childCount(), 6);
  std::vector<std::string> heard;
  // Only one close is expected for one press, so a button bound twice by the copy and the fill
  // would show here as two entries.
  copy->OnToolbarCloseButtonPressed.Add([&heard](ViriSheetToolbar*) { heard.push_back("close"); });
  copy->ToolButtons()[0]->Press();
  EXPECT_EQ(heard, std::vector<std::string>{"close"});
}

TEST_F(ViriSheetToolbarTest, AnInputManagerMadeLaterIsFoundOnTheNextEnable) {
  ToolbarTree tree = Filled(EToolbarType::FloatingNoSubmenu);
  Engine::FrameLoop::Step(0.01f);
  SceneObject* managerObject = SceneObject::Create("InputManager");
  auto* manager = managerObject->AddComponent<VeskoInputManager>();
  VeskoInputManager::Instance() = manager;
  // The toolbar has already started without finding a manager, so this event passes it by and the
  // scheme stays at the mouse.
  manager->ControlSchemeChangedEvent.Invoke(EControlScheme::Gamepad);
  EXPECT_EQ(tree.toolbar->ControlScheme(), EControlScheme::KeyboardMouse);
  // Switching off and on makes the toolbar look for the manager again; the same event then reaches
  // it.
  tree.toolbar->SetEnabled(false);
  tree.toolbar->SetEnabled(true);
  manager->ControlSchemeChangedEvent.Invoke(EControlScheme::Gamepad);
  EXPECT_EQ(tree.toolbar->ControlScheme(), EControlScheme::Gamepad);
  EXPECT_FLOAT_EQ(tree.toolbar->GetComponent<RectTransform>()->sizeDelta().y, 1720.0f);
}

TEST_F(ViriSheetToolbarTest, SidebarLayoutPutsTheSubmenuLevelWithNumbers) {
  ToolbarTree tree = Filled(EToolbarType::SidebarWithSubmenu);
  const auto& main = tree.toolbar->ToolButtons();
  ASSERT_EQ(main.size(), 7u);
  EXPECT_FLOAT_EQ(main[0]->Rect()->anchoredPosition().x, 13.5f);
  EXPECT_EQ(main[0]->Rect()->sizeDelta(), Vector2(373.0f, 150.0f));
  const float numbersY = tree.toolbar->SubmenuToolButton()->Rect()->anchoredPosition().y;
  // The Numbers button is the seventh tool, six steps of 165 below the first: -90 - 990 - 75 =
  // -1155. The submenu takes the same height so that it opens beside its button.
  EXPECT_FLOAT_EQ(numbersY, -90.0f - 6.0f * 165.0f - 75.0f);
  EXPECT_FLOAT_EQ(tree.submenu->anchoredPosition().y, numbersY);
  const auto& numbers = tree.toolbar->SubmenuToolButtons();
  EXPECT_FLOAT_EQ(numbers[0]->Rect()->anchoredPosition().x, 19.0f);
  EXPECT_FLOAT_EQ(numbers[0]->Rect()->anchoredPosition().y, -165.0f);
  EXPECT_EQ(numbers[0]->Rect()->sizeDelta(), Vector2(172.0f, 150.0f));
}

TEST_F(ViriSheetToolbarTest, EveryFloatingPressRaisesTheToolThenTheClose) {
  ToolbarTree tree = Filled(EToolbarType::FloatingNoSubmenu);
  std::vector<std::string> heard;
  tree.toolbar->OnToolButtonPressed.Add([&heard](ViriSheetToolbar*, const ViriSheetChangeManualAction& tool) {
    heard.push_back("tool " + std::to_string(Vesko::Data::ToBits(tool.NoteToApply)));
  });
  tree.toolbar->OnToolbarCloseButtonPressed.Add([&heard](ViriSheetToolbar*) { heard.push_back("close"); });
  tree.toolbar->ToolButtons()[1]->Press();
  tree.toolbar->SubmenuToolButtons()[2]->Press();
  tree.toolbar->ToolButtons()[5]->Press();  // the eraser
  // The texts carry the note bits: the cross is 2, the third number 1024, and the eraser 0 because
  // it applies no note. The tool comes before the close, so a listener can still use it before the
  // bar goes away.
  EXPECT_EQ(heard, (std::vector<std::string>{"tool 2", "close", "tool 1024", "close", "tool 0", "close"}));
  EXPECT_EQ(tree.toolbar->ActiveToolButton(), nullptr);  // nothing stays selected

  // Binding again keeps one subscription; a button that is not
  // interactable raises nothing.
  heard.clear();
  // The fill has bound the buttons once already; a second subscription would double both entries
  // for the press below.
  tree.toolbar->BindToolbarButtons(true);
  tree.toolbar->ToolButtons()[0]->Press();
  EXPECT_EQ(heard, (std::vector<std::string>{"tool 1", "close"}));
  heard.clear();
  tree.toolbar->ToolButtons()[0]->SetInteractable(false);
  tree.toolbar->ToolButtons()[0]->Press();
  EXPECT_TRUE(heard.empty());

  // Without auto-close a press only raises the tool.
  tree.toolbar->m_BehaviourOptions.AutoCloseOnToolbarButtonPressed = false;
  // The log was cleared and stayed empty through the ignored press, so the single entry belongs to
  // this press.
  tree.toolbar->ToolButtons()[1]->Press();
  EXPECT_EQ(heard, (std::vector<std::string>{"tool 2"}));
}

TEST_F(ViriSheetToolbarTest, SidebarSelectionMovesAndToggles) {
  ToolbarTree tree = Filled(EToolbarType::SidebarWithSubmenu);
  ViriSheetToolbar& bar = *tree.toolbar;
  ViriSheetToolButton* tick = bar.ToolButtons()[0].get();
  ViriSheetToolButton* cross = bar.ToolButtons()[1].get();
  int closes = 0;
  int tools = 0;
  bar.OnToolbarCloseButtonPressed.Add([&closes](ViriSheetToolbar*) { ++closes; });
  bar.OnToolButtonPressed.Add([&tools](ViriSheetToolbar*, const ViriSheetChangeManualAction&) { ++tools; });

  tick->Press();
  EXPECT_EQ(bar.ActiveToolButton(), tick);
  EXPECT_TRUE(tick->IsSelected());
  cross->Press();
  EXPECT_EQ(bar.ActiveToolButton(), cross);
  EXPECT_FALSE(tick->IsSelected());
  EXPECT_TRUE(cross->IsSelected());
  // Pressing the selected tool again clears the selection rather than keeping it.
  cross->Press();
  EXPECT_EQ(bar.ActiveToolButton(), nullptr);
  EXPECT_FALSE(cross->IsSelected());

  // The Numbers button drops a note tool before it opens the submenu.
  tick->Press();
  bar.SubmenuToolButton()->Press();
  EXPECT_EQ(bar.ActiveToolButton(), nullptr);
  EXPECT_EQ(bar.SubmenuStatus(), EToolbarStatus::Open);
  EXPECT_TRUE(bar.SubmenuToolButton()->IsSelected());
  // A number stays active when the submenu opens again.
  bar.SubmenuToolButtons()[4]->Press();
  // Gives the submenu time to close by itself after the pick, so that the next press opens it
  // again.
  Run(0.3f);
  bar.SubmenuToolButton()->Press();
  EXPECT_EQ(bar.ActiveToolButton(), bar.SubmenuToolButtons()[4].get());
  // Each press raises the tool event, also one that unpicks and one on the Numbers button: tick,
  // cross, cross, tick, Numbers, the five, Numbers make seven.
  EXPECT_EQ(tools, 7);
  EXPECT_EQ(closes, 0);  // the sidebar never asks to close
}

TEST_F(ViriSheetToolbarTest, NumbersSubmenuClosesAfterAPickAndAtOnceOnUnpick) {
  ToolbarTree tree = Filled(EToolbarType::SidebarWithSubmenu);
  ViriSheetToolbar& bar = *tree.toolbar;
  ViriSheetToolButton* numbers = bar.SubmenuToolButton();
  ViriSheetToolButton* three = bar.SubmenuToolButtons()[2].get();
  // Taken while the submenu is still at its open place, so x() reads 0 when open and -300 when
  // closed, wherever the tree puts it.
  const float x0 = tree.submenu->transform()->localPosition().x;
  const auto x = [&tree, x0] { return tree.submenu->transform()->localPosition().x - x0; };
  // Starts from a settled closed state, so the press below opens the submenu rather than closing
  // it.
  bar.ChangeSubmenuStatus(EToolbarStatus::Closed, 0.0f);
  Run(0.3f);
  ASSERT_FLOAT_EQ(x(), -300.0f);

  numbers->Press();
  Run(0.3f);
  ASSERT_FLOAT_EQ(x(), 0.0f);
  three->Press();
  EXPECT_EQ(bar.ActiveToolButton(), three);
  ASSERT_NE(numbers->SecondaryAction(), nullptr);
  EXPECT_EQ(numbers->SecondaryAction()->GetNumber(), 3);
  // Still within the 0.075 s that the submenu stays after a pick, so that the player sees the
  // choice. The Numbers button also waits before it slides to the chosen number.
  Run(0.06f);
  EXPECT_FLOAT_EQ(x(), 0.0f);  // still open
  EXPECT_FLOAT_EQ(numbers->CurrentOffsetT(), 0.0f);
  Run(0.04f);
  EXPECT_LT(x(), 0.0f);  // sliding away after 0.075 s
  // Now 0.3 s after the pick, which covers the wait and the whole slide.
  Run(0.2f);
  EXPECT_FLOAT_EQ(x(), -300.0f);
  EXPECT_FLOAT_EQ(numbers->CurrentOffsetT(), 1.0f);  // shows the 3
  EXPECT_TRUE(numbers->IsSelected());

  // Opening again brings the Numbers button back to its own symbol, although the three is still
  // the active tool.
  numbers->Press();
  Run(0.3f);
  EXPECT_FLOAT_EQ(x(), 0.0f);
  EXPECT_FLOAT_EQ(numbers->CurrentOffsetT(), 0.0f);
  three->Press();  // unpicked: closes at once
  EXPECT_EQ(bar.ActiveToolButton(), nullptr);
  EXPECT_EQ(numbers->SecondaryAction(), nullptr);
  EXPECT_EQ(bar.SubmenuStatus(), EToolbarStatus::Closed);
  // Shorter than the 0.075 s wait after a pick, so any movement by now shows that unpicking closes
  // without that wait.
  Run(0.03f);
  EXPECT_LT(x(), 0.0f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(x(), -300.0f);
  EXPECT_FLOAT_EQ(numbers->CurrentOffsetT(), 0.0f);
  EXPECT_FALSE(numbers->IsSelected());
}

TEST_F(ViriSheetToolbarTest, FloatingBarShowsTheCellsNotes) {
  ToolbarTree tree = Filled(EToolbarType::FloatingNoSubmenu);
  ViriSheetToolbar& bar = *tree.toolbar;
  // Goes through the tools first and then the numbers, so the notes come in button order and not
  // by value: 64, 32, 16, 1024 in the second row.
  const auto selected = [&bar] {
    std::vector<std::uint32_t> notes;
    for (const auto* list : {&bar.ToolButtons(), &bar.SubmenuToolButtons()})
      for (const auto& button : *list)
        if (button->IsSelected()) notes.push_back(Vesko::Data::ToBits(button->ToolAction()->NoteToApply));
    return notes;
  };
  const auto alpha = [&bar](std::size_t i) { return bar.ToolButtons()[i]->m_ToolSymbol->color().a; };
  struct Row {
    const char* what;
    std::uint32_t automatic;
    std::uint32_t manual;
    bool primaryInteractable;
    std::vector<std::uint32_t> selected;
  };
  // An automatic note locks the tick and the cross, and then only a manual tick or cross is shown
  // as selected: of 2, 32, 16 and 512 just the 2 is left. Without an automatic note all manual
  // notes show.
  const Row rows[] = {
      {"automatic tick: only manual primary notes", 1u, 2u | 32u | 16u | 512u, false, {2u}},
      {"only manual notes", 0u, 32u | 64u | 16u | 1024u, true, {64u, 32u, 16u, 1024u}},
      {"manual tick", 0u, 1u, true, {1u}},
      {"automatic cross, nothing manual", 2u, 0u, false, {}},
      {"nothing", 0u, 0u, true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    bar.FillToolbarWithNotes(nullptr, row.automatic, row.manual);
    EXPECT_EQ(selected(), row.selected);
    // Tick and cross are the primary pair. They lose both their input and their full colour, while
    // the hesitant cross checked after them keeps both.
    for (std::size_t i : {0u, 1u}) {
      EXPECT_EQ(bar.ToolButtons()[i]->IsInteractable(), row.primaryInteractable);
      EXPECT_FLOAT_EQ(alpha(i), row.primaryInteractable ? 1.0f : 0.33f);
    }
    EXPECT_TRUE(bar.ToolButtons()[2]->IsInteractable());
    EXPECT_FLOAT_EQ(alpha(2), 1.0f);
  }
}

// The floating bar pops from nothing; the sidebar rests off its edge by
// the button container's width while closed.
TEST_F(ViriSheetToolbarTest, OpenAndCloseStepsSetTheStatusWhenMadeAndLandThere) {
  // Runs one step to its end through a feedback queue. The first update comes before any frame to
  // start the step; 40 frames of 0.01 s are the limit, so a step that never finishes fails the
  // test instead of hanging it.
  const auto play = [](Vesko::Feedback::FeedbackPtr step) {
    ASSERT_NE(step, nullptr);
    Vesko::Feedback::FeedbackController queue;
    queue.Add(std::move(step));
    queue.OnUpdate();
    for (int i = 0; i < 40 && !queue.IsFinished(); ++i) {
      Engine::FrameLoop::Step(0.01f);
      queue.OnUpdate();
    }
    EXPECT_TRUE(queue.IsFinished());
  };
  for (EToolbarType type : {EToolbarType::FloatingNoSubmenu, EToolbarType::SidebarWithSubmenu}) {
    SCOPED_TRACE(static_cast<int>(type));
    ToolbarTree tree = Filled(type);
    ViriSheetToolbar& bar = *tree.toolbar;
    Engine::Transform* transform = bar.transform();
    const float x0 = transform->localPosition().x;
    // Gives the sidebar an active tool, so that the later check for none means something there; on
    // the floating bar no tool stays active after a press.
    bar.ToolButtons()[0]->Press();
    EXPECT_EQ(bar.ToolbarStatus(), EToolbarStatus::Open);
    Vesko::Feedback::FeedbackPtr close = bar.CreateCloseToolbarFeedback();
    // The status changes when the step is made, not when it is played, so code that asks in
    // between already sees the new state.
    EXPECT_EQ(bar.ToolbarStatus(), EToolbarStatus::Closed);
    EXPECT_EQ(bar.ActiveToolButton(), nullptr);  // a close clears the tool at once
    play(close);
    // The two bars close differently: the floating one shrinks to nothing where it is, the sidebar
    // moves 400 to the right and takes its submenu closed with it.
    if (type == EToolbarType::FloatingNoSubmenu) {
      EXPECT_EQ(transform->localScale(), Vector3(0.0f, 0.0f, 0.0f));
    } else {
      EXPECT_FLOAT_EQ(transform->localPosition().x - x0, 400.0f);
      EXPECT_EQ(bar.SubmenuStatus(), EToolbarStatus::Closed);
    }
    Vesko::Feedback::FeedbackPtr open = bar.CreateOpenToolbarFeedback();
    EXPECT_EQ(bar.ToolbarStatus(), EToolbarStatus::Open);
    play(open);
    // Holds for both kinds: the floating bar has grown back to full size, and the sidebar has
    // returned to x = 0.
    EXPECT_EQ(transform->localScale(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(transform->localPosition().x, 0.0f);
  }
}

// Each button shows its tool's symbol by name; the Numbers button also the
// chosen number beside it, sliding only ever towards the side asked for.
TEST_F(ViriSheetToolbarTest, ButtonsShowTheirSymbolsAndSlideToTheChosenNumber) {
  auto texture = std::make_shared<Engine::Texture2D>(64, 64);
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  // In the order in which the toolbar lists its buttons, seven tools and then the numbers 1 to 7,
  // because the comparison below pairs names and buttons by index.
  std::vector<std::string> names{"ViriSheetToolTick",  "ViriSheetToolCross",   "ViriSheetToolHesitantCross",
                                 "ViriSheetToolHesitantTick", "ViriSheetToolEye", "ViriSheetToolEraser",
                                 "ViriSheetToolNumbers"};
  for (int n = 1; n <= 7; ++n) names.push_back("ViriSheetToolNumber_" + std::to_string(n));
  for (const std::string& name : names) {
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 8, 8));
    ASSERT_TRUE(sprite);
    sprite->SetName(name);
    sprites.push_back(sprite);
  }
  auto atlas = std::make_shared<Engine::SpriteSheet>("ViriSheet", texture, sprites);
  ToolbarTree tree = BuildToolbar(root, EToolbarType::SidebarWithSubmenu);
  // The atlas goes on the templates before the fill, as the new buttons take it over from them.
  // Tools and numbers have separate templates, so both need it.
  tree.toolbar->m_ToolButtonTemplate->m_HypothesisAtlas = atlas;
  tree.toolbar->m_SubmenuToolButtonTemplate->m_HypothesisAtlas = atlas;
  sheet.match.Player("s0").ACTION_SetViriSheetAssistantMode("Manual");
  tree.toolbar->FillToolbarButtons(sheet.match.context, "s0");
  tree.toolbar->LayoutToolbar();
  std::vector<std::shared_ptr<Engine::Sprite>> shown;
  for (const auto* list : {&tree.toolbar->ToolButtons(), &tree.toolbar->SubmenuToolButtons()})
    for (const auto& button : *list) shown.push_back(button->m_ToolSymbol->sprite());
  // Stops the test on a different count, since the loop below indexes both lists and the names.
  ASSERT_EQ(shown.size(), sprites.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].get(), sprites[i].get()) << names[i];

  // Only the Numbers button uses its second symbol.
  ViriSheetToolButton* numbers = tree.toolbar->SubmenuToolButton();
  EXPECT_TRUE(numbers->m_SecondaryToolSymbol->enabled());
  EXPECT_FALSE(tree.toolbar->ToolButtons()[0]->m_SecondaryToolSymbol->enabled());
  numbers->SetSecondary(tree.toolbar->SubmenuToolButtons()[2]->ToolAction());
  // Index 9 is the three: seven tool symbols come first, then the numbers from index 7 on.
  EXPECT_EQ(numbers->m_SecondaryToolSymbol->sprite(), sprites[9]);

  const auto primaryX = [numbers] { return numbers->m_ToolSymbol->GetComponent<RectTransform>()->anchoredPosition().x; };
  const auto secondaryX = [numbers] {
    return numbers->m_SecondaryToolSymbol->GetComponent<RectTransform>()->anchoredPosition().x;
  };
  EXPECT_FLOAT_EQ(primaryX(), 0.0f);
  // The two symbols move together one button width apart: at rest they stand at 0 and 373, after
  // the slide at -373 and 0.
  EXPECT_FLOAT_EQ(secondaryX(), 373.0f);  // one button width to the right
  numbers->ShowSecondary(true, 0.0f);
  Run(0.08f);
  // Caught in the middle of the slide, as the two bounds below make sure; the restart must carry
  // on from here and not jump back to 0.
  const float midway = primaryX();
  EXPECT_LT(midway, 0.0f);
  EXPECT_GT(midway, -373.0f);
  numbers->ShowSecondary(true, 0.0f);  // starting again never goes back
  Engine::FrameLoop::Step(0.01f);
  // Equal is allowed, because the restarted slide may not have moved yet after a single frame.
  EXPECT_LE(primaryX(), midway);
  Run(0.2f);
  EXPECT_FLOAT_EQ(primaryX(), -373.0f);
  EXPECT_FLOAT_EQ(secondaryX(), 0.0f);
  // A new layout keeps the slide's position at the new width.
  numbers->Layout({0.0f, 0.0f}, {200.0f, 150.0f});
  // The position is the slide's progress times the width, so a finished slide stands at 1 * 200 to
  // the left. Without this a resize would leave the symbol at the old -373.
  EXPECT_FLOAT_EQ(primaryX(), -200.0f);
  // Asked for without animation, so both symbols have to be in place with no frame run in between.
  numbers->ShowPrimary(false, 0.0f);
  EXPECT_FLOAT_EQ(primaryX(), 0.0f);
  EXPECT_FLOAT_EQ(secondaryX(), 200.0f);
}

TEST_F(ViriSheetToolbarTest, PointerFeedbackOnlyWhileInteractable) {
  ToolbarTree tree = Filled(EToolbarType::FloatingNoSubmenu);
  ViriSheetToolButton* tick = tree.toolbar->ToolButtons()[0].get();
  int presses = 0;
  // Listens on the button itself, past the toolbar, so the count shows only what the button
  // raises.
  tick->OnButtonPressed.Add([&presses](ViriSheetToolButton*) { ++presses; });
  Engine::UI::PointerEventData pointer(nullptr);
  const auto scale = [tick] { return tick->m_ToolSymbol->transform()->localScale().x; };
  tick->OnPointerDown(pointer);
  EXPECT_FLOAT_EQ(scale(), 0.9f);
  tick->OnPointerUp(pointer);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  tick->OnPointerClick(pointer);
  EXPECT_EQ(presses, 1);
  tick->SetInteractable(false);
  // Neither the shrinking to 0.9 nor the press may come from a locked button; the count stays at
  // the one from before.
  tick->OnPointerDown(pointer);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  tick->OnPointerClick(pointer);
  EXPECT_EQ(presses, 1);
}

TEST_F(ViriSheetToolbarTest, EnablingSwitchesThePlaneAndSubmenuWithTheBar) {
  ToolbarTree tree = BuildToolbar(root, EToolbarType::SidebarWithSubmenu);
  SceneObject* planeObject = SceneObject::Create("FocusPlane", root);
  tree.toolbar->m_FocusPlane = planeObject->AddComponent<ViriSheetToolBarFocusPlane>();
  tree.toolbar->FillToolbarButtons(sheet.match.context, "s0");
  // Outside the bar's tree the submenu no longer goes with the bar's object, so its own active
  // flag must be switched by the toolbar.
  tree.submenu->transform()->SetParent(root->transform());  // the submenu may live elsewhere
  for (bool enabled : {false, true}) {
    tree.toolbar->SetEnabled(enabled);
    EXPECT_EQ(tree.toolbar->IsEnabled(), enabled);
    EXPECT_EQ(planeObject->activeSelf(), enabled);
    EXPECT_EQ(tree.submenu->sceneObject()->activeSelf(), enabled);
  }
}

// ---------------------------------------------------------------------------
// The focus plane: a root 1000 x 800 about the origin, the plane and its
// four dimming planes at the root's origin, cells placed in it.

class ViriSheetFocusPlaneTest : public ViriSheetToolbarTest {
protected:
  void SetUp() override {
    // The base goes first, because it resets the loop and makes the root that the plane is built
    // under.
    ViriSheetToolbarTest::SetUp();
    plane = ViriSheetTesting::BuildFocusPlane(root, {1000.0f, 800.0f});
    Engine::FrameLoop::Step(0.01f);  // the plane sets itself up
  }
  RectTransform* Cell(Vector2 position) {
    // The cell's half sizes, 94.5 and 86, are the numbers that the hole's expected edges are
    // worked out from.
    RectTransform* rect = Rect(SceneObject::Create("Cell", root), {189.0f, 172.0f});
    rect->SetAnchoredPosition(position);
    return rect;
  }
  // The hole's left, bottom, right, top, read from where the four planes
  // are pinned (their pivots sit on the hole's corners).
  std::array<float, 4> Hole() const {
    // Planes 0 and 1 share the left edge, 2 and 3 the right, 0 and 3 the bottom, 1 and 2 the top.
    // With the four pairs agreeing, the opposite corners 0 and 2 describe the whole hole.
    const auto at = [this](int j) { return plane->m_Planes[static_cast<std::size_t>(j)]->transform()->localPosition(); };
    EXPECT_FLOAT_EQ(at(0).x, at(1).x);
    EXPECT_FLOAT_EQ(at(2).x, at(3).x);
    EXPECT_FLOAT_EQ(at(0).y, at(3).y);
    EXPECT_FLOAT_EQ(at(1).y, at(2).y);
    return {at(0).x, at(0).y, at(2).x, at(2).y};
  }
  float Alpha(int j) const { return plane->m_Planes[static_cast<std::size_t>(j)]->color().a; }

  ViriSheetToolBarFocusPlane* plane = nullptr;
};

TEST_F(ViriSheetFocusPlaneTest, TheHoleClosesOnTheCellPlusMarginAndOpensAgain) {
  RectTransform* cell = Cell({100.0f, 50.0f});
  plane->Layout(4.0f);
  plane->SetFocusTarget(cell);
  EXPECT_TRUE(plane->m_FullPlane->raycastTarget());
  // About halfway through the 0.0875 s: the hole must still be larger than the cell with its
  // margin, and the dimming under way but below its final 0.2.
  Run(0.04f);
  const std::array<float, 4> midway = Hole();
  EXPECT_LT(midway[0], 100.0f - 94.5f - 4.0f);
  EXPECT_GT(midway[2], 100.0f + 94.5f + 4.0f);
  EXPECT_GT(Alpha(0), 0.0f);
  EXPECT_LT(Alpha(0), 0.2f);
  Run(0.06f);  // past 0.0875 s
  const std::array<float, 4> focused = Hole();
  // The finished hole runs from 1.5 to 198.5 across and from -40 to 140 up, which is the cell
  // widened by the margin of 4 on each side.
  EXPECT_FLOAT_EQ(focused[0], 100.0f - 94.5f - 4.0f);
  EXPECT_FLOAT_EQ(focused[1], 50.0f - 86.0f - 4.0f);
  EXPECT_FLOAT_EQ(focused[2], 100.0f + 94.5f + 4.0f);
  EXPECT_FLOAT_EQ(focused[3], 50.0f + 86.0f + 4.0f);
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_FLOAT_EQ(Alpha(j), 0.2f);
    EXPECT_EQ(plane->m_Planes[static_cast<std::size_t>(j)]->GetComponent<RectTransform>()->pivot(),
              ViriSheetToolBarFocusPlane::PIVOTS[static_cast<std::size_t>(j)]);
    // Each plane reaches past the screen from its corner.
    const Vector3 scale = plane->m_Planes[static_cast<std::size_t>(j)]->transform()->localScale();
    EXPECT_GE(scale.x, 1000.0f);
    EXPECT_GE(scale.y, 800.0f);
  }
  EXPECT_FLOAT_EQ(plane->CurrentAnimationProgress(), 1.0f);

  // A new margin redraws at once.
  plane->Layout(10.0f);
  // No frame runs between the call and this check, so Layout itself has to move the planes: 100 -
  // 94.5 - 10 = -4.5.
  EXPECT_FLOAT_EQ(Hole()[0], 100.0f - 94.5f - 10.0f);

  // Losing focus: the hole grows back to the screen from that cell.
  plane->SetFocusTarget(nullptr);
  EXPECT_FALSE(plane->m_FullPlane->raycastTarget());
  Run(0.04f);
  // The left edge is already beyond -4.5 while some dimming remains, so the hole grows from the
  // last cell though the target is gone.
  EXPECT_LT(Hole()[0], 100.0f - 94.5f - 10.0f);
  EXPECT_GT(Alpha(0), 0.0f);
  Run(0.06f);
  const std::array<float, 4> open = Hole();
  // The open hole is the root's rectangle plus the margin, -510 to 510 across, which leaves the
  // planes outside the root.
  EXPECT_FLOAT_EQ(open[0], -500.0f - 10.0f);
  EXPECT_FLOAT_EQ(open[1], -400.0f - 10.0f);
  EXPECT_FLOAT_EQ(open[2], 500.0f + 10.0f);
  EXPECT_FLOAT_EQ(open[3], 400.0f + 10.0f);
  for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(Alpha(j), 0.0f);
}

TEST_F(ViriSheetFocusPlaneTest, FocusMovesBetweenCellsAtOnceAndUniformFocusKeepsProportions) {
  RectTransform* a = Cell({100.0f, 50.0f});
  RectTransform* b = Cell({-200.0f, -100.0f});
  plane->SetFocusTarget(a);
  Run(0.1f);
  plane->SetFocusTarget(b);
  // A single frame is enough: with a cell already in focus the hole jumps to the next one without
  // closing in again. No margin was laid out here, so the edges are the cell's own, -294.5 on the
  // left.
  Engine::FrameLoop::Step(0.01f);
  EXPECT_FLOAT_EQ(Hole()[0], -200.0f - 94.5f);
  EXPECT_FLOAT_EQ(Hole()[3], -100.0f + 86.0f);
  EXPECT_FLOAT_EQ(Alpha(0), 0.2f);

  plane->SetFocusTarget(nullptr);
  // Lets the plane open fully, so that the next focus runs the whole animation from the start, now
  // with uniform focus.
  Run(0.1f);
  plane->m_UniformFocus = true;
  plane->SetFocusTarget(a);
  // Nine frames make 0.09 s and so cover the whole 0.0875 s. In each one the hole must have the
  // cell's proportions, 189 / 172 or about 1.1, and be centred on it across.
  for (int i = 0; i < 9; ++i) {
    Engine::FrameLoop::Step(0.01f);
    const std::array<float, 4> hole = Hole();
    EXPECT_NEAR((hole[2] - hole[0]) / (hole[3] - hole[1]), 189.0f / 172.0f, 1e-3f);
    EXPECT_NEAR((hole[0] + hole[2]) / 2.0f, 100.0f, 1e-2f);
  }
  Run(0.02f);
  EXPECT_FLOAT_EQ(Hole()[0], 100.0f - 94.5f);
}

TEST_F(ViriSheetFocusPlaneTest, APlaneTapAsksTheFloatingBarToClose) {
  ToolbarTree tree = BuildToolbar(root, EToolbarType::FloatingNoSubmenu);
  tree.toolbar->m_FocusPlane = plane;
  tree.toolbar->FillToolbarButtons(sheet.match.context, "s0");
  int closes = 0;
  tree.toolbar->OnToolbarCloseButtonPressed.Add([&closes](ViriSheetToolbar*) { ++closes; });
  // Binds once more after the fill, now with the plane set. The count of one below also shows that
  // the plane's tap is not bound twice.
  tree.toolbar->BindToolbarButtons(true);

  RectTransform* cell = Cell({0.0f, 0.0f});
  plane->SetFocusTarget(cell);
  EXPECT_EQ(plane->FocusTarget(), cell);
  Engine::UI::PointerEventData tap(nullptr);
  plane->OnPointerClick(tap);
  EXPECT_EQ(closes, 1);
  // The toolbar reaches the plane through m_FocusPlane, so clearing the bar also releases the
  // cell.
  tree.toolbar->ClearToolbar();  // every close clears the focus
  EXPECT_EQ(plane->FocusTarget(), nullptr);
}

}  // namespace

namespace {

using Vesko::UI::Input::INavigable;

// Gives the button as the interface that the links hold, so that both sides of a comparison have
// one pointer type and a null fits as well.
INavigable* Nav(const Engine::Ref<ViriSheetToolButton>& button) { return button.get(); }

// Gamepad links: the tools top to bottom; the sidebar's numbers only while
// the submenu is open, sideways from and back to the Numbers button; the
// floating bar's columns side by side.
TEST_F(ViriSheetToolbarTest, GamepadLinksFollowTheColumnsAndTheOpenSubmenu) {
  ToolbarTree sidebar = Filled(EToolbarType::SidebarWithSubmenu);
  ViriSheetToolbar& bar = *sidebar.toolbar;
  const auto& tools = bar.ToolButtons();
  const auto& numbers = bar.SubmenuToolButtons();
  ASSERT_GE(tools.size(), 3u);
  ASSERT_EQ(numbers.size(), 7u);
  for (std::size_t i = 0; i < tools.size(); ++i) {
    const INavigable::SNavigation n = tools[i]->GetNavigation();
    // The column does not wrap round: the first tool has no link up and the last none down.
    EXPECT_EQ(n.Up.get(), i == 0 ? nullptr : Nav(tools[i - 1])) << i;
    EXPECT_EQ(n.Down.get(), i + 1 == tools.size() ? nullptr : Nav(tools[i + 1])) << i;
  }
  ViriSheetToolButton* opener = bar.SubmenuToolButton();
  ASSERT_NE(opener, nullptr);
  // No frame runs after either status change, so the links have to follow the submenu's status and
  // not wait for its slide. While it is closed the numbers have no links at all, which keeps the
  // selection out of hidden buttons.
  bar.ChangeSubmenuStatus(EToolbarStatus::Closed, 0.0f);
  EXPECT_FALSE(opener->GetNavigation().Right);
  for (const auto& number : numbers) EXPECT_FALSE(number->GetNavigation().IsValid());
  bar.ChangeSubmenuStatus(EToolbarStatus::Open, 0.0f);
  EXPECT_EQ(opener->GetNavigation().Right.get(), Nav(numbers.front()));
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const INavigable::SNavigation n = numbers[i]->GetNavigation();
    // Each number leads back to the Numbers button and not to the tool at its own height.
    EXPECT_EQ(n.Left.get(), opener) << i;
    EXPECT_EQ(n.Down.get(), i + 1 == numbers.size() ? nullptr : Nav(numbers[i + 1])) << i;
  }

  ToolbarTree floating = Filled(EToolbarType::FloatingNoSubmenu);
  const auto& left = floating.toolbar->ToolButtons();
  const auto& right = floating.toolbar->SubmenuToolButtons();
  ASSERT_FALSE(left.empty());
  ASSERT_EQ(right.size(), 7u);
  // Links go across by index, held to the end of the other column. With six tools and seven
  // numbers the seventh number, index 6, leads back to index 5, the eraser.
  for (std::size_t i = 0; i < left.size(); ++i)
    EXPECT_EQ(left[i]->GetNavigation().Right.get(), Nav(right[std::min(i, right.size() - 1)])) << i;
  for (std::size_t i = 0; i < right.size(); ++i)
    EXPECT_EQ(right[i]->GetNavigation().Left.get(), Nav(left[std::min(i, left.size() - 1)])) << i;
}

TEST_F(ViriSheetToolbarTest, GamepadSelectionShowsTheHoverAndSubmitPressesTheTool) {
  ToolbarTree tree = Filled(EToolbarType::SidebarWithSubmenu);
  ViriSheetToolbar& bar = *tree.toolbar;
  std::vector<ViriSheetChangeManualAction> pressed;
  bar.OnToolButtonPressed.Add([&](ViriSheetToolbar*, const ViriSheetChangeManualAction& tool) { pressed.push_back(tool); });
  // Nothing has been picked yet, so the selection starts at the first tool.
  EXPECT_EQ(bar.GetDefaultNavigable(), bar.ToolButtons().front()->sceneObject());

  ViriSheetToolButton* cross = bar.ToolButtons()[1].get();
  SceneObject* hoverObject = SceneObject::Create("Hover", cross->sceneObject());
  hoverObject->AddComponent<RectTransform>();
  // The test puts its own image in place, so that it can read the hover's alpha directly.
  cross->m_HoveredBackground = hoverObject->AddComponent<Image>();
  Engine::UI::BaseEventData event(nullptr);
  cross->OnSelect(event);
  EXPECT_TRUE(cross->IsNavigationSelected());
  EXPECT_FLOAT_EQ(cross->m_HoveredBackground->color().a, 1.0f);
  // Submit takes the same way as a press: the toolbar raises the tool, and the sidebar keeps it
  // active.
  cross->OnSubmit(event);
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0].NoteToApply, EViriSheetNote::Cross);
  // The picked tool is where the selection starts next time.
  EXPECT_EQ(bar.GetDefaultNavigable(), cross->sceneObject());
  cross->OnDeselect(event);
  EXPECT_FLOAT_EQ(cross->m_HoveredBackground->color().a, 0.0f);

  // A button that takes no input takes no selection and ignores submit.
  cross->SetInteractable(false);
  EXPECT_FALSE(cross->IsNavigable());
  cross->OnSubmit(event);
  // Still the one press from before the button was locked.
  EXPECT_EQ(pressed.size(), 1u);

  // Cancel closes the floating bar (its glyph says so); the sidebar stays.
  ToolbarTree floating = Filled(EToolbarType::FloatingNoSubmenu);
  int closes = 0;
  // Both bars share one counter: it must stay at 0 after the sidebar's cancel and reach 1 only
  // through the floating bar's, which here comes from a number button.
  for (ViriSheetToolbar* toolbar : {&bar, floating.toolbar})
    toolbar->OnToolbarCloseButtonPressed.Add([&closes](ViriSheetToolbar*) { ++closes; });
  bar.ToolButtons()[0]->OnCancel(event);
  EXPECT_EQ(closes, 0);
  floating.toolbar->SubmenuToolButtons()[3]->OnCancel(event);
  EXPECT_EQ(closes, 1);
}

}  // namespace
