// The personal score sheet as the in-game scene builds it, with its arrest
// photograph, drawn offscreen and compared with its stored picture once the
// fly-in has landed with the shipped start pose: the polaroid with the
// photograph and its caption, the three solution cards (two ticked, one
// crossed) and the cards spilled from the envelope, the red stamp of a
// wrong accusation with its text in the stamp colour, the score numbers and
// the Exit button of a lost single-player match, labelled by its term, all
// in the shipped English texts. Rebuild the picture after a deliberate
// change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/localization/LocalizationTestSupport.h"
#include "engine/assets/Texture2D.h"
#include "engine/codec/Bytes.h"
#include "engine/core/Random.h"
#include "engine/localization/Localizer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/actions/ActionAccuse.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/settings/EndGameFeedbackSettings.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"
#include "views/match/score/PlayerScoreFixture.h"
#include "views/match/SuggestionCardView.h"
#include "views/support/ArtBuildPictures.h"
#include "views/support/ShippedTexts.h"
#include "views/support/TextOverPicture.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// The arrest's photograph as the board scene's photographer takes it (the
// theatre's golden picture of a six-seat arrest).
std::shared_ptr<Texture2D> Photograph() {
  std::ifstream in(Testing::GoldenPath(__FILE__, "../../../board/reenactment/golden/arrest_photograph.png"),
                   std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const Engine::Bytes encoded(bytes.begin(), bytes.end());
  auto texture = std::make_shared<Texture2D>(1, 1);
  if (!texture->LoadImage(Engine::ByteView(encoded))) return nullptr;
  return texture;
}

class PlayerScoreGoldenTest : public Testing::UIRenderTest {
protected:
  void TearDown() override {
    Localization::Localizer::Reset();
    UIRenderTest::TearDown();
  }
};

TEST_F(PlayerScoreGoldenTest, ALostMatchWithItsPhotograph) {
  constexpr int kWidth = 1280, kHeight = 720;
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(Color(0.1f, 0.1f, 0.13f, 1.0f));
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  // The sheet is laid out for a 1920 x 1080 screen, drawn at two thirds.
  using Vesko::View::PlayerScoreViewTemplate;
  canvasObject->AddComponent<RectTransform>()->SetSizeDelta(
      {PlayerScoreViewTemplate::kReferenceWidth, PlayerScoreViewTemplate::kReferenceHeight});
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->SetScaleFactor(static_cast<float>(kWidth) / PlayerScoreViewTemplate::kReferenceWidth);

  // The shipped English texts: the sheet's terms, the buttons, the card names.
  ASSERT_TRUE(Testing::UseShippedEnglish({"GeneralInGame", "Buttons", "Harrowmere"}));

  UPlayersTesting::Match match{{{"ann", Vesko::Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ann"},
                                {"ben", Vesko::Data::EPlayerType::AI, "Harrowmere_Quell", "Ben"}},
                               "ann"};
  Vesko::Events::EventDispatcherRegistry registry;
  match.context.SetEventDispatcher(&registry);
  const auto& store = *match.context.GetDataStore();
  const auto deck = Vesko::Data::GameCardDeck::Create(store, "Harrowmere", {"Harrowmere_Vantreece", "Harrowmere_Quell"});
  ASSERT_NE(deck, nullptr);
  const auto card = [&](const char* id) { return Vesko::Data::GameCardSet(deck->GetGameCardIdForCardId(id)); };
  match.gameData->ACTION_SetCardDeck(deck);
  match.gameData->ACTION_SetSolution(card("Harrowmere_Quell") | card("Harrowmere_Sextant") | card("Harrowmere_Aviary"));
  ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1}));
  // Ann accused with the wrong weapon and is out.
  const Vesko::Data::GameCardSet accusation =
      card("Harrowmere_Quell") | card("Harrowmere_Hatpin") | card("Harrowmere_Aviary");
  match.gameData->GameHistory().RegisterAction(std::make_shared<Vesko::Action::ActionAccuse>("ann", accusation));
  match.Player("ann").ACTION_SetOut();
  Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
  Vesko::Data::ScoreController::CalculateScoreOnAccusation(*match.gameData, store, "ann", accusation, false);

  ScoreTesting::ScoreSheet sheet(canvasObject);
  for (TextLabel* label : sheet.root->GetComponentsInChildren<TextLabel>(true)) label->SetFont(m_Sans);
  auto settings = std::make_shared<Vesko::Feedback::Settings::EndGameFeedbackSettings>();
  settings->CorrectStampColor = Color(0.16f, 0.55f, 0.27f, 1.0f);
  settings->IncorrectStampColor = Color(0.75f, 0.13f, 0.13f, 1.0f);
  settings->NoAccusationStampColor = Color(0.45f, 0.45f, 0.45f, 1.0f);
  // Short timings: the picture is of the landed pose, not of the flight.
  settings->TimeToViewPhotograph = 0.1f;
  settings->TimeToTravel = 0.2f;
  sheet.view->SetSettings(settings);
  sheet.view->Init(match.context);
  sheet.photographer.picture = Photograph();
  ASSERT_NE(sheet.photographer.picture, nullptr);
  sheet.photographer.TakeTheShot();

  // The cards spilled from the envelope are drawn at random: the same ones each run.
  Engine::Random::InitState(1912);
  auto show = registry.ViewFeedbackDispatchers.ShowPlayerScoreDispatcher.Dispatch("ann", false);
  show->OnStart();
  for (int i = 0; i < 300 && !show->IsFinished(); ++i) {
    FrameLoop::Step(0.05f);
    show->OnUpdate();
  }
  ASSERT_TRUE(show->IsFinished());
  show->OnEnd();
  // The art build's pictures in place of the bundles' (which the match
  // loads from its own collections): every card of the sheet, the three
  // solution cards and the three spilled from the envelope.
  const auto frame = Testing::ArtBuildPicture("Harrowmere/CardFrame/Harrowmere@half.png");
  const auto cardBack = Testing::ArtBuildPicture("Common/CardBack/BaseCardBack@half.png");
  ASSERT_TRUE(frame && cardBack) << "the art build's pictures are missing";
  int dressed = 0;
  for (auto* widget : sheet.root->GetComponentsInChildren<Vesko::View::SuggestionCardView>(true)) {
    std::shared_ptr<Sprite> picture;
    for (const char* folder : {"Suspect", "Weapon", "Room"})
      if (!picture)
        picture = Testing::ArtBuildPicture("Harrowmere/" + std::string(folder) + "/" + widget->CardId() + "@half.png");
    ASSERT_TRUE(picture) << widget->CardId();
    widget->Front()->SetSprite(frame);
    if (widget->SuspectTint()) widget->SuspectTint()->SetSprite(frame);
    widget->Back()->SetSprite(cardBack);
    widget->Picture()->SetSprite(picture);
    widget->Picture()->SetEnabled(true);
    ++dressed;
  }
  EXPECT_EQ(dressed, 6);
  Frame();
  Frame();

  EXPECT_EQ(sheet.Marks(), "TXT");
  EXPECT_TRUE(sheet.exit->sceneObject()->activeSelf());
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "player_score_with_photograph.png"));
  EXPECT_TRUE(result.ok) << result.message;
  // The three numbers carry their captions in the shipped words, and every
  // word of the sheet reads on its paper.
  for (const char* caption : {"MurderCardsCaption", "AccusationCaption", "FinalCaption"}) {
    const Engine::Transform* found = nullptr;
    for (auto* label : sheet.view->sceneObject()->GetComponentsInChildren<Engine::UI::TextLabel>(true))
      if (label->sceneObject()->name() == caption) found = label->transform();
    ASSERT_NE(found, nullptr) << caption;
    const std::string words = found->sceneObject()->GetComponent<Engine::UI::TextLabel>()->text();
    EXPECT_FALSE(words.empty()) << caption;
    EXPECT_EQ(words.find('/'), std::string::npos) << caption << " shows its term, not its words: " << words;
  }
  // (The envelope's cards lie behind the paper's top edge, their names
  // hidden under it.)
  for (const char* part : {"Content/Rotation/Background", "Content/Polaroid", "ExitButton"}) {
    SCOPED_TRACE(part);
    Engine::Transform* found = sheet.view->sceneObject()->transform()->Find(part);
    ASSERT_NE(found, nullptr);
    Testing::ExpectTextsReadable(*shot, found->sceneObject());
  }
  match.context.SetEventDispatcher(nullptr);
}

}  // namespace
