// The reply of an exchange over the device contexts that matter: "..." for
// at least half a second where the answer comes from another device (not
// in the Variant mode), the card only on a party's device (on the shared
// local-play board only for a viri card), the text and sound of each row,
// the rumble where the answer is this device's; and the reply's cards
// taking the view's interactable state when it is shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/feedback/FeedbackController.h"
#include "game/utils/UPlayers.h"
#include "presentation/widgets/Banner.h"
#include "ui/utils/TextContrast.h"
#include "tests/views/match/interaction/InteractionMatchFixture.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/interaction/ReplyView.h"
#include "views/match/interaction/steps/FeedbackReplyViewSteps.h"

namespace {

using namespace Vesko;
using Data::EGameMode;
using View::EInteractionType;
using View::ReplyView;

// Gives each test one reply view under the fixture's root, initialised with the match's context.
// Tests either play the steps the view returns through a controller of their own or call its setup
// directly.
class ReplyViewTest : public InteractionTesting::InteractionMatchTest {
protected:
  void SetUp() override {
    InteractionTesting::InteractionMatchTest::SetUp();
    view = InteractionTesting::BuildReplyView(root);
    view->Init(match.context);
  }
  void TearDown() override {
    // The view lets go of the match while its tree, the registry and the services still exist; the
    // base TearDown then destroys root and the view with it.
    view->Cleanup();
    InteractionTesting::InteractionMatchTest::TearDown();
  }
  std::string InfoText() const {
    // Reads what the label really holds, so the rows below check the text on the banner and not
    // merely the value the view was asked to show.
    return view->InfoBanner()->sceneObject()->GetComponentInChildren<Engine::UI::TextLabel>(true)->text();
  }

  ReplyView* view = nullptr;
};

// Plays each row's reply frame by frame on the same view, notes when the wait text and the answer
// first appear, then compares cards, sounds and rumbles with the row. Each row ends by hiding the
// view, so that the next starts from an empty one.
TEST_F(ReplyViewTest, WaitCardTextAndSoundPerRow) {
  enum class Reply { Empty, One, Two };
  struct Row {
    const char* name;
    EGameMode mode;
    EInteractionType type;
    const char* asker;
    const char* answerer;
    Reply reply;
    bool sharedBoard;
    // From here on the row holds what is expected: whether "..." comes first, how many card views
    // remain at the end, the final text, and the exact list of sounds and rumbles in order.
    bool waits;
    int cards;
    std::string text;
    std::vector<std::string> calls;
  };
  // A seat's name as the banner shows it, ringed by its halo.
  const auto Passes = [this](const std::string& seat) {
    // Built from the same name helper the game uses, because the colour markup depends on the
    // match and can't be written out as a literal in the table.
    return Utils::TextContrast::OutlineColourSpans(U::GetColorizedPlayerName(match.context, seat) + " passes");
  };
  const std::string positive = "play SFX_SuggestionPositive";
  const std::string negative = "play SFX_SuggestionNegative";
  // clang-format off
  const std::vector<Row> rows = {
      {"we ask, a remote player shows", EGameMode::Classic, EInteractionType::Suggestion, "ada", "bo", Reply::One,
       false, true, 1, "Shown: Rope", {positive}},
      {"we ask, bo passes (cy is still to answer)", EGameMode::Classic, EInteractionType::Suggestion, "ada", "bo",
       Reply::Empty, false, true, 0, Passes("bo"), {negative}},
      {"we ask, cy, the last asked, passes", EGameMode::Classic, EInteractionType::Suggestion, "ada", "cy",
       Reply::Empty, false, true, 0, "No card", {negative}},
      {"two others exchange a card", EGameMode::Classic, EInteractionType::Suggestion, "bo", "cy", Reply::One, false,
       true, 0, "A card was shown", {positive}},
      {"two others, cy passes (ada is still to answer)", EGameMode::Classic, EInteractionType::Suggestion, "bo", "cy",
       Reply::Empty, false, true, 0, Passes("cy"), {negative}},
      {"two others, ada, the last asked, passes", EGameMode::Classic, EInteractionType::Suggestion, "bo", "ada",
       Reply::Empty, false, false, 0, "No card", {negative, "rumble soft"}},
      {"we answer", EGameMode::Classic, EInteractionType::Suggestion, "bo", "ada", Reply::One, false, false, 1,
       "Shown: Rope", {positive, "rumble soft"}},
      {"accusation answered to us", EGameMode::Classic, EInteractionType::Accusation, "ada", "cy", Reply::One, false,
       true, 1, "Shown: Rope", {positive}},
      {"variant suggestion: no wait, no card", EGameMode::Variant, EInteractionType::Suggestion, "ada", "bo",
       Reply::One, false, false, 0, "A card was shown", {positive}},
      {"variant key question of ours", EGameMode::Variant, EInteractionType::FollowUpQuestion, "ada", "bo",
       Reply::One, false, false, 1, "Shown: Rope", {positive}},
      {"variant key question of ours, lacked", EGameMode::Variant, EInteractionType::FollowUpQuestion, "ada", "bo",
       Reply::Empty, false, false, 0, "No card", {negative}},
      {"others' key question", EGameMode::Variant, EInteractionType::FollowUpQuestion, "bo", "cy", Reply::One, false,
       false, 0, "Asked about a card", {}},
      {"others' key question, lacked", EGameMode::Variant, EInteractionType::FollowUpQuestion, "bo", "cy",
       Reply::Empty, false, false, 0, "Asked about a card", {}},
      {"viri card of two cards names none", EGameMode::ViriCards, EInteractionType::ViriCard, "ada", "bo", Reply::Two,
       false, true, 2, "Shown: ", {positive}},
      {"others' viri card", EGameMode::ViriCards, EInteractionType::ViriCard, "bo", "cy", Reply::One, false, true, 0,
       "A card was shown", {positive}},
      {"board: a viri card shows", EGameMode::ViriCards, EInteractionType::ViriCard, "bo", "cy", Reply::One, true,
       true, 1, "Shown: Rope", {positive}},
      {"board: a suggestion does not", EGameMode::Classic, EInteractionType::Suggestion, "bo", "cy", Reply::One, true,
       true, 0, "A card was shown", {positive}},
  };
  // clang-format on
  ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1, 2}));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The change to the board lasts for the rest of the test, so the rows that need it stand at
    // the end of the table.
    if (row.sharedBoard) BecomeSharedBoard();
    match.gameData->ACTION_SetGameMode(row.mode);
    // Recorded calls pile up in the services, so they are cleared to leave only this row's for the
    // comparison below.
    services->calls.clear();
    // One is the weapon alone, which the texts name "Rope"; Two adds the room, and the expected
    // text then carries no card name.
    const Data::GameCardSet reply = row.reply == Reply::Empty ? Data::GameCardSet()
                                    : row.reply == Reply::One ? Set({weaponCard})
                                                              : Set({weaponCard, roomCard});

    Feedback::FeedbackController controller;
    // The steps are asked for after the mode and the device have been set, since the expected
    // outcome depends on both.
    controller.Add(view->_OnShowPassivePlayerReply(row.asker, row.answerer, row.type, reply));
    // Frames of 0.02 s: when "..." first shows, when the answer's text does,
    // and whether a card was ever on show with "...".
    float time = 0.0f, waitShown = -1.0f, answerShown = -1.0f;
    // Stays true once set, so a card seen in a single waiting frame is enough to fail the row.
    bool cardDuringWait = false;
    Frame(0.02f);  // every update below counts one frame of 0.02 s
    // At most 100 frames, or 2 s of match time, so a step that never ends can't hang the test. The
    // check for the end is skipped on frame 0, which makes sure the controller is updated at least
    // once.
    for (int frame = 0; frame < 100 && !(frame > 0 && controller.IsFinished()); ++frame) {
      // Update first, then look, then advance the clock: what the first update shows is booked at
      // time 0.
      controller.OnUpdate();
      const std::string text = InfoText();
      // The text counts only while the view is visible, so words left on a hidden banner from an
      // earlier row aren't taken for this one's.
      if (view->Visible() && text == ReplyView::kWaitText) {
        if (waitShown < 0.0f) waitShown = time;
        cardDuringWait = cardDuringWait || !view->SuggestionCardViews().empty();
      }
      // Keeps the first moment only. For the first row "..." is noted at 0 and "Shown: Rope" once
      // the wait is over.
      if (view->Visible() && text == row.text && answerShown < 0.0f) answerShown = time;
      Frame(0.02f);
      time += 0.02f;
    }
    // Running out of frames ends the test here, as the checks below describe a finished reply.
    ASSERT_TRUE(controller.IsFinished());
    // A negative time means the expected text never showed; the message then prints what the
    // banner holds instead.
    EXPECT_GE(answerShown, 0.0f) << InfoText();
    if (row.waits) {
      // An exact comparison works because time is still the untouched 0 at the first look, so
      // "..." has to be up after the very first update.
      EXPECT_EQ(waitShown, 0.0f);
      // The small allowance covers the rounding that builds up when 0.02f is added again and
      // again.
      EXPECT_GE(answerShown - waitShown, ReplyView::kWaitDuration - 1e-4f);
    } else {
      // Still at its start value of -1, meaning "..." was never on show in any frame.
      EXPECT_LT(waitShown, 0.0f);
    }
    EXPECT_FALSE(cardDuringWait);
    EXPECT_EQ(static_cast<int>(view->SuggestionCardViews().size()), row.cards);
    // The container has to be switched off when there is no card to show, not just left empty.
    EXPECT_EQ(view->CardContainer()->sceneObject()->activeSelf(), row.cards > 0);
    for (View::SuggestionCardView* card : view->SuggestionCardViews()) EXPECT_TRUE(card->Visible());
    // Compares the whole list, so an extra, missing or misplaced call fails. When ada answers, the
    // sound must come before the soft rumble.
    EXPECT_EQ(services->calls, row.calls);
    // Sounds wait in this list until their step plays them; one left over would be heard with the
    // next reply.
    EXPECT_TRUE(view->NextSoundsToPlay().empty());

    Feedback::FeedbackController hide;
    hide.Add(view->_OnHidePassivePlayerReply());
    // A single update must do all of the hiding: the view out of sight, its cards let go and the
    // type back to None.
    hide.OnUpdate();
    EXPECT_FALSE(view->Visible());
    EXPECT_TRUE(view->SuggestionCardViews().empty());
    EXPECT_EQ(view->InteractionType(), EInteractionType::None);
    Frame(0.1f);  // the disposed cards go
  }
}

TEST_F(ReplyViewTest, TheNameBannerShowsTheAnswerer) {
  match.gameData->ACTION_SetGameMode(EGameMode::Variant);
  // Calls the setup directly with no controller, so no step follows it. That is what lets the
  // checks below see the sound still queued and nothing played.
  view->FEEDBACK_SetupView("ada", "bo", EInteractionType::Suggestion, Set({weaponCard}));
  const auto* label = view->PlayerNameBanner()->sceneObject()->GetComponentInChildren<Engine::UI::TextLabel>(true);
  // The expected name is that of the suspect bo plays, not the seat's own name "Bo".
  const auto name = U::GetLocalizedSuspectNameForPlayerId(match.context, "bo");
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(label->text(), *name);
  // The sound waits for its step.
  EXPECT_EQ(view->NextSoundsToPlay(), (std::vector<std::string>{ReplyView::kPositiveSound}));
  EXPECT_TRUE(services->calls.empty());
}

TEST_F(ReplyViewTest, CardsTakeTheViewsInteractableStateWhenShown) {
  // The cards are made once and kept for both passes below, so the same two cards have to take on
  // each state in turn.
  view->FEEDBACK_SetupView("ada", "bo", EInteractionType::Suggestion, Set({weaponCard, roomCard}));
  ASSERT_EQ(view->SuggestionCardViews().size(), 2u);
  // Going from false to true shows that the cards follow the view's present value, not the one
  // from the first showing.
  for (const bool interactable : {false, true}) {
    SCOPED_TRACE(interactable);
    view->SetInteractable(interactable);
    Feedback::FeedbackController controller;
    // Only the visibility step runs here, without the wait or the sounds of a full reply, and one
    // update must be enough for it.
    controller.Add(std::make_shared<Feedback::FeedbackSetReplyViewVisible>(view, true));
    controller.OnUpdate();
    EXPECT_TRUE(view->Visible());
    for (View::SuggestionCardView* card : view->SuggestionCardViews()) {
      EXPECT_TRUE(card->Visible());
      EXPECT_EQ(card->Interactable(), interactable);
    }
  }
}

}  // namespace

namespace {

// Steps can sit in a queue longer than the view they were made for. Here both are created while
// the view lives and played after it has been destroyed.
TEST_F(ReplyViewTest, StepsOfAViewGoneMeanwhileDoNothing) {
  using namespace Vesko;
  // A second view next to the fixture's own, which has to survive because TearDown still calls
  // Cleanup on it.
  View::ReplyView* gone = InteractionTesting::BuildReplyView(root);
  gone->Init(match.context);
  Feedback::FeedbackPtr show =
      gone->_OnShowPassivePlayerReply("ada", "bo", View::EInteractionType::Suggestion, Set({weaponCard}));
  Feedback::FeedbackPtr hide = gone->_OnHidePassivePlayerReply();
  // The same order as in TearDown: first the clean-up, then the destruction of the object.
  gone->Cleanup();
  Engine::DestroyImmediate(gone->sceneObject());
  Feedback::FeedbackController controller;
  controller.Add(show);
  controller.Add(hide);
  // The queue must still come to its end, since a step waiting for a vanished view would hold up
  // everything behind it.
  EXPECT_TRUE(PlayToEnd(controller));
  // The weapon card would bring the positive sound if the view were alive, so an empty list shows
  // that the show step stayed silent.
  EXPECT_TRUE(services->calls.empty());
}

}  // namespace
