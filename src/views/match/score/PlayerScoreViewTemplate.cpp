/*
 * Builds the end-of-match score sheet as a tree of scene objects and paints its tick, cross,
 * stamp, dot and star as sprites from small distance and inside tests. BuildInto creates the root
 * with its canvas, then the content with a rotating group for envelope cards and paper, the
 * polaroid beside that group, a shadow and the buttons. As each part is made, its pointer is
 * stored in the content view or the sheet's view, which is how later code finds it. Creation order
 * matters, because later siblings lie over earlier ones. Nothing is filled in here: verdict badges
 * and buttons start switched off. Register hands Build to the template registry under the
 * template's name.
 */
#include "views/match/score/PlayerScoreViewTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/localization/Localize.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RawImage.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "views/base/ButtonShortcut.h"
#include "views/base/HudKit.h"
#include "views/base/PaintedPicture.h"
#include "views/base/TemplateDrawing.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/score/MurderCardView.h"
#include "views/match/score/PlayerScoreContentView.h"
#include "views/match/score/PlayerScoreView.h"

namespace Vesko::View {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

const Color kPaper(0.94f, 0.91f, 0.83f, 1.0f);
const Color kPaperEdge(0.72f, 0.64f, 0.52f, 1.0f);
const Color kInk(0.16f, 0.13f, 0.11f, 1.0f);
// The same ink as kInk at 35 percent opacity, so the dividing rule takes on some of the paper's
// tone.
const Color kFaintInk(0.16f, 0.13f, 0.11f, 0.35f);
const Color kTick(0.18f, 0.56f, 0.3f, 1.0f);
const Color kCross(0.74f, 0.16f, 0.14f, 1.0f);
const Color kPolaroidFrame(0.97f, 0.96f, 0.93f, 1.0f);
const Color kPhotoWell(0.1f, 0.09f, 0.11f, 1.0f);
// The numbers' captions: a softer ink that still reads on the paper.
const Color kCaptionInk(0.36f, 0.3f, 0.26f, 1.0f);

constexpr float kCardScale = 0.92f;
// Distance between neighbouring card centres in the sheet's units. It is not multiplied by
// kCardScale, since the scale sits on each slot and not on their parent.
constexpr float kCardGap = 250.0f;

RectTransform* Box(SceneObject* parent, const std::string& name, Vector2 size, Vector2 position = {0.0f, 0.0f}) {
  return PlayerScoreViewTemplate::AddBox(parent, name, size, position);
}

RectTransform* Fill(SceneObject* parent, const std::string& name) {
  return SuggestionCardViewTemplate::AddFilling(parent, name)->GetComponent<RectTransform>();
}

// Gives the box a picture in the colour; a null sprite leaves the plain picture. The painted marks
// return a single strength per point and no hue, so the colour passed here decides how a tick or
// cross looks.
Engine::UI::Image* Paint(RectTransform* rect, const Color& colour, std::shared_ptr<Engine::Sprite> sprite = nullptr) {
  Engine::UI::Image* image = SuggestionCardViewTemplate::AddPicture(rect->sceneObject(), colour);
  if (sprite) image->SetSprite(std::move(sprite));
  return image;
}

Engine::UI::TextLabel* Text(SceneObject* parent, const std::string& name, Vector2 size, Vector2 position, float fontSize,
                            const Color& colour = kInk) {
  return PlayerScoreViewTemplate::AddText(parent, name, size, position, fontSize, colour);
}

void Tilt(RectTransform* rect, float degrees) { rect->SetLocalRotation(Engine::Quat::Euler(0.0f, 0.0f, degrees)); }

// The marks are painted with four sub-samples a texel, which smooths their edges.
constexpr int kSubSamples = 2;

// Distance from p to the segment a-b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  // Projects p onto the line through a and b. The two ends must differ, or the division is by
  // zero.
  const float dx = bx - ax, dy = by - ay;
  // The clamp keeps the nearest point on the segment, which gives strokes round ends. For a = (16,
  // 50), b = (38, 22) and p = (16, 60), the raw value is -280 / 1268, so t becomes 0 and the
  // distance is 10, measured from a itself.
  const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// A hard cut with the edge itself counted as ink. Soft edges come from averaging the sub-samples,
// not from this function.
float Stroke(float distance, float halfWidth) { return distance <= halfWidth ? 1.0f : 0.0f; }

MurderCardView* BuildMurderCard(SceneObject* parent, int index) {
  // Index 1 is the middle card: indices 0, 1 and 2 land at x = -250, 0 and 250.
  RectTransform* slot = Box(parent, "MurderCard" + std::to_string(index),
                            {SuggestionCardViewTemplate::kWidth, SuggestionCardViewTemplate::kHeight},
                            {kCardGap * static_cast<float>(index - 1), 150.0f});
  // Scaling the slot shrinks the card and its badges together, so a badge keeps its place on the
  // card's corner.
  slot->SetLocalScale({kCardScale, kCardScale, 1.0f});
  auto* murder = slot->sceneObject()->AddComponent<MurderCardView>();
  SceneObject* card = SuggestionCardViewTemplate::Build();
  card->SetName("Card");
  card->transform()->SetParent(slot->transform(), false);
  // The sheet is read, not played: its cards take no pointer.
  if (auto* hitArea = card->GetComponent<Engine::UI::Image>()) hitArea->SetRaycastTarget(false);
  murder->m_Card = card->GetComponent<SuggestionCardView>();
  // The verdict sits on the card's upper right corner, on a paper disc.
  const auto badge = [&](const char* name, const Color& colour, std::shared_ptr<Engine::Sprite> mark) {
    // The disc hangs on the slot and is made after the card, so it lies over the card's face.
    RectTransform* disc = Box(slot->sceneObject(), name, {112.0f, 112.0f}, {96.0f, 146.0f});
    Paint(disc, kPaper, PlayerScoreViewTemplate::DotSprite());
    Paint(Box(disc->sceneObject(), "Mark", {88.0f, 88.0f}), colour, std::move(mark));
    // Tick and cross occupy the same spot, so both start inactive and a card shows no verdict
    // until one is switched on. The disc is what gets returned, so switching it takes the mark
    // inside along.
    disc->sceneObject()->SetActive(false);
    return disc->sceneObject();
  };
  murder->m_Tick = badge("Tick", kTick, PlayerScoreViewTemplate::TickSprite());
  murder->m_Cross = badge("Cross", kCross, PlayerScoreViewTemplate::CrossSprite());
  return murder;
}

}  // namespace

RectTransform* PlayerScoreViewTemplate::AddBox(SceneObject* parent, const std::string& name, Vector2 size,
                                               Vector2 position) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// Centred text that ignores the pointer, so a label lying on something clickable does not take its
// clicks. Callers wanting another alignment set it on the returned label, as the score captions
// do.
Engine::UI::TextLabel* PlayerScoreViewTemplate::AddText(SceneObject* parent, const std::string& name, Vector2 size,
                                                        Vector2 position, float fontSize, const Color& colour) {
  auto* label = AddBox(parent, name, size, position)->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSize(fontSize);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  label->SetColor(colour);
  label->SetRichText(true);
  label->SetRaycastTarget(false);
  return label;
}

UI::VeskoButton* PlayerScoreViewTemplate::AddButton(SceneObject* parent, const std::string& name, const char* term,
                                                    Vector2 position) {
  // The match's drawn kit, as the HUD's buttons are (a flat plate where
  // the kit is missing).
  UI::VeskoButton* button =
      TemplateDrawing::AddButton(parent, name, term, HudKit::kButtonColour, {0.5f, 0.5f}, position, {300.0f, 84.0f});
  // Buttons start hidden, which lets the exit and continue buttons share one position until the
  // view decides which to show.
  button->sceneObject()->SetActive(false);
  return button;
}

std::shared_ptr<Engine::Sprite> PlayerScoreViewTemplate::TickSprite() {
  // Painted on the first call and shared by every later caller, so the picture must be treated as
  // read-only. The other sprites here work the same way.
  static const std::shared_ptr<Engine::Sprite> sprite = PaintedPicture::Paint(96, 96, [](float x, float y) {
    // A short down-stroke into a long up-stroke, y upwards.
    const float d = std::min(SegmentDistance(x, y, 16.0f, 50.0f, 38.0f, 22.0f),
                             SegmentDistance(x, y, 38.0f, 22.0f, 82.0f, 78.0f));
    return Stroke(d, 8.5f);
  }, kSubSamples);
  return sprite;
}

std::shared_ptr<Engine::Sprite> PlayerScoreViewTemplate::CrossSprite() {
  static const std::shared_ptr<Engine::Sprite> sprite = PaintedPicture::Paint(96, 96, [](float x, float y) {
    // Two diagonals crossing at (48, 48). With the pen's half width they reach from 11.5 to 84.5
    // on both axes.
    const float d = std::min(SegmentDistance(x, y, 20.0f, 20.0f, 76.0f, 76.0f),
                             SegmentDistance(x, y, 20.0f, 76.0f, 76.0f, 20.0f));
    return Stroke(d, 8.5f);
  }, kSubSamples);
  return sprite;
}

std::shared_ptr<Engine::Sprite> PlayerScoreViewTemplate::StampSprite() {
  constexpr int kW = 360, kH = 120;
  static const std::shared_ptr<Engine::Sprite> sprite = PaintedPicture::Paint(kW, kH, [](float x, float y) {
    // Distance inside a rounded rectangle (corner radius 18) from its edge.
    constexpr float kRadius = 18.0f, kBand = 9.0f;
    // Folds the picture about its centre and measures how far the point lies beyond the inner
    // rectangle where the corner arcs are centred. Along a straight side one of qx and qy is 0, so
    // the same formula serves sides and corners.
    const float qx = std::max(std::abs(x - kW / 2.0f) - (kW / 2.0f - 4.0f - kRadius), 0.0f);
    const float qy = std::max(std::abs(y - kH / 2.0f) - (kH / 2.0f - 4.0f - kRadius), 0.0f);
    const float outside = std::hypot(qx, qy) - kRadius;
    // Keeps a band 9 texels wide starting 4 texels in from the border. At mid height, x = 2 gives
    // 2 and is outside, x = 5 gives -1 and is ink, and the centre gives -18 and is clear. The
    // value bottoms out at -kRadius, so kBand must stay below kRadius or the middle fills in.
    if (outside > 0.0f || outside < -kBand) return 0.0f;
    // Worn ink: a fine ripple leaves gaps along the band.
    const float wear = std::sin(x * 0.37f + y * 0.11f) * std::sin(y * 0.53f - x * 0.07f);
    // The product passes 0.82 where both sines are strong and of the same sign, which makes
    // scattered patches. There the ink thins to 0.35 instead of vanishing.
    return wear > 0.82f ? 0.35f : 1.0f;
  }, kSubSamples);
  return sprite;
}

std::shared_ptr<Engine::Sprite> PlayerScoreViewTemplate::DotSprite() {
  // A disc of radius 30 in a 64 texel picture, leaving 2 texels clear at the sides for the
  // smoothed edge.
  static const std::shared_ptr<Engine::Sprite> sprite = PaintedPicture::Paint(
      64, 64, [](float x, float y) { return std::hypot(x - 32.0f, y - 32.0f) <= 30.0f ? 1.0f : 0.0f; }, kSubSamples);
  return sprite;
}

std::shared_ptr<Engine::Sprite> PlayerScoreViewTemplate::StarSprite() {
  static const std::shared_ptr<Engine::Sprite> sprite = PaintedPicture::Paint(96, 96, [](float x, float y) {
    // Even-odd test against the ten corners, a point upwards.
    constexpr float kPi = 3.14159265f;
    float cx[10], cy[10];
    for (int i = 0; i < 10; ++i) {
      // Even corners are the tips and odd ones the notches between them.
      const float radius = i % 2 == 0 ? 45.0f : 19.0f;
      // Starts straight up and steps by 36 degrees, so corner 0 is the top tip at (48, 91) and
      // corner 1 is the first notch.
      const float angle = kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
      cx[i] = 48.0f + radius * std::cos(angle);
      cy[i] = 46.0f + radius * std::sin(angle);
    }
    bool inside = false;
    // j trails i by one and starts at 9, so the closing edge from the last corner to the first is
    // tested too. The first condition demands that the edge's ends lie on different sides of y,
    // which also rules out a zero divisor.
    for (int i = 0, j = 9; i < 10; j = i++)
      if ((cy[i] > y) != (cy[j] > y) && x < (cx[j] - cx[i]) * (y - cy[i]) / (cy[j] - cy[i]) + cx[i]) inside = !inside;
    return inside ? 1.0f : 0.0f;
  }, kSubSamples);
  return sprite;
}

// Builds the sheet under the parent and returns its view; a null parent is what Build passes to
// get a sheet of its own.
PlayerScoreView* PlayerScoreViewTemplate::BuildInto(SceneObject* parent) {
  SceneObject* root = Fill(parent, kTemplateName)->sceneObject();
  auto* canvas = root->AddComponent<Engine::UI::Canvas>();
  // Its own canvas answers for its own graphics: without a raycaster of its
  // own no click reaches its buttons.
  root->AddComponent<Engine::UI::GraphicRaycaster>();

  SceneObject* contentObject = Fill(root, "Content")->sceneObject();
  auto* content = contentObject->AddComponent<PlayerScoreContentView>();
  // Envelope cards and paper go under this wrapper, while the polaroid and the scale point hang on
  // the content directly. Turning the wrapper therefore leaves the photograph's pose alone.
  RectTransform* rotation = Fill(contentObject, "Rotation");
  content->m_RotationWrapper = rotation;

  // Cards spilled from the envelope, fanned behind the paper's top edge.
  RectTransform* envelope = Box(rotation->sceneObject(), "EnvelopeCards",
                                {SuggestionCardViewTemplate::kWidth, SuggestionCardViewTemplate::kHeight}, {600.0f, 320.0f});
  // The scale also applies to the offsets inside the group, so the 100 unit steps between the
  // cards appear as 70.
  envelope->SetLocalScale({0.7f, 0.7f, 1.0f});
  for (int i = 0; i < 3; ++i) {
    SceneObject* card = SuggestionCardViewTemplate::Build();
    card->SetName("EnvelopeCard" + std::to_string(i));
    card->transform()->SetParent(envelope->transform(), false);
    auto* rect = card->GetComponent<RectTransform>();
    // Each card lies further left, slightly higher and turned 10 degrees on from the last: (0, 0)
    // at -12, (-100, 10) at -2 and (-200, 20) at 8 degrees.
    rect->SetAnchoredPosition({-100.0f * static_cast<float>(i), 10.0f * static_cast<float>(i)});
    Tilt(rect, -12.0f + 10.0f * static_cast<float>(i));
    if (auto* hitArea = card->GetComponent<Engine::UI::Image>()) hitArea->SetRaycastTarget(false);
    content->m_EnvelopeCards.emplace_back(card->GetComponent<SuggestionCardView>());
  }

  // The paper: the background wrapper is its darker edge, the sheet inside.
  RectTransform* paper = Box(rotation->sceneObject(), "Background", {980.0f, 740.0f}, {330.0f, 0.0f});
  Paint(paper, kPaperEdge);
  content->m_WrapperBackground = paper;
  RectTransform* inside = Fill(paper->sceneObject(), "Paper");
  // Insets the sheet by 5 units on each side, which leaves the darker wrapper showing as a border.
  inside->SetOffsetMin({5.0f, 5.0f});
  inside->SetOffsetMax({-5.0f, -5.0f});
  Paint(inside, kPaper);
  // The contents are attached to the wrapper and not to the inset paper. They must be created
  // after the paper, or it would cover them.
  SceneObject* sheet = paper->sceneObject();
  Paint(Box(sheet, "Rule", {860.0f, 3.0f}, {0.0f, -40.0f}), kFaintInk);

  // Stored from left to right, so position i in the list is the card at slot i.
  for (int i = 0; i < 3; ++i) content->m_MurderCardViews.emplace_back(BuildMurderCard(sheet, i));
  content->m_MurderCardsLabel = Text(sheet, "MurderCardsLabel", {860.0f, 56.0f}, {0.0f, -80.0f}, 34.0f);

  // The rubber stamp, pressed a little askew.
  RectTransform* stamp = Box(sheet, "Stamp", {360.0f, 120.0f}, {-220.0f, -235.0f});
  Tilt(stamp, -7.0f);
  content->m_Stamp = Paint(stamp, kCross, StampSprite());
  // A child of the stamp, so the words tilt and move with the frame.
  content->m_StampText = Text(stamp->sceneObject(), "StampText", {320.0f, 96.0f}, {0.0f, 0.0f}, 46.0f);

  // The three numbers: the cards, the accusation, their sum under a rule.
  RectTransform* scores = Box(sheet, "Scores", {320.0f, 260.0f}, {260.0f, -238.0f});
  // Level with the final score at y = -80 and made before it, so the number lies over the dot
  // where they meet.
  content->m_ScoreMarker = Paint(Box(scores->sceneObject(), "ScoreMarker", {30.0f, 30.0f}, {-50.0f, -80.0f}),
                                 Color(1.0f, 1.0f, 1.0f, 1.0f), DotSprite());
  content->m_MurderCardsScore = Text(scores->sceneObject(), "MurderCardsScore", {200.0f, 56.0f}, {40.0f, 86.0f}, 40.0f);
  content->m_AccusationScore = Text(scores->sceneObject(), "AccusationScore", {200.0f, 56.0f}, {40.0f, 30.0f}, 40.0f);
  Paint(Box(scores->sceneObject(), "SumRule", {220.0f, 4.0f}, {40.0f, -14.0f}), kInk);
  content->m_FinalScore = Text(scores->sceneObject(), "FinalScore", {220.0f, 80.0f}, {40.0f, -80.0f}, 64.0f);
  // What each number counts, right-aligned before it.
  const auto caption = [&](const char* name, const char* term, float y) {
    // Subtracting half the width pins the right edge at x = -70 for whatever caption width is set.
    // The two upper numbers' boxes begin at -60, which leaves a gap of 10. The y passed in must
    // match that of the number described.
    Engine::UI::TextLabel* label = Text(scores->sceneObject(), name, {kScoreCaptionWidth, 56.0f},
                                        {-70.0f - kScoreCaptionWidth / 2.0f, y}, 28.0f, kCaptionInk);
    label->SetAlignment(Engine::UI::HorizontalAlignment::Right, Engine::UI::VerticalAlignment::Middle);
    label->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(term);
    return label;
  };
  caption("MurderCardsCaption", kCardsScoreTerm, 86.0f);
  caption("AccusationCaption", kAccusationScoreTerm, 30.0f);
  caption("FinalCaption", kFinalScoreTerm, -80.0f);

  // The fly-in shrinks the polaroid from its start by the begin scale
  // towards this point: with the shipped start (-691, -241) and scale 3.5
  // it lands at its place left of the paper.
  content->m_ScalePoint = Box(contentObject, "ScalePoint", {10.0f, 10.0f}, {kScalePointX, kScalePointY});

  // The polaroid: a broad lower margin for the caption.
  RectTransform* polaroid = Box(contentObject, "Polaroid", {500.0f, 600.0f}, {kPolaroidX, kPolaroidY});
  Paint(polaroid, kPolaroidFrame);
  content->m_WrapperPolaroid = polaroid;
  content->m_PolaroidScenode = polaroid->sceneObject();
  // The well is 12 units larger than the photo each way and shares its centre, so a dark rim of 6
  // shows around the picture. It leaves 24 units of frame at the top and sides and 144 below,
  // where the caption's 110 units fit.
  Paint(Box(polaroid->sceneObject(), "PhotoWell", {452.0f, 432.0f}, {0.0f, 60.0f}), kPhotoWell);
  auto* photo = Box(polaroid->sceneObject(), "Photo", {440.0f, 420.0f}, {0.0f, 60.0f})
                    ->sceneObject()
                    ->AddComponent<Engine::UI::RawImage>();
  photo->SetRaycastTarget(false);
  content->m_Polaroid = photo;
  content->m_PolaroidLabel = Text(polaroid->sceneObject(), "Caption", {460.0f, 110.0f}, {0.0f, -225.0f}, 30.0f);
  // The caption box is 460 wide, so a longer line has to break to stay within the polaroid.
  content->m_PolaroidLabel->SetWordWrapping(true);

  // Fully transparent at first. It comes after the content and before the buttons, so once given
  // opacity it darkens the sheet but not the buttons.
  auto* shadow = SuggestionCardViewTemplate::AddPicture(Fill(root, "Shadow")->sceneObject(), Color(0.0f, 0.0f, 0.0f, 0.0f));

  auto* view = root->AddComponent<PlayerScoreView>();
  view->m_InstantiatedContent = content;
  view->m_Canvas = canvas;
  view->m_Shadow = shadow;
  // Exit and continue have the same position and both answer Submit below, so they are
  // alternatives and should not be shown together.
  view->m_ExitButton = AddButton(root, "ExitButton", PlayerScoreView::kQuitTerm, {660.0f, -484.0f});
  view->m_ContinueButton = AddButton(root, "ContinueButton", PlayerScoreView::kConfirmTerm, {660.0f, -484.0f});
  view->m_LocalPlayBackButton = AddButton(root, "BackButton", PlayerScoreView::kBackTerm, {-660.0f, -484.0f});
  using UI::Input::EInputAction;
  ButtonShortcut::Add(view->m_ContinueButton.get(), {EInputAction::ConfirmReady_Continue, EInputAction::Submit},
                      UI::Input::EInputActionMap::Ingame_ConfirmReady, "Score");
  ButtonShortcut::Add(view->m_ExitButton.get(), {EInputAction::Submit}, UI::Input::EInputActionMap::None, "Score");
  return view;
}

SceneObject* PlayerScoreViewTemplate::Build() { return BuildInto(nullptr)->sceneObject(); }

void PlayerScoreViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
