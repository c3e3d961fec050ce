// The score screen of a four-player match drawn offscreen and compared with
// its stored picture: this device's player (third in play order) first,
// the winner's entry larger with its award and its avatar tucked into the
// corner, a player without a score shown with "-". Rebuild the picture
// after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/ScoreController.h"
#include "game/utils/UPlayersTestSupport.h"
#include "support/GoldenImage.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "views/match/score/ScoreScreenFixture.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vesko::View::PlayerAvatarScoreView;

// The camera clears to this opaque colour, so it shows wherever no entry is drawn and is part of
// the stored picture.
const Color32 kBackground(20, 24, 34, 255);

// Makes a one-colour sprite that looks the same at whatever size an Image draws it. The texture is
// 4 by 4, so the pixel vector holds 16 colours; the two numbers and the sprite's rect have to
// change together.
std::shared_ptr<Sprite> Flat(Color32 colour) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  texture->SetPixels32(std::vector<Color32>(16, colour));
  texture->Apply();
  return Sprite::Create(texture, Rect(0, 0, 4, 4));
}

// Adds to the render test the few helpers that dress the screen: Fill for coloured areas, Style
// for labels.
class GameScoreGoldenTest : public Testing::UIRenderTest {
protected:
  void SetUp() override {
    UIRenderTest::SetUp();
    // Copied after the base set-up, so it picks up the font that the base fixture holds by then.
    sans = m_Sans;
  }
  void TearDown() override {
    UIRenderTest::TearDown();
  }
  // Reuses the object's Image when it has one, so filling an object twice changes its sprite and
  // leaves it with a single Image.
  static Image* Fill(SceneObject* object, Color32 colour) {
    Image* image = object->GetComponent<Image>();
    if (!image) image = object->AddComponent<Image>();
    image->SetSprite(Flat(colour));
    return image;
  }
  void Style(TextLabel* label, float size) {
    label->SetFont(sans);
    label->SetFontSize(size);
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
  }

  std::shared_ptr<Font> sans;
};

// Scores three accusations, builds the screen and dresses its parts, and then lets SetupView make
// the entries from the play order and the scores. The state checks come before the picture, so
// they also run where nothing can be drawn.
TEST_F(GameScoreGoldenTest, FourPlayersFromTheLocalThirdWithTheWinnerLarger) {
  constexpr int kWidth = 900, kHeight = 420;
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(kBackground.ToColor());
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>()->SetSizeDelta({static_cast<float>(kWidth), static_cast<float>(kHeight)});
  canvasObject->AddComponent<Canvas>();

  // The last argument names this device's player. Cat has seat index 2, and with the play order 0,
  // 1, 2, 3 the row runs 2, 3 and then wraps to 0, 1: Cat, Dan, Ann, Ben.
  UPlayersTesting::Match match{{{"ann", Vesko::Data::EPlayerType::Human, "", "Ann"},
                                {"ben", Vesko::Data::EPlayerType::Human, "", "Ben"},
                                {"cat", Vesko::Data::EPlayerType::Human, "", "Cat"},
                                {"dan", Vesko::Data::EPlayerType::AI, "", "Dan"}},
                               "cat"};
  const auto content = UPlayersTesting::BuiltContent();
  // Both assertions stand before the pointer they guard is used; the deck is built from the
  // content.
  ASSERT_NE(content, nullptr);
  const ScoreTesting::TwoOfEachDeck cards(*content);
  ASSERT_NE(cards.deck, nullptr);
  const auto& deck = cards.deck;
  const auto card = [&](int c, int k) { return cards.Card(c, k); };
  const Vesko::Data::GameCardSet solution = cards.Solution();
  match.gameData->ACTION_SetCardDeck(deck);
  match.gameData->ACTION_SetSolution(solution);
  ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1, 2, 3}));
  // The scores below land in this scope's own instance. It is declared before the screen and so
  // outlives it, which keeps the scores in reach for as long as the view can ask for them.
  Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
  // Dan and Cat accuse wrongly and Ann rightly. Ben gets no call at all, and that is what gives
  // him the "-". The last argument states the outcome, so it has to agree with the cards passed
  // beside it.
  Vesko::Data::ScoreController::CalculateScoreOnAccusation(*match.gameData, *content, "dan",
                                                           card(0, 1) | card(1, 0) | card(2, 1), false);
  Vesko::Data::ScoreController::CalculateScoreOnAccusation(*match.gameData, *content, "ann", solution, true);
  Vesko::Data::ScoreController::CalculateScoreOnAccusation(*match.gameData, *content, "cat",
                                                           card(0, 0) | card(1, 1) | card(2, 1), false);

  ScoreTesting::ScoreScreen screen(match.context, "Score", canvasObject);
  screen.root->GetComponent<RectTransform>()->SetSizeDelta({static_cast<float>(kWidth), static_cast<float>(kHeight)});
  // The content's layout: entries side by side, each a column; the avatar
  // sits outside its column's layout.
  auto* row = screen.container->sceneObject()->AddComponent<HorizontalLayoutGroup>();
  // With control of both sizes and the forced width off, the row places the entries at the sizes
  // they have, 40 units apart.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetSpacing(40.0f);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  // 40 units less than the picture in both directions, so the row keeps clear of the edges.
  screen.container->SetSizeDelta({860.0f, 380.0f});
  screen.container->SetAnchoredPosition({0.0f, -10.0f});
  const PlayerAvatarScoreView::Parts& parts = screen.parts;
  // The parts are dressed before SetupView, while there are no entries yet.
  parts.scalerLayout->SetChildControlWidth(false);
  parts.scalerLayout->SetChildControlHeight(false);
  parts.scalerLayout->SetChildForceExpandHeight(false);
  parts.scalerLayout->SetChildAlignment(TextAnchor::UpperCenter);
  Fill(parts.scaler->sceneObject(), Color32(52, 48, 70, 255));
  parts.playerPortrait->SetSprite(Flat(Color32(196, 170, 132, 255)));
  Style(parts.playerName, 22.0f);
  Style(parts.playerScore, 28.0f);
  Fill(parts.award, Color32(236, 190, 60, 255));
  // Without this the column's layout would place the avatar itself and undo the position set
  // below.
  parts.playerAvatar->sceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  // The avatar hangs from the column's top left corner, as in the content.
  auto* avatarRect = parts.playerAvatar->sceneObject()->GetComponent<RectTransform>();
  // Both anchors lie on the same point, so the size delta is the avatar's actual size, 60 by 60,
  // and the position counts from the corner: 140 to the right and 130 down.
  avatarRect->SetAnchorMin({0.0f, 1.0f});
  avatarRect->SetAnchorMax({0.0f, 1.0f});
  avatarRect->SetSizeDelta({60.0f, 60.0f});
  avatarRect->SetAnchoredPosition({140.0f, -130.0f});

  screen.view->SetupView("ann");
  // Flat pictures stand in for the suspect portraits and avatars the
  // content and the seats' avatar providers would give.
  for (auto* entry : screen.Entries()) {
    // Looked up by object name, so a renamed child in the fixture's entry breaks this loop. It has
    // to follow SetupView, which makes the entries.
    Transform* scaler = entry->sceneObject()->transform()->Find("Scaler");
    ASSERT_NE(scaler, nullptr);
    scaler->Find("Portrait")->sceneObject()->GetComponent<Image>()->SetSprite(Flat(Color32(196, 170, 132, 255)));
    entry->Avatar()->SetAvatarSprite(Flat(Color32(90, 160, 210, 255)));
  }
  screen.view->SetVisible(true);
  // The capture reads what has been drawn, so the frames come after all of the set-up, the
  // visibility included.
  Frame();
  Frame();

  ASSERT_EQ(screen.EntryNames(), (std::vector<std::string>{"Cat", "Dan", "Ann", "Ben"}));
  EXPECT_EQ(screen.view->Entry("ben")->PlayerScore(), "-");
  EXPECT_TRUE(screen.view->Entry("ann")->AwardShown());
  // Skips the picture alone; the order, score and award have been checked by now.
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // The stored picture's path is worked out from this source file's own path, so the two belong
  // together when either is moved.
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "game_score_four_players.png"));
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
