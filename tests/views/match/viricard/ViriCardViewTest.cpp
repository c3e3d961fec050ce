// The viri-card widget made by its maker from its template: the text for
// each kind of card (a revealing card names the card the turn's draw picked,
// else its category), the face turned
// up as asked, the theme's colour on the magnifier, the default back for an
// unknown one, a missing card logged with an empty front; disposal takes it
// away.

#include "views/match/viricard/ViriCardView.h"

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

#include <memory>
#include <string>

#include "../../../engine/localization/LocalizationTestSupport.h"
#include "engine/localization/Localizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/content/Card.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/host/IPresentationServices.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "views/base/ViewFactory.h"
#include "views/match/viricard/ViriCardViewTemplate.h"
#include "views/support/RecordingSounds.h"
#include "views/support/ViewTemplateSupport.h"

namespace {

using namespace Vesko;
using DataStore::EViriCardTarget;
using DataStore::EViriCardType;
using View::ViriCardView;

// A recorded draw whose flow picked a card to reveal (the flow's own Do
// decides that from the match; here the test names it).
class DrawThatPicked : public Action::ActionDrawViriCard {
public:
  DrawThatPicked(const std::string& playerId, std::int64_t pickedCard) : ActionDrawViriCard(playerId) {
    _AddConsequence(std::make_shared<Action::ActionViriCardPickedSingleCardToBeRevealed>(playerId, pickedCard));
  }
};

std::shared_ptr<DataStore::ViriCard> Card(EViriCardType type, EViriCardTarget target, const std::string& locKey) {
  auto card = std::make_shared<DataStore::ViriCard>();
  card->Type = type;
  card->Target = target;
  card->LocKey = locKey;
  return card;
}

class ViriCardViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    using Engine::Localization::Localizer;
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string());
    Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
    Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j");
    Localizer::AddTermsText("en-GB", R"j({"ViriCards/Text/Reveal": "A {0} card is revealed",
        "ViriCards/Text/Gathering": "Everyone moves",
        "GeneralFrontend/Text/Suspect": "suspect", "GeneralFrontend/Text/Weapon": "weapon",
        "GeneralFrontend/Text/Rooms": "room"})j");
    Localizer::Initialize();
    Feedback::IPresentationServices::Install(services);
    templates.Add(View::ViriCardViewTemplate::kTemplateName, &View::ViriCardViewTemplate::Build);
    parent = Engine::SceneObject::Create("ViriCards");
    parent->AddComponent<Engine::UI::RectTransform>();
  }
  void TearDown() override {
    Feedback::IPresentationServices::Install(nullptr);
    Engine::Localization::Localizer::Reset();
    FrameTest::TearDown();
  }

  ViriCardView* Make() {
    View::IViriCardView* made = maker.CreateViriCardView(match.context, parent->transform());
    auto* card = dynamic_cast<ViriCardView*>(made);
    EXPECT_NE(card, nullptr);
    return card;
  }
  const DataStore::VeskoDataStore& Store() const { return *match.context.GetDataStore(); }

  std::shared_ptr<Testing::RecordingSounds> services = std::make_shared<Testing::RecordingSounds>();
  Testing::ViewTemplates templates;
  View::ViriCardViewMaker maker;
  Engine::SceneObject* parent = nullptr;
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", "Ada"}, {"bo", Data::EPlayerType::Human, "", ""}},
                               "ada"};
};

TEST_F(ViriCardViewTest, TheTextNamesTheRevealedCategoryAndTheAskedFaceIsUp) {
  struct Case {
    EViriCardType type;
    EViriCardTarget target;
    const char* locKey;
    bool showBack;
    const char* text;
  };
  const Case cases[] = {
      {EViriCardType::RevealSingle, EViriCardTarget::Suspect, "ViriCards/Text/Reveal", false, "A suspect card is revealed"},
      {EViriCardType::RevealSingle, EViriCardTarget::Weapon, "ViriCards/Text/Reveal", true, "A weapon card is revealed"},
      {EViriCardType::RevealSingle, EViriCardTarget::Location, "ViriCards/Text/Reveal", false, "A room card is revealed"},
      // Only a single reveal of a category takes the category word.
      {EViriCardType::RevealSingle, EViriCardTarget::Player, "ViriCards/Text/Gathering", true, "Everyone moves"},
      {EViriCardType::LocationChoice, EViriCardTarget::AllPlayers, "ViriCards/Text/Gathering", false, "Everyone moves"},
  };
  for (const Case& c : cases) {
    ViriCardView* card = Make();
    ASSERT_NE(card, nullptr);
    card->Setup(Store(), Card(c.type, c.target, c.locKey), "", c.showBack);
    EXPECT_EQ(card->DescriptionText(), c.text) << c.locKey;
    EXPECT_EQ(card->IsFrontFacing(), !c.showBack) << c.text;
    EXPECT_EQ(card->Front()->sceneObject()->activeSelf(), !c.showBack) << c.text;
    EXPECT_EQ(card->Back()->sceneObject()->activeSelf(), c.showBack) << c.text;
    // A viri card has no content card: the base name stays empty.
    EXPECT_TRUE(card->CardId().empty());
    card->ShowSide(!c.showBack);  // and turns the other way at once
    EXPECT_EQ(card->IsFrontFacing(), c.showBack) << c.text;
    View::ViewFactory::DisposeView(card);
  }
  Frame();
  EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(ViriCardViewTest, ARevealingCardNamesTheCardTheTurnsDrawPicked) {
  const auto weapons = Store().GetCategoryCards(DataStore::ECardCategory::Weapon);
  const auto rooms = Store().GetCategoryCards(DataStore::ECardCategory::Room);
  const auto suspects = Store().GetCategoryCards(DataStore::ECardCategory::Suspect);
  ASSERT_FALSE(weapons.empty() || rooms.empty() || suspects.empty());
  const auto weapon = weapons.front();
  match.gameData->ACTION_SetCardDeck(
      Data::GameCardDeck::CreateFromIds({suspects.front()->UniqueId}, {weapon->UniqueId}, {rooms.front()->UniqueId}));
  Engine::Localization::Localizer::AddTermsText("en-GB", "{\"" + weapon->LocKey + "\": \"Brass Kettle\"}");
  const auto reveal = Card(EViriCardType::RevealSingle, EViriCardTarget::Weapon, "ViriCards/Text/Reveal");
  auto& history = match.gameData->GameHistory();

  // A draw of an earlier turn is not this turn's: the category word.
  history.RegisterAction(std::make_shared<DrawThatPicked>(
      "ada", match.gameData->CardDeck()->GetGameCardIdForCardId(weapon->UniqueId).Value()));
  history.RegisterAction(std::make_shared<Action::ActionStartTurn>("bo"));
  ViriCardView* card = Make();
  ASSERT_NE(card, nullptr);
  card->Setup(Store(), reveal, "", false);
  EXPECT_EQ(card->DescriptionText(), "A weapon card is revealed");

  // This turn's draw picked the weapon: the card names it.
  history.RegisterAction(std::make_shared<DrawThatPicked>(
      "bo", match.gameData->CardDeck()->GetGameCardIdForCardId(weapon->UniqueId).Value()));
  card->Setup(Store(), reveal, "", false);
  EXPECT_EQ(card->DescriptionText(), "A Brass Kettle card is revealed");

  // A pick outside the deck is logged and named by its category.
  history.RegisterAction(std::make_shared<DrawThatPicked>("bo", 9999));
  card->Setup(Store(), reveal, "", false);
  EXPECT_EQ(card->DescriptionText(), "A weapon card is revealed");
}

TEST_F(ViriCardViewTest, TheFrontTakesTheThemesColourAndAnUnknownBackFallsBackToTheDefault) {
  ViriCardView* card = Make();
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->Magnifier(), nullptr);
  ASSERT_NE(card->BackMagnifier(), nullptr);
  card->Setup(Store(), Card(EViriCardType::RevealChoice, EViriCardTarget::Weapon, "ViriCards/Text/Gathering"),
              "NoSuchCardBack", false);
  EXPECT_EQ(card->CardBackId(), Store().DefaultCardBackVanityItemId());
  const auto theme = Store().GetThemeById(Store().DefaultThemeId());
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(card->Magnifier()->color(), theme->Colour);
  // The badge is a coin with a glass cut out of it, not a square of colour:
  // clear at its corner and in the glass's rim, solid inside the lens.
  const auto& badge = card->Magnifier()->sprite();
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(badge->texture(), nullptr);
  const Engine::Texture2D& picture = *badge->texture();
  const auto alphaAt = [&](float u, float v) {
    return picture.GetPixel(static_cast<int>(u * static_cast<float>(picture.width() - 1)),
                            static_cast<int>(v * static_cast<float>(picture.height() - 1))).a;
  };
  EXPECT_EQ(alphaAt(0.02f, 0.02f), 0);
  EXPECT_EQ(alphaAt(0.44f, 0.76f), 0);
  EXPECT_GT(alphaAt(0.44f, 0.56f), 200);
  EXPECT_GT(alphaAt(0.2f, 0.2f), 200);

  // No card: logged, an empty text, the back still shown when asked.
  card->Setup(Store(), nullptr, "", true);
  EXPECT_EQ(card->ViriCard(), nullptr);
  EXPECT_TRUE(card->DescriptionText().empty());
  EXPECT_FALSE(card->IsFrontFacing());
}

}  // namespace
