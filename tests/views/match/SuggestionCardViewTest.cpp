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

namespace {

using namespace Vesko;
using View::EInteractableStyle;
using View::SuggestionCardView;

using SoundServices = Testing::RecordingSounds;

class SuggestionCardViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<SoundServices>();
    Feedback::IPresentationServices::Install(services);
    templates = std::make_unique<Testing::ViewTemplates>();
    templates->AddCardWidget();
    dataStore = UPlayersTesting::BuiltContent();
    ASSERT_NE(dataStore, nullptr);
    const auto weapons = dataStore->GetCategoryCards(DataStore::ECardCategory::Weapon);
    const auto rooms = dataStore->GetCategoryCards(DataStore::ECardCategory::Room);
    const auto suspects = dataStore->GetCategoryCards(DataStore::ECardCategory::Suspect);
    ASSERT_FALSE(weapons.empty() || rooms.empty() || suspects.empty());
    weapon = weapons.front();
    deck = Data::GameCardDeck::CreateFromIds({suspects.front()->UniqueId}, {weapon->UniqueId},
                                             {rooms.front()->UniqueId});
    ASSERT_NE(deck, nullptr);
    parent = Engine::SceneObject::Create("Cards");
    parent->AddComponent<Engine::UI::RectTransform>();
  }
  void TearDown() override {
    templates.reset();
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  SuggestionCardView* MakeCard() {
    auto* card = View::ViewFactory::CreateView<SuggestionCardView>(match.context, parent->transform());
    EXPECT_NE(card, nullptr);
    return card;
  }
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
  for (int i = 0; i < 25; ++i) Frame(1.0f / 60.0f);
  const float grown = card->sceneObject()->transform()->localScale().x;
  EXPECT_GT(grown, 1.0f);
  EXPECT_LE(grown, 1.07f + 1e-4f);
  card->SetInteractable(false);
  EXPECT_FLOAT_EQ(card->sceneObject()->transform()->localScale().x, 1.0f);
}

TEST_F(SuggestionCardViewTest, AClickCountsOnlyOnAnInteractableCard) {
  SuggestionCardView* card = MakeCard();
  ASSERT_NE(card, nullptr);
  const Data::GameCardId weaponCard = deck->GetGameCardIdForCardId(weapon->UniqueId);
  card->Setup(*dataStore, *deck, weaponCard, "");
  SuggestionCardView::CardDispatcher dispatcher;
  std::vector<std::string> seen;
  struct Recorder {
    std::vector<std::string>* seen;
    void OnCard(const Data::GameCardId& id) { seen->push_back("dispatch " + std::to_string(id.Value())); }
  } recorder{&seen};
  dispatcher.Subscribe(SuggestionCardView::CardDispatcher::Handler::Bind<&Recorder::OnCard>(&recorder));
  card->SetEventDispatcher(&dispatcher);
  card->InputHandler()->OnSuggestionCardClicked.Add([&](SuggestionCardView* clicked) {
    seen.push_back(clicked == card ? "clicked" : "clicked another");
  });

  card->InputHandler()->Click();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(services->sounds.empty());

  card->SetInteractable(true);
  card->InputHandler()->Click();
  EXPECT_EQ(seen, (std::vector<std::string>{"dispatch " + std::to_string(weaponCard.Value()), "clicked"}));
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
  const std::vector<std::pair<float, bool>> turns = {{0.0f, true}, {80.0f, true}, {100.0f, false},
                                                     {180.0f, false}, {270.0f, false}, {300.0f, true}};
  for (const auto& [degrees, front] : turns) {
    SCOPED_TRACE(degrees);
    transform->SetLocalRotation(Engine::Quat::Euler(0.0f, degrees, 0.0f));
    card->UpdateFacing();
    EXPECT_EQ(card->IsFrontFacing(), front);
    EXPECT_EQ(card->Front()->sceneObject()->activeSelf(), front);
    EXPECT_EQ(card->Back()->sceneObject()->activeSelf(), !front);
  }
  card->ShowFollowUpTarget("bo");
  EXPECT_TRUE(card->FollowUpTargetShown());
  card->HideFollowUpTarget();
  EXPECT_FALSE(card->FollowUpTargetShown());
}

}  // namespace
