// The viri sheet's small parts: the cell outline's geometry and fades, the
// row header's envelope notes, press cycle and label, the cell's symbols,
// collisions with automatic notes and shape, and the column header's
// cards-known markers.

#include <gtest/gtest.h>

#include <vector>

#include <memory>
#include <string>

#include "../../engine/localization/LocalizationTestSupport.h"
#include "engine/localization/Localizer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UILineRenderer.h"
#include "engine/ui/text/TextLabel.h"
#include "game/feedback/FeedbackController.h"
#include "game/state/GameCardDeck.h"
#include "game/state/ViriSheetNotes.h"
#include "support/TestSupport.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "ui/widgets/NonDeformingSliceableImage.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/ViriSheetCellOutline.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"
#include "views/virisheet/ViriSheetOwnerView.h"
#include "views/virisheet/ViriSheetView.h"
#include "views/virisheet/ViriSheetPlayerHandCounterView.h"
#include "views/virisheet/ViriSheetRowHeader.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Vesko::Data::EViriSheetNote;
using namespace Vesko::View;

// Gives each test a bare root rectangle to build parts under, with the frame loop and tweens
// starting from rest. Time moves only when a test steps the FrameLoop.
class ViriSheetCellsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Tween::Glidex::ResetForTests();
    root = SceneObject::Create("Root");
    root->AddComponent<Engine::UI::RectTransform>();
  }
  void TearDown() override {
    Engine::Tween::Glidex::ResetForTests();
    // The Localizer is process-wide, and the test of the row names fills it with its own language
    // and terms, so it is emptied after each test.
    Engine::Localization::Localizer::Reset();
    Engine::FrameLoop::ResetForTests();
  }
  template <class T>
  T* Copy(const T* templ) {
    // Clones the template's object under root and returns the clone's own component, so the notes
    // and clicks of a test land on the copy and not on the template.
    return Engine::Instantiate(templ, root, false);
  }
  static float Alpha(const Engine::UI::Graphic* graphic) { return graphic->color().a; }

  SceneObject* root = nullptr;
};

TEST_F(ViriSheetCellsTest, TheOutlineWrapsTheCellInAClosedMitredBand) {
  ViriSheetCellOutline* outline = ViriSheetTesting::MakeOutline(root);
  outline->SetLineThickness(4.0f);
  outline->Layout({10.0f, -20.0f}, {100.0f, 80.0f});
  const auto* rect = outline->GetComponent<Engine::UI::RectTransform>();
  // The band lies outside the cell, so its thickness is added on both sides: 100 + 2 * 4 = 108 and
  // 80 + 2 * 4 = 88.
  EXPECT_EQ(rect->sizeDelta(), Vector2(108.0f, 88.0f));
  // Positions are given from the top left with y pointing up, so going down is negative: 10 + 100
  // / 2 = 60 and -20 - 80 / 2 = -60.
  EXPECT_EQ(rect->anchoredPosition(), Vector2(60.0f, -60.0f));  // the cell's centre
  const auto& points = outline->m_LineRenderer->points();
  // Four corners, then the first two again. Repeating the first closes the band; repeating the
  // second gives the closing corner a following segment, so it can be mitred like the other three.
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points[4], points[0]);
  EXPECT_EQ(points[5], points[1]);
  // Clockwise from the top left, t / 2 outside the cell, half a unit over.
  EXPECT_EQ(points[0], Vector2(-52.0f + 0.5f, 42.0f + 0.5f));
  // The line runs along the middle of the band: 100 / 2 + 4 / 2 = 52 across and 80 / 2 + 4 / 2 =
  // 42 up.
  EXPECT_EQ(points[1], Vector2(52.0f + 0.5f, 42.0f + 0.5f));
  EXPECT_EQ(points[2], Vector2(52.0f + 0.5f, -42.0f + 0.5f));
  EXPECT_EQ(points[3], Vector2(-52.0f + 0.5f, -42.0f + 0.5f));
  EXPECT_EQ(outline->m_LineRenderer->lineMode(), Engine::UI::UILineRenderer::LineMode::Polyline);
  EXPECT_EQ(outline->m_LineRenderer->GetComponent<Engine::UI::RectTransform>()->sizeDelta(), Vector2(108.0f, 88.0f));
}

// Turns a fade round halfway and follows its progress step by step. The order matters: the outline
// is first brought fully in, so that the fade-out starts from a known 1.
TEST_F(ViriSheetCellsTest, AFadeInProgressIsNeverReversed) {
  ViriSheetCellOutline* outline = ViriSheetTesting::MakeOutline(root);
  outline->Show();
  // Thirty steps of 0.02 make 0.6 seconds, enough for the whole fade-in.
  for (int i = 0; i < 30; ++i) Engine::FrameLoop::Step(0.02f);
  ASSERT_FLOAT_EQ(outline->AnimationProgress(), 1.0f);
  outline->Hide();
  float alpha = 1.0f;
  // Small steps stop the fade-out soon after it passes 0.45; the step count bounds the loop if the
  // fade never moves.
  for (int i = 0; i < 30 && alpha > 0.45f; ++i) {
    Engine::FrameLoop::Step(0.01f);
    alpha = outline->AnimationProgress();
  }
  // Both bounds make sure the fade really was caught midway. Near 1 the fade-out would not have
  // run, and near 0 there would be little left to continue from.
  ASSERT_LT(alpha, 0.6f);
  ASSERT_GT(alpha, 0.2f);
  outline->Show();  // continues upwards from where the fade-out got to
  float last = alpha;
  for (int i = 0; i < 30; ++i) {
    Engine::FrameLoop::Step(0.01f);
    // Starting from the progress at the turn, no step may fall back. A fade-in that began again
    // from 0 would fail on its first step.
    EXPECT_GE(outline->AnimationProgress(), last);
    last = outline->AnimationProgress();
  }
  EXPECT_FLOAT_EQ(last, 1.0f);
  EXPECT_TRUE(outline->sceneObject()->activeSelf());
  // A finished fade-out switches the outline off; Hide on an off outline
  // does nothing.
  outline->Hide();
  for (int i = 0; i < 30; ++i) Engine::FrameLoop::Step(0.02f);
  EXPECT_FALSE(outline->sceneObject()->activeSelf());
  outline->Hide();
  EXPECT_FALSE(outline->sceneObject()->activeSelf());
}

TEST_F(ViriSheetCellsTest, RowHeaderPressesCycleTheEnvelopeNote) {
  ViriSheetRowHeader* header = Copy(ViriSheetTesting::MakeRowHeaderTemplate(root));
  // Starts as a note that no case expects, so the first case cannot pass unless the press raises
  // its event.
  EViriSheetNote asked = EViriSheetNote::Eye;
  header->OnRowHeaderPressed.Add([&](ViriSheetRowHeader*, const ViriSheetItemHypothesisChange& change) {
    EXPECT_EQ(change.PlayerItCorrespondsTo, "Envelope");
    asked = change.NewNote;
  });
  // A press goes from None to Cross to Tick and back to None. With ticks disabled the Cross goes
  // straight to None.
  const struct {
    EViriSheetNote shown;
    bool tickDisabled;
    EViriSheetNote next;
  } cases[] = {{EViriSheetNote::None, false, EViriSheetNote::Cross},
               {EViriSheetNote::Cross, false, EViriSheetNote::Tick},
               {EViriSheetNote::Tick, false, EViriSheetNote::None},
               {EViriSheetNote::Cross, true, EViriSheetNote::None},
               {EViriSheetNote::None, true, EViriSheetNote::Cross}};
  for (const auto& c : cases) {
    // Nothing here switches ticks on again, so the cases that need them off must stay last in the
    // table.
    if (c.tickDisabled) header->DisableTickNote();
    // The next note is worked out from the one displayed, and a press only asks for the change, so
    // every case has to set its starting note itself.
    header->ChangeDisplayedNotes(c.shown, false);
    header->Click();
    EXPECT_EQ(asked, c.next) << static_cast<int>(c.shown) << (c.tickDisabled ? " tick disabled" : "");
    EXPECT_EQ(header->DisplayedNotes(), c.shown);  // the press changes no display
  }
}

TEST_F(ViriSheetCellsTest, RowHeaderShowsEnvelopeNotesAndKeepsAutomaticOnes) {
  ViriSheetRowHeader* header = Copy(ViriSheetTesting::MakeRowHeaderTemplate(root));
  // Reads the three symbols by their alpha, where 0 is hidden and 1 fully shown. All three are
  // checked each time, so a symbol left over from the note before is caught.
  const auto shows = [&](float circle, float shortStrike, float fullStrike) {
    EXPECT_EQ(Alpha(header->m_Circle.get()), circle);
    EXPECT_EQ(Alpha(header->m_StrikethroughShort.get()), shortStrike);
    EXPECT_EQ(Alpha(header->m_StrikethroughFull.get()), fullStrike);
  };
  header->ChangeDisplayedNotes(EViriSheetNote::Cross, false);
  shows(0.0f, 1.0f, 0.0f);
  header->ChangeDisplayedNotes(EViriSheetNote::Tick | EViriSheetNote::Cross, false);  // two flags: nothing
  shows(0.0f, 0.0f, 0.0f);
  EXPECT_EQ(header->DisplayedNotes(), EViriSheetNote::None);
  header->ChangeDisplayedNotes(EViriSheetNote::Tick, false);
  // A tick is drawn as a circle round the name, a manual cross as the short strike-through.
  shows(1.0f, 0.0f, 0.0f);
  header->ChangeDisplayedNotes(EViriSheetNote::Cross, true);  // automatic: the long strike-through
  shows(0.0f, 0.0f, 1.0f);
  header->ChangeDisplayedNotes(EViriSheetNote::Tick, false);  // manual after automatic: ignored
  shows(0.0f, 0.0f, 1.0f);
  EXPECT_EQ(header->DisplayedNotes(), EViriSheetNote::Cross);
  // Clearing automatically empties the display but leaves the header marked automatic, which is
  // why the load further down still cannot put in a manual note.
  header->ChangeDisplayedNotes(EViriSheetNote::None, true);  // automatic None clears
  shows(0.0f, 0.0f, 0.0f);
  EXPECT_TRUE(header->IsAutomatic());
  // The first set holds the automatic notes and the second the manual ones, so this offers a
  // manual tick (bit 1) and nothing automatic.
  header->LoadViriSheetNotes(Vesko::Utils::BitSet32(), Vesko::Utils::BitSet32(1u));
  EXPECT_EQ(header->DisplayedNotes(), EViriSheetNote::None);  // still automatic
}

TEST_F(ViriSheetCellsTest, RowHeadersNameTheirCardAndAbbreviateLongNames) {
  ViriSheetTesting::SheetMatch sheet(3);
  const auto& deck = sheet.match.gameData->CardDeck();
  ASSERT_TRUE(deck);
  const auto* store = sheet.match.context.GetDataStore();
  const auto card = deck->GetCardByGameCardId(*store, Vesko::Data::GameCardId(2));  // card 1, s0's
  using Engine::Localization::Localizer;
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
  Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j");
  // The terms are keyed by the card's own localisation keys, so the test holds whichever card the
  // deck deals here.
  Localizer::AddTermsText("en-GB", "{\"" + card->LocKey + "\": \"Ten<br>chars\", \"" + card->LocKeyAbbreviated +
                                       "\": \"Short\"}");
  Localizer::Initialize();
  ViriSheetRowHeader* header = Copy(ViriSheetTesting::MakeRowHeaderTemplate(root));
  header->Setup(sheet.match.context, sheet.match.Player("s0"), 1, false);
  // The break turns into a space before the length is judged: the raw text has 12 characters and
  // the shown one 9. It appears in full, while the 11 characters of "Eleven char" further down are
  // too many and give way to the short name.
  EXPECT_EQ(header->m_HeaderLabel->text(), "Ten chars");
  // Replaces the full name only; the abbreviated term added earlier stays and is the one shown
  // next.
  Localizer::AddTermsText("en-GB", "{\"" + card->LocKey + "\": \"Eleven char\"}");
  Localizer::LanguageChanged().Invoke();  // labels follow a language change during the match
  EXPECT_EQ(header->m_HeaderLabel->text(), "Short");
  // s0 holds card 1: the owner's marker shows, at scale 0 until revealed.
  EXPECT_TRUE(header->m_OwnerImageBg->sceneObject()->activeSelf());
  EXPECT_EQ(header->m_OwnerContainer->localScale().x, 0.0f);
  EXPECT_EQ(header->StrikethroughProgress(), 0.0f);
  ViriSheetRowHeader* loaded = Copy(ViriSheetTesting::MakeRowHeaderTemplate(root));
  // The last argument picks the starting state. False leaves the marker and strike-through at 0
  // for the reveal to animate; true puts both at their end at once, with no feedback to play.
  loaded->Setup(sheet.match.context, sheet.match.Player("s0"), 1, true);
  EXPECT_EQ(loaded->m_OwnerContainer->localScale().x, 1.0f);
  EXPECT_EQ(loaded->StrikethroughProgress(), 1.0f);
  EXPECT_EQ(Alpha(loaded->m_StrikethroughFull.get()), 1.0f);
  ViriSheetRowHeader* other = Copy(ViriSheetTesting::MakeRowHeaderTemplate(root));
  other->Setup(sheet.match.context, sheet.match.Player("s0"), 2, false);  // s1's card
  // The marker depends on the sheet's owner, here s0, and so stays off for a card that another
  // player holds.
  EXPECT_FALSE(other->m_OwnerImageBg->sceneObject()->activeSelf());
}

TEST_F(ViriSheetCellsTest, TheOwnedCardRevealCompletesTheMarkerAndStrikeThrough) {
  ViriSheetTesting::SheetMatch sheet(3);
  ViriSheetRowHeader* header = Copy(ViriSheetTesting::MakeRowHeaderTemplate(root));
  header->Setup(sheet.match.context, sheet.match.Player("s0"), 1, false);
  // The third argument is the end of the row, x = 1200, from which the long strike-through takes
  // its width. The layout therefore comes before the reveal.
  header->Layout({0.0f, 0.0f}, {490.0f, 165.0f}, {1200.0f, 0.0f});
  ASSERT_EQ(header->m_OwnerContainer->localScale().x, 0.0f);
  Vesko::Feedback::FeedbackController queue;
  queue.SetSkipMode(true);  // every tween lands on its end
  // The feedback does nothing until the queue runs it; the marker is still at scale 0 at this
  // point.
  queue.Add(header->CreateFeedback_CardOwned(1.0f));
  queue.OnUpdate();
  EXPECT_TRUE(queue.IsFinished());
  EXPECT_EQ(header->m_OwnerContainer->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(header->StrikethroughProgress(), 1.0f);
  // The long strike-through reaches the row's end from the label.
  EXPECT_FLOAT_EQ(header->StrikethroughFullWidth(), 1200.0f - 1.5f * 20.0f);
  // The method gives the width aimed at, 1200 - 30 = 1170, and the rectangle must really have
  // grown to it, not merely the progress reached 1.
  EXPECT_FLOAT_EQ(header->m_StrikethroughFull->GetComponent<Engine::UI::RectTransform>()->rect().width,
                  header->StrikethroughFullWidth());
}

TEST_F(ViriSheetCellsTest, TheHandIndicatorShowsTheFanOfTheHandSize) {
  ViriSheetTesting::SheetTree tree = ViriSheetTesting::BuildSheet(root, {100.0f, 100.0f});
  tree.root->SetActive(true);
  ViriSheetOwnerHandIndicator* indicator =
      tree.view->m_ViriSheetOwnerHeader->GetViriSheetOwnerHandIndicator();
  // Ordered by hand size from 3 cards up, so a hand of n cards has its fan at index n - 3.
  SceneObject* fans[] = {indicator->m_ThreeCardsLayout.get(), indicator->m_FourCardsLayout.get(),
                         indicator->m_FiveCardsLayout.get(), indicator->m_SixCardsLayout.get()};
  for (int cards = 3; cards <= 6; ++cards) {
    indicator->Init(cards);
    // The same indicator is initialised again for each size, so this also checks that the fan of
    // the size before is switched off.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fans[i]->activeSelf(), i == cards - 3) << cards;
    ASSERT_NE(indicator->CardLayoutImage(), nullptr);
    // The picture handed out must be a child of the fan now showing and not of one shown earlier.
    EXPECT_EQ(indicator->CardLayoutImage()->sceneObject()->transform()->parent(), fans[cards - 3]->transform());
  }
  Testing::LogCapture log;
  // One above the largest fan. The fan for 6 is still on from the loop, so an unknown size has to
  // switch it off as well as log.
  indicator->Init(7);
  EXPECT_TRUE(log.Contains("Unexpected number of cards: 7"));
  for (SceneObject* fan : fans) EXPECT_FALSE(fan->activeSelf());
  EXPECT_TRUE(indicator->sceneObject()->activeSelf());  // still there and clickable
  indicator->Click();                                    // no callback: nothing
  int clicks = 0;
  indicator->SetClickCallback([&] { ++clicks; });
  indicator->Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ViriSheetCellsTest, CellsScaleIntoTheirPadding) {
  ItemPlayerHypothesisView* cell = Copy(ViriSheetTesting::MakeCellTemplate(root));
  cell->Layout({0.0f, 0.0f}, {100.0f, 80.0f}, 5.0f);
  // The padding comes off both sides, leaving 90 by 70 for a cell drawn at 189 by 172. That allows
  // 0.476 across and 0.407 down; the smaller is used for both, so the symbols keep their shape and
  // still fit.
  const float s = std::min(90.0f / 189.0f, 70.0f / 172.0f);
  EXPECT_NEAR(s, 0.407f, 5e-4f);
  EXPECT_FLOAT_EQ(cell->GetComponent<Engine::UI::RectTransform>()->localScale().x, s);
  // The cell is placed by its centre, half of 100 to the right of the corner and half of 80 below
  // it.
  EXPECT_EQ(cell->GetComponent<Engine::UI::RectTransform>()->anchoredPosition(), Vector2(50.0f, -40.0f));
  const Engine::Vector3 fill = cell->m_Highlight->transform()->localScale();
  // The highlight is a child of the shrunken cell, yet has to fill the whole cell, padding
  // included. Dividing by s undoes the parent's scale: about 1.30 across and 1.14 down.
  EXPECT_FLOAT_EQ(fill.x, 100.0f / 189.0f / s);
  EXPECT_FLOAT_EQ(fill.y, 80.0f / 172.0f / s);
}

TEST_F(ViriSheetCellsTest, CellNotesShowOnePrimaryNoteAndTheOthersBeside) {
  ViriSheetTesting::SheetMatch sheet(3);
  ItemPlayerHypothesisView* cell = Copy(ViriSheetTesting::MakeCellTemplate(root));
  cell->Init(sheet.match.context, "s0", 4, "s1");
  Engine::UI::Image* primary = cell->m_PrimaryNotesRepresentation.get();
  EXPECT_FALSE(primary->sceneObject()->activeSelf());
  cell->ChangePlayerNotes(EViriSheetNote::Tick, true, false);
  // A tick and a cross are both primary notes, so the second replaces the first in the notes as
  // well as in the picture.
  cell->ChangePlayerNotes(EViriSheetNote::Cross, true, false);
  EXPECT_EQ(cell->GetPlayerCurrentNotes(), EViriSheetNote::Cross);  // one primary note at a time
  cell->ChangePlayerNotes(EViriSheetNote::HesitantCross, true, false);
  // A hesitant cross is no primary note: it joins the cross instead of replacing it.
  EXPECT_EQ(cell->GetPlayerCurrentNotes(), EViriSheetNote::Cross | EViriSheetNote::HesitantCross);
  EXPECT_TRUE(cell->m_Hesitant->sceneObject()->activeSelf());
  // The note for number n is bit 128 << n, so number 3 is 1024. Its object stands at index n - 1,
  // here m_Numbers[2].
  const auto number3 = static_cast<EViriSheetNote>(128u << 3);
  cell->ChangePlayerNotes(number3, true, false);
  EXPECT_TRUE(cell->m_Numbers[2]->activeSelf());
  for (int i : {0, 1, 3, 4, 5, 6}) EXPECT_FALSE(cell->m_Numbers[static_cast<std::size_t>(i)]->activeSelf());
  cell->ChangePlayerNotes(number3, false, false);
  EXPECT_FALSE(cell->m_Numbers[2]->activeSelf());
  cell->ChangePlayerNotes(static_cast<EViriSheetNote>(128u << 9), true, false);  // number 9: no object
  // Clearing the primary note hides its picture only; the hesitant cross and number 9 stay in the
  // notes, as the combined value below shows.
  cell->ChangePlayerNotes(EViriSheetNote::Cross, false, false);
  EXPECT_FALSE(primary->sceneObject()->activeSelf());
  EXPECT_EQ(cell->GetPlayerCurrentNotes(), EViriSheetNote::HesitantCross | static_cast<EViriSheetNote>(128u << 9));

  // An automatic tick at half opacity; a manual tick on it collides.
  ItemPlayerHypothesisView* automatic = Copy(ViriSheetTesting::MakeCellTemplate(root));
  automatic->Init(sheet.match.context, "s0", 4, "s1");
  auto notes = std::make_shared<Vesko::Data::ViriSheetNotes>(
      Vesko::Data::ViriSheetNotes::Create(*sheet.match.gameData, "s0", std::vector<int>{6, 6, 6}));
  // Puts an automatic tick (bit 1) for card 4 in the column of s1, the very card and player this
  // cell stands for. The notes are handed to s0, the sheet's owner, before the cell is changed.
  notes->GetPlayerHandInfo("s1")->SetCell(4, Vesko::Utils::BitSet32(1u));
  sheet.match.Player("s0").ACTION_SetViriSheetAssistedNotes(notes);
  automatic->ChangePlayerNotes(EViriSheetNote::Tick, true, true);
  EXPECT_FLOAT_EQ(Alpha(automatic->m_PrimaryNotesRepresentation.get()), 0.5f);
  automatic->ChangePlayerNotes(EViriSheetNote::Tick, false, false);  // collides: ignored, clearing too
  EXPECT_TRUE(automatic->m_PrimaryNotesRepresentation->sceneObject()->activeSelf());
  // The manual call asked for the tick to be cleared, but the automatic note outlives it, both on
  // screen and in the notes.
  EXPECT_EQ(automatic->GetPlayerCurrentNotes(), EViriSheetNote::Tick);

  // Loading: automatic {Tick}, manual {Eye, number 2}.
  ItemPlayerHypothesisView* loaded = Copy(ViriSheetTesting::MakeCellTemplate(root));
  loaded->Init(sheet.match.context, "s0", 5, "s1");
  // The eye is 16 and number 2 is 128 << 2 = 512, together 528.
  const std::uint32_t manual = 16u | (128u << 2);
  // Automatic notes come first and manual ones second. Both end up in one set: 1 for the tick plus
  // 528 makes the 529 checked below.
  loaded->LoadViriSheetNotes(Vesko::Utils::BitSet32(1u), Vesko::Utils::BitSet32(manual));
  EXPECT_FLOAT_EQ(Alpha(loaded->m_PrimaryNotesRepresentation.get()), 0.5f);
  EXPECT_TRUE(loaded->m_Eye->activeSelf());
  EXPECT_TRUE(loaded->m_Numbers[1]->activeSelf());
  EXPECT_EQ(Vesko::Data::ToBits(loaded->GetPlayerCurrentNotes()), 1u | manual);
}

TEST_F(ViriSheetCellsTest, MarkersCountKnownCardsUpAndDown) {
  ViriSheetTesting::SheetMatch sheet(5);  // 18 cards over 5 seats: s1 holds 4
  PlayerPortraitView* header = Copy(ViriSheetTesting::MakeColumnHeaderTemplate(root));
  header->Init(sheet.match.context, sheet.match.Player("s1"));
  // Compares with the exact lit value, so a marker caught partway between dim and lit counts as
  // not lit.
  const auto lit = [&](int i) {
    return header->m_OwnershipSignallers[static_cast<std::size_t>(i)]->Alpha() == ViriSheetPlayerHandCounterView::kLitAlpha;
  };
  // Counts the markers switched on, since those beyond the player's hand stay in the list but
  // inactive.
  int active = 0;
  for (const auto& marker : header->m_OwnershipSignallers) active += marker->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 4);
  header->SetNumberOfCardsKnown(2);
  EXPECT_TRUE(lit(0) && lit(1) && !lit(2) && !lit(3));
  // Goes from 2 to 5, one past the hand of 4. The count is not held at the hand size; there is
  // just no fifth marker to light.
  for (int i = 0; i < 3; ++i) header->FEEDBACK_IncreaseNumberOfCardsInHand();
  EXPECT_EQ(header->CurrentOwnership(), 5);
  EXPECT_TRUE(lit(2) && lit(3));
  // One row for each step down from 5. The first leaves all four lit because the count only drops
  // to 4; the next ones bring it to 3, 2 and 1.
  const bool expectedAfter[][4] = {{true, true, true, true},
                                   {true, true, true, false},
                                   {true, true, false, false},
                                   {true, false, false, false}};
  for (const auto& expected : expectedAfter) {
    header->FEEDBACK_ReduceNumberOfCardsInHand();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lit(i), expected[i]) << "count " << header->CurrentOwnership();
  }
  EXPECT_EQ(header->CurrentOwnership(), 1);
  // The first call takes the count from 1 to 0 and the second has nothing left to take.
  header->FEEDBACK_ReduceNumberOfCardsInHand();
  header->FEEDBACK_ReduceNumberOfCardsInHand();
  EXPECT_EQ(header->CurrentOwnership(), 0);  // never below 0
}

}  // namespace

namespace {

// The x and y extent of a rectangle on the screen.
struct Extent {
  float left, right, bottom, top;
};
// Corners 0 and 2 lie opposite each other, bottom left and top right, so these two give the whole
// extent of a rectangle that is not rotated.
Extent WorldExtent(const Engine::UI::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return {corners[0].x, corners[2].x, corners[0].y, corners[2].y};
}

TEST_F(ViriSheetCellsTest, TheRowHighlightCoversTheWholeNameCellAtEveryShape) {
  // The name cell as the sheet lays it out: its top-left corner and size;
  // wider than the header's own shape, narrower, and the same.
  const struct {
    Vector2 position, size;
  } cells[] = {{{40.0f, -300.0f}, {980.0f, 165.0f}},
               {{0.0f, 0.0f}, {700.0f, 120.0f}},
               {{10.0f, -20.0f}, {245.0f, 165.0f}},
               {{0.0f, 0.0f}, {490.0f, 165.0f}}};
  for (const auto& cell : cells) {
    SCOPED_TRACE(testing::Message() << cell.size.x << " x " << cell.size.y);
    ViriSheetRowHeader* header = Copy(ViriSheetTesting::MakeRowHeaderTemplate(root));
    // The row's end is set 1200 beyond the name cell's left edge, wider than any of the cells, so
    // a highlight that followed the row instead of the cell would miss the right edge below.
    header->Layout(cell.position, cell.size, {cell.position.x + 1200.0f, 0.0f});
    const Extent lit = WorldExtent(*header->m_Highlight->GetComponent<Engine::UI::RectTransform>());
    // Placed from the sheet's top-left corner: the root's.
    const Extent sheet = WorldExtent(*root->GetComponent<Engine::UI::RectTransform>());
    // All four edges are checked, because a highlight of the right size may still be shifted, and
    // one with the right centre may still be too small. For the first cell they lie at 40, 1020,
    // -300 and -465 from the sheet's corner.
    EXPECT_NEAR(lit.left, sheet.left + cell.position.x, 0.5f);
    EXPECT_NEAR(lit.right, sheet.left + cell.position.x + cell.size.x, 0.5f);
    EXPECT_NEAR(lit.top, sheet.top + cell.position.y, 0.5f);
    EXPECT_NEAR(lit.bottom, sheet.top + cell.position.y - cell.size.y, 0.5f);
  }
}

TEST_F(ViriSheetCellsTest, TheCardsKnownMarkersStandInACentredRowUnderThePortrait) {
  // Hands of 6, 4 and 3 cards (3, 5 and 6 seats).
  for (const int seats : {3, 5, 6}) {
    ViriSheetTesting::SheetMatch sheet(seats);
    // The expected count is read from the dealt hand, so it follows the deck and the number of
    // seats.
    const int hand = sheet.match.Player("s1").CardHand().GetNumCards();
    SCOPED_TRACE(testing::Message() << seats << " seats, " << hand << " cards");
    PlayerPortraitView* header = Copy(ViriSheetTesting::MakeColumnHeaderTemplate(root));
    header->Init(sheet.match.context, sheet.match.Player("s1"));
    // The column becomes 151.2 by 192, so the markers are measured after a layout and not at the
    // template's own size.
    header->Layout({100.0f, -50.0f}, {189.0f * 0.8f, 240.0f * 0.8f});
    const Extent column = WorldExtent(*header->GetComponent<Engine::UI::RectTransform>());
    const Extent portrait = WorldExtent(*header->m_PortraitBG->GetComponent<Engine::UI::RectTransform>());
    std::vector<Extent> shown;
    for (const auto& marker : header->m_OwnershipSignallers)
      if (marker->sceneObject()->activeSelf())
        shown.push_back(WorldExtent(*marker->GetComponent<Engine::UI::RectTransform>()));
    // Stops the test here on a wrong count; the centring check below takes the first and last
    // marker and needs at least one.
    ASSERT_EQ(static_cast<int>(shown.size()), hand);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      // Side by side, left to right, none over another, all inside the
      // column and below its portrait, on one line.
      EXPECT_GE(shown[i].left, column.left);
      EXPECT_LE(shown[i].right, column.right);
      // World y points up, so lying below the portrait means a top no higher than the portrait's
      // bottom edge.
      EXPECT_LE(shown[i].top, portrait.bottom);
      EXPECT_GE(shown[i].bottom, column.bottom);
      EXPECT_NEAR(shown[i].bottom, shown[0].bottom, 0.01f);
      // The markers are taken in list order, so this also proves that the first to light up is the
      // leftmost. The strict comparison asks for a gap between neighbours.
      if (i > 0) EXPECT_GT(shown[i].left, shown[i - 1].right);
    }
    // Centred under the column.
    EXPECT_NEAR((shown.front().left + shown.back().right) / 2.0f, (column.left + column.right) / 2.0f, 0.5f);
  }
}

}  // namespace
