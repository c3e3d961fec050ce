// The avatar frames of the turn-order strip and their indicators: selection
// through the shared events (a click always sounds, only frames in selection
// mode act, the hovered glow stays green under the strip's idle alpha), the
// dealt-card fan's spacing, the active look without compounding, the
// player-out greyscale on the frame's own material, the key token counter's
// set-up per mode and replay, the step handlers' player filter and the
// viri-card reveal through the view factory.

#include "ui/utils/TextContrast.h"
#include "views/match/avatar/AvatarFrameView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IPresentationServices.h"
#include "game/logic/LoadGameLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/widgets/Banner.h"
#include "support/TestSupport.h"
#include "views/base/ViewFactory.h"
#include "views/layout/ICurveLayout.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/avatar/AvatarFrameViewTemplate.h"
#include "views/match/avatar/KeyQuestionIndicator.h"
#include "views/match/avatar/ReplyIndicator.h"
#include "views/support/RecordingSounds.h"
#include "views/support/ViewTemplateSupport.h"

namespace {

using namespace Vesko;
using Engine::SceneObject;
using Engine::UI::RectTransform;
using View::AvatarFrameView;

// A curve layout that only records: its slots, spacing and layout passes.
class FakeCurveLayout : public Engine::Cloneable<FakeCurveLayout>, public View::ICurveLayout {
public:
  // Returns the object this component sits on, which is the parent the fan test expects every
  // placeholder to have.
  Engine::Transform* LayoutTransform() const override { return sceneObject()->transform(); }
  // Slots stay in arrival order, so index n in GetTransformAt is the n-th placeholder added.
  void AddNewTransform(RectTransform* rect) override { slots.emplace_back(rect); }
  // Removals are ignored, so Count() is the number of slots ever added, not the number still in
  // use.
  void RemoveTransform(RectTransform*) override {}
  // An index outside the slots gives null. The sign is tested before the cast, because -1 as a
  // size_t would be a huge index.
  RectTransform* GetTransformAt(int index) const override {
    return index >= 0 && index < Count() ? slots[static_cast<std::size_t>(index)].get() : nullptr;
  }
  int Count() const { return static_cast<int>(slots.size()); }
  float Spacing() const override { return spacing; }
  void SetSpacing(float value) override { spacing = value; }
  void UpdateLayout() override { ++passes; }

  std::vector<Engine::Ref<RectTransform>> slots;
  // Starts at a value that no fan case expects, so a Setup that never sets the spacing fails even
  // for the empty hand, which expects 0.
  float spacing = 99.0f;
  // Counted so that the fan test can demand exactly one layout pass per Setup, whatever the hand
  // size, rather than one per added card.
  int passes = 0;
};

// Rounds each channel to two decimals, so colours compare as text without float noise and a
// failure prints readable numbers. Four channels between 0 and 1 need 19 characters, well within
// the buffer.
std::string Rgba(const Engine::Color& c) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f %.2f", c.r, c.g, c.b, c.a);
  return text;
}

// The path is made of child names relative to root, such as Content/NameBanner/Label. A missing
// child gives null, and most callers dereference the result at once, so the paths must follow the
// template's object names.
SceneObject* Find(SceneObject* root, const std::string& path) {
  Engine::Transform* found = root->transform()->Find(path);
  return found ? found->sceneObject() : nullptr;
}

// Holds what a frame needs before it can be made: recording sounds, a context that knows the event
// registry, the view templates and a strip to parent the frames to. Tests normally get their
// frames from MakeFrame; those that must act between creation and Setup build their own.
class AvatarFrameViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<Testing::RecordingSounds>();
    Feedback::IPresentationServices::Install(services);
    // Must come before any frame is made: the handler tests dispatch through this same registry
    // and expect the frames to have subscribed to it.
    match.context.SetEventDispatcher(&registry);
    templates = std::make_unique<Testing::ViewTemplates>();
    templates->AddCardWidget();
    templates->Add(View::AvatarFrameViewTemplate::kTemplateName, &View::AvatarFrameViewTemplate::Build);
    strip = SceneObject::Create("Strip");
    strip->AddComponent<RectTransform>();
  }
  void TearDown() override {
    templates.reset();
    // The installed services are global, so they are taken out here to keep later tests from
    // playing into this test's recorder.
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  // Creates, sets up and shows a frame for the given player. ASSERT macros cannot be used in a
  // function that returns a value, so a failed creation is recorded with EXPECT and passed on as
  // null; callers assert on the result.
  AvatarFrameView* MakeFrame(const std::string& playerId) {
    auto* frame = View::ViewFactory::CreateView<AvatarFrameView>(match.context, strip->transform());
    EXPECT_NE(frame, nullptr);
    if (frame == nullptr) return nullptr;
    frame->Setup(match.gameData->GetPlayerById(playerId));
    frame->SetVisible(true);
    return frame;
  }
  static Engine::UI::Image* Glow(AvatarFrameView* frame) {
    return Find(frame->sceneObject(), "Highlight")->GetComponent<Engine::UI::Image>();
  }
  // Reads the hovered arrow's own flag, so the answer does not depend on whether the ArrowWrapper
  // above it is switched on.
  static bool ArrowHovered(AvatarFrameView* frame) {
    return Find(frame->sceneObject(), "ArrowWrapper/ArrowHovered")->activeSelf();
  }

  // Declared before match, whose context points to it. Members are destroyed in reverse order, so
  // the registry outlives that pointer.
  Events::EventDispatcherRegistry registry;
  // Three players let the selection move between bo and cy while ada stays out of selection mode.
  // The last field of each entry is the name expected on the banner.
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                                {"bo", Data::EPlayerType::Human, "Harrowmere_Quell", "Bo"},
                                {"cy", Data::EPlayerType::Human, "Harrowmere_Sallow", "Cy"}},
                               "ada"};
  std::shared_ptr<Testing::RecordingSounds> services;
  std::unique_ptr<Testing::ViewTemplates> templates;
  SceneObject* strip = nullptr;
};

using AvatarFrameIndicators = StepsTesting::FrameTest;

TEST_F(AvatarFrameIndicators, KeyQuestionAndReplyIndicatorsWorkWithTheirPartsHiddenOrNot) {
  SceneObject* object = SceneObject::Create("Key");
  auto* frame = object->AddComponent<Engine::UI::Image>();
  SceneObject* labelObject = SceneObject::Create("Counter", object);
  auto* label = labelObject->AddComponent<Engine::UI::TextLabel>();
  auto* indicator = object->AddComponent<View::KeyQuestionIndicator>();

  // Without parts nothing changes and nothing breaks.
  indicator->SetValue(3);
  indicator->SetActive(false);
  // Only one of the two parts is given, so the dimming call that follows must leave the frame
  // white instead of dimming half the indicator.
  indicator->SetParts(nullptr, frame);
  indicator->SetActive(false);
  EXPECT_EQ(Rgba(frame->color()), "1.00 1.00 1.00 1.00") << "dimming needs the label too";

  indicator->SetParts(label, frame);
  // The value and the dimming are set while the object is hidden, and both must be in place once
  // Show() switches it back on.
  indicator->Hide();
  EXPECT_FALSE(object->activeSelf());
  indicator->SetValue(12);
  indicator->SetActive(false);
  indicator->Show();
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(label->text(), "12");
  EXPECT_EQ(Rgba(frame->color()), "0.50 0.50 0.50 1.00");
  EXPECT_EQ(Rgba(label->color()), "0.50 0.50 0.50 1.00");
  indicator->SetActive(true);
  EXPECT_EQ(Rgba(label->color()), "1.00 1.00 1.00 1.00");

  SceneObject* replyObject = SceneObject::Create("Reply");
  auto* image = replyObject->AddComponent<Engine::UI::Image>();
  auto positive = std::make_shared<Engine::Sprite>();
  auto negative = std::make_shared<Engine::Sprite>();
  auto* reply = replyObject->AddComponent<View::ReplyIndicator>();
  reply->SetParts(image, positive, negative);
  // Hidden first, so the active checks prove that ShowReply switches the object on as well as
  // choosing the sprite.
  reply->Hide();
  reply->ShowReply(true);
  EXPECT_EQ(image->sprite(), positive);
  EXPECT_TRUE(replyObject->activeSelf());
  reply->ShowReply(false);
  EXPECT_EQ(image->sprite(), negative);
  EXPECT_TRUE(replyObject->activeSelf());
  reply->Hide();
  EXPECT_FALSE(replyObject->activeSelf());
  Engine::Object::DestroyImmediate(object);
  Engine::Object::DestroyImmediate(replyObject);
}

TEST_F(AvatarFrameViewTest, SelectionGoesThroughTheSharedEventsAndOnlyTheClickedFrameDispatches) {
  AvatarFrameView* ada = MakeFrame("ada");
  AvatarFrameView* bo = MakeFrame("bo");
  AvatarFrameView* cy = MakeFrame("cy");
  ASSERT_TRUE(ada && bo && cy);
  AvatarFrameView::PlayerDispatcher picked;
  std::vector<std::string> picks;
  // The handler is bound to a plain pointer to this object, so it has to live as long as picked
  // can dispatch to it.
  struct Recorder {
    std::vector<std::string>* picks;
    void OnPick(const std::string& id) { picks->push_back(id); }
  } recorder{&picks};
  picked.Subscribe(AvatarFrameView::PlayerDispatcher::Handler::Bind<&Recorder::OnPick>(&recorder));
  // All three frames share one dispatcher. If every listening frame answered a click, one click
  // would show up as several picks.
  for (AvatarFrameView* frame : {ada, bo, cy}) frame->SetOnClickAction(&picked);

  // Outside selection mode a click sounds but sends nothing.
  bo->Click();
  EXPECT_EQ(services->sounds, std::vector<std::string>{"SFX_ButtonPress"});
  EXPECT_TRUE(picks.empty());
  EXPECT_FALSE(bo->Selected());

  // The strip switches selection on for the other players' frames.
  for (AvatarFrameView* frame : {bo, cy}) frame->FEEDBACK_SetHighlightPulsatingState(true);
  EXPECT_TRUE(Find(bo->sceneObject(), "Highlight")->activeSelf());
  EXPECT_TRUE(Find(bo->sceneObject(), "ArrowWrapper")->activeSelf());
  // ada has a click action too but was never switched into selection mode, so her glow stays off.
  EXPECT_FALSE(Find(ada->sceneObject(), "Highlight")->activeSelf());

  // Hovering bo: green glow and the hovered arrow; the strip's idle alpha
  // reaches cy only.
  Engine::UI::PointerEventData pointer(nullptr);
  bo->OnPointerEnter(pointer);
  EXPECT_TRUE(bo->Hovered());
  EXPECT_FALSE(cy->Hovered());
  // ada gets the call as well, as a strip updating all its frames would do. bo must ignore the
  // value because it is hovered, while cy turns it into white at alpha 0.30.
  for (AvatarFrameView* frame : {ada, bo, cy}) frame->UpdateHighlightAlpha(0.3f);
  EXPECT_EQ(Rgba(Glow(bo)->color()), Rgba(AvatarFrameView::kHoveredGlowColor));
  EXPECT_TRUE(ArrowHovered(bo));
  EXPECT_EQ(Rgba(Glow(cy)->color()), "1.00 1.00 1.00 0.30");

  bo->Click();
  EXPECT_EQ(picks, std::vector<std::string>{"bo"});
  EXPECT_TRUE(bo->Selected());
  bo->OnPointerExit(pointer);
  // Selected but no longer hovered: the glow is left as it was, and the
  // idle alpha does not touch it.
  bo->UpdateHighlightAlpha(0.6f);
  EXPECT_EQ(Rgba(Glow(bo)->color()), Rgba(AvatarFrameView::kHoveredGlowColor));

  // Selecting cy deselects bo and clears its hover look.
  cy->OnPointerEnter(pointer);
  cy->Click();
  EXPECT_EQ(picks, (std::vector<std::string>{"bo", "cy"}));
  EXPECT_FALSE(bo->Selected());
  EXPECT_FALSE(bo->Hovered());
  // Losing the selection resets the glow to opaque white, not to the last idle alpha of 0.6.
  EXPECT_EQ(Rgba(Glow(bo)->color()), "1.00 1.00 1.00 1.00");
  EXPECT_FALSE(ArrowHovered(bo));
  EXPECT_TRUE(cy->Selected());
  // Three clicks, three sounds, but only two picks: the first click came before selection mode was
  // on.
  EXPECT_EQ(services->sounds.size(), 3u);

  // Off: the frames leave the shared events; a click sends nothing.
  for (AvatarFrameView* frame : {bo, cy}) frame->FEEDBACK_SetHighlightPulsatingState(false);
  EXPECT_FALSE(Find(cy->sceneObject(), "Highlight")->activeSelf());
  cy->Click();
  EXPECT_EQ(picks.size(), 2u);
  // cy was selected before the mode went off, so this also shows that leaving selection mode drops
  // the selection.
  EXPECT_FALSE(cy->Selected());

  // A frame cleaned up in selection mode leaves the shared events too.
  bo->FEEDBACK_SetHighlightPulsatingState(true);
  View::ViewFactory::DisposeView(bo);
  // The events are shared by all frames and outlive them, so a leftover subscription would reach a
  // disposed view. ada never joined and cy has already left, so a count of zero shows that
  // disposing of bo removed its entry.
  EXPECT_EQ(AvatarFrameView::OnAvatarSelected().Count(), 0u);
  EXPECT_EQ(AvatarFrameView::OnAvatarHovered().Count(), 0u);
}

TEST_F(AvatarFrameViewTest, TheArrowBobsBetween15BelowAnd25AboveItsPlace) {
  AvatarFrameView* frame = MakeFrame("bo");
  ASSERT_NE(frame, nullptr);
  auto* wrapper = Find(frame->sceneObject(), "ArrowWrapper")->GetComponent<RectTransform>();
  // The resting height is taken from the template's own height plus the arrow's offset, so the
  // expected values follow a change of frame height.
  const float rest = View::AvatarFrameViewTemplate::kHeight * 0.5f + 40.0f;
  // The input is clamped to 0..1 and spread over 40 units starting 15 below rest: 0.5 gives -15 +
  // 20 = +5, while -1 and 2 land on the two ends.
  const std::vector<std::pair<float, float>> heights = {{-1.0f, rest - 15}, {0.0f, rest - 15}, {0.5f, rest + 5},
                                                        {1.0f, rest + 25},  {2.0f, rest + 25}};
  for (const auto& [t, y] : heights) {
    frame->UpdateArrowHeight(t);
    EXPECT_FLOAT_EQ(wrapper->anchoredPosition().y, y) << t;
  }
}

TEST_F(AvatarFrameViewTest, TheFanHasOnePlaceholderPerCardAndSpacingByHandSize) {
  struct Case {
    int cards;
    float spacing;
  };
  // The expected spacing fits -35 * min(cards, 6) / 6: three cards give -17.5, six reach -35, and
  // eight stay there because the value stops growing at six.
  for (const Case& c : std::vector<Case>{{0, 0.0f}, {3, -17.5f}, {6, -35.0f}, {8, -35.0f}}) {
    SCOPED_TRACE(c.cards);
    Data::GameCardSet hand;
    // Each id is a different single bit, from 4 for the first card up to 512 for the eighth, so no
    // two cards coincide and the hand really holds c.cards cards.
    for (int i = 0; i < c.cards; ++i) hand = hand.Add(Data::GameCardId(std::int64_t{1} << (i + 2)));
    match.Player("bo").ACTION_SetCardHand(hand);
    // Built straight from the template instead of through the factory, because the recording
    // layout has to be handed over before Init and Setup run.
    SceneObject* root = View::AvatarFrameViewTemplate::Build();
    root->transform()->SetParent(strip->transform(), false);
    SceneObject* fanObject = SceneObject::Create("Fan", root);
    fanObject->AddComponent<RectTransform>();
    auto* fan = fanObject->AddComponent<FakeCurveLayout>();
    auto* frame = root->GetComponent<AvatarFrameView>();
    frame->SetCardHandLayout(fan);
    frame->Init(match.context);
    frame->Setup(match.gameData->GetPlayerById("bo"));

    EXPECT_FLOAT_EQ(fan->spacing, c.spacing);
    ASSERT_EQ(fan->Count(), c.cards);
    EXPECT_EQ(fan->passes, 1);
    // Setup fills and lays out the fan but leaves it switched off.
    EXPECT_FALSE(fanObject->activeSelf());
    for (int i = 0; i < c.cards; ++i) {
      RectTransform* slot = frame->GetTargetForDealtCard(i);
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(slot->sceneObject()->transform()->parent(), fanObject->transform());
      EXPECT_FLOAT_EQ(slot->sizeDelta().x, 70.0f);
      EXPECT_FLOAT_EQ(slot->sizeDelta().y, 100.0f);
    }
    // One past the last card has no placeholder; the frame answers null rather than the last slot.
    EXPECT_EQ(frame->GetTargetForDealtCard(c.cards), nullptr);
    // Each turn disposes of its frame, so the next hand size starts with a new frame and an empty
    // recorder.
    View::ViewFactory::DisposeView(frame);
  }
}

TEST_F(AvatarFrameViewTest, TheActiveLookIsComputedFromThePlayersColourAndTheOutLookStaysOnTheFramesOwnMaterial) {
  AvatarFrameView* ada = MakeFrame("ada");
  AvatarFrameView* bo = MakeFrame("bo");
  ASSERT_TRUE(ada && bo);
  auto* bannerImage = Find(ada->sceneObject(), "Content/NameBanner")->GetComponent<Engine::UI::Image>();
  auto* bannerLabel = Find(ada->sceneObject(), "Content/NameBanner/Label")->GetComponent<Engine::UI::TextLabel>();
  auto* portrait = Find(ada->sceneObject(), "Content/Avatar")->GetComponent<Engine::UI::Image>();
  // Read before the first change of the active look, so it is the unscaled seat colour that all
  // later expectations are computed from.
  const Engine::Color base = bannerImage->color();
  // The plate brightened (each channel at most 1) or dimmed from the seat's
  // colour each time, so that repeated calls do not compound.
  const auto scaled = [&](float f) {
    return Rgba({std::min(base.r * f, 1.0f), std::min(base.g * f, 1.0f), std::min(base.b * f, 1.0f), base.a});
  };
  EXPECT_EQ(bannerLabel->text(), "Ada");

  using Vesko::Utils::TextContrast;
  // The repeats expose compounding: a second dimming must still give 0.5 of the base, not 0.25,
  // and brightening after dimming must give twice the base, not the base itself.
  for (bool active : {false, false, true, true, false}) {
    SCOPED_TRACE(active);
    ada->FEEDBACK_SetAvatarActive(active);
    EXPECT_EQ(Rgba(bannerImage->color()), scaled(active ? 2.0f : 0.5f));
    // The portrait is only dimmed or restored to white; unlike the plate, it is never brightened
    // beyond its normal look.
    EXPECT_EQ(Rgba(portrait->color()), active ? "1.00 1.00 1.00 1.00" : "0.50 0.50 0.50 1.00");
    // The name reads on its plate in either look: the ink alone reaches
    // 4.5 : 1, or a halo rings it that does.
    const float onPlate = TextContrast::ContrastRatio(bannerLabel->color(), bannerImage->color());
    // The halo counts only when its alpha is above zero; a transparent outline could have a fine
    // ratio and still not be drawn.
    const float onHalo = TextContrast::ContrastRatio(bannerLabel->color(), bannerLabel->outlineColor());
    EXPECT_TRUE(onPlate >= TextContrast::kLegibleRatio ||
                (bannerLabel->outlineColor().a > 0.0f && onHalo >= TextContrast::kLegibleRatio))
        << onPlate << " on the plate, " << onHalo << " on the halo";
  }

  ASSERT_NE(ada->AvatarMaterial(), nullptr);
  // Each frame needs a material of its own, otherwise greying out one player would grey every
  // portrait that shares it.
  EXPECT_NE(ada->AvatarMaterial(), bo->AvatarMaterial());
  EXPECT_EQ(portrait->material().get(), ada->AvatarMaterial());
  ada->FEEDBACK_SetPlayerOut();
  EXPECT_TRUE(ada->PlayerOut());
  EXPECT_FALSE(bo->PlayerOut());
  // A change of the active look and a second Setup are the calls that rewrite the frame's
  // appearance, so the out state is checked after both.
  ada->FEEDBACK_SetAvatarActive(true);
  ada->Setup(match.gameData->GetPlayerById("ada"));
  EXPECT_TRUE(ada->PlayerOut()) << "never reverted within a match";

  // Cleanup is called directly instead of disposing of the view, so the portrait is still there to
  // show which material it was given back.
  ada->Cleanup();
  EXPECT_EQ(ada->AvatarMaterial(), nullptr);
  EXPECT_NE(portrait->material().get(), nullptr) << "back on the shared default material";
}

TEST_F(AvatarFrameViewTest, TheKeyTokenCounterIsSetUpPerModeAndLeftAloneWhileASavedGameReplays) {
  struct Case {
    const char* name;
    Data::EGameMode mode;
    bool replaying;
    bool sharedScreen;
    std::string expectedText;
    bool expectedShown;
  };
  // Setup starts from a visible 7 while bo has 3 coins. Classic hides the counter without writing
  // it; Variant writes 3 and hides it; a replay keeps 7 and stays visible. The shared local-play
  // screen is the exception to the replay rule and is treated like a fresh Variant game.
  const std::vector<Case> cases = {
      {"classic", Data::EGameMode::Classic, false, false, "7", false},
      {"variant", Data::EGameMode::Variant, false, false, "3", false},
      {"variant replay", Data::EGameMode::Variant, true, false, "7", true},
      {"variant replay on the shared local-play screen", Data::EGameMode::Variant, true, true, "3", false},
  };
  // No replay flag is set anywhere: having this kind of game logic in the context is what makes
  // the frame treat the match as a replay.
  Logic::LoadGameLogic loader;
  const auto screen = match.room->Add("screen", 1, "Spectator");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    match.gameData->ACTION_SetGameMode(c.mode);
    // The cast gives both branches of the conditional the same base pointer type, which they would
    // otherwise lack.
    match.context.SetGameLogic(c.replaying ? static_cast<Logic::GameLogic*>(&loader) : &match.gameLogic);
    match.gameData->ACTION_SetGameType(c.sharedScreen ? Data::EGameType::LocalPlay : Data::EGameType::Online);
    match.room->localPlayer = c.sharedScreen ? screen : nullptr;
    auto* frame = View::ViewFactory::CreateView<AvatarFrameView>(match.context, strip->transform());
    ASSERT_NE(frame, nullptr);
    SceneObject* indicator = Find(frame->sceneObject(), "Content/KeyQuestionIndicator");
    auto* label = Find(indicator, "Counter")->GetComponent<Engine::UI::TextLabel>();
    // Both calls come before Setup and differ from what it would write, so an untouched counter
    // can be told from one that was set to 3.
    frame->FEEDBACK_SetKeyQuestionValue(7);
    frame->FEEDBACK_SetKeyQuestionSetVisible(true);
    while (match.Player("bo").NumCoins() < 3) match.Player("bo").ACTION_GiveCoin();
    // Coins carry over between cases, so the top-up gives coins in the first turn at most and each
    // Setup sees the same number.
    frame->Setup(match.gameData->GetPlayerById("bo"));
    EXPECT_EQ(label->text(), c.expectedText);
    EXPECT_EQ(indicator->activeSelf(), c.expectedShown);
    View::ViewFactory::DisposeView(frame);
  }
  // The loader is local to this test while the context belongs to the fixture, so the context must
  // stop pointing at it before the test returns.
  match.context.SetGameLogic(&match.gameLogic);
}

TEST_F(AvatarFrameViewTest, TheHandlersBuildStepsOnlyForTheFramesPlayer) {
  AvatarFrameView* frame = MakeFrame("bo");
  ASSERT_NE(frame, nullptr);
  auto& views = registry.ViewFeedbackDispatchers;
  SceneObject* location = Find(frame->sceneObject(), "Content/ChosenLocation");
  auto* locationText = Find(location, "Text")->GetComponent<Engine::UI::TextLabel>();
  auto* counter = Find(frame->sceneObject(), "Content/KeyQuestionIndicator/Counter")->GetComponent<Engine::UI::TextLabel>();
  SceneObject* platform = Find(frame->sceneObject(), "Content/PlatformIcon");

  // dispatch builds the steps for a player id, and state reads back the widget that the step
  // should change, so one loop can check every handler.
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Feedback::ParallelFeedback>(const std::string&)> dispatch;
    std::function<std::string()> state;
    std::string before;
    std::string after;
  };
  // The order matters: hiding the location starts from the state that showing it left behind.
  const std::vector<Case> cases = {
      {"coins", [&](const std::string& id) { return views.ChangeFollowUpCoinCounter.Dispatch(id, 4); },
       [&] { return counter->text(); }, "", "4"},
      {"show location",
       [&](const std::string& id) { return views.ShowViriCardChosenLocation.Dispatch(id, "Library"); },
       [&] { return std::string(location->activeSelf() ? "shown " : "hidden ") + locationText->text(); }, "hidden ",
       "shown Library"},
      {"hide location", [&](const std::string& id) { return views.HideViriCardChosenLocation.Dispatch(id); },
       [&] { return std::string(location->activeSelf() ? "shown" : "hidden"); }, "shown", "hidden"},
      {"cross-play",
       [&](const std::string& id) { return views.UpdateAvatarFrameViewCrossPlayIndicator.Dispatch(id); },
       [&] { return std::string(platform->activeSelf() ? "icon" : "none"); }, "icon", "none"},
  };
  // Emptied so that the coins case starts from a known text, whatever Setup wrote there.
  counter->SetText("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Switched on by hand to give the step something to undo; with the icon already off, the case
    // could not tell a working step from none.
    if (std::string(c.name) == "cross-play") platform->SetActive(true);
    Feedback::FeedbackController controller;
    auto others = c.dispatch("ada");
    // Dispatching collects the steps of the frames that answer. Another player's id must add none,
    // even though this frame hears the event.
    EXPECT_EQ(others->Count(), 0);
    auto mine = c.dispatch("bo");
    EXPECT_EQ(mine->Count(), 1);
    // Dispatching only builds the step. The widget must not change until the controller runs it,
    // or the change would show ahead of its turn in the sequence.
    EXPECT_EQ(c.state(), c.before);
    controller.Add(mine);
    controller.OnUpdate();
    EXPECT_EQ(c.state(), c.after);
  }
  View::ViewFactory::DisposeView(frame);
  EXPECT_EQ(views.ChangeFollowUpCoinCounter.Dispatch("bo", 1)->Count(), 0) << "unsubscribed";
}

TEST_F(AvatarFrameViewTest, ARevealedViriCardIsMadeByTheFactoryShownByTheStepAndDisposedOfByTheHide) {
  auto dataStore = UPlayersTesting::BuiltContent();
  ASSERT_NE(dataStore, nullptr);
  const auto weapons = dataStore->GetCategoryCards(DataStore::ECardCategory::Weapon);
  const auto rooms = dataStore->GetCategoryCards(DataStore::ECardCategory::Room);
  const auto suspects = dataStore->GetCategoryCards(DataStore::ECardCategory::Suspect);
  ASSERT_FALSE(weapons.empty() || rooms.empty() || suspects.empty());
  // One real card per category is enough; the weapon's game card id is then looked up in this
  // deck, which therefore has to be the one in the game data when the event is dispatched.
  auto deck = Data::GameCardDeck::CreateFromIds({suspects.front()->UniqueId}, {weapons.front()->UniqueId},
                                                {rooms.front()->UniqueId});
  ASSERT_NE(deck, nullptr);
  match.gameData->ACTION_SetCardDeck(deck);
  const Data::GameCardId weapon = deck->GetGameCardIdForCardId(weapons.front()->UniqueId);

  AvatarFrameView* frame = MakeFrame("bo");
  ASSERT_NE(frame, nullptr);
  Engine::Transform* container = frame->ViriCardRevealedCardContainer();
  auto& views = registry.ViewFeedbackDispatchers;
  // Another player's reveal must neither return a step nor leave a card in bo's container.
  EXPECT_EQ(views.ShowCardChosenForViriCard.Dispatch("ada", Data::GameCardSet(weapon))->Count(), 0);
  EXPECT_EQ(container->childCount(), 0);
  EXPECT_EQ(views.HideCardsChosenForViriCards.Dispatch()->Count(), 0) << "no card, no step";

  auto show = views.ShowCardChosenForViriCard.Dispatch("bo", Data::GameCardSet(weapon));
  // The controller has not run yet, so the card must have been made during the dispatch itself.
  ASSERT_EQ(container->childCount(), 1);
  auto* card = container->GetChild(0)->sceneObject()->GetComponent<View::SuggestionCardView>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GameCardId(), weapon);
  EXPECT_FALSE(card->Visible()) << "made at once, shown by the step";
  Feedback::FeedbackController controller;
  controller.Add(show);
  controller.OnUpdate();
  EXPECT_TRUE(card->Visible());

  controller.Add(views.HideCardsChosenForViriCards.Dispatch());
  controller.OnUpdate();
  // The card's removal is checked only after a further frame has run, since the object need not be
  // gone as soon as the step is done.
  Frame();
  EXPECT_EQ(container->childCount(), 0);

  // Opened only now, so the count covers just the empty set: it must log exactly one error and add
  // no step.
  Testing::LogCapture log;
  EXPECT_EQ(views.ShowCardChosenForViriCard.Dispatch("bo", Data::GameCardSet())->Count(), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

}  // namespace
