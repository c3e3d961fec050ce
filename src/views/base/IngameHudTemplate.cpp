#include "views/base/IngameHudTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "ui/utils/TextContrast.h"
#include "ui/widgets/VeskoInputIndicatorIcon.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "presentation/widgets/Banner.h"
#include "ui/controls/VeskoButton.h"
#include "views/base/ButtonShortcut.h"
#include "views/match/ConfirmReadyView.h"
#include "views/match/FadeEffectView.h"
#include "views/match/PostWrongAccusationView.h"
#include "views/match/RoomIntroView.h"
#include "views/match/StartTurnView.h"
#include "views/match/TurnEndOptionsView.h"
#include "views/match/TurnStatusBannerView.h"
#include "views/match/VignetteEffectView.h"
#include "views/base/EnvelopePicture.h"
#include "views/base/HudKit.h"
#include "views/base/PaintedPicture.h"
#include "views/base/TemplateDrawing.h"
#include "views/layout/CurveLayout.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/accusation/AccusationComparisonView.h"
#include "views/match/accusation/AccusationOutcomeView.h"
#include "views/match/interaction/InteractingPlayerView.h"
#include "views/match/interaction/PlayerInteractionView.h"
#include "views/match/interaction/ReplyView.h"
#include "views/match/interaction/RequestView.h"
#include "views/match/infobanner/AccusationOutcomeBanner.h"
#include "views/match/playerorder/PlayerOrderView.h"
#include "views/match/score/PlayerScoreViewTemplate.h"
#include "views/virisheet/ViriSheetModeLayoutAdjuster.h"
#include "views/virisheet/comparison/CompareViriSheetViewTemplate.h"

namespace Vesko::View {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;
using Draw = TemplateDrawing;

// The HUD's palette: the drawn kit's (HudKit), and without the kit smoked
// glass plates with a brass rule.
using namespace HudPalette;
const Color kVignette(0.02f, 0.02f, 0.03f, 1.0f);
// The outcome banner's stamp and print: their size and the distance of
// their outer edge from the banner's end.
constexpr float kOutcomeMarkSize = 200.0f;
constexpr float kOutcomeMarkInset = 380.0f;

// The stand-ins of the kit's vignettes. Dark at v = 0, clear at v = 1, as
// the kit's edge is.
std::shared_ptr<Engine::Sprite> EdgeShade() {
  static const auto sprite =
      PaintedPicture::PaintNormalised(4, 128, [](float, float v) { return 0.85f * Draw::Smooth(1.0f - v) * Draw::Smooth(1.0f - v); });
  return sprite;
}

// Clear in an oval around the centre, dark towards the corners.
std::shared_ptr<Engine::Sprite> FullShade() {
  static const auto sprite = PaintedPicture::PaintNormalised(128, 72, [](float u, float v) {
    const float d = std::hypot((u - 0.5f) * 2.0f, (v - 0.5f) * 2.0f) / std::sqrt(2.0f);
    return 0.9f * Draw::Smooth((d - 0.45f) / 0.55f);
  });
  return sprite;
}

// An adjuster on the view's own rectangle, with the rectangle's anchors in
// each mode of the sheet. The column the views stand in already narrows
// with the sheet; the adjuster moves a view within it.
ViriSheetModeLayoutAdjuster* AddSheetModeAdjuster(SceneObject* view, Vector2 hideMin, Vector2 overviewMin,
                                                  Vector2 editMin) {
  auto* adjuster = view->AddComponent<ViriSheetModeLayoutAdjuster>();
  const Vector2 max{1.0f, 1.0f};
  adjuster->SetAdjustments({{EViriSheetMode::Hide, hideMin, max},
                            {EViriSheetMode::Overview, overviewMin, max},
                            {EViriSheetMode::Compare, overviewMin, max},
                            {EViriSheetMode::Edit, editMin, max}});
  return adjuster;
}

void BuildHeader(SceneObject* header) {
  SceneObject* strip = Draw::Layer(header, "PlayerOrderView");
  auto* canvas = strip->AddComponent<Engine::UI::Canvas>();
  strip->AddComponent<Engine::UI::GraphicRaycaster>();
  // The frames hang from the top of the strip, the active one drops below.
  RectTransform* frames = Draw::Box(strip, "Frames", {0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, -20.0f});
  frames->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  frames->SetPivot({0.5f, 1.0f});
  frames->SetSizeDelta({0.0f, 210.0f});
  frames->SetLocalScale({IngameHudTemplate::kFrameScale, IngameHudTemplate::kFrameScale, 1.0f});
  auto* row = frames->sceneObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  row->SetSpacing(14.0f);
  row->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
  RectTransform* coin = Draw::Box(strip, "KeyQuestionCoin", {96.0f, 96.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  Image* coinImage = Draw::Paint(coin->sceneObject(), kBrass, Draw::Disc());

  auto* view = strip->AddComponent<PlayerOrderView>();
  view->SetParts({canvas, frames->transform(), coinImage, nullptr});
}

// The exchange of a suggestion or accusation: the two players' poses at the
// foot of the column, the requested cards on a strip along a shallow curve,
// and the answer with its card in the middle.
void BuildExchange(SceneObject* left) {
  {
    auto* view = AddView<PlayerInteractionView>(left, "PlayerInteractionView");
    const auto pose = [&](const char* name, Vector2 anchor, float x) {
      auto* player = AddView<InteractingPlayerView>(view->sceneObject(), name);
      RectTransform* picture = Draw::Box(player->sceneObject(), "Pose", {760.0f, 1520.0f}, anchor, {x, 0.0f});
      player->SetParts(Draw::Paint(picture->sceneObject(), Color(1.0f, 1.0f, 1.0f, 1.0f)));
      return player;
    };
    InteractingPlayerView* active = pose("ActivePlayer", {0.0f, 0.0f}, 60.0f);
    InteractingPlayerView* passive = pose("PassivePlayer", {1.0f, 0.0f}, -60.0f);
    view->SetParts(active, passive, nullptr);
  }
  {
    auto* view = AddView<RequestView>(left, "RequestView");
    constexpr float kSlotWidth = SuggestionCardViewTemplate::kWidth * 1.6f;
    constexpr float kSlotHeight = SuggestionCardViewTemplate::kHeight * 1.6f;
    RectTransform* strip = Draw::Box(view->sceneObject(), "Strip", {kSlotWidth * 4.0f, kSlotHeight + 80.0f}, {0.0f, 0.0f},
                               RequestView::PositionFor(RequestView::EPosition::Default));
    HudKit::AddImage(strip->sceneObject(), HudKit::kPlate, kPlate, Draw::SoftBand());
    UI::Banner* wait = Draw::AddBanner(strip->sceneObject(), "WaitBanner", {RequestView::kWaitWidth, 120.0f}, {0.5f, 0.5f},
                                 {0.0f, 0.0f}, 80.0f);
    wait->sceneObject()->SetActive(false);
    SceneObject* curve = Draw::Layer(strip->sceneObject(), "Curve");
    std::vector<RectTransform*> points;
    const float xs[] = {-0.5f, -0.17f, 0.17f, 0.5f};
    const float ys[] = {0.0f, 30.0f, 30.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
      points.push_back(Draw::Box(curve, "Point" + std::to_string(i), {1.0f, 1.0f}, {0.5f, 0.5f},
                           {xs[i] * kSlotWidth * 3.2f, ys[i]}));
    auto* layout = curve->AddComponent<CurveLayout>();
    layout->SetCurvePoints(points);
    layout->SetSpacing(24.0f);
    RectTransform* slot = Draw::Box(view->sceneObject(), "SlotTemplate", {kSlotWidth, kSlotHeight}, {0.5f, 0.5f}, {0.0f, 0.0f});
    SceneObject* card = SuggestionCardViewTemplate::Build();
    card->transform()->SetParent(slot->transform(), false);
    card->transform()->SetLocalScale({1.6f, 1.6f, 1.0f});
    slot->sceneObject()->SetActive(false);
    view->SetParts(layout, strip, slot, wait, wait->sceneObject(), nullptr);
  }
  {
    auto* view = AddView<ReplyView>(left, "ReplyView");
    UI::Banner* name = Draw::AddBanner(view->sceneObject(), "PlayerNameBanner", {1200.0f, 110.0f}, {0.5f, 0.5f},
                                 {0.0f, 420.0f}, 64.0f);
    UI::Banner* info = Draw::AddBanner(view->sceneObject(), "InfoBanner", {1600.0f, 100.0f}, {0.5f, 0.5f}, {0.0f, 300.0f},
                                 52.0f);
    RectTransform* cards = Draw::Box(view->sceneObject(), "Cards",
                               {SuggestionCardViewTemplate::kWidth, SuggestionCardViewTemplate::kHeight}, {0.5f, 0.5f},
                               {0.0f, -120.0f});
    cards->SetLocalScale({2.0f, 2.0f, 1.0f});
    view->SetParts(cards->transform(), info, name);
  }
}

// The envelope comes down over the accused cards' strip, opens, and lays
// the solution out of it: the cards rise above it, one over each accused
// card, and turn over where this device may see them.
void BuildEnvelope(SceneObject* left) {
  auto* view = AddView<AccusationComparisonView>(left, "AccusationComparisonView");
  constexpr Vector2 kSize{620.0f, 380.0f};
  const Vector2 strip = RequestView::PositionFor(RequestView::EPosition::Default);
  // Centred over the request strip as it stands for the three accused
  // cards, just above it. The view slides the envelope in to the middle of
  // its place, so the place carries the position.
  const float stripWidth = RequestView::StripWidth(SuggestionCardViewTemplate::kWidth * 1.6f, 3,
                                                   RequestView::kDefaultOffset, RequestView::kDefaultSlotOffset);
  const float stripHeight = SuggestionCardViewTemplate::kHeight * 1.6f + 80.0f;
  RectTransform* place = Draw::Box(view->sceneObject(), "EnvelopePlace", kSize, {0.0f, 0.0f},
                                   {strip.x + stripWidth * 0.5f - kSize.x * 0.5f, strip.y + stripHeight + 40.0f});
  RectTransform* envelope = EnvelopePicture::Draw(place->sceneObject(), "Envelope", kSize, {0.5f, 0.5f}, {0.0f, 0.0f});
  // The cards leave from the envelope's middle (their places are offsets from it).
  RectTransform* cards = Draw::Box(envelope->sceneObject(), "Cards", {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  view->SetParts(envelope, cards->transform());
}

// The room's title as a suggestion begins: the name between two brass
// lines that grow out from it, and where the room's card is shown.
void BuildRoomIntro(SceneObject* left) {
  auto* view = AddView<RoomIntroView>(left, "RoomIntroView");
  SceneObject* title = Draw::Box(view->sceneObject(), "Title", {2400.0f, 200.0f}, {0.5f, 1.0f}, {0.0f, -260.0f})->sceneObject();
  auto* group = title->AddComponent<Engine::UI::CanvasGroup>();
  group->SetInteractable(false);
  TextLabel* name = Draw::IvoryWords(title, 110.0f, 500.0f);
  // Over the room's close-up, whatever its floor: ivory ringed in ink.
  name->SetOutlineColor(Utils::TextContrast::kInkHalo);
  name->SetOutlineWidth(14.0f);
  const auto line = [&](const char* lineName, Vector2 anchor, float x) {
    RectTransform* rect = Draw::Box(title, lineName, {RoomIntroView::kLineWidth, 8.0f}, anchor, {x, 0.0f});
    Draw::Paint(rect->sceneObject(), kBrass);
    return rect;
  };
  RectTransform* right = line("LineRight", {0.0f, 0.5f}, 1720.0f);
  RectTransform* leftLine = line("LineLeft", {1.0f, 0.5f}, -1720.0f);
  RectTransform* card = Draw::Box(view->sceneObject(), "CardTarget", {SuggestionCardViewTemplate::kWidth,
                                                               SuggestionCardViewTemplate::kHeight},
                            {0.5f, 0.5f}, {0.0f, 80.0f});
  card->SetLocalScale({2.0f, 2.0f, 1.0f});
  view->SetParts(group, name, right, leftLine, card->transform());
}

void BuildLeft(SceneObject* left) {
  BuildRoomIntro(left);
  BuildExchange(left);
  BuildEnvelope(left);
  // The status of the turn: who is being waited for, who rolls.
  {
    auto* view = AddView<TurnStatusBannerView>(left, "TurnStatusBannerView");
    view->m_InfoBanner = Draw::AddBanner(view->sceneObject(), "Banner", {1800.0f, 120.0f}, {0.5f, 0.0f},
                                   {0.0f, view->m_BottomPosition}, 60.0f);
    view->m_TopYYAnchor = {1.0f, 1.0f};
    // Clear of the turn-order frames, which hang a little below the header.
    view->m_TopPosition = -180.0f;
    view->m_MiddleYYAnchor = {0.0f, 0.0f};
    view->m_MiddleTopYYAnchor = {0.0f, 0.0f};
    view->m_BottomYYAnchor = {0.0f, 0.0f};
  }
  // The seat whose turn begins: its portrait, its suspect's name, the prompt.
  {
    auto* view = AddView<StartTurnView>(left, "StartTurnView");
    RectTransform* avatar = Draw::Box(view->sceneObject(), "Avatar", {420.0f, 420.0f}, {0.5f, 0.5f}, {0.0f, 200.0f});
    Image* avatarImage = Draw::Paint(avatar->sceneObject(), Color(1.0f, 1.0f, 1.0f, 1.0f));
    UI::Banner* name = Draw::AddBanner(view->sceneObject(), "CharacterName", {1400.0f, 110.0f}, {0.5f, 0.5f},
                                 {0.0f, -80.0f}, 64.0f);
    UI::Banner* info = Draw::AddBanner(view->sceneObject(), "Info", {1600.0f, 100.0f}, {0.5f, 0.5f}, {0.0f, -200.0f}, 50.0f);
    // Centred over the board beside the sheet in every mode: the column
    // narrows with the sheet, and the adjuster holds the view over the
    // whole of it.
    view->SetParts(avatarImage, avatar, name, info,
                   AddSheetModeAdjuster(view->sceneObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}));
  }
  // A human seat's end of turn: end it, or accuse.
  {
    auto* view = AddView<TurnEndOptionsView>(left, "TurnEndOptionsView");
    view->m_EndTurnButton = Draw::AddButton(view->sceneObject(), "EndTurnButton", IngameHudTemplate::kEndTurnTerm,
                                      kButtonPlate, {0.5f, 0.0f}, {-320.0f, 120.0f});
    view->m_AccusationButton = Draw::AddButton(view->sceneObject(), "AccuseButton", IngameHudTemplate::kAccuseTerm,
                                         kAccusePlate, {0.5f, 0.0f}, {320.0f, 120.0f});
    // The gamepad's submit glyph at the left end of the selected button.
    for (UI::VeskoButton* button : {view->m_EndTurnButton.get(), view->m_AccusationButton.get()}) {
      RectTransform* box = Draw::Box(button->sceneObject(), "SubmitGlyph", {96.0f, 96.0f}, {0.0f, 0.5f}, {-40.0f, 0.0f});
      auto* glyph = box->sceneObject()->AddComponent<UI::VeskoInputIndicatorIcon>();
      auto* picture = box->sceneObject()->AddComponent<Image>();
      picture->SetRaycastTarget(false);
      glyph->SetIndicatorIcon(picture);
      glyph->SetInputAction(UI::Input::EInputAction::Submit);
      glyph->SetTargetNavigable(button->sceneObject());
    }
  }
  {
    // At the column's bottom right, beside the request strip's cards; with
    // the sheet open for writing the column is at its narrowest, and the
    // button stands above the strip instead.
    auto* view = AddView<ConfirmReadyView>(left, "ConfirmReadyView");
    view->m_ConfirmReadyButton = Draw::AddButton(view->sceneObject(), "ReadyButton", IngameHudTemplate::kReadyTerm,
                                           kButtonPlate, {1.0f, 0.0f}, {-IngameHudTemplate::kReadyMargin, 120.0f});
    view->m_ViriSheetModeLayoutAdjuster =
        AddSheetModeAdjuster(view->sceneObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, IngameHudTemplate::kReadyLift});
    ButtonShortcut::Add(view->m_ConfirmReadyButton.get(),
                        {UI::Input::EInputAction::ConfirmReady_Continue, UI::Input::EInputAction::Submit},
                        UI::Input::EInputActionMap::Ingame_ConfirmReady, "ConfirmReady");
  }
  // The accusation's outcome over the board.
  {
    auto* view = AddView<AccusationOutcomeView>(left, "AccusationOutcomeView");
    RectTransform* rect = Draw::Box(view->sceneObject(), "OutcomeBanner", {2400.0f, 260.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    SceneObject* object = rect->sceneObject();
    Draw::AddRibbon(object, rect->sizeDelta());
    AccusationOutcomeBanner::Parts parts;
    parts.CanvasGroup = object->AddComponent<Engine::UI::CanvasGroup>();
    parts.BannerRect = rect;
    // The words keep clear of the stamp and the print at their ends.
    parts.BannerLabel = Draw::IvoryWords(object, 76.0f, kOutcomeMarkInset + kOutcomeMarkSize + 40.0f);
    RectTransform* stamp =
        Draw::Box(object, "Outcome", {kOutcomeMarkSize, kOutcomeMarkSize}, {0.0f, 0.5f}, {kOutcomeMarkInset, 0.0f});
    parts.AccusationOutcomeIndicator = Draw::Paint(stamp->sceneObject(), kIvory);
    // The kit's stamps, or the score sheet's marks.
    parts.CorrectAccusationSprite = HudKit::Sprite(HudKit::kOutcomeCorrect);
    if (!parts.CorrectAccusationSprite) parts.CorrectAccusationSprite = PlayerScoreViewTemplate::TickSprite();
    parts.IncorrectAccusationSprite = HudKit::Sprite(HudKit::kOutcomeWrong);
    if (!parts.IncorrectAccusationSprite) parts.IncorrectAccusationSprite = PlayerScoreViewTemplate::CrossSprite();
    RectTransform* print = Draw::Box(object, "Fingerprint", {kOutcomeMarkSize, kOutcomeMarkSize}, {1.0f, 0.5f},
                                     {-kOutcomeMarkInset, 0.0f});
    // The kit's print, white for the outcome to tint; a disc without it.
    std::shared_ptr<Engine::Sprite> fingerprint = HudKit::Sprite(HudKit::kFingerprint);
    parts.FingerprintImage = Draw::Paint(print->sceneObject(), kBrass, fingerprint ? fingerprint : Draw::Disc());
    auto* banner = object->AddComponent<AccusationOutcomeBanner>();
    banner->SetParts(parts);
    view->SetParts(banner);
  }
  // The notice that a wrong accuser's seat is played on by the computer.
  {
    auto* view = AddView<PostWrongAccusationView>(left, "PostWrongAccusationView");
    RectTransform* plate = Draw::Box(view->sceneObject(), "Notice", {2000.0f, 140.0f}, {0.5f, 1.0f}, {0.0f, -80.0f});
    HudKit::AddImage(plate->sceneObject(), HudKit::kPlate, kPlate, Draw::SoftBand(), 2.0f);
    view->SetLabel(Draw::IvoryWords(plate->sceneObject(), 52.0f, 120.0f));
  }
}

void BuildVignette(SceneObject* root) {
  SceneObject* layer = Draw::Layer(root, "VignetteEffectView");
  layer->transform()->SetAsFirstSibling();
  RectTransform* top = Draw::Box(layer, "Top", {0.0f, 700.0f}, {0.5f, 1.0f}, {0.0f, 0.0f});
  top->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  top->SetSizeDelta({0.0f, 700.0f});
  RectTransform* bottom = Draw::Box(layer, "Bottom", {0.0f, 700.0f}, {0.5f, 0.0f}, {0.0f, 0.0f});
  bottom->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  bottom->SetSizeDelta({0.0f, 700.0f});
  // The top shade is the bottom one upside down, turned about its middle so
  // that it stays on the screen.
  top->SetPivot({0.5f, 0.5f});
  top->SetAnchoredPosition({0.0f, -350.0f});
  top->SetLocalScale({1.0f, -1.0f, 1.0f});
  SceneObject* full = Draw::Layer(layer, "Full");
  auto* view = layer->AddComponent<VignetteEffectView>();
  view->SetParts(HudKit::AddImage(top->sceneObject(), HudKit::kVignetteEdge, kVignette, EdgeShade()),
                 HudKit::AddImage(bottom->sceneObject(), HudKit::kVignetteEdge, kVignette, EdgeShade()),
                 HudKit::AddImage(full, HudKit::kVignette, kVignette, FullShade()));
  view->SetShadeColor(kVignette);
}

void BuildFade(SceneObject* root) {
  SceneObject* layer = Draw::Layer(root, "FadeEffectView");
  auto* canvas = layer->AddComponent<Engine::UI::Canvas>();
  layer->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.0f);
  Draw::Paint(Draw::Layer(layer, "Colour"), Color(0.0f, 0.0f, 0.0f, 1.0f));
  layer->AddComponent<FadeEffectView>()->m_Canvas = canvas;
}

// A layer of 1920 x 1080 scaled to the reference size, for the trees drawn
// at that size.
SceneObject* HalfSizeLayer(SceneObject* root, const char* name) {
  RectTransform* rect = Draw::Box(root, name, {PlayerScoreViewTemplate::kReferenceWidth,
                                         PlayerScoreViewTemplate::kReferenceHeight},
                            {0.5f, 0.5f}, {0.0f, 0.0f});
  rect->SetLocalScale({2.0f, 2.0f, 1.0f});
  return rect->sceneObject();
}

}  // namespace

void IngameHudTemplate::BuildInto(const Containers& containers) {
  if (containers.root) BuildVignette(containers.root);
  if (containers.header) BuildHeader(containers.header->sceneObject());
  if (containers.left) BuildLeft(containers.left->sceneObject());
  if (!containers.root) return;
  BuildFade(containers.root);
  PlayerScoreViewTemplate::BuildInto(HalfSizeLayer(containers.root, "ScoreLayer"));
  CompareViriSheetViewTemplate::BuildInto(HalfSizeLayer(containers.root, "ComparisonLayer"));
}

}  // namespace Vesko::View
