// The card widget: set-up by match card (front, name and back, with the
// default back for an unknown one), the interactable styles (darkening and
// breathing), clicks only while interactable, the input switch and the face
// that follows the widget's turn.

#include "views/match/SuggestionCardView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IPresentationServices.h"
#include "game/state/GameCardDeck.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "views/base/ViewFactory.h"
#include "views/match/SuggestionCardViewInputHandler.h"
#include "views/support/RecordingSounds.h"
#include "views/support/ViewTemplateSupport.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/utils/ULocalization.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko;
using View::EInteractableStyle;
using View::SuggestionCardView;

using SoundServices = Testing::RecordingSounds;

// Gives each test the built content, a three-card deck (the first suspect, weapon and room of that
// content), a parent for its cards and a recorder for the sounds they play. Cards are made through
// the view factory from the widget template, so the templates have to be in place before MakeCard.
class SuggestionCardViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<SoundServices>();
    // The recorder is installed for the whole process but also kept here, so tests can read its
    // list. TearDown installs null again, or the next test would play into this one's recorder.
    Feedback::IPresentationServices::Install(services);
    templates = std::make_unique<Testing::ViewTemplates>();
    templates->AddCardWidget();
    dataStore = UPlayersTesting::BuiltContent();
    ASSERT_NE(dataStore, nullptr);
    const auto weapons = dataStore->GetCategoryCards(DataStore::ECardCategory::Weapon);
    const auto rooms = dataStore->GetCategoryCards(DataStore::ECardCategory::Room);
    const auto suspects = dataStore->GetCategoryCards(DataStore::ECardCategory::Suspect);
    // A fatal failure in SetUp skips the test body, so the front() calls below and the tests
    // themselves can count on one card of each category. TearDown still runs.
    ASSERT_FALSE(weapons.empty() || rooms.empty() || suspects.empty());
    weapon = weapons.front();
    deck = Data::GameCardDeck::CreateFromIds({suspects.front()->UniqueId}, {weapon->UniqueId},
                                             {rooms.front()->UniqueId});
    ASSERT_NE(deck, nullptr);
    parent = Engine::SceneObject::Create("Cards");
    parent->AddComponent<Engine::UI::RectTransform>();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, with the base class last.
    templates.reset();
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  // Returns null after a failure instead of stopping the test, because ASSERT macros cannot be
  // used in a function that returns a value. Each caller therefore asserts the result before using
  // it.
  SuggestionCardView* MakeCard() {
    auto* card = View::ViewFactory::CreateView<SuggestionCardView>(match.context, parent->transform());
    EXPECT_NE(card, nullptr);
    return card;
  }
  // Darkening is read from whether the fade's object is switched on, not from a colour.
  bool FadeShown(SuggestionCardView* card) { return card->CardFade()->sceneObject()->activeSelf(); }

  std::shared_ptr<SoundServices> services;
  std::unique_ptr<Testing::ViewTemplates> templates;
  std::shared_ptr<const DataStore::VeskoDataStore> dataStore;
  std::shared_ptr<DataStore::Card> weapon;
  std::shared_ptr<Data::GameCardDeck> deck;
  Engine::SceneObject* parent = nullptr;
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", "Ada"}, {"bo", Data::EPlayerType::Human, "", ""}},
                               "ada"};
};

TEST_F(SuggestionCardViewTest, SetsUpByMatchCardWithTheDefaultBackForAnUnknownOne) {
  SuggestionCardView* card = MakeCard();
  ASSERT_NE(card, nullptr);
  const Data::GameCardId weaponCard = deck->GetGameCardIdForCardId(weapon->UniqueId);
  card->Setup(*dataStore, *deck, weaponCard, "NoSuchCardBack");
  EXPECT_EQ(card->GameCardId(), weaponCard);
  EXPECT_EQ(card->CardId(), weapon->UniqueId);
  EXPECT_EQ(card->CardBackId(), dataStore->DefaultCardBackVanityItemId());

  // A card the deck does not hold shows nothing, without throwing.
  card->Setup(*dataStore, *deck, Data::GameCardId(1 << 20), "");
  // The id asked for is kept although the deck lacks it, while the card id is emptied. The weapon
  // from the first Setup must not linger on a widget that now stands for another card.
  EXPECT_EQ(card->GameCardId(), Data::GameCardId(1 << 20));
  EXPECT_EQ(card->CardId(), "");
}

TEST_F(SuggestionCardViewTest, TheStyleDecidesDarkeningAndBreathing) {
  struct Case {
    EInteractableStyle style;
    bool interactable;
    bool darkened;
    bool breathing;
  };
  // Each of the five styles, first not interactable and then interactable. Darkening needs a
  // darkening style and a card that is off, breathing a highlighting style and a card that is on,
  // so no row has both.
  const std::vector<Case> cases = {
      {EInteractableStyle::None, false, false, false},
      {EInteractableStyle::None, true, false, false},
      {EInteractableStyle::DarkenNonInteractable, false, true, false},
      {EInteractableStyle::DarkenNonInteractable, true, false, false},
      {EInteractableStyle::HighlightInteractable, false, false, false},
      {EInteractableStyle::HighlightInteractable, true, false, true},
      {EInteractableStyle::DarkenAndHighlight, false, true, false},
      {EInteractableStyle::DarkenAndHighlight, true, false, true},
      {EInteractableStyle::Interactable, false, false, false},
      {EInteractableStyle::Interactable, true, false, false},
  };
  // One card goes through all the rows, so each row also checks that the one before is undone. The
  // sixth row, for instance, leaves the card breathing, and the seventh must stop that and darken
  // it.
  SuggestionCardView* card = MakeCard();
  ASSERT_NE(card, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    card->SetInteractableStyle(c.style);
    card->SetInteractable(c.interactable);
    EXPECT_EQ(card->Interactable(), c.interactable);
    EXPECT_EQ(FadeShown(card), c.darkened);
    EXPECT_EQ(card->IsBreathing(), c.breathing);
  }
  // Breathing runs 1 to 1.07 and back; stopping it puts the scale back.
  card->SetInteractableStyle(EInteractableStyle::HighlightInteractable);
  card->SetInteractable(true);
  // 25 frames of 1/60 s are about 0.42 s, enough for the scale to have left 1. The small margin on
  // the upper bound below allows for float rounding at the peak.
  for (int i = 0; i < 25; ++i) Frame(1.0f / 60.0f);
  const float grown = card->sceneObject()->transform()->localScale().x;
  EXPECT_GT(grown, 1.0f);
  EXPECT_LE(grown, 1.07f + 1e-4f);
  card->SetInteractable(false);
  // No frame runs after the switch, so SetInteractable itself has to reset the scale; a card that
  // eased back over later frames would fail here.
  EXPECT_FLOAT_EQ(card->sceneObject()->transform()->localScale().x, 1.0f);
}

TEST_F(SuggestionCardViewTest, AClickCountsOnlyOnAnInteractableCard) {
  SuggestionCardView* card = MakeCard();
  ASSERT_NE(card, nullptr);
  const Data::GameCardId weaponCard = deck->GetGameCardIdForCardId(weapon->UniqueId);
  card->Setup(*dataStore, *deck, weaponCard, "");
  SuggestionCardView::CardDispatcher dispatcher;
  std::vector<std::string> seen;
  // Notes how many sounds had been played at the moment of the dispatch, so a single string checks
  // both the card's id and the order of sound and dispatch.
  struct Recorder {
    std::vector<std::string>* seen;
    std::vector<std::string>* sounds;
    // The click's sound is played before the dispatch.
    void OnCard(const Data::GameCardId& id) {
      seen->push_back("dispatch " + std::to_string(id.Value()) + " after " + std::to_string(sounds->size()) + " sound");
    }
  } recorder{&seen, &services->sounds};
  dispatcher.Subscribe(SuggestionCardView::CardDispatcher::Handler::Bind<&Recorder::OnCard>(&recorder));
  card->SetEventDispatcher(&dispatcher);
  // Writes to the same list as the recorder, which makes the order between the dispatch and this
  // callback visible too.
  card->InputHandler()->OnSuggestionCardClicked.Add([&](SuggestionCardView* clicked) {
    seen.push_back(clicked == card ? "clicked" : "clicked another");
  });

  // A new card is not interactable, so this click must leave no trace. A sound played here would
  // also turn the "after 1 sound" expected below into 2.
  card->InputHandler()->Click();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(services->sounds.empty());

  card->SetInteractable(true);
  card->InputHandler()->Click();
  // The whole order of a counted click: the sound, then the dispatch with the match card's id,
  // then the input handler's callback with the widget.
  EXPECT_EQ(seen, (std::vector<std::string>{"dispatch " + std::to_string(weaponCard.Value()) + " after 1 sound",
                                            "clicked"}));
  EXPECT_EQ(services->sounds, (std::vector<std::string>{"SFX_CardInteraction"}));

  card->SetInputEnabled(false);
  EXPECT_FALSE(card->InputEnabled());
  card->SetInputEnabled(true);
  EXPECT_TRUE(card->InputEnabled());
}

TEST_F(SuggestionCardViewTest, TheFaceFollowsTheTurnAndTheFollowUpTargetShowsAndHides) {
  SuggestionCardView* card = MakeCard();
  ASSERT_NE(card, nullptr);
  auto* transform = card->sceneObject()->transform();
  // The front shows while the card is turned less than a quarter away from the viewer: 80 degrees
  // still does, 100 does not. At 270 it stands edge-on and counts as turned away; 300 is only 60
  // degrees short of a full turn, so the front is back.
  const std::vector<std::pair<float, bool>> turns = {{0.0f, true}, {80.0f, true}, {100.0f, false},
                                                     {180.0f, false}, {270.0f, false}, {300.0f, true}};
  for (const auto& [degrees, front] : turns) {
    SCOPED_TRACE(degrees);
    transform->SetLocalRotation(Engine::Quat::Euler(0.0f, degrees, 0.0f));
    // No frame runs in this loop, so the face is brought up to date by hand after each turn.
    card->UpdateFacing();
    EXPECT_EQ(card->IsFrontFacing(), front);
    EXPECT_EQ(card->Front()->sceneObject()->activeSelf(), front);
    // Exactly one of the two faces is active at any angle, never both and never neither.
    EXPECT_EQ(card->Back()->sceneObject()->activeSelf(), !front);
  }
  card->ShowFollowUpTarget("bo");
  EXPECT_TRUE(card->FollowUpTargetShown());
  card->HideFollowUpTarget();
  EXPECT_FALSE(card->FollowUpTargetShown());
}

TEST_F(SuggestionCardViewTest, ASuspectCardIsTintedAndACardSetUpAfterItIsNot) {
  SuggestionCardView* card = MakeCard();
  ASSERT_NE(card, nullptr);
  // The same first suspect that SetUp put into the deck; another one would have no match card
  // there.
  const auto suspectCard = dataStore->GetCategoryCards(DataStore::ECardCategory::Suspect).front();
  const auto suspect = dataStore->GetSuspectById(suspectCard->UniqueId);
  // Needed for the last part, where the weapon's corners take their colour from its theme.
  const auto theme = dataStore->GetThemeById(weapon->ThemeId);
  ASSERT_NE(suspect, nullptr);
  ASSERT_NE(theme, nullptr);
  const auto expectColour = [](const Engine::Color& actual, const Engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
  };

  card->Setup(*dataStore, *deck, deck->GetGameCardIdForCardId(suspectCard->UniqueId), "");
  // The white background under the suspect's card colour at its own transparency.
  expectColour(card->Front()->color(), {1.0f, 1.0f, 1.0f, 1.0f});
  ASSERT_NE(card->SuspectTint(), nullptr);
  Engine::Color tint = suspect->CardColor;
  // The tint takes red, green and blue from the card colour but its alpha from the separate
  // transparency value, so the card colour's own alpha plays no part.
  tint.a = suspect->CardColorTransparency;
  expectColour(card->SuspectTint()->color(), tint);
  // With the front's own sprite the tint has the same shape as the background it covers, and as
  // the front's first child it comes ahead of any siblings there.
  EXPECT_EQ(card->SuspectTint()->sprite(), card->Front()->sprite());
  EXPECT_EQ(card->SuspectTint()->transform()->parent(), card->Front()->transform());
  EXPECT_EQ(card->SuspectTint()->transform()->GetSiblingIndex(), 0);
  // The corners use the suspect's Colour, not the CardColor behind the tint.
  expectColour(card->Corners()->color(), suspect->Colour);
  EXPECT_EQ(card->NameText(), U::GetLocalization(suspectCard->LocKey));
  // Set up again as a suspect, the one tint is reused.
  Engine::UI::Image* firstTint = card->SuspectTint();
  card->Setup(*dataStore, *deck, deck->GetGameCardIdForCardId(suspectCard->UniqueId), "");
  // A second tint on top of the first would apply the half-transparent colour twice and change the
  // look with each Setup.
  EXPECT_EQ(card->SuspectTint(), firstTint);

  // A weapon afterwards: no tint, a white background and the theme's corners.
  card->Setup(*dataStore, *deck, deck->GetGameCardIdForCardId(weapon->UniqueId), "");
  // Gives the removal of the tint's object a frame to take effect, since Find below searches the
  // front's children and not just the card's own pointer.
  Frame();
  EXPECT_EQ(card->SuspectTint(), nullptr);
  EXPECT_EQ(card->Front()->transform()->Find("SuspectTint"), nullptr);
  expectColour(card->Front()->color(), {1.0f, 1.0f, 1.0f, 1.0f});
  expectColour(card->Corners()->color(), theme->Colour);
}

TEST_F(SuggestionCardViewTest, AnUnknownBackFallsBackToTheDefaultOneWithItsLogLine) {
  SuggestionCardView* card = MakeCard();
  ASSERT_NE(card, nullptr);
  // Capturing has to start before the call whose line is looked for.
  Testing::LogCapture logs;
  card->SetupBackOnly(*dataStore, "NoSuchCardBack");
  EXPECT_EQ(card->CardBackId(), dataStore->DefaultCardBackVanityItemId());
  EXPECT_TRUE(logs.Contains("unable to find CardBack 'NoSuchCardBack', falling back to default CardBack"));
  EXPECT_EQ(card->CardId(), "");  // the front is left alone
  // Without this the line from the first call would still be found, and the check at the end would
  // fail.
  logs.Clear();
  // An empty id means that no particular back was asked for, so the default is used without a log
  // line.
  card->SetupBackOnly(*dataStore, "");
  EXPECT_EQ(card->CardBackId(), dataStore->DefaultCardBackVanityItemId());
  EXPECT_FALSE(logs.Contains("unable to find CardBack"));
}

TEST_F(SuggestionCardViewTest, StylesShareBits) {
  struct Case {
    EInteractableStyle style;
    EInteractableStyle asked;
    bool shares;
  };
  // IsStyle tests for a common bit, not for equality. The combined style therefore answers to both
  // of its parts, while None has no bits and does not even match itself.
  const std::vector<Case> cases = {
      {EInteractableStyle::DarkenAndHighlight, EInteractableStyle::DarkenNonInteractable, true},
      {EInteractableStyle::DarkenAndHighlight, EInteractableStyle::HighlightInteractable, true},
      {EInteractableStyle::HighlightInteractable, EInteractableStyle::DarkenNonInteractable, false},
      {EInteractableStyle::Interactable, EInteractableStyle::DarkenAndHighlight, false},
      {EInteractableStyle::None, EInteractableStyle::None, false},
  };
  SuggestionCardView* card = MakeCard();
  ASSERT_NE(card, nullptr);
  for (const Case& c : cases) {
    card->SetInteractableStyle(c.style);
    EXPECT_EQ(card->IsStyle(c.asked), c.shares) << static_cast<int>(c.style) << " " << static_cast<int>(c.asked);
  }
}

TEST_F(SuggestionCardViewTest, AHoverLightsOnlyAnInteractableCardAndCleanupEmptiesTheCard) {
  SuggestionCardView* card = MakeCard();
  ASSERT_NE(card, nullptr);
  card->Setup(*dataStore, *deck, deck->GetGameCardIdForCardId(weapon->UniqueId), "");
  Engine::UI::PointerEventData pointer(nullptr);
  // The card is not interactable yet, so the pointer causes neither a highlight nor a sound.
  card->InputHandler()->OnPointerEnter(pointer);
  EXPECT_FALSE(card->Highlighted());
  EXPECT_TRUE(services->sounds.empty());

  card->SetInteractable(true);
  card->InputHandler()->OnPointerEnter(pointer);
  EXPECT_TRUE(card->Highlighted());
  EXPECT_EQ(services->sounds, (std::vector<std::string>{"SFX_Hover"}));
  card->InputHandler()->OnPointerExit(pointer);
  EXPECT_FALSE(card->Highlighted());
  // Leaving is silent: the one sound is still that of the entry.
  EXPECT_EQ(services->sounds.size(), 1u);

  // Highlights the card again and shows the target, so that Cleanup has both to undo. This entry
  // also plays the second hover sound.
  card->InputHandler()->OnPointerEnter(pointer);
  card->ShowFollowUpTarget("bo");
  card->Cleanup();
  EXPECT_FALSE(card->Highlighted());
  EXPECT_FALSE(card->FollowUpTargetShown());
  EXPECT_EQ(card->Front()->sprite(), nullptr);
  EXPECT_EQ(card->Picture()->sprite(), nullptr);
  EXPECT_EQ(card->NameText(), "");
  // The handler has lost its card, so the click below has to cope with having none.
  EXPECT_EQ(card->InputHandler()->CardView(), nullptr);
  // A cleaned-up card takes no clicks.
  card->InputHandler()->Click();
  // The two are the hover sounds; a click that got through would have added a third.
  EXPECT_EQ(services->sounds.size(), 2u);
}

}  // namespace
