// The in-game UI canvas as the program registers it: the safe-area panel,
// the layout's three containers with the viri sheet in the right one, the
// root view setting the layout up from the built "layout" bundle, and
// nothing of the HUD showing while the match loads.

#include "views/base/IngameCanvasTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "support/TestSupport.h"
#include "views/base/IngameViewTemplates.h"
#include "views/base/UIRootView.h"
#include "views/layout/IngameLayout.h"
#include "views/layout/SafeArea.h"
#include "views/match/presenter/GameView.h"
#include "views/match/presenter/GameViewTemplate.h"
#include "views/match/ConfirmReadyView.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/virisheet/ViriSheetModeLayoutAdjuster.h"
#include "presentation/widgets/Banner.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/FadeEffectView.h"
#include "views/match/PostWrongAccusationView.h"
#include "views/match/RoomIntroView.h"
#include "views/match/StartTurnView.h"
#include "views/match/TurnEndOptionsView.h"
#include "views/match/TurnStatusBannerView.h"
#include "views/match/VignetteEffectView.h"
#include "engine/ui/core/Image.h"
#include "ui/utils/TextContrast.h"
#include "views/base/HudKit.h"
#include "views/match/accusation/AccusationComparisonView.h"
#include "views/match/accusation/AccusationOutcomeView.h"
#include "views/match/infobanner/AccusationOutcomeBanner.h"
#include "views/match/interaction/PlayerInteractionView.h"
#include "views/match/interaction/ReplyView.h"
#include "views/match/interaction/RequestView.h"
#include "views/match/playerorder/PlayerOrderView.h"
#include "views/match/score/PlayerScoreView.h"
#include "views/virisheet/ViriSheetView.h"
#include "views/virisheet/comparison/CompareViriSheetView.h"
#include "views/match/SettingsView.h"
#include "views/match/viricard/ViriCardDrawnView.h"
#include "views/match/viricard/ViriCardView.h"

namespace {

using Vesko::Utils::EAspectRatioPreset;
using Vesko::View::IngameLayout;

class IngameCanvasTemplateTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    Vesko::View::IngameViewTemplates::Register();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
        "pc",
        std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(Engine::Application::StreamingAssetsPath())));
    context.SetEventDispatcher(&registry);
  }
  void TearDown() override {
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  // A presenter made from its template, as a match's start makes it (in
  // object), and its UI root.
  static Vesko::View::UIRootView* MakePresenter(Engine::SceneObject*& object) {
    object = Engine::TemplateRegistry::Instantiate(Vesko::View::GameViewTemplate::kTemplateName);
    auto* presenter = object ? object->GetComponent<Vesko::View::GameView>() : nullptr;
    return presenter ? presenter->GetUIRootView() : nullptr;
  }

  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context{nullptr, nullptr};
};

TEST_F(IngameCanvasTemplateTest, TheSheetSitsInTheRightColumnOfTheSafeArea) {
  const struct {
    int width, height;
    EAspectRatioPreset preset;
    float margin;       // the default safe margin in pixels
    float sheetAnchor;  // the column's first mode: Hide, or Overview on 4:3
  } cases[] = {{1920, 1080, EAspectRatioPreset::WideHD, 40.0f, 1.0f},
               {1024, 768, EAspectRatioPreset::Standard, 1024.0f / 768.0f / 1.7777778f * 80.0f *
                                                             ((1024.0f / 3840.0f + 768.0f / 2160.0f) * 0.5f),
                0.8f}};
  Testing::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Engine::Screen::SetHeadlessSize(c.width, c.height);
    Engine::SceneObject* canvas = Engine::TemplateRegistry::Instantiate(Vesko::View::IngameCanvasTemplate::kTemplateName);
    ASSERT_NE(canvas, nullptr);
    auto* root = canvas->GetComponent<Vesko::View::UIRootView>();
    auto* layout = canvas->GetComponentInChildren<IngameLayout>(true);
    auto* safe = canvas->GetComponentInChildren<Vesko::View::SafeArea>(true);
    auto* sheet = canvas->GetComponentInChildren<Vesko::View::ViriSheetView>(true);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(safe, nullptr);
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(layout->RightContainer(), nullptr);
    EXPECT_EQ(sheet->sceneObject()->transform()->parent()->sceneObject(), layout->RightContainer()->sceneObject());
    EXPECT_EQ(layout->sceneObject()->transform()->parent()->sceneObject(), safe->sceneObject());
    // The copy's panel is its own, fitted into the default safe area.
    ASSERT_EQ(safe->Panel.get() ? safe->Panel->sceneObject() : nullptr, safe->sceneObject());
    EXPECT_NEAR(safe->Panel->anchorMin().x, c.margin / static_cast<float>(c.width), 1e-4f);
    EXPECT_NEAR(safe->Panel->anchorMax().y, 1.0f - c.margin / static_cast<float>(c.height), 1e-4f);

    root->Init(context);
    EXPECT_EQ(layout->GetAspectRatioPreset(), c.preset);
    EXPECT_FLOAT_EQ(layout->GetViriSheetContainerAnchor(), c.sheetAnchor);
    EXPECT_FLOAT_EQ(layout->RightContainer()->anchorMin().x, c.sheetAnchor);
    root->Cleanup();
    Engine::Object::DestroyImmediate(canvas);
  }
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

// Each in-game view sits once in its place, where the presenter finds it:
// the turn-order strip in the header, the turn's banners and prompts in the
// left column, the vignette under everything, the fade, score sheet and
// comparison over the whole screen.
TEST_F(IngameCanvasTemplateTest, EveryHudViewSitsOnceInItsContainer) {
  Engine::Screen::SetHeadlessSize(1920, 1080);
  Testing::LogCapture log;
  Engine::SceneObject* canvas = Engine::TemplateRegistry::Instantiate(Vesko::View::IngameCanvasTemplate::kTemplateName);
  ASSERT_NE(canvas, nullptr);
  auto* layout = canvas->GetComponentInChildren<IngameLayout>(true);
  ASSERT_NE(layout, nullptr);
  Engine::SceneObject* header = layout->m_HeaderContainer->sceneObject();
  Engine::SceneObject* left = layout->LeftContainer()->sceneObject();
  const auto isUnder = [](Engine::Component* view, Engine::SceneObject* container) {
    for (Engine::Transform* t = view ? view->transform() : nullptr; t; t = t->parent())
      if (t->sceneObject() == container) return true;
    return false;
  };
  const auto expectOne = [&](auto* typed, const char* name, Engine::SceneObject* container) {
    SCOPED_TRACE(name);
    using T = std::remove_pointer_t<decltype(typed)>;
    const auto found = Engine::FindObjectsOfType<T>(true);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(isUnder(found[0], container));
  };
  expectOne(static_cast<Vesko::View::PlayerOrderView*>(nullptr), "turn order", header);
  expectOne(static_cast<Vesko::View::RoomIntroView*>(nullptr), "room title", left);
  expectOne(static_cast<Vesko::View::PlayerInteractionView*>(nullptr), "interaction", left);
  expectOne(static_cast<Vesko::View::RequestView*>(nullptr), "request", left);
  expectOne(static_cast<Vesko::View::ReplyView*>(nullptr), "reply", left);
  expectOne(static_cast<Vesko::View::TurnStatusBannerView*>(nullptr), "turn banner", left);
  expectOne(static_cast<Vesko::View::StartTurnView*>(nullptr), "start of turn", left);
  expectOne(static_cast<Vesko::View::TurnEndOptionsView*>(nullptr), "turn-end options", left);
  expectOne(static_cast<Vesko::View::ConfirmReadyView*>(nullptr), "ready", left);
  expectOne(static_cast<Vesko::View::AccusationOutcomeView*>(nullptr), "accusation outcome", left);
  expectOne(static_cast<Vesko::View::AccusationComparisonView*>(nullptr), "envelope", left);
  expectOne(static_cast<Vesko::View::PostWrongAccusationView*>(nullptr), "wrong accusation", left);
  expectOne(static_cast<Vesko::View::VignetteEffectView*>(nullptr), "vignette", canvas);
  expectOne(static_cast<Vesko::View::FadeEffectView*>(nullptr), "fade", canvas);
  expectOne(static_cast<Vesko::View::PlayerScoreView*>(nullptr), "score sheet", canvas);
  expectOne(static_cast<Vesko::View::CompareViriSheetView*>(nullptr), "comparison", canvas);
  // The vignette draws first, under the layout and its sheet.
  EXPECT_EQ(canvas->transform()->GetChild(0)->sceneObject()->GetComponent<Vesko::View::VignetteEffectView>(),
            Engine::FindObjectsOfType<Vesko::View::VignetteEffectView>(true)[0]);
  Engine::Object::DestroyImmediate(canvas);
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

// The outcome banner's words stay clear of the stamp at their left and the
// print at their right, and read at 4.5 : 1 or more on the banner's red in
// either outcome's colour.
TEST_F(IngameCanvasTemplateTest, TheOutcomeBannersWordsAreClearOfItsMarksAndReadable) {
  Engine::Screen::SetHeadlessSize(1920, 1080);
  Engine::SceneObject* canvas = Engine::TemplateRegistry::Instantiate(Vesko::View::IngameCanvasTemplate::kTemplateName);
  ASSERT_NE(canvas, nullptr);
  auto* banner = canvas->GetComponentInChildren<Vesko::View::AccusationOutcomeBanner>(true);
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(banner->BannerLabel(), nullptr);
  ASSERT_NE(banner->AccusationOutcomeIndicator(), nullptr);
  const auto span = [](Engine::Component* part) {
    const auto corners = static_cast<Engine::UI::RectTransform*>(part->transform())->GetWorldCorners();
    return std::pair<float, float>{corners[0].x, corners[2].x};
  };
  const auto words = span(banner->BannerLabel());
  const auto stamp = span(banner->AccusationOutcomeIndicator());
  Engine::Transform* print = banner->transform()->Find("Fingerprint");
  ASSERT_NE(print, nullptr);
  const auto printSpan = span(print->sceneObject()->GetComponent<Engine::UI::Image>());
  EXPECT_LE(stamp.second, words.first) << "the stamp reaches into the words";
  EXPECT_GE(printSpan.first, words.second) << "the print reaches into the words";

  using Vesko::Utils::TextContrast;
  for (const Engine::Color outcome : {Engine::Color(0.0f, 1.0f, 0.0f, 1.0f), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)}) {
    banner->SetColor(outcome);
    EXPECT_GE(TextContrast::ContrastRatio(banner->BannerLabel()->color(), Vesko::View::HudKit::kRibbonColour),
              TextContrast::kLegibleRatio)
        << outcome.r << "," << outcome.g << "," << outcome.b;
  }
  Engine::Object::DestroyImmediate(canvas);
}

// The presenter's template carries the canvas as its UI root, so a match's
// presenter sets the layout up and finds the sheet among its views.
TEST_F(IngameCanvasTemplateTest, ThePresentersTemplateHoldsTheCanvasAsItsUIRoot) {
  Engine::SceneObject* object = nullptr;
  Vesko::View::UIRootView* root = MakePresenter(object);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->sceneObject()->transform()->parent()->sceneObject(), object) << "the copy's own canvas";
  EXPECT_NE(root->GetComponentInChildren<Vesko::View::ViriSheetView>(true), nullptr);
  Engine::Object::DestroyImmediate(object);
}

// A match's presenter is made when the match starts and initialised only
// once its board and dice scenes have loaded, frames later: in those frames
// nothing of its canvas may show or take a touch; the root view's Init
// (the presenter's, which first hides each view) lifts the cover.
TEST_F(IngameCanvasTemplateTest, NothingOfTheCanvasShowsInTheFramesOfALoadBeforeThePresentersInit) {
  Engine::Screen::SetHeadlessSize(1920, 1080);
  Engine::SceneObject* object = nullptr;
  Vesko::View::UIRootView* root = MakePresenter(object);
  ASSERT_NE(root, nullptr);
  Engine::SceneObject* canvas = root->sceneObject();
  auto* cover = canvas->GetComponent<Engine::UI::CanvasGroup>();
  ASSERT_NE(cover, nullptr);
  // A graphic's alpha after the canvas groups above it, up to the canvas.
  const auto seenAlpha = [&](const Engine::UI::Graphic* graphic) {
    float alpha = 1.0f;
    for (const Engine::Transform* t = graphic->transform(); t; t = t->parent()) {
      const auto* group = t->sceneObject()->GetComponent<Engine::UI::CanvasGroup>();
      if (group && group->enabled()) {
        alpha *= group->alpha();
        if (group->ignoreParentGroups()) break;
      }
      if (t->sceneObject() == canvas) break;
    }
    return alpha;
  };
  const auto graphics = canvas->GetComponentsInChildren<Engine::UI::Graphic>(false);
  ASSERT_GT(graphics.size(), 50u) << "the views are up as the template makes them";
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    for (const Engine::UI::Graphic* graphic : graphics)
      EXPECT_EQ(seenAlpha(graphic), 0.0f) << graphic->sceneObject()->name() << " shows";
    EXPECT_FALSE(cover->blocksRaycasts()) << "nothing takes a touch";
    EXPECT_FALSE(cover->interactable());
    Engine::FrameLoop::Step(1.0f / 60.0f);
  }
  root->Init(context);
  EXPECT_EQ(cover->alpha(), 1.0f);
  EXPECT_TRUE(cover->blocksRaycasts());
  EXPECT_TRUE(cover->interactable());
  root->Cleanup();
  Engine::Object::DestroyImmediate(object);
}

// The x and y extent of a rectangle on the screen.
struct Extent {
  float left, right, bottom, top;
  float CentreX() const { return (left + right) / 2.0f; }
  bool Overlaps(const Extent& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};
Extent WorldExtent(const Engine::UI::RectTransform* rect) {
  const auto corners = rect->GetWorldCorners();
  return {corners[0].x, corners[2].x, corners[0].y, corners[2].y};
}

// The Ready button and the turn's banner keep their places in the left
// column as the sheet changes mode, at each window size a player uses: the
// button stays clear of the request strip's three cards (a suggestion's or
// an accusation's answered question is confirmed with the strip still up),
// at the column's bottom right while the sheet is hidden or in overview,
// above the strip while the sheet is open for writing; the turn's banners
// stay centred over the column.
TEST_F(IngameCanvasTemplateTest, TheReadyButtonAndTheTurnBannerKeepClearOfTheRequestStripInEverySheetMode) {
  using Vesko::View::EViriSheetMode;
  Testing::LogCapture log;
  const struct {
    int width, height;
  } sizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Engine::Screen::SetHeadlessSize(size.width, size.height);
    Engine::SceneObject* canvas = Engine::TemplateRegistry::Instantiate(Vesko::View::IngameCanvasTemplate::kTemplateName);
    ASSERT_NE(canvas, nullptr);
    auto* root = canvas->GetComponent<Vesko::View::UIRootView>();
    auto* layout = canvas->GetComponentInChildren<IngameLayout>(true);
    auto* ready = canvas->GetComponentInChildren<Vesko::View::ConfirmReadyView>(true);
    auto* turn = canvas->GetComponentInChildren<Vesko::View::StartTurnView>(true);
    auto* request = canvas->GetComponentInChildren<Vesko::View::RequestView>(true);
    ASSERT_TRUE(root && layout && ready && turn && request);
    ASSERT_NE(ready->m_ViriSheetModeLayoutAdjuster.get(), nullptr);
    ASSERT_NE(turn->LayoutAdjuster(), nullptr);
    root->Init(context);
    ready->Init(context);
    turn->Init(context);
    // A frame: the canvas takes the window's size.
    Engine::FrameLoop::Step(1.0f / 60.0f);
    // The strip as it stands for three cards.
    Engine::UI::RectTransform* strip = request->LayoutContainer();
    ASSERT_NE(strip, nullptr);
    strip->SetSizeDelta({Vesko::View::RequestView::StripWidth(Vesko::View::SuggestionCardViewTemplate::kWidth * 1.6f, 3,
                                                              100.0f, 20.0f),
                         strip->sizeDelta().y});
    std::vector<Extent> readyPlaces;
    for (const EViriSheetMode mode : {EViriSheetMode::Hide, EViriSheetMode::Overview, EViriSheetMode::Edit}) {
      SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)));
      // The column follows this device's change at once; the views follow
      // the match's (at once: they are hidden).
      layout->ViriSheetModeChangedManually(mode, true);
      registry.InputDispachers.ViriSheetModeChangeDispatcher.Dispatch(mode);
      const Extent column = WorldExtent(layout->LeftContainer());
      const Extent cards = WorldExtent(strip);
      const Extent button = WorldExtent(ready->m_ConfirmReadyButton->GetComponent<Engine::UI::RectTransform>());
      readyPlaces.push_back(button);
      EXPECT_FALSE(button.Overlaps(cards)) << "Ready " << button.left << ".." << button.right << " x " << button.bottom
                                           << ".." << button.top << ", the cards " << cards.left << ".." << cards.right
                                           << " x " << cards.bottom << ".." << cards.top;
      EXPECT_GE(button.left, column.left);
      EXPECT_LE(button.right, column.right) << "under the sheet";
      EXPECT_GE(button.bottom, column.bottom);
      if (mode == EViriSheetMode::Edit)
        EXPECT_GT(button.bottom, cards.top) << "above the strip";
      else
        EXPECT_LT(button.bottom, cards.top) << "on the strip's row";
      const auto banners = turn->sceneObject()->GetComponentsInChildren<Vesko::UI::Banner>(true);
      ASSERT_EQ(banners.size(), 2u) << "the suspect's name and the prompt";
      for (const Vesko::UI::Banner* banner : banners) {
        const Extent words = WorldExtent(banner->BannerRectTransform());
        EXPECT_NEAR(words.CentreX(), column.CentreX(), 1.0f);
        EXPECT_GE(words.left, column.left);
        EXPECT_LE(words.right, column.right);
      }
    }
    // The button moves with the sheet: right-aligned to the column, which
    // narrows from Hide to Overview to Edit, and raised in Edit.
    EXPECT_GT(readyPlaces[0].right, readyPlaces[1].right);
    EXPECT_GT(readyPlaces[1].right, readyPlaces[2].right);
    EXPECT_GT(readyPlaces[2].bottom, readyPlaces[1].bottom);
    turn->Cleanup();
    ready->Cleanup();
    root->Cleanup();
    Engine::Object::DestroyImmediate(canvas);
  }
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

// The drawn viri card, wherever it rests (at the side, raised for another
// seat's reveal, at the top while a hand is open), stays clear of the
// settings cog at the top left, at each window size a player uses.
TEST_F(IngameCanvasTemplateTest, TheDrawnViriCardRestsClearOfTheSettingsCog) {
  using Vesko::View::ViriCardDrawnView;
  Testing::LogCapture log;
  const struct {
    int width, height;
  } sizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Engine::Screen::SetHeadlessSize(size.width, size.height);
    Engine::SceneObject* canvas = Engine::TemplateRegistry::Instantiate(Vesko::View::IngameCanvasTemplate::kTemplateName);
    ASSERT_NE(canvas, nullptr);
    auto* root = canvas->GetComponent<Vesko::View::UIRootView>();
    auto* drawn = canvas->GetComponentInChildren<ViriCardDrawnView>(true);
    auto* settings = canvas->GetComponentInChildren<Vesko::View::SettingsView>(true);
    ASSERT_TRUE(root && drawn && settings && drawn->DrawnCard() && drawn->LeftPosition());
    root->Init(context);
    drawn->sceneObject()->SetActive(true);
    settings->sceneObject()->SetActive(true);
    Engine::Transform* cog = settings->transform()->Find("SettingsButton");
    ASSERT_NE(cog, nullptr);
    for (const Engine::Vector2& place :
         {ViriCardDrawnView::kSidePosition, ViriCardDrawnView::kRaisedSidePosition, ViriCardDrawnView::kTopPosition}) {
      SCOPED_TRACE(std::to_string(place.x) + "," + std::to_string(place.y));
      drawn->LeftPosition()->SetAnchoredPosition(place);
      Engine::FrameLoop::Step(1.0f / 60.0f);
      const Extent card = WorldExtent(drawn->DrawnCard()->sceneObject()->GetComponent<Engine::UI::RectTransform>());
      const Extent button = WorldExtent(cog->sceneObject()->GetComponent<Engine::UI::RectTransform>());
      EXPECT_GT(card.right - card.left, 10.0f);
      EXPECT_FALSE(card.Overlaps(button)) << "the card " << card.left << ".." << card.right << " x " << card.bottom
                                          << ".." << card.top << ", the cog " << button.left << ".." << button.right
                                          << " x " << button.bottom << ".." << button.top;
    }
    root->Cleanup();
    Engine::Object::DestroyImmediate(canvas);
  }
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

// The envelope of an accusation, once slid in (the view brings it to the
// middle of its place), stands centred over the strip of the three accused
// cards and above it, at each window size a player uses.
TEST_F(IngameCanvasTemplateTest, TheOpenedEnvelopeStandsCentredAboveTheAccusedCards) {
  Testing::LogCapture log;
  const struct {
    int width, height;
  } sizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Engine::Screen::SetHeadlessSize(size.width, size.height);
    Engine::SceneObject* canvas = Engine::TemplateRegistry::Instantiate(Vesko::View::IngameCanvasTemplate::kTemplateName);
    ASSERT_NE(canvas, nullptr);
    auto* root = canvas->GetComponent<Vesko::View::UIRootView>();
    auto* view = canvas->GetComponentInChildren<Vesko::View::AccusationComparisonView>(true);
    auto* request = canvas->GetComponentInChildren<Vesko::View::RequestView>(true);
    ASSERT_TRUE(root && view && request);
    root->Init(context);
    view->sceneObject()->SetActive(true);
    Engine::Transform* found = view->transform()->Find("EnvelopePlace/Envelope");
    ASSERT_NE(found, nullptr);
    auto* envelope = found->sceneObject()->GetComponent<Engine::UI::RectTransform>();
    // Where the view's slide-in ends.
    envelope->SetAnchoredPosition({0.0f, 0.0f});
    Engine::UI::RectTransform* strip = request->LayoutContainer();
    ASSERT_NE(strip, nullptr);
    strip->SetSizeDelta({Vesko::View::RequestView::StripWidth(Vesko::View::SuggestionCardViewTemplate::kWidth * 1.6f, 3,
                                                              Vesko::View::RequestView::kDefaultOffset,
                                                              Vesko::View::RequestView::kDefaultSlotOffset),
                         strip->sizeDelta().y});
    Engine::FrameLoop::Step(1.0f / 60.0f);
    const Extent paper = WorldExtent(envelope);
    const Extent cards = WorldExtent(strip);
    EXPECT_NEAR(paper.CentreX(), cards.CentreX(), 2.0f) << "the envelope " << paper.left << ".." << paper.right
                                                        << ", the cards " << cards.left << ".." << cards.right;
    EXPECT_GE(paper.bottom, cards.top);
    EXPECT_GE(paper.left, 0.0f);
    root->Cleanup();
    Engine::Object::DestroyImmediate(canvas);
  }
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

}  // namespace
