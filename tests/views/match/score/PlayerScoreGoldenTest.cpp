// The personal score sheet with its arrest photograph, drawn offscreen and
// compared with its stored picture once the fly-in has landed: the
// polaroid with the photograph and the caption naming the accuser, the
// three solution cards (two ticked, one crossed), the red stamp of a wrong
// accusation with its text in the stamp colour, the score numbers and the
// Exit button of a lost single-player match. Rebuild the picture after a
// deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/localization/LocalizationTestSupport.h"
#include "engine/assets/Texture2D.h"
#include "engine/localization/Localizer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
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
#include "views/match/score/PlayerScoreFixture.h"
#include "views/match/score/ScoreScreenFixture.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// A dusk-lit room behind a dark figure, standing in for the board's photograph.
std::shared_ptr<Texture2D> Photograph() {
  constexpr int kW = 150, kH = 140;
  auto texture = std::make_shared<Texture2D>(kW, kH);
  std::vector<Color32> pixels(kW * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float t = static_cast<float>(y) / kH;
      Color32 c(static_cast<std::uint8_t>(60 + 120 * t), static_cast<std::uint8_t>(45 + 70 * t),
                static_cast<std::uint8_t>(70 + 40 * t), 255);
      const int dx = x - kW / 2;
      const bool head = dx * dx + (y - 95) * (y - 95) < 15 * 15;
      const bool body = y < 82 && y > 10 && dx > -28 + (82 - y) / 6 && dx < 28 - (82 - y) / 6;
      if (head || body) c = Color32(28, 24, 30, 255);
      if (y < 10) c = Color32(90, 70, 50, 255);  // the floor
      pixels[static_cast<std::size_t>(y * kW + x)] = c;
    }
  texture->SetPixels32(pixels);
  texture->Apply();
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
  canvasObject->AddComponent<RectTransform>()->SetSizeDelta({static_cast<float>(kWidth), static_cast<float>(kHeight)});
  auto* canvas = canvasObject->AddComponent<Canvas>();

  using Localization::Localizer;
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
  Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j");
  const nlohmann::json terms = {{"GeneralInGame/Text/FoundMurderer", "{0} named the culprit"},
                                {"GeneralInGame/Text/MurdererGotAway", "The culprit got away"},
                                {"GeneralInGame/Text/IncorrectAccusation", "WRONG"},
                                {"GeneralInGame/Text/MurderCards", "Murder cards: {0} of 3"},
                                {"Buttons/Button/Quit", "Exit"}};
  Localizer::AddTermsText("en-GB", terms.dump());
  Localizer::Initialize();

  UPlayersTesting::Match match{{{"ann", Vesko::Data::EPlayerType::Human, "", "Ann"},
                                {"ben", Vesko::Data::EPlayerType::AI, "", "Ben"}},
                               "ann"};
  Vesko::Events::EventDispatcherRegistry registry;
  match.context.SetEventDispatcher(&registry);
  const auto content = UPlayersTesting::BuiltContent();
  ASSERT_NE(content, nullptr);
  const ScoreTesting::TwoOfEachDeck cards(*content);
  ASSERT_NE(cards.deck, nullptr);
  match.gameData->ACTION_SetCardDeck(cards.deck);
  match.gameData->ACTION_SetSolution(cards.Solution());
  ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1}));
  // Ann accused with the wrong weapon and is out.
  const Vesko::Data::GameCardSet accusation = cards.Card(0, 0) | cards.Card(1, 1) | cards.Card(2, 0);
  match.gameData->GameHistory().RegisterAction(std::make_shared<Vesko::Action::ActionAccuse>("ann", accusation));
  match.Player("ann").ACTION_SetOut();
  Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
  Vesko::Data::ScoreController::CalculateScoreOnAccusation(*match.gameData, *content, "ann", accusation, false);

  ScoreTesting::ScoreSheet sheet(canvasObject);
  for (TextLabel* label : sheet.root->GetComponentsInChildren<TextLabel>(true)) label->SetFont(m_Sans);
  auto settings = std::make_shared<Vesko::Feedback::Settings::EndGameFeedbackSettings>();
  settings->CorrectStampColor = Color(0.16f, 0.55f, 0.27f, 1.0f);
  settings->IncorrectStampColor = Color(0.75f, 0.13f, 0.13f, 1.0f);
  settings->NoAccusationStampColor = Color(0.45f, 0.45f, 0.45f, 1.0f);
  // The polaroid shrinks towards the scale point from 3.5 times its place:
  // it lands at (-400, 20), left of the sheet.
  settings->PhotographStartPosition = {-1400.0f, 70.0f};
  // Short timings: the picture is of the landed pose, not of the flight.
  settings->TimeToViewPhotograph = 0.1f;
  settings->TimeToTravel = 0.2f;
  sheet.view->SetSettings(settings);
  sheet.view->m_Canvas = canvas;
  sheet.view->Init(match.context);
  sheet.photographer.picture = Photograph();
  sheet.photographer.TakeTheShot();

  auto show = registry.ViewFeedbackDispatchers.ShowPlayerScoreDispatcher.Dispatch("ann", false);
  show->OnStart();
  for (int i = 0; i < 300 && !show->IsFinished(); ++i) {
    FrameLoop::Step(0.05f);
    show->OnUpdate();
  }
  ASSERT_TRUE(show->IsFinished());
  show->OnEnd();
  sheet.exit->SetText(Vesko::U::GetLocalization("Buttons/Button/Quit"));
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
  match.context.SetEventDispatcher(nullptr);
}

}  // namespace
