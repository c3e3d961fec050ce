// The viri sheet's set-up for its owner: columns in play order after the
// owner, inactive parts of smaller matches, the owner's style and card
// back, bindings that never double, a quick load's saved notes; and the
// layout applied to the sheet's parts, with the automatic re-layout's
// threshold and the per-mode widths handed to the in-game layout.

#include "views/virisheet/ViriSheetView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/resources/ResourceSystem.h"
#include "../../engine/localization/LocalizationTestSupport.h"
#include "engine/localization/Localizer.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UILineRenderer.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/ViriSheetNotes.h"
#include "support/TestSupport.h"
#include "support/UnlocalisedLabels.h"
#include "views/support/ShippedTexts.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "views/layout/IngameLayout.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"
#include "views/virisheet/ViriSheetOwnerView.h"
#include "views/virisheet/ViriSheetStyleSettings.h"
#include "views/virisheet/ViriSheetRowHeader.h"
#include "views/virisheet/ViriSheetStyle.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Vesko::Data::EViriSheetNote;
using namespace Vesko::View;

// A fresh fixture is made for each test, so the registry's subscriptions and the handler's record
// of asked assets start empty every time. The static services (frame loop, screen, resources,
// tweens) outlive a test, and are therefore reset in SetUp or TearDown.
class ViriSheetViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Screen::SetHeadlessSize(1920, 1080);
    // Finding the prefix at position 0 is a starts-with check: every style path is served and
    // every other single asset is refused. Two tests replace this rule to make style loads fail.
    handler->servesSingle = [](const std::string& path) { return path.rfind("UI/ViriSheetStyle/", 0) == 0; };
    // The template stays inactive while its three rects are assigned and is switched on last, so
    // code that runs on activation finds them filled.
    handler->single = ViriSheetTesting::ServedAssets::BuilderTemplate("TestViriSheetStyle", [] {
      SceneObject* root = SceneObject::Create("Style");
      root->SetActive(false);
      auto* style = root->AddComponent<ViriSheetStyle>();
      style->m_Rect = root->AddComponent<Engine::UI::RectTransform>();
      style->m_BackgroundLayer = SceneObject::Create("Background", root)->AddComponent<Engine::UI::RectTransform>();
      style->m_ForegroundLayer = SceneObject::Create("Foreground", root)->AddComponent<Engine::UI::RectTransform>();
      root->SetActive(true);
      return root;
    });
  }
  void TearDown() override {
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::Tween::Glidex::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  // Builds and initialises a sheet but leaves Setup to the caller, since tests differ in owner and
  // flags. The dispatcher must be in the context before Init receives it. The view works on the
  // caller's match, so that match must outlive it, and the caller ends with Cleanup.
  ViriSheetView* MakeSheet(ViriSheetTesting::SheetMatch& sheet, SceneObject* parent = nullptr,
                           Vector2 size = {1200.0f, 2000.0f}) {
    sheet.match.context.SetEventDispatcher(&registry);
    ViriSheetTesting::SheetTree tree = ViriSheetTesting::BuildSheet(parent, size);
    tree.root->SetActive(true);
    tree.view->Init(sheet.match.context);
    return tree.view;
  }

  // Installed by the member initialiser, hence already in place when SetUp tells it what to serve.
  std::shared_ptr<ViriSheetTesting::ServedAssets> handler = ViriSheetTesting::ServedAssets::Install();
  Vesko::Events::EventDispatcherRegistry registry;
};

// Column i holds the player at (owner + 1 + i) modulo the player count, and the owner gets none.
// With six players and owner s2 that gives s3, s4, s5, then wraps to s0 and s1.
TEST_F(ViriSheetViewTest, ColumnsFollowThePlayOrderFromThePlayerAfterTheOwner) {
  const struct {
    int players;
    std::string owner;
    std::vector<std::string> columns;
  } cases[] = {{3, "s0", {"s1", "s2"}},
               {4, "s3", {"s0", "s1", "s2"}},  // the owner sits last
               {6, "s2", {"s3", "s4", "s5", "s0", "s1"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + " players, owner " + c.owner);
    ViriSheetTesting::SheetMatch sheet(c.players, c.owner);
    ViriSheetView* view = MakeSheet(sheet);
    // Init alone builds the full grid for the largest match, five other players by 21 cards, which
    // makes 105 cells. Setup then only switches parts on or off, so these counts hold for three
    // players too.
    ASSERT_EQ(view->ColumnHeaders().size(), 5u);
    ASSERT_EQ(view->RowHeaders().size(), 21u);
    ASSERT_EQ(view->Cells().size(), 105u);
    ASSERT_EQ(view->CategoryHeaders().size(), 3u);
    // The second argument asks for the saved notes of a quick load; the third says whether the
    // owner is this device's player.
    view->Setup(c.owner, false, true);
    for (std::size_t i = 0; i < 5; ++i) {
      const PlayerPortraitView* header = view->ColumnHeaders()[i].get();
      const bool used = i < c.columns.size();
      EXPECT_EQ(header->sceneObject()->activeSelf(), used) << i;
      // An unused header is only required to be inactive; whatever id it holds is not checked.
      if (used) EXPECT_EQ(header->PlayerId(), c.columns[i]);
    }
    for (int r = 0; r < 21; ++r)
      for (int col = 0; col < 5; ++col) {
        // Cells lie row by row with a stride of 5 even when fewer columns are in use: row 7,
        // column 1 is cell 36. Using the player count as the stride would pick the wrong cells in
        // small matches.
        const ItemPlayerHypothesisView* cell = view->Cells()[static_cast<std::size_t>(r * 5 + col)].get();
        const bool used = col < static_cast<int>(c.columns.size());
        ASSERT_EQ(cell->sceneObject()->activeSelf(), used) << r << "," << col;
        if (used) {
          EXPECT_EQ(cell->PlayerId(), c.columns[static_cast<std::size_t>(col)]);
          EXPECT_EQ(cell->CardIndex(), r);
        }
      }
    // The localisation keys are compared, not the words shown, so no term table has to be loaded
    // here.
    EXPECT_EQ(view->CategoryLocKeys(),
              (std::vector<std::string>{"GeneralInGame/Text/Who", "GeneralInGame/Text/What", "GeneralInGame/Text/Where"}));
    EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Hide);
    view->Cleanup();
  }
}

// Both 4:3 sizes give width / height = 1.33, while the others give 1.78 and 2.17. Setup is never
// called, so the buttons must already be right after Init.
TEST_F(ViriSheetViewTest, FourByThreeScreensOfferNoOpenOrZoomButton) {
  const struct {
    int width, height;
    bool buttons;
  } screens[] = {{1024, 768, false}, {1440, 1080, false}, {1920, 1080, true}, {2340, 1080, true}};
  for (const auto& screen : screens) {
    // The size has to be set before the sheet is built, because Init is the last call that can
    // take it into account before the checks.
    Engine::Screen::SetHeadlessSize(screen.width, screen.height);
    ViriSheetTesting::SheetMatch sheet(3);
    ViriSheetView* view = MakeSheet(sheet);
    EXPECT_EQ(view->m_OpenButton.Button()->sceneObject()->activeSelf(), screen.buttons) << screen.width;
    EXPECT_EQ(view->m_ZoomButton.Button()->sceneObject()->activeSelf(), screen.buttons) << screen.width;
    EXPECT_FALSE(view->m_EditIndicatorIcon.m_Scenode->activeSelf());  // companion phones only
    view->Cleanup();
  }
}

// Builds a small language of its own instead of the shipped tables, so that a term can be changed
// while the sheet is alive.
TEST_F(ViriSheetViewTest, CategoryLabelsFollowTheLanguage) {
  using Engine::Localization::Localizer;
  // The localizer is static and the fixture does not reset it, so this test clears it both before
  // its own set-up and at the end.
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
  Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j");
  Localizer::AddTermsText("en-GB", R"j({"GeneralInGame/Text/Who": "Who?", "GeneralInGame/Text/What": "What?",
                                        "GeneralInGame/Text/Where": "Where?"})j");
  // Language list and terms are added first, so that they are there when the localizer starts.
  Localizer::Initialize();
  ViriSheetTesting::SheetMatch sheet(3);
  ViriSheetView* view = MakeSheet(sheet);
  view->Setup("s0", false, true);
  // Looks the label up again on each call and includes inactive objects, as the sheet is still in
  // Hide mode.
  const auto label = [&](int i) {
    return view->CategoryHeaders()[static_cast<std::size_t>(i)]->GetComponentInChildren<Engine::UI::TextLabel>(true)->text();
  };
  EXPECT_EQ(label(0), "Who?");
  EXPECT_EQ(label(2), "Where?");
  // The same key is added again with new words. The label has to fetch them when LanguageChanged
  // fires, without another Setup.
  Localizer::AddTermsText("en-GB", R"j({"GeneralInGame/Text/Where": "Where, then?"})j");
  Localizer::LanguageChanged().Invoke();
  EXPECT_EQ(label(2), "Where, then?");
  view->Cleanup();
  Localizer::Reset();
}

// The pseudo language marks the texts that come from a term table, so a label with words written
// straight into the code stands out.
TEST_F(ViriSheetViewTest, ItsWordsComeFromTheTermTables) {
  ASSERT_TRUE(Testing::UseShippedPseudo({"GeneralInGame", "Harrowmere", "Buttons"}));
  ViriSheetTesting::SheetMatch sheet(4);
  ViriSheetView* view = MakeSheet(sheet);
  view->Setup("s0", false, true);
  // Climbs to the topmost object so that labels outside the view's own branch are searched as
  // well.
  SceneObject* root = view->sceneObject();
  while (root->parent()) root = root->parent();
  // Comparing with an empty list, and not just its size, makes a failure print the offending
  // labels.
  EXPECT_EQ(Testing::UnlocalisedLabels(*root), std::vector<std::string>{});
  // Guards against an empty pass: a tree with no labels at all would also give an empty list
  // above.
  EXPECT_GT(Testing::PseudoLabelCount(*root), 0);
  view->Cleanup();
  Engine::Localization::Localizer::Reset();
}

TEST_F(ViriSheetViewTest, ARemoteOwnerWithABlankCustomisationGetsTheBaseStyleOnce) {
  ViriSheetTesting::SheetMatch sheet(4, "s0");
  // The first value is the style, here only spaces, and the second the card back, here empty. Both
  // forms must count as blank.
  auto blank = std::make_shared<Vesko::Data::PlayerCustomisationData>("  ", "", "", nullptr);
  sheet.match.Player("s2").ACTION_SetCustomisationData(blank);
  ViriSheetView* view = MakeSheet(sheet);
  Testing::LogCapture log;
  view->Setup("s2", false, false);
  // The two neighbouring literals join into one string without a gap. Entries in the handler's
  // list are matched whole, so path and both following words must agree.
  const std::string styleAsk = "UI/ViriSheetStyle/BaseViriSheet virisheet_baseviri" "sheet ingame";
  // Exactly one request shows that the blank style was replaced before loading; it was not first
  // tried under its blank name.
  EXPECT_EQ(std::count(handler->asked.begin(), handler->asked.end(), styleAsk), 1);
  ASSERT_NE(view->GetViriSheetStyle(), nullptr);
  EXPECT_EQ(view->GetViriSheetStyle()->sceneObject()->name(), "BaseViriSheet");
  EXPECT_EQ(view->StyleLoads(), 1);
  EXPECT_FALSE(log.Contains("CardBack ''"));  // the blank card back became the base one
  // The same style again is not reloaded.
  view->Setup("s2", false, false);
  EXPECT_EQ(view->StyleLoads(), 1);
  view->Cleanup();
}

TEST_F(ViriSheetViewTest, AStyleThatDoesNotLoadFallsBackToTheDefaultOne) {
  // Only the base style can be loaded now, so the request for 'Missing' fails and the fallback
  // succeeds.
  handler->servesSingle = [](const std::string& path) { return path == "UI/ViriSheetStyle/BaseViriSheet"; };
  ViriSheetTesting::SheetMatch sheet(3, "s0");
  sheet.match.Player("s1").ACTION_SetCustomisationData(
      std::make_shared<Vesko::Data::PlayerCustomisationData>("Missing", "BaseCardBack", "", nullptr));
  ViriSheetView* view = MakeSheet(sheet);
  Testing::LogCapture log;
  view->Setup("s1", false, false);
  EXPECT_TRUE(log.Contains("unable to load ViriSheetStyle 'Missing', falling back to default ViriSheetStyle"));
  ASSERT_NE(view->GetViriSheetStyle(), nullptr);
  // Only the load that succeeded is counted: one failed try and one fallback make 1, not 2.
  EXPECT_EQ(view->StyleLoads(), 1);
  // Nothing loads at all: logged, and the sheet keeps its own paper and
  // highlights in the standard colours, not in whatever its cells had.
  ItemPlayerHypothesisView* cell = view->Cells()[0].get();
  ASSERT_NE(cell, nullptr);
  // Black stands in for colours left over from earlier, so a match with the standard colour proves
  // that the cell was repainted.
  cell->SetColours({0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
  // With no rule the handler serves nothing, and even the fallback to the base style fails.
  handler->servesSingle = nullptr;
  view->SetStyle("Other");
  // The style from the earlier load must not linger once a new one fails.
  EXPECT_EQ(view->GetViriSheetStyle(), nullptr);
  EXPECT_TRUE(log.Contains("No viri-sheet style"));
  // Default-constructed settings are the source of the standard colours. Alpha is left out of the
  // comparison below.
  const Engine::Color standard = Vesko::View::ViriSheetStyleSettings().HighlightCellColour();
  const Engine::Color shown = cell->m_Highlight->color();
  EXPECT_FLOAT_EQ(shown.r, standard.r);
  EXPECT_FLOAT_EQ(shown.g, standard.g);
  EXPECT_FLOAT_EQ(shown.b, standard.b);
  view->Cleanup();
}

// A doubled subscription would run each handler twice per event, so the counts must stay at one
// however often binding is asked for.
TEST_F(ViriSheetViewTest, BindingTwiceBindsOnce) {
  ViriSheetTesting::SheetMatch sheet(3);
  ViriSheetView* view = MakeSheet(sheet);
  view->Setup("s0", false, true);
  view->BindEvents(true);
  view->BindEvents(true);
  auto& views = registry.ViewFeedbackDispatchers;
  EXPECT_EQ(views.ViriSheetChangeVisibility.SubscriberCount(), 1);
  EXPECT_EQ(views.GameSetupStartDispatcher.SubscriberCount(), 1);
  EXPECT_EQ(views.ViriSheetSetupDispatcher.SubscriberCount(), 1);
  EXPECT_EQ(views.ViriSheetNewNoteDispatcher.SubscriberCount(), 1);
  EXPECT_EQ(views.ViriSheetChangeModeDispatcher.SubscriberCount(), 1);
  EXPECT_EQ(registry.StateDispatchers.GoToCompareViriSheet.SubscriberCount(), 1);
  // The test adds listeners of its own to the button and a row header, to show later that
  // unbinding removes the sheet's handlers and no others.
  int clicks = 0;
  view->m_OpenButton.Button()->onClick().Add([&] { ++clicks; });
  int presses = 0;
  view->RowHeaders()[0]->OnRowHeaderPressed.Add([&](ViriSheetRowHeader*, const ViriSheetItemHypothesisChange&) { ++presses; });
  // One unbind ends it even after two binds: the binding is a state, not a count.
  view->BindEvents(false);
  EXPECT_EQ(views.ViriSheetChangeVisibility.SubscriberCount(), 0);
  EXPECT_EQ(views.ViriSheetNewNoteDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(registry.StateDispatchers.GotoScoreScreenDispatcher.SubscriberCount(), 0);
  // Switched on so that a sheet that stays put can only be due to the missing binding, not to
  // disabled controls.
  view->SetInteractable(true);
  view->m_OpenButton.Button()->onClick().Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Hide) << "the sheet no longer listens to its button";
  view->RowHeaders()[0]->Click();
  EXPECT_EQ(presses, 1);  // other listeners stay
  view->Cleanup();
  // Cleanup after an earlier unbind must be harmless and leave no subscriber behind.
  EXPECT_EQ(views.ViriSheetSetupDispatcher.SubscriberCount(), 0);
}

TEST_F(ViriSheetViewTest, AQuickLoadShowsTheSavedNotesAndTheHandIndicator) {
  ViriSheetTesting::SheetMatch sheet(3, "s0");
  auto& owner = sheet.match.Player("s0");
  // Three hands of six cards are 18, and with three envelope cards they make the 21 rows.
  auto automatic = std::make_shared<Vesko::Data::ViriSheetNotes>(
      Vesko::Data::ViriSheetNotes::Create(*sheet.match.gameData, "s0", std::vector<int>{6, 6, 6}));
  // Copied while still unmarked, so both sets start equal and the marks below go to one set each.
  auto manual = std::make_shared<Vesko::Data::ViriSheetNotes>(*automatic);
  automatic->GetPlayerHandInfo("s1")->SetCell(1, Vesko::Utils::BitSet32(1u));     // tick: known
  manual->GetPlayerHandInfo("s1")->SetCell(2, Vesko::Utils::BitSet32(2u));        // cross
  // Notes are bit flags: 1 is the tick, 2 the cross, 16 the eye. 1 | 16 therefore reads back as
  // tick and eye together.
  manual->GetPlayerHandInfo("s2")->SetCell(5, Vesko::Utils::BitSet32(1u | 16u));  // tick and eye
  automatic->GetEnvelopeInfo()->SetCell(3, Vesko::Utils::BitSet32(2u));
  manual->GetEnvelopeInfo()->SetCell(4, Vesko::Utils::BitSet32(1u));
  // The automatic notes belong to the player's state and the manual ones to this device's data.
  // Both must be stored before Setup, which reads them and merges them into one grid.
  owner.ACTION_SetViriSheetAssistedNotes(automatic);
  sheet.match.localGameData->SetLocalViriSheetNotes(manual);
  ViriSheetView* view = MakeSheet(sheet);
  view->Setup("s0", true, true);
  const auto& cells = view->Cells();
  // The owner is s0, so s1 is column 0 and s2 column 1. Card 5 of s2 is thus cell 5 * 5 + 1 = 26.
  EXPECT_EQ(cells[1 * 5 + 0]->GetPlayerCurrentNotes(), EViriSheetNote::Tick);
  // A note from the automatic set is drawn at half opacity.
  EXPECT_FLOAT_EQ(cells[1 * 5 + 0]->m_PrimaryNotesRepresentation->color().a, 0.5f);
  EXPECT_EQ(cells[2 * 5 + 0]->GetPlayerCurrentNotes(), EViriSheetNote::Cross);
  EXPECT_EQ(cells[5 * 5 + 1]->GetPlayerCurrentNotes(), EViriSheetNote::Tick | EViriSheetNote::Eye);
  // Ownership counts ticks only. s1 has a tick on card 1 and a cross on card 2, giving 1; s2 has
  // its tick on card 5, also 1.
  EXPECT_EQ(view->ColumnHeaders()[0]->CurrentOwnership(), 1);
  EXPECT_EQ(view->ColumnHeaders()[1]->CurrentOwnership(), 1);
  // Envelope notes show on the row headers, since the envelope has no column of its own. Card 3
  // comes from the automatic set, card 4 from the manual one.
  EXPECT_EQ(view->RowHeaders()[3]->DisplayedNotes(), EViriSheetNote::Cross);
  EXPECT_TRUE(view->RowHeaders()[3]->IsAutomatic());
  EXPECT_EQ(view->RowHeaders()[4]->DisplayedNotes(), EViriSheetNote::Tick);
  EXPECT_TRUE(view->GetViriSheetOwnerView()->GetViriSheetOwnerHandIndicator()->sceneObject()->activeSelf());
  view->Cleanup();

  // A new game: no saved notes shown, the indicator hidden.
  ViriSheetTesting::SheetMatch fresh(3, "s0");
  // These notes still hold s1's tick on card 1, so an empty cell there proves that Setup left them
  // alone, not that there was nothing to show.
  fresh.match.Player("s0").ACTION_SetViriSheetAssistedNotes(automatic);
  ViriSheetView* other = MakeSheet(fresh);
  other->Setup("s0", false, true);
  EXPECT_EQ(other->Cells()[1 * 5 + 0]->GetPlayerCurrentNotes(), EViriSheetNote::None);
  EXPECT_FALSE(other->GetViriSheetOwnerView()->GetViriSheetOwnerHandIndicator()->sceneObject()->activeSelf());
  other->Cleanup();
}

TEST_F(ViriSheetViewTest, TheLayoutReachesEveryPartAndRunsAgainOnlyWhenTheSizeMoves) {
  ViriSheetTesting::SheetMatch sheet(3);
  ViriSheetView* view = MakeSheet(sheet);
  view->Setup("s0", false, true);
  const auto& layout = view->LastLayout();
  ASSERT_EQ(view->CachedRows().size(), 21u);
  // One column for the row headers plus five for players, so player column n is entry n + 1 of
  // this list.
  ASSERT_EQ(view->CachedColumns().size(), 6u);
  EXPECT_EQ(view->CachedRows(), layout.Rows);
  // Three players leave three of the five columns unused, and their grid lines have a renderer of
  // their own.
  EXPECT_TRUE(view->m_InactiveGridLineRenderer->sceneObject()->activeSelf());
  EXPECT_EQ(view->m_GridLineRenderer->points(), layout.GridLinePoints);
  EXPECT_FLOAT_EQ(view->m_GridLineRenderer->thickness(), layout.GridLine);
  // A cell sits at its row and column.
  const auto& rows = view->CachedRows();
  const auto& columns = view->CachedColumns();
  const auto* cellRect = view->Cells()[7 * 5 + 1]->GetComponent<Engine::UI::RectTransform>();
  // The cell is placed by its centre. Columns run to the right, so half the size is added; rows
  // run downwards, so it is subtracted. A column at 300 with size 100 gives x = 350.
  EXPECT_FLOAT_EQ(cellRect->anchoredPosition().x, columns[2].Position + columns[2].Size / 2.0f);
  EXPECT_FLOAT_EQ(cellRect->anchoredPosition().y, rows[7].Position - rows[7].Size / 2.0f);
  EXPECT_EQ(view->_GetPlayerColumnIndex("s2"), 1);
  // The owner has no column, which is reported as -1.
  EXPECT_EQ(view->_GetPlayerColumnIndex("s0"), -1);

  // Later checks are relative to this count, so they do not depend on how many passes Setup needs.
  const int passes = view->LayoutPasses();
  view->Update();
  EXPECT_EQ(view->LayoutPasses(), passes);
  view->m_OurRect->SetSizeDelta(view->m_OurRect->sizeDelta() + Vector2(0.000001f, 0.0f));
  view->Update();
  EXPECT_EQ(view->LayoutPasses(), passes);  // below the threshold
  view->m_OurRect->SetSizeDelta(view->m_OurRect->sizeDelta() + Vector2(10.0f, 0.0f));
  view->Update();
  // One clear change of size costs exactly one pass.
  EXPECT_EQ(view->LayoutPasses(), passes + 1);
  // In Manual mode the same ten units that caused a pass a moment ago must cause none.
  view->m_LayoutUpdateMode = ViriSheetView::ELayoutUpdateMode::Manual;
  view->m_OurRect->SetSizeDelta(view->m_OurRect->sizeDelta() + Vector2(10.0f, 0.0f));
  view->Update();
  EXPECT_EQ(view->LayoutPasses(), passes + 1);
  view->Cleanup();
}

TEST_F(ViriSheetViewTest, CachingHandsTheMeasuredWidthsToTheInGameLayout) {
  ViriSheetTesting::SheetMatch sheet(6);
  // The tree is built by hand, not with MakeSheet, because the sheet's anchors must be set between
  // building and Init.
  sheet.match.context.SetEventDispatcher(&registry);
  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({3840.0f, 2160.0f});
  SceneObject* layoutObject = SceneObject::Create("IngameLayout", canvas);
  // Kept inactive until its right container is assigned, so the layout does not wake up without
  // one.
  layoutObject->SetActive(false);
  auto* layoutRect = layoutObject->AddComponent<Engine::UI::RectTransform>();
  // Full-stretch anchors with a zero size delta make the object exactly as large as the canvas,
  // 3840 units wide.
  layoutRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  layoutRect->SetSizeDelta({0.0f, 0.0f});
  auto* layout = layoutObject->AddComponent<IngameLayout>();
  SceneObject* right = SceneObject::Create("Right", layoutObject);
  auto* rightRect = right->AddComponent<Engine::UI::RectTransform>();
  // Starts as the right fifth of the canvas, 0.2 * 3840 = 768 units.
  rightRect->SetAnchors({0.8f, 0.0f}, {1.0f, 1.0f});
  rightRect->SetSizeDelta({0.0f, 0.0f});
  layout->m_RightContainer = rightRect;
  layoutObject->SetActive(true);
  ViriSheetTesting::SheetTree tree = ViriSheetTesting::BuildSheet(right, {0.0f, 0.0f});
  auto* own = tree.view->m_OurRect.get();
  // The sheet stretches with its container, so moving the container's anchor changes the sheet's
  // width.
  own->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  own->SetPivot({0.0f, 1.0f});
  tree.root->SetActive(true);
  tree.view->Init(sheet.match.context);
  tree.view->Setup("s0", false, true);
  const auto& cache = tree.view->CachedLayoutValues();
  EXPECT_GT(cache.ViriSheetOverviewWidth, 0.0f);
  // The two modes are measured separately, and the edit sheet needs more room than the overview.
  EXPECT_GT(cache.ViriSheetEditWidth, cache.ViriSheetOverviewWidth);
  // Measured in the first Overview pass; the second, at that anchor, may
  // round its width to other pixels.
  EXPECT_NEAR(layout->GetOverviewViriSheetAnchor(), 1.0f - cache.ViriSheetOverviewWidth / 3840.0f, 1e-3f);
  // The anchor is the container's left edge as a fraction of the canvas: a width of 960 would give
  // 1 - 960 / 3840 = 0.75. The tolerance of 1e-5 is about 0.04 units here.
  EXPECT_NEAR(layout->GetEditViriSheetAnchor(), 1.0f - cache.ViriSheetEditWidth / 3840.0f, 1e-5f);
  EXPECT_FALSE(tree.view->m_InactiveGridLineRenderer->sceneObject()->activeSelf());  // six players
  // Back in the sheet's mode (Hide) after caching.
  EXPECT_FLOAT_EQ(layout->GetViriSheetContainerAnchor(), 1.0f);
  tree.view->Cleanup();
}

}  // namespace
