// The comparison of viri sheets as the in-game scene builds it, drawn
// offscreen on a 1920 x 1080 layout at two thirds and compared with its
// stored picture: this device's player in the header, the two other seats'
// toggles down the left with their scores and the winner's star, and the
// winner's read-only sheet picked (its notes, its solution rows lit).
// Rebuild the picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/core/Application.h"
#include "engine/localization/Localizer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/actions/ActionAccuse.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/ViriSheetNotes.h"
#include "support/GoldenImage.h"
#include "tests/views/virisheet/ViriSheetGoldenSupport.h"
#include "views/support/ShippedTexts.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "views/support/ArtBuildPictures.h"
#include "views/support/UIRenderTest.h"
#include "views/virisheet/ViriSheetView.h"
#include "views/virisheet/ViriSheetViewTemplate.h"
#include "views/virisheet/comparison/CompareViriSheetView.h"
#include "views/virisheet/comparison/CompareViriSheetViewTemplate.h"
#include "views/virisheet/comparison/PlayerViriSheetToggleButtonView.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vesko::Data::EViriSheetNote;

// The localizer and the template registry are static, so what the test loads and registers is
// cleared here, before the base class takes down its own set-up.
class CompareViriSheetGoldenTest : public Testing::UIRenderTest {
protected:
  void TearDown() override {
    Localization::Localizer::Reset();
    TemplateRegistry::ResetForTests();
    UIRenderTest::TearDown();
  }
};

// The order matters throughout: game history and scores first, then the view, then the arriving
// notes, then the pick, and only then fonts and portraits, which the earlier steps could
// overwrite. State is checked before pixels.
TEST_F(CompareViriSheetGoldenTest, TheWinnersSheetPicked) {
  constexpr int kWidth = 1280, kHeight = 720;
  // 1280 / 1920 and 720 / 1080 are both two thirds, so the layout is scaled evenly.
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  const ViriSheetTesting::GoldenCanvas screen =
      ViriSheetTesting::MakeGoldenCanvas({1920.0f, 1080.0f}, Color(0.14f, 0.17f, 0.16f, 1.0f));
  SceneObject* canvasObject = screen.object;
  Canvas* canvas = screen.canvas;
  Frame();

  ViriSheetTesting::SheetMatch sheet(3, "s0");
  Vesko::Data::GameData& game = *sheet.match.gameData;
  const auto* store = sheet.match.context.GetDataStore();
  // The shipped English texts: the sheet's headings, the card names, the buttons.
  ASSERT_TRUE(Testing::UseShippedEnglish({"GeneralInGame", "Harrowmere", "Buttons"}));

  // s1 named the envelope; s0 accused wrongly before.
  std::int64_t envelope = 0;
  // Sets one bit for the first card of each category. With offsets 0, 6 and 12 the mask would be 1
  // + 64 + 4096 = 4161.
  for (const auto& category : game.CardDeck()->Categories()) envelope |= std::int64_t{1} << category.Offset;
  const Vesko::Data::GameCardSet solution(envelope);
  // Shifting by one moves every bit to the next card, so each category's guess is wrong; 4161
  // would become 8322, cards 1, 7 and 13.
  const Vesko::Data::GameCardSet wrong(envelope << 1);
  game.ACTION_SetSolution(solution);
  // Recorded in the order of play, the wrong accusation before the winning one.
  game.GameHistory().RegisterAction(std::make_shared<Vesko::Action::ActionAccuse>("s0", wrong));
  game.GameHistory().RegisterAction(std::make_shared<Vesko::Action::ActionAccuse>("s1", solution));
  // The scope provides the score controller for the calls below and for the view, so it has to
  // live until the end of the test.
  Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
  // The last argument says whether the accusation was right, and must agree with the card set
  // passed before it.
  Vesko::Data::ScoreController::CalculateScoreOnAccusation(game, *store, "s0", wrong, false);
  Vesko::Data::ScoreController::CalculateScoreOnAccusation(game, *store, "s1", solution, true);

  Vesko::Events::EventDispatcherRegistry registry;
  sheet.match.context.SetEventDispatcher(&registry);
  TemplateRegistry::ResetForTests();
  // The sheet maker below instantiates the sheet by its template name, which works only once it is
  // registered.
  Vesko::View::ViriSheetViewTemplate::Register();
  auto bundle = AssetBundle::LoadFromFile(Application::StreamingAssetsPath() + "/pc/ui_spritesheets");
  ASSERT_NE(bundle, nullptr);
  const auto symbols = bundle->LoadAsset<SpriteSheet>("Spritesheets/ViriSheetTextIcons");
  auto* view = Vesko::View::CompareViriSheetViewTemplate::BuildInto(canvasObject);
  // Only labels that exist now are reached. The sheets are made later, so the same pass is
  // repeated after the pick.
  for (TextLabel* label : view->sceneObject()->GetComponentsInChildren<TextLabel>(true)) label->SetFont(m_Sans);
  // The sheets as the view factory makes them: the registered sheet tree.
  view->SetSheetMaker([&](Vesko::Logic::GameContext& context, Transform* parent) {
    SceneObject* root =
        TemplateRegistry::Instantiate(Vesko::View::ViriSheetViewTemplate::kTemplateName, parent->sceneObject());
    auto* made = root->GetComponent<Vesko::View::ViriSheetView>();
    // Canvas and symbol atlas are set before Init, so the sheet has them from the start. Both are
    // captured by reference and must outlive the view.
    made->m_Canvas = canvas;
    made->SetSymbolAtlas(symbols);
    made->Init(context);
    return made;
  });
  // The maker is already in place here, so it serves any sheet wanted from Init onwards.
  view->Init(sheet.match.context);
  view->Setup();

  // s1's notes, as its device sent them.
  const std::vector<int> cards(3, 0);
  // Two separate sets, both for s1 and both blank, so a manual mark never shows up among the
  // automatic ones.
  auto manual = std::make_shared<Vesko::Data::ViriSheetNotes>(Vesko::Data::ViriSheetNotes::Create(game, "s1", cards));
  auto automatic = std::make_shared<Vesko::Data::ViriSheetNotes>(Vesko::Data::ViriSheetNotes::Create(game, "s1", cards));
  const auto bits = [](EViriSheetNote note) { return Vesko::Utils::BitSet32(static_cast<std::uint32_t>(note)); };
  // The marks cover a cross, a hesitant tick, an automatic tick and an envelope tick, so that the
  // picture shows different kinds of note.
  manual->GetPlayerHandInfo("s2")->SetCell(4, bits(EViriSheetNote::Cross));
  manual->GetPlayerHandInfo("s0")->SetCell(9, bits(EViriSheetNote::HesitantTick));
  automatic->GetPlayerHandInfo("s0")->SetCell(6, bits(EViriSheetNote::Tick));
  manual->GetEnvelopeInfo()->SetCell(1, bits(EViriSheetNote::Tick));
  // Dispatch returns a step with a start, an update and an end. The test runs all three by hand,
  // in order, so the notes have arrived before the comparison opens.
  auto arrive = registry.ViewFeedbackDispatchers.ViriSheetComparisonCreateNewViriSheet.Dispatch(manual, automatic);
  arrive->OnStart();
  arrive->OnUpdate();
  arrive->OnEnd();
  registry.StateDispatchers.GoToCompareViriSheet.Dispatch();
  // Goes through the button's own click handler, so the view reacts as it would to a player's
  // choice.
  view->Button("s1")->OnButtonClicked();
  for (TextLabel* label : view->sceneObject()->GetComponentsInChildren<TextLabel>(true)) label->SetFont(m_Sans);
  // The portraits from the art build, in place of the bundles' the match
  // loads from its own collections.
  const auto portrait = [&](const std::string& playerId) {
    // Gives null for an unknown player or one without a suspect.
    const auto player = game.GetPlayerById(playerId);
    return player && player->SuspectId()
               ? Testing::ArtBuildPicture("Harrowmere/Avatar/" + *player->SuspectId() + "@half.png")
               : nullptr;
  };
  view->m_LocalPlayerPortrait->SetSprite(portrait("s0"));
  for (const std::string& id : view->ButtonOrder()) view->Button(id)->m_PlayerPortrait->SetSprite(portrait(id));
  // Checked on its own so that missing art is reported as such and not as a picture that differs.
  ASSERT_NE(portrait("s1"), nullptr) << "the art build's pictures are missing";
  // 40 steps of 0.05 are two seconds of game time, enough for transitions to settle before the
  // shot.
  for (int i = 0; i < 40; ++i) {
    FrameLoop::Step(0.05f);
    Frame();
  }

  // The local player s0 has no toggle, being shown in the header.
  EXPECT_EQ(view->ButtonOrder(), (std::vector<std::string>{"s1", "s2"}));
  EXPECT_TRUE(view->Button("s1")->Selected());
  EXPECT_TRUE(view->Button("s1")->m_WinnerBadge->activeSelf());
  // Without pixels the checks above have still run; only the picture is skipped.
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "compare_winners_sheet.png"));
  EXPECT_TRUE(result.ok) << result.message;
  // Done while the registry and the scores still exist, as the view is bound to them.
  view->Cleanup();
  // The registry is declared after the match and so destroyed before it; clearing the pointer
  // keeps the context from holding a dangling one.
  sheet.match.context.SetEventDispatcher(nullptr);
}

}  // namespace
