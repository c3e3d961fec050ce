// The in-game HUD as its template builds it in the match's drawn kit and
// the content's fonts, drawn offscreen and compared with its stored
// picture: the turn-order strip of four seats under the top vignette, the
// turn banner below it, an accusation's outcome on its ribbon in the
// middle, and a human seat's live turn-end buttons over the bottom vignette.
// Rebuild the picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/Localizer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameLogic.h"
#include "game/utils/UPlayersTestSupport.h"
#include "support/GoldenImage.h"
#include "support/UnlocalisedLabels.h"
#include "views/base/HudKit.h"
#include "views/base/IngameHudTemplate.h"
#include "views/match/TurnEndOptionsView.h"
#include "views/match/TurnStatusBannerView.h"
#include "views/match/VignetteEffectView.h"
#include "views/match/accusation/AccusationOutcomeView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/avatar/AvatarFrameViewTemplate.h"
#include "views/match/playerorder/PlayerOrderView.h"
#include "views/support/BuiltContentResources.h"
#include "views/support/ShippedTexts.h"
#include "views/support/TextOverPicture.h"
#include "views/support/UIRenderTest.h"
#include "views/support/ViewTemplateSupport.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// Builds the HUD under a canvas, initialises its views against a four-seat match and drives them
// with feedback steps, so both tests look at the state left once those steps have ended. One test
// compares drawn pixels with the stored picture; the other starts no graphics and reads the labels
// in the pseudo-language. The registry, the seats and the texts are in place before a test builds
// the template. Each test adds the views it initialises to a shared list, from which they are
// cleaned up at the end.
class IngameHudGoldenTest : public Testing::UIRenderTest {
protected:
  void SetUp() override {
    UIRenderTest::SetUp();
    content = std::make_unique<Testing::BuiltContentResources>();
    // Takes the handler of `content`, so `content` has to exist first; TearDown releases the two
    // in the opposite order.
    templates = std::make_unique<Testing::ViewTemplates>(content->Handler());
    templates->Add(Vesko::View::AvatarFrameViewTemplate::kTemplateName, &Vesko::View::AvatarFrameViewTemplate::Build);
    // Views are initialised with this context, and the tests dispatch on the same registry, so it
    // is set before a view's Init.
    match.context.SetEventDispatcher(&registry);
    match.gameLogic.SetPlayerLogicType("ada", Vesko::Logic::EPlayerLogicType::Human);
    // A fatal failure here makes gtest skip the test body, but TearDown still runs, then with an
    // empty `initialised`.
    ASSERT_TRUE(Testing::UseShippedEnglish({"GeneralInGame", "Buttons", "Harrowmere"}));
  }
  void TearDown() override {
    // Comes first, while the templates, the content and the scene of the base fixture are still
    // there for the views to let go of.
    for (Vesko::View::BaseView* view : initialised) view->Cleanup();
    templates.reset();
    content.reset();
    // The loaded texts are global state; without the reset the next test would start with this
    // one's language.
    Localization::Localizer::Reset();
    UIRenderTest::TearDown();
  }
  // Plays the steps to their end (none: nothing to play).
  void Play(Vesko::Feedback::FeedbackPtr steps, const char* what) {
    // Null steps fail under the name in `what`. ASSERT returns from Play alone, so the calling
    // test carries on with its next line.
    ASSERT_NE(steps, nullptr) << what;
    // A new queue for each call, so IsFinished speaks of these steps only.
    Vesko::Feedback::FeedbackController queue;
    queue.Add(std::move(steps));
    // Steps of 0.05 s without drawing; the picture is drawn once at the end.
    for (int i = 0; i < 120; ++i) {
      // 120 turns of 0.05 s give the steps at most 6 s of frame time. The frame advances first,
      // then the queue looks at what that frame completed.
      Engine::FrameLoop::Step(0.05f);
      queue.OnUpdate();
      if (queue.IsFinished()) break;
    }
    // Fails when the loop ran out of turns with steps still pending, so an endless step cannot
    // hang the test.
    EXPECT_TRUE(queue.IsFinished());
  }

  std::unique_ptr<Testing::BuiltContentResources> content;
  std::unique_ptr<Testing::ViewTemplates> templates;
  // Declared before `match`, whose context is given its address: members are destroyed in reverse
  // order, so the registry outlives the match.
  Vesko::Events::EventDispatcherRegistry registry;
  // Seat order matters: the play order {0, 1, 2, 3} refers to these positions. The last value of
  // each seat is the name shown, which the pseudo-language test exempts from translation.
  UPlayersTesting::Match match{{{"ada", Vesko::Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                                {"bo", Vesko::Data::EPlayerType::AI, "Harrowmere_Quell", "Bo"},
                                {"cy", Vesko::Data::EPlayerType::AI, "Harrowmere_Sallow", "Cy"},
                                {"dee", Vesko::Data::EPlayerType::AI, "Harrowmere_Crane", "Dee"}},
                               "ada"};
  // Not owned; the scene objects must still exist when TearDown walks the list, so the tests leave
  // their canvas alone.
  std::vector<Vesko::View::BaseView*> initialised;
};

TEST_F(IngameHudGoldenTest, TheStripBannersAndButtonsInTheDrawnKit) {
  constexpr int kWidth = 1280, kHeight = 720;
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(Color(0.23f, 0.27f, 0.24f, 1.0f));
  // The kit and the fonts are checked before anything is built, so a missing build gives its own
  // message and not a puzzling picture difference.
  ASSERT_TRUE(Vesko::View::HudKit::Sprite(Vesko::View::HudKit::kBanner)) << "the drawn kit is missing";
  ASSERT_GT(content->Fonts(), 0) << "the content's fonts are missing";
  // Set before the views are initialised and the strip is set up, so that the seats already have
  // their order.
  ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1, 2, 3}));

  // The canvas of the reference size drawn at a third, with the layout's
  // header and left column.
  SceneObject* root = SceneObject::Create("Canvas");
  root->AddComponent<RectTransform>()->SetSizeDelta({3840.0f, 2160.0f});
  // 1280 / 3840 is one third, and 2160 / 3 = 720, so the reference canvas fills the picture
  // exactly.
  root->AddComponent<Canvas>()->SetScaleFactor(static_cast<float>(kWidth) / 3840.0f);
  // With a size delta of zero the rectangle is just the span between its anchors: the header gets
  // 0.8 × 3840 = 3072 by 0.14 × 2160 = 302.4 units.
  const auto container = [&](const char* name, Vector2 min, Vector2 max) {
    auto* rect = SceneObject::Create(name, root)->AddComponent<RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
  };
  Vesko::View::IngameHudTemplate::BuildInto(
      {root, container("Header", {0.0f, 0.86f}, {0.8f, 1.0f}), container("Left", {0.0f, 0.0f}, {0.8f, 0.86f}), nullptr});

  // Every view initialised (and so hidden) as the presenter does.
  for (auto* view : root->GetComponentsInChildren<Vesko::View::BaseView>(true)) {
    view->Init(match.context);
    // Recorded straight after Init, so a later ASSERT that leaves the test still gets this view
    // cleaned up.
    initialised.push_back(view);
  }
  // The views are hidden by now; `true` makes the lookups include inactive objects.
  auto* vignette = root->GetComponentInChildren<Vesko::View::VignetteEffectView>(true);
  auto* strip = root->GetComponentInChildren<Vesko::View::PlayerOrderView>(true);
  auto* banner = root->GetComponentInChildren<Vesko::View::TurnStatusBannerView>(true);
  auto* options = root->GetComponentInChildren<Vesko::View::TurnEndOptionsView>(true);
  auto* outcome = root->GetComponentInChildren<Vesko::View::AccusationOutcomeView>(true);
  ASSERT_TRUE(vignette && strip && banner && options && outcome);

  auto& views = registry.ViewFeedbackDispatchers;
  // Has to be played before the loop below, which needs the strip's avatar frames to exist.
  Play(views.SetupPlayerOrderViewDispatcher.Dispatch(), "set-up");
  // The art build's portraits in place of the bundles'.
  for (const auto& frame : strip->PlayerAvatarFrameViews()) {
    // The file name is the seat's suspect id followed by "@half.png".
    const auto portrait = Art("Harrowmere/Avatar/" + *match.Player(frame->PlayerId()).SuspectId() + "@half.png");
    ASSERT_NE(portrait, nullptr) << "the art build's portrait is missing";
    frame->sceneObject()->transform()->Find("Content/Avatar")->sceneObject()->GetComponent<Image>()->SetSprite(portrait);
  }
  Play(views.ShowPlayerOrderViewDispatcher.Dispatch(), "strip");
  // The view is called directly with a fixed sentence, so this banner's wording does not depend on
  // the term tables.
  Play(banner->_OnShowTurnBanner("Your turn: end it, or accuse", Vesko::View::TurnStatusBannerView::EPosition::Top),
       "banner");
  const auto solved = Engine::Localization::Localizer::GetTranslation("GeneralInGame/Text/CorrectAccusation1");
  ASSERT_TRUE(solved.has_value());
  Play(outcome->_ShowAccusationOutcome(true, *solved), "outcome");
  Play(options->_OnShowTurnEndOptions("ada"), "options");
  // Takes effect at once and gives no steps to play; it follows the showing of the buttons, whose
  // state it changes.
  options->_OnPickTurnEndOptionStateTransitioned("ada", true);
  Play(views.SetVignetteEffect.Dispatch(Vesko::View::VignetteEffectView::EEdge::Bottom, true), "vignette");
  // Play draws nothing, so these frames are what puts the final state into the picture.
  Frame();
  Frame();

  // Placed after the steps, so a machine without pixels still checks that each of them ends; only
  // the picture and the readability are skipped.
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "ingame_hud_kit.png"));
  // EXPECT and not ASSERT: the readability check below runs even when the picture differs.
  EXPECT_TRUE(result.ok) << result.message;
  // Every word of it reads against what lies under it.
  Testing::ExpectTextsReadable(*shot, root);
}

// The same HUD in the pseudo-language: each word it shows comes from the
// term tables, bar the players' names.
TEST_F(IngameHudGoldenTest, ItsWordsComeFromTheTermTables) {
  // Replaces the English that SetUp loaded, for the same three groups of terms.
  ASSERT_TRUE(Testing::UseShippedPseudo({"GeneralInGame", "Buttons", "Harrowmere"}));
  ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1, 2, 3}));
  SceneObject* root = SceneObject::Create("Canvas");
  root->AddComponent<RectTransform>()->SetSizeDelta({3840.0f, 2160.0f});
  root->AddComponent<Canvas>();
  const auto container = [&](const char* name) {
    auto* rect = SceneObject::Create(name, root)->AddComponent<RectTransform>();
    // Both containers cover the whole canvas, since this test reads labels and not positions.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    return rect;
  };
  Vesko::View::IngameHudTemplate::BuildInto({root, container("Header"), container("Left"), nullptr});
  for (auto* view : root->GetComponentsInChildren<Vesko::View::BaseView>(true)) {
    view->Init(match.context);
    initialised.push_back(view);
  }
  auto* banner = root->GetComponentInChildren<Vesko::View::TurnStatusBannerView>(true);
  auto* options = root->GetComponentInChildren<Vesko::View::TurnEndOptionsView>(true);
  auto* outcome = root->GetComponentInChildren<Vesko::View::AccusationOutcomeView>(true);
  ASSERT_TRUE(banner && options && outcome);
  auto& views = registry.ViewFeedbackDispatchers;
  Play(views.SetupPlayerOrderViewDispatcher.Dispatch(), "set-up");
  Play(views.ShowPlayerOrderViewDispatcher.Dispatch(), "strip");
  // The seat's name is filled in as it is, so the banner mixes pseudo text with a plain "Ada", one
  // of the exempted names below.
  const auto turn = Engine::Localization::Localizer::GetFormattedTranslation("GeneralInGame/Text/PlayerTurn", {"Ada"});
  ASSERT_TRUE(turn.has_value());
  Play(banner->_OnShowTurnBanner(*turn, Vesko::View::TurnStatusBannerView::EPosition::Top), "banner");
  Play(outcome->_ShowAccusationOutcome(true, *Engine::Localization::Localizer::GetTranslation(
                                                 "GeneralInGame/Text/CorrectAccusation1")),
       "outcome");
  Play(options->_OnShowTurnEndOptions("ada"), "options");
  // Comparing with an empty list, and not just asking for emptiness, makes a failure print the
  // offending labels.
  EXPECT_EQ(Testing::UnlocalisedLabels(*root, {"Ada", "Bo", "Cy", "Dee"}), std::vector<std::string>{});
  // Keeps the check above from passing on a HUD that shows no labels at all.
  EXPECT_GT(Testing::PseudoLabelCount(*root), 0);
}

}  // namespace
