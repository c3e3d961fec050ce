// The older viri sheet in its development scene: set-up (portraits from the
// seat after the owner, rows under their category blocks, the tools), tool
// picking and the numbers sub-menu, notes taken by tapping cells and rows
// through this device's notes system, highlights, the header sizes, the
// mode layouts and the mode changes frame by frame, and the comparison
// set-up on its own.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/LocalInputEventDispatchers.h"
#include "game/events/payloads/HighlightColumnsArgs.h"
#include "game/events/payloads/NewViriSheetNote.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "tests/views/virisheet/old/OldSheetScene.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/old/GridView.h"
#include "views/virisheet/old/GridViewLayoutCache.h"
#include "views/virisheet/old/ItemContainer.h"
#include "views/virisheet/old/ItemView.h"
#include "views/virisheet/old/ViriSheetActionButton.h"
#include "views/virisheet/old/ViriSheetViewOld.h"

namespace {

using Engine::Vector2;
using Vesko::Data::EViriSheetNote;
using Vesko::View::EViriSheetActionType;
using Vesko::View::EViriSheetMode;
using Vesko::View::ItemView;
using Vesko::View::ViriSheetActionButton;
using Vesko::View::ViriSheetViewOld;
using namespace ViriSheetTesting;

// Adds to the sheet fixture the look-ups the tests share, by tool and by cell, and a recorder for
// the note requests. The look-ups read view, so a sheet must have been built first.
class ViriSheetViewOldTest : public OldSheetFixture {
protected:
  // Looks through the main tools, then the numbers, and returns the first match or null. Note None
  // stands for any note. Only the button's own active flag counts, so a number button is found
  // even while the sub-menu around it is closed, and a spare button is passed over.
  ViriSheetActionButton* ToolButton(EViriSheetActionType type, EViriSheetNote note = EViriSheetNote::None) const {
    for (const auto& list : {&view->m_ActionButtons, &view->m_SubMenuActionButtons})
      for (const auto& ref : *list)
        if (ViriSheetActionButton* b = ref.get(); b && b->sceneObject()->activeSelf() && b->ActionType() == type &&
                                                  (note == EViriSheetNote::None || b->Tool().NoteToApply == note))
          return b;
    return nullptr;
  }
  // Card indexes are row indexes, so the card picks its row directly. There is no range check: the
  // rows must exist and card must be below their count.
  Vesko::View::ItemPlayerHypothesisView* CellOf(int card, const std::string& player) const {
    return view->ItemViews()[static_cast<std::size_t>(card)]->Cell(player);
  }
  // The manual requests this device's notes system receives.
  struct Requests {
    void OnNote(Vesko::View::NewViriSheetNote n) { notes.push_back(n); }
    std::vector<Vesko::View::NewViriSheetNote> notes;
  } requests;
  // Here notes is the fixture's notes system, not the list inside Requests. It is dereferenced, so
  // call this once the sheet has been started. The subscription keeps a pointer to requests, and
  // only what is sent after this call is recorded.
  void Record() {
    notes->EventDispatchersRegistry().LocalInputEventDispatchers.ViriSheetManualChangeRequestedDispatcher
        .Subscribe<&Requests::OnNote>(&requests);
  }
  EViriSheetMode Mode() const { return view->ViriSheetMode(); }
};

// Follows one set-up from portraits to rows to tools, then copies the finished sheet to show which
// state belongs to the instance.
TEST_F(ViriSheetViewOldTest, SetupBuildsPortraitsRowsAndTools) {
  StartedOldSheet(4, "s3");
  std::vector<std::string> portraits;
  // With owner s3 of four seats the next seat wraps round to s0, and the owner itself gets no
  // portrait.
  for (const auto& p : view->PlayerPortraitViews()) portraits.push_back(p->PlayerId());
  EXPECT_EQ(portraits, (std::vector<std::string>{"s0", "s1", "s2"})) << "from the seat after the owner, wrapping";

  const auto& deck = sheet->match.gameData->CardDeck();
  ASSERT_EQ(static_cast<int>(view->ItemViews().size()), deck->NumCards());
  const auto owner = sheet->match.gameData->GetPlayerById("s3");
  for (int card = 0; card < deck->NumCards(); ++card) {
    SCOPED_TRACE(card);
    const ItemView* row = view->ItemViews()[static_cast<std::size_t>(card)].get();
    ASSERT_NE(row, nullptr);
    // One cell for each seat but the owner's: 4 - 1 = 3.
    ASSERT_EQ(row->Cells().size(), 3u);
    EXPECT_EQ(row->Cells()[0].first, "s0");
    EXPECT_EQ(row->Cells()[2].first, "s2");
    // A card's id is a single bit at its index, so card 5 has the id 1 << 5 = 32. The shift is
    // done in 64 bits to match the id type. The owner marker must show on exactly the rows of
    // cards in the owner's hand.
    const bool owned = owner->CardHand().Contains(Vesko::Data::GameCardId(std::int64_t{1} << card));
    EXPECT_EQ(row->m_OwnerImage->sceneObject()->activeSelf(), owned);
  }
  // Each category's rows follow its block in card order.
  const auto* items = view->m_ItemContainer->transform();
  const int weapons = view->m_WeaponContainer->GetSiblingIndex();
  // Offset is the index of the category's first card, so it also finds the category's first row.
  // That row must be the sibling right after the weapon block.
  const int firstWeapon = deck->GetCategory(Vesko::DataStore::ECardCategory::Weapon)->Offset;
  EXPECT_EQ(items->GetChild(weapons + 1), view->ItemViews()[static_cast<std::size_t>(firstWeapon)]->transform());

  // The main tools in order and the numbers in the sub-menu; spare buttons off.
  std::vector<EViriSheetNote> notes;
  for (const auto& b : view->m_ActionButtons)
    if (b->sceneObject()->activeSelf()) notes.push_back(b->Tool().NoteToApply);
  // The two None entries at the end are the eraser and the sub-menu tool, which carry no note;
  // their action types are checked separately below.
  const std::vector<EViriSheetNote> expected{EViriSheetNote::Tick, EViriSheetNote::Cross, EViriSheetNote::HesitantCross,
                                             EViriSheetNote::HesitantTick, EViriSheetNote::Eye, EViriSheetNote::None,
                                             EViriSheetNote::None};
  EXPECT_EQ(notes, expected);
  EXPECT_EQ(view->m_ActionButtons[5]->ActionType(), EViriSheetActionType::Eraser);
  EXPECT_EQ(view->m_ActionButtons[6]->ActionType(), EViriSheetActionType::Submenu);
  EXPECT_FALSE(view->m_ActionButtons[7]->sceneObject()->activeSelf());
  // Each number is one bit: the seven buttons run from 1 << 8 = 256 to 1 << 14 = 16384.
  EXPECT_EQ(view->m_SubMenuActionButtons[0]->Tool().NoteToApply, static_cast<EViriSheetNote>(256));
  EXPECT_EQ(view->m_SubMenuActionButtons[6]->Tool().NoteToApply, static_cast<EViriSheetNote>(16384));
  EXPECT_EQ(Mode(), EViriSheetMode::Hide);
  EXPECT_TRUE(view->SetupFinished());
  EXPECT_TRUE(view->Visible());

  // A copy keeps the authored values and none of the rows or bindings.
  ViriSheetViewOld* copy = Engine::Instantiate(view);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->ItemViews().empty());
  EXPECT_TRUE(copy->PlayerPortraitViews().empty());
  EXPECT_FLOAT_EQ(copy->m_MinEditHeaderSize, view->m_MinEditHeaderSize);
  // The copy is cleaned up and destroyed, and a frame passes, before the original is looked at
  // again. Shared rows would show up as missing cells in the last check.
  copy->Cleanup();
  Engine::Object::Destroy(copy->sceneObject());
  Frames(1);
  EXPECT_EQ(view->ItemViews()[0]->Cells().size(), 3u) << "the copy's clean-up leaves the original's rows";
}

// "Assisted" drops the eye and the sub-menu from the seven manual tools, which leaves five. The
// eraser moves up to be the last one.
TEST_F(ViriSheetViewOldTest, AnAssistantThatTakesEyesAndNumbersLeavesThemOut) {
  StartedOldSheet(3, "s0", "Assisted");
  std::vector<EViriSheetActionType> types;
  for (const auto& b : view->m_ActionButtons)
    if (b->sceneObject()->activeSelf()) types.push_back(b->ActionType());
  EXPECT_EQ(types.size(), 5u);
  EXPECT_EQ(types.back(), EViriSheetActionType::Eraser);
  EXPECT_EQ(ToolButton(EViriSheetActionType::NoteChange, EViriSheetNote::Eye), nullptr);
  // With no sub-menu tool to open them, the number buttons are switched off themselves, not just
  // hidden with their container.
  for (const auto& b : view->m_SubMenuActionButtons) EXPECT_FALSE(b->sceneObject()->activeSelf());
}

// Presses the buttons in one running sequence, so each check depends on the state the press before
// it left behind.
TEST_F(ViriSheetViewOldTest, NumbersToolTogglesTheSubMenu) {
  StartedOldSheet(4, "s0");
  ViriSheetActionButton* numbers = ToolButton(EViriSheetActionType::Submenu);
  ASSERT_NE(numbers, nullptr);
  Engine::SceneObject* submenu = view->m_SubmenuContainer.get();
  numbers->ButtonClicked();
  EXPECT_TRUE(submenu->activeSelf());
  // The sub-menu counts as a picked tool like any other, although it has no note to apply.
  EXPECT_EQ(view->PickedTool()->ActionType, EViriSheetActionType::Submenu);
  numbers->ButtonClicked();  // the second press deselects: no tool, sub-menu closed
  EXPECT_FALSE(submenu->activeSelf());
  EXPECT_FALSE(view->PickedTool());
  numbers->ButtonClicked();
  EXPECT_TRUE(submenu->activeSelf());
  // Pressed while the sub-menu is open, to show that only the numbers tool opens or closes it.
  ViriSheetActionButton* tick = ToolButton(EViriSheetActionType::NoteChange, EViriSheetNote::Tick);
  tick->ButtonClicked();
  EXPECT_TRUE(submenu->activeSelf()) << "another tool leaves the sub-menu as it is";
  EXPECT_EQ(view->PickedTool()->NoteToApply, EViriSheetNote::Tick);
  EXPECT_EQ(tick->State(), ViriSheetActionButton::EState::Selected);
  EXPECT_EQ(numbers->State(), ViriSheetActionButton::EState::None) << "the other tool's selection is dropped";

  // A number press resets every number button, itself included.
  ViriSheetActionButton* three = ToolButton(EViriSheetActionType::NoteChange, static_cast<EViriSheetNote>(128u << 3));
  three->ButtonClicked();
  // A number button does not stay selected although its note is the picked one. The tool in use
  // must therefore be read from PickedTool, not from the buttons' states.
  EXPECT_EQ(three->State(), ViriSheetActionButton::EState::None);
  EXPECT_EQ(view->PickedTool()->NoteToApply, static_cast<EViriSheetNote>(1024));
}

// Goes the whole way round: a tap sends a request, the notes system handles it during the frames
// that follow, and the cell shows the outcome. The parts share one cell and build on each other's
// notes.
TEST_F(ViriSheetViewOldTest, TappingCellsAndRowsTakesNotesThroughTheNotesSystem) {
  StartedOldSheet(4, "s0");
  Record();
  Vesko::View::ItemPlayerHypothesisView* cell = CellOf(5, "s2");
  ASSERT_NE(cell, nullptr);
  cell->Click();
  Frames(5);
  EXPECT_TRUE(requests.notes.empty()) << "no tool picked: nothing";

  ToolButton(EViriSheetActionType::NoteChange, EViriSheetNote::Cross)->ButtonClicked();
  struct Tap {
    bool enable;
    EViriSheetNote shownAfter;
  };
  // The same cell is tapped twice with the same tool. The note sent stays Cross both times and
  // only Enable changes, from true to false, because it depends on what the cell shows at the time
  // of the tap.
  for (const Tap& tap : {Tap{true, EViriSheetNote::Cross}, Tap{false, EViriSheetNote::None}}) {
    cell->Click();
    Frames(10);
    ASSERT_FALSE(requests.notes.empty());
    const auto& sent = requests.notes.back();
    EXPECT_EQ(sent.PlayerId, "s2");
    EXPECT_EQ(sent.CardIndex, 5);
    EXPECT_EQ(sent.Note, EViriSheetNote::Cross);
    EXPECT_EQ(sent.Enable, tap.enable) << "a cell that shows the cross gets Enable false";
    EXPECT_FALSE(sent.Automatic);
    // Masked with Cross, since the value is a set of bits and only this one is under test.
    EXPECT_EQ(cell->GetPlayerCurrentNotes() & EViriSheetNote::Cross, tap.shownAfter);
  }

  // A tick on a seat's column counts one of that seat's cards as known.
  Vesko::View::PlayerPortraitView* portrait = view->PlayerPortraitViews()[1].get();
  ASSERT_EQ(portrait->PlayerId(), "s2");
  // The count is compared with its value before the tap, so the test does not depend on where it
  // starts.
  const int before = portrait->CurrentOwnership();
  ToolButton(EViriSheetActionType::NoteChange, EViriSheetNote::Tick)->ButtonClicked();
  cell->Click();
  Frames(10);
  EXPECT_EQ(cell->GetPlayerCurrentNotes() & EViriSheetNote::Tick, EViriSheetNote::Tick);
  EXPECT_EQ(portrait->CurrentOwnership(), before + 1);
  // A second tap with the tick takes the note back, and the seat's count must fall with it.
  cell->Click();
  Frames(10);
  EXPECT_EQ(portrait->CurrentOwnership(), before);

  // The row's own control cycles the envelope note.
  ItemView* row = view->ItemViews()[5].get();
  // The number of requests so far, so that the next check proves that one row tap sends exactly
  // one request.
  const std::size_t sent = requests.notes.size();
  // Row taps go to the player id "Envelope" instead of a seat. The tick is still the picked tool
  // here, yet the second tap sends a cross: the row steps through its own notes and does not use
  // the tool.
  row->Tap();
  Frames(10);
  ASSERT_EQ(requests.notes.size(), sent + 1);
  EXPECT_EQ(requests.notes.back().PlayerId, "Envelope");
  EXPECT_EQ(requests.notes.back().Note, EViriSheetNote::Tick);
  EXPECT_TRUE(requests.notes.back().Enable);
  EXPECT_EQ(row->DisplayedNote(), EViriSheetNote::Tick);
  EXPECT_TRUE(row->m_Circle->activeSelf());
  row->Tap();
  Frames(10);
  EXPECT_EQ(requests.notes.back().Note, EViriSheetNote::Cross);
}

// Counts the child steps in the returned feedback rather than looking at the cells, so nothing has
// to be played.
TEST_F(ViriSheetViewOldTest, ColumnHighlightsLeaveTheOwnerAndEmptyListsAlone) {
  StartedOldSheet(4, "s0");
  Vesko::View::HighlightColumnsArgs args;
  args.PlayerColumnToHighlight = "s1";
  args.NewState = true;
  // The cast gives null when the feedback is of another kind, which the next check catches before
  // Count is called.
  auto none = std::dynamic_pointer_cast<Vesko::Feedback::ParallelFeedback>(view->ChangeColumnsAndCellsHighlightState(args));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Count(), 0) << "no card ids: nothing highlighted";
  // The bit of card 4, that is 16. From here on the arguments name a column, a card and the target
  // cell.
  args.CardIds = {std::int64_t{1} << 4};
  args.HighlightTargetCell = true;
  auto some = std::dynamic_pointer_cast<Vesko::Feedback::ParallelFeedback>(view->ChangeColumnsAndCellsHighlightState(args));
  // One step for the target cell and one for each row of the column; 21 rows would give 22.
  EXPECT_EQ(some->Count(), 1 + static_cast<int>(view->ItemViews().size())) << "the target cell and the whole column";
  // Only the column changes. The card and the target flag are still set, so a count of zero can
  // come only from s0 being the owner.
  args.PlayerColumnToHighlight = "s0";
  auto owner = std::dynamic_pointer_cast<Vesko::Feedback::ParallelFeedback>(view->ChangeColumnsAndCellsHighlightState(args));
  EXPECT_EQ(owner->Count(), 0) << "the owner has no column";
}

// Needs no match or sheet, so it is a plain test that makes and destroys its own object.
TEST(ItemContainerTest, TheThreeCategoriesTakeTheirPictures) {
  Engine::SceneObject* object = Engine::SceneObject::Create("Category");
  auto* container = object->AddComponent<Vesko::View::ItemContainer>();
  container->m_CategoryRepresentation = object->AddComponent<Engine::UI::Image>();
  // A new sprite at each call. The check compares pointers, so the three must be different
  // objects.
  const auto sprite = [] { return std::make_shared<Engine::Sprite>(); };
  container->m_Suspects = sprite();
  container->m_Weapons = sprite();
  container->m_Locations = sprite();
  const struct {
    const char* name;
    // The order matters: "Clues" is not a known category and keeps what the case before it set, so
    // it must come right after "Locations" to expect that picture.
    const std::shared_ptr<Engine::Sprite>* expected;
  } cases[] = {{"Suspects", &container->m_Suspects}, {"Weapons", &container->m_Weapons},
               {"Locations", &container->m_Locations}, {"Clues", &container->m_Locations}};
  for (const auto& c : cases) {
    container->Init(c.name);
    EXPECT_EQ(container->m_CategoryRepresentation->sprite(), *c.expected) << c.name << " (another name keeps the picture)";
  }
  Engine::Object::Destroy(object);
}

// The factor falls by a third for each seat above three: (6 - seats) / 3, held between 0 and 1.
// Five seats give 1/3, two seats are held at 1 and seven at 0. The size is then min + (max - min)
// * factor, with the limits authored in the scene.
TEST_F(ViriSheetViewOldTest, HeaderSizeFollowsTheSeats) {
  // Bound is enough, as the sizes come from authored fields. The seat count is passed in, so it
  // need not be that of the match.
  BoundOldSheet(3, "s0");
  struct Case {
    int seats;
    float f;
  };
  for (const Case& c : {Case{3, 1.0f}, Case{4, 2.0f / 3.0f}, Case{5, 1.0f / 3.0f}, Case{6, 0.0f}, Case{2, 1.0f}, Case{7, 0.0f}}) {
    SCOPED_TRACE(c.seats);
    EXPECT_NEAR(ViriSheetViewOld::HeaderSizeFactor(c.seats), c.f, 1e-6f);
    EXPECT_NEAR(view->HeaderSize(EViriSheetMode::Overview, c.seats), 150.0f + 150.0f * c.f, 1e-3f);
    EXPECT_NEAR(view->HeaderSize(EViriSheetMode::Compare, c.seats), 150.0f + 150.0f * c.f, 1e-3f);
    EXPECT_NEAR(view->HeaderSize(EViriSheetMode::Edit, c.seats), 240.0f + 120.0f * c.f, 1e-3f);
    EXPECT_FLOAT_EQ(view->HeaderSize(EViriSheetMode::Hide, c.seats), 0.0f) << "no default for Hide";
  }
}

// Calls Setup directly on a bound sheet, so that the theme and the picture's source can be put in
// place first.
TEST_F(ViriSheetViewOldTest, BackgroundIsTheThemesSheetPictureFromTheInGameBundle) {
  auto picture = std::make_shared<Engine::Sprite>();
  // Only paths with "ViriSheetBg" are served, so another picture requested during the set-up
  // cannot end up as the background.
  handler->servesSingle = [](const std::string& path) { return path.find("ViriSheetBg") != std::string::npos; };
  handler->single = picture;
  BoundOldSheet(3, "s0");
  sheet->match.gameData->ACTION_SetThemeId(std::string("Harrowmere"));
  // The scene gives the background a rect but no image, so the component that takes the sprite is
  // added here, before Setup runs.
  auto* image = view->m_BackgroundImage->sceneObject()->AddComponent<Engine::UI::Image>();
  view->Setup("s0");
  EXPECT_EQ(image->sprite(), picture);
  ASSERT_FALSE(handler->asked.empty());
  EXPECT_NE(handler->asked.back().find("Harrowmere harrowmere_ui ingame"), std::string::npos) << handler->asked.back();
}

// The right anchor is x / width / (1 - a) + 1 and the lower anchor is y / height of the safe area.
// For the notch case that is 48 / 1824 / 0.4 + 1, about 1.066, and 54 / 1026, about 0.053. With a
// = 1 or an area of zero size there would be a division by zero, so the call returns false.
TEST_F(ViriSheetViewOldTest, BackgroundAnchorsFollowTheSafeArea) {
  BoundOldSheet(3, "s0");
  struct Case {
    Engine::Rect safe;
    float a;
    bool set;
    float maxX, minY;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, 0.6f, true, 1.0f, 0.0f},
      // 48 px of notch on the left of 1824: 48 / 1824 / 0.4 + 1.
      {{48, 54, 1824, 1026}, 0.6f, true, 48.0f / 1824.0f / 0.4f + 1.0f, 54.0f / 1026.0f},
      {{48, 54, 1824, 1026}, 1.0f, false, 1.0f, 0.0f},  // no column: nothing set, logged
      {{0, 0, 0, 0}, 0.6f, false, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // Both fields are put back before each case. In the refused cases the expected 1 and 0 then
    // show that the call left them untouched.
    view->m_BackgroundAnchorMaxX = 1.0f;
    view->m_BackgroundAnchorMinY = 0.0f;
    EXPECT_EQ(view->SetBackgroundAnchors(c.safe, c.a), c.set);
    EXPECT_NEAR(view->m_BackgroundAnchorMaxX, c.maxX, 1e-5f);
    EXPECT_NEAR(view->m_BackgroundAnchorMinY, c.minY, 1e-5f);
  }
}

// Recomputes the places from the grid's own line positions and compares them with the stored
// layouts, so the rows and the drawn lines cannot drift apart. Y falls going down the sheet, which
// is why insets are subtracted.
TEST_F(ViriSheetViewOldTest, ModeLayoutsPlaceRowsBetweenTheGridLines) {
  StartedOldSheet(4, "s0");
  for (EViriSheetMode mode : {EViriSheetMode::Hide, EViriSheetMode::Compare})
    EXPECT_EQ(view->ModeLayout(mode), view->ModeLayout(EViriSheetMode::Overview)) << "Hide and Compare share Overview's";
  for (EViriSheetMode mode : {EViriSheetMode::Edit, EViriSheetMode::Overview}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const auto* layout = view->ModeLayout(mode);
    ASSERT_NE(layout, nullptr);
    const auto stage = Vesko::View::ViriSheet::GridViewLayoutCache::GetConfiguration(mode);
    // k is the thick line's width, s the thin line's. Rows and cells are shortened by these so
    // that they do not cover the lines.
    const float k = stage->ThickLinesThickness, s = stage->ThinLinesThickness, cell = stage->CellSize.x;
    // For four seats this is 320 in Edit and 250 in Overview.
    EXPECT_FLOAT_EQ(stage->HeaderWidth, view->HeaderSize(mode, 4));
    // The suspects' block spans the gap between its two thick lines.
    const auto block = layout->ChangesDoneToTransforms.at(view->m_SuspectContainer.get());
    EXPECT_EQ(block.Position, stage->ThickLines[0]);
    EXPECT_NEAR(block.Height, 10.0f, 1e-4f);
    // The first row sits under the block's lower line, inset by half a thick line.
    ItemView* first = view->ItemViews()[0].get();
    const auto row = layout->ChangesDoneToTransforms.at(first->GetComponent<Engine::UI::RectTransform>());
    EXPECT_NEAR(row.Position.y, stage->ThickLines[2].y - k / 2, 1e-4f);
    // The row reaches from the thick line above it to the first thin line, less the half thick
    // line it was moved down by.
    EXPECT_NEAR(row.Height, stage->ThickLines[2].y - stage->NormalLines[0].y - k / 2, 1e-3f);
    // A middle row between two thin lines, inset by one.
    const auto second = layout->ChangesDoneToTransforms.at(view->ItemViews()[1]->GetComponent<Engine::UI::RectTransform>());
    EXPECT_NEAR(second.Position.y, stage->NormalLines[0].y - s, 1e-4f);
    EXPECT_NEAR(second.Height, cell - s, 1e-3f);
    const auto& contents = layout->ChangesDoneToItemViewContents.at(first);
    // The name column ends half a thin line before the header's edge, and the first cell starts
    // half a thin line after it, which leaves room for the line between them.
    EXPECT_NEAR(contents.first.Width, stage->HeaderWidth - s / 2, 1e-4f);
    ASSERT_EQ(contents.second.size(), 3u);
    // The third cell starts two whole cells after the first. Its width is one thin line less than
    // the cell, so the step from cell to cell stays exactly one cell size.
    EXPECT_NEAR(contents.second[2].Position.x, stage->HeaderWidth + s / 2 + 2 * cell, 1e-3f);
    EXPECT_NEAR(contents.second[2].Width, cell - s, 1e-4f);
  }
}

// Walks one sheet through six mode changes and checks both what happens at once and where things
// stand once the transition is over.
TEST_F(ViriSheetViewOldTest, ModesSwitchFrameByFrame) {
  StartedOldSheet(4, "s0");
  const float t = 0.5f;  // the settings' transition time
  Engine::UI::RectTransform* header = view->m_PlayerPortraitContainer.get();

  // Hide to Edit by a presenter's request: the header anchor at once.
  view->ChangeModeManually(EViriSheetMode::Edit);
  // Checked before any frame has run: the anchor is already at its Edit value, while the mode
  // itself is only checked after the next frame.
  EXPECT_FLOAT_EQ(header->anchorMin().y, 0.88f);
  EXPECT_EQ(modes.local, std::vector<EViriSheetMode>{EViriSheetMode::Edit}) << "this device's event at once";
  Frames(1);
  EXPECT_EQ(Mode(), EViriSheetMode::Edit);
  EXPECT_EQ(modes.match, std::vector<EViriSheetMode>{EViriSheetMode::Edit});
  EXPECT_TRUE(view->m_SideBar->activeSelf());
  // Forty frames of 0.02 s are 0.8 s, longer than the 0.5 s transition, so the next press starts
  // from a settled sheet.
  Frames(40);

  struct Press {
    void (ViriSheetViewOld::*press)();
    EViriSheetMode to;
  };
  // The rows form a path, each starting in the mode the one before it ended in, with Edit as the
  // start. Zoom switches between Edit and Overview; open/close goes to Hide and from there back to
  // Overview. Reordering them changes the expected modes.
  const Press presses[] = {
      {&ViriSheetViewOld::OnZoomButtonPressed, EViriSheetMode::Overview},
      {&ViriSheetViewOld::OnZoomButtonPressed, EViriSheetMode::Edit},
      {&ViriSheetViewOld::OnZoomButtonPressed, EViriSheetMode::Overview},
      {&ViriSheetViewOld::OnOpenCloseButtonPressed, EViriSheetMode::Hide},
      {&ViriSheetViewOld::OnOpenCloseButtonPressed, EViriSheetMode::Overview},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(static_cast<int>(p.to));
    (view->*p.press)();
    Frames(1);
    EXPECT_EQ(Mode(), p.to);
    // The tools are shown in Edit only, whereas the zoom button is there in both open modes.
    EXPECT_EQ(view->m_SideBar->activeSelf(), p.to == EViriSheetMode::Edit);
    EXPECT_EQ(view->m_ZoomButton->sceneObject()->activeSelf(), p.to != EViriSheetMode::Hide);
    if (p.to != EViriSheetMode::Hide) {
      // Half-way the rows are between the two layouts; at the end on the new one.
      Frames(11, t / 20);
      Frames(40);
      const auto* layout = view->ModeLayout(p.to);
      auto* rect = view->ItemViews()[3]->GetComponent<Engine::UI::RectTransform>();
      // at() throws if the row has no entry in the layout, so a missing place fails the test too.
      const auto place = layout->ChangesDoneToTransforms.at(rect);
      EXPECT_NEAR(rect->anchoredPosition().y, place.Position.y, 1e-3f);
      EXPECT_NEAR(rect->sizeDelta().y, place.Height, 1e-3f);
      EXPECT_NEAR(header->anchorMin().y, p.to == EViriSheetMode::Edit ? 0.88f : 0.91f, 1e-5f);
      // The rows' owner markers take the mode's portrait size.
      auto* marker = view->ItemViews()[3]->m_OwnerImage->GetComponent<Engine::UI::RectTransform>();
      EXPECT_NEAR(marker->rect().width, p.to == EViriSheetMode::Edit ? 72.0f : 45.0f, 1e-3f);
    } else {
      // Hiding is only given time to finish here; the test that follows checks its movement.
      Frames(40);
    }
  }
}

TEST_F(ViriSheetViewOldTest, HidingSlidesTheBackgroundAfterNineTenthsOfTheTransition) {
  StartedOldSheet(4, "s0");
  // Set by hand so that the slide has a known length: (1.25 - 1) * 1100 + 60 = 335.
  view->m_BackgroundAnchorMaxX = 1.25f;
  view->OnOpenCloseButtonPressed();  // Hide to Overview
  Frames(60);
  ASSERT_EQ(Mode(), EViriSheetMode::Overview);
  const float width = 1100.0f;  // the background's width at set-up
  const float target = (1.25f - 1.0f) * width + 60.0f;
  Engine::UI::RectTransform* background = view->m_BackgroundImage.get();
  Engine::UI::RectTransform* owner = view->m_OwnerRect.get();
  const Vector2 ownerBefore = owner->anchoredPosition();

  view->OnOpenCloseButtonPressed();  // Overview to Hide
  // Frame by frame: the slide starts once 0.2 T and 0.7 T have passed (the
  // queue, the two waits and the slide each start in the frame after the
  // one before them ends) and takes 0.2 s.
  const float dt = 0.01f;
  // Negative means not seen yet. If the slide never starts or never arrives, the checks after the
  // loop fail on these values.
  float started = -1.0f, done = -1.0f;
  // The slide should be over after about 0.45 + 0.2 s plus a few frames, so 100 frames of 0.01 s
  // leave room to spare. The loop ends as soon as the target is reached.
  for (int frame = 1; frame <= 100 && done < 0.0f; ++frame) {
    Frames(1, dt);
    const float x = background->anchoredPosition().x;
    // Both rects reach the same target at the same moment, but the owner may start elsewhere.
    // After the share x / target of the way, the owner has covered (target - before) * x / target,
    // which is x * (1 - before / target). If it starts at 0, it simply moves by x.
    EXPECT_NEAR(owner->anchoredPosition().x - ownerBefore.x, x * (1.0f - ownerBefore.x / target), 1e-2f)
        << "the owner view moves with the background";
    if (started < 0.0f && x > 0.0f) started = frame * dt;
    if (done < 0.0f && x >= target) done = frame * dt;
  }
  // No earlier than 0.9 * 0.5 = 0.45 s. The upper limit allows six frames, 0.06 s, for the steps
  // that each begin a frame late.
  EXPECT_GE(started, 0.9f * 0.5f);
  EXPECT_LE(started, 0.9f * 0.5f + 6 * dt);
  EXPECT_NEAR(done - started, 0.2f, 2 * dt);
  EXPECT_FLOAT_EQ(background->anchoredPosition().x, target);
  EXPECT_FLOAT_EQ(owner->anchoredPosition().x, target);
  EXPECT_EQ(Mode(), EViriSheetMode::Hide);
}

// Gives s1 notes only in the automatic map and s2 only in the manual one, so both maps must be
// drawn for the checks to pass.
TEST_F(ViriSheetViewOldTest, ComparisonSetupShowsEveryonesNotesInCompare) {
  StartedOldSheet(3, "s0");
  // One entry for each card, indexed by card, with the note bits as the value. Entries not set
  // below stay without notes.
  std::vector<Vesko::Utils::BitSet32> s1(21), s2(21);
  s1[2] = Vesko::Utils::BitSet32(Vesko::Data::ToBits(EViriSheetNote::Tick));
  s2[7] = Vesko::Utils::BitSet32(Vesko::Data::ToBits(EViriSheetNote::Cross));
  std::map<std::string, std::vector<Vesko::Utils::BitSet32>> automatic{{"s1", s1}};
  // The owner s0 has an entry too, although it has no column on this sheet; the set-up has to cope
  // with that.
  std::map<std::string, std::vector<Vesko::Utils::BitSet32>> manual{{"s2", s2}, {"s0", s1}};
  view->SetupComparisonViriSheet(manual, automatic);
  EXPECT_EQ(Mode(), EViriSheetMode::Compare);
  // The sheet's own object is off after this call. The checks below still work because activeSelf
  // reads an object's own flag and not that of its parents.
  EXPECT_FALSE(view->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(view->m_ContentCanvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(CellOf(2, "s1")->m_PrimaryNotesRepresentation->sceneObject()->activeSelf());
  EXPECT_TRUE(CellOf(7, "s2")->m_PrimaryNotesRepresentation->sceneObject()->activeSelf());
  // The tick on card 2 belongs to s1 alone and must not appear in the neighbouring column.
  EXPECT_FALSE(CellOf(2, "s2")->m_PrimaryNotesRepresentation->sceneObject()->activeSelf());
}

}  // namespace
