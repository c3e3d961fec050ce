/*
 * Builds the object tree of one avatar frame in code and registers the builder by name. Build
 * works from the root down with small helpers that create a child, its rectangle and its picture,
 * and notes the objects the view will need in an AvatarFrameView::Parts. Whether the drawn kit is
 * present decides between two looks for frame, portrait and name plate; the rest of the tree is
 * the same for both. Siblings are created from back to front, so moving a block of code changes
 * what covers what. The view component is added last and receives the collected parts.
 */
#include "views/match/avatar/AvatarFrameViewTemplate.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "presentation/widgets/Banner.h"
#include "views/base/HudKit.h"
#include "views/base/PaintedPicture.h"
#include "views/layout/CurveLayout.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/avatar/KeyQuestionIndicator.h"
#include "views/match/avatar/ReplyIndicator.h"

namespace Vesko::View {

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;

const Engine::Color kBrass(0.8f, 0.64f, 0.33f, 1.0f);
const Engine::Color kBacking(0.14f, 0.12f, 0.13f, 0.94f);
// The kit's borders drawn at a fraction of their reference size, to suit the
// frame's small units: the frame's at a quarter, the plates' smaller still.
constexpr float kFrameBorderScale = 4.0f;
constexpr float kPlateBorderScale = 4.0f;
constexpr float kNameBorderScale = 6.0f;

// Adds the RectTransform itself, so it is meant for a freshly created object that has none yet.
RectTransform* Place(SceneObject* object, const Engine::Vector2& size, const Engine::Vector2& position) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// The child leaves here with its RectTransform in place; Build fetches it back with GetComponent
// and uses it unchecked.
SceneObject* Child(SceneObject* parent, const char* name, const Engine::Vector2& size,
                   const Engine::Vector2& position = {0.0f, 0.0f}) {
  SceneObject* child = SceneObject::Create(name, parent);
  Place(child, size, position);
  return child;
}

// Goes through the suggestion card template's helper, so a change to AddPicture there also reaches
// the pictures made here.
Engine::UI::Image* Picture(SceneObject* object, const Engine::Color& color) {
  return SuggestionCardViewTemplate::AddPicture(object, color);
}

// The anchors span the whole parent, so size is a difference from the parent's size and not a size
// of its own: {-8, 0} inside the 152 wide name banner gives a label 144 wide and as tall as the
// banner.
Engine::UI::TextLabel* Label(SceneObject* parent, const char* name, const Engine::Vector2& size, float fontSize) {
  SceneObject* object = SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({size.x, size.y});
  auto* label = object->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSize(fontSize);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  // Text must not take the pointer from the clear picture on the root.
  label->SetRaycastTarget(false);
  return label;
}

// The selection arrow: a triangle pointing down at the frame.
std::shared_ptr<Engine::Sprite> ArrowSprite() {
  // Painted on the first call and then shared by both arrows of each frame; the static holds a
  // reference, so the sprite outlives the frames that use it.
  static const std::shared_ptr<Engine::Sprite> sprite = PaintedPicture::PaintNormalised(
      32, 32,
      [](float u, float v) {
        // Inside when below the top edge and within the two slanted sides.
        const float halfWidth = 0.45f * (v - 0.08f) / 0.84f;
        // The half width grows linearly with v: 0 at v = 0.08 (the tip), 0.225 at v = 0.5, so u
        // from 0.275 to 0.725 is inside, and 0.45 at v = 0.92 (the flat edge).
        return v >= 0.08f && v <= 0.92f && std::abs(u - 0.5f) <= halfWidth ? 1.0f : 0.0f;
      },
      2);
  return sprite;
}

}  // namespace

// Parts that belong to one look stay at their defaults in the other: ornament is set only without
// the kit, frameColor only with it.
SceneObject* AvatarFrameViewTemplate::Build() {
  SceneObject* root = SceneObject::Create(kTemplateName);
  Place(root, {kWidth, kHeight}, {0.0f, 0.0f});
  // The clear picture over the whole frame is what the pointer hits.
  root->AddComponent<Engine::UI::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});

  AvatarFrameView::Parts parts;
  // 16 units larger than the frame each way, so 8 units of glow stand out on each side; created
  // before Content, so the frame covers its middle.
  parts.playerHighlightScenode = Child(root, "Highlight", {kWidth + 16.0f, kHeight + 16.0f});
  parts.playerHighlight = Picture(parts.playerHighlightScenode, {1.0f, 1.0f, 1.0f, 1.0f});

  // Whatever should move with the active-player slide hangs under Content. The highlight and the
  // arrow are children of the root and stay where they are.
  SceneObject* content = Child(root, "Content", {kWidth, kHeight});
  parts.content = content->GetComponent<RectTransform>();
  // With the match's drawn kit: a smoked plate behind the portrait, the brass
  // frame over its edge, the name on a plate in the player's colour. Without
  // it, a flat frame with a brass strip along its top.
  const bool kit = HudKit::Sprite(HudKit::kFrame) != nullptr;
  // Both branches below fill these two, so the shared banner code after them needs no check.
  Engine::UI::Image* bannerImage = nullptr;
  SceneObject* bannerObject = nullptr;
  if (kit) {
    HudKit::AddImage(Child(content, "Backing", {kWidth - 8.0f, kHeight - 8.0f}), HudKit::kPlate, kBacking, nullptr,
                     kPlateBorderScale);
    // The portrait spans y from -46 to 90, which leaves the foot of the frame to the name plate
    // (-98 to -58). It is created before the frame so that the brass border lies over its edge.
    parts.playerAvatar =
        Picture(Child(content, "Avatar", {136.0f, 136.0f}, {0.0f, 22.0f}), {0.62f, 0.58f, 0.52f, 1.0f});
    parts.frameColor = kBrass;
    parts.frame =
        HudKit::AddImage(Child(content, "Frame", {kWidth, kHeight}), HudKit::kFrame, kBrass, nullptr, kFrameBorderScale);
    bannerObject = Child(content, "NameBanner", {kWidth - 8.0f, 40.0f}, {0.0f, -78.0f});
    bannerImage = HudKit::AddImage(bannerObject, HudKit::kPlate, {1.0f, 1.0f, 1.0f, 1.0f}, nullptr, kNameBorderScale);
  } else {
    // The flat frame is an opaque rectangle, so here it comes before the portrait; in the other
    // order it would hide it.
    parts.frame = Picture(Child(content, "Frame", {kWidth, kHeight}), {0.23f, 0.2f, 0.18f, 1.0f});
    parts.playerAvatar =
        Picture(Child(content, "Avatar", {136.0f, 136.0f}, {0.0f, 22.0f}), {0.62f, 0.58f, 0.52f, 1.0f});
    // Centred at 105 - 5 = 100 and 10 high, the strip ends flush with the frame's top edge at 105.
    parts.ornament = Picture(Child(content, "Ornament", {kWidth, 10.0f}, {0.0f, kHeight * 0.5f - 5.0f}),
                             {0.78f, 0.64f, 0.32f, 1.0f});
    bannerObject = Child(content, "NameBanner", {kWidth - 8.0f, 40.0f}, {0.0f, -78.0f});
    bannerImage = Picture(bannerObject, {1.0f, 1.0f, 1.0f, 1.0f});
  }
  // Sits on the banner's own object, so it governs the plate and the label below it together.
  auto* bannerGroup = bannerObject->AddComponent<Engine::UI::CanvasGroup>();
  auto* bannerLabel = Label(bannerObject, "Label", {-8.0f, 0.0f}, 22.0f);
  if (kit) {
    // A long name shrinks onto its plate's one line.
    bannerLabel->SetEnableAutoSizing(true);
    // The upper limit equals the fixed size the label was made with, so a name that fits looks the
    // same as without auto sizing.
    bannerLabel->SetFontSizeMin(12.0f);
    bannerLabel->SetFontSizeMax(22.0f);
  }
  parts.playerNameBanner = bannerObject->AddComponent<UI::Banner>();
  parts.playerNameBanner->SetParts(bannerImage, bannerLabel, bannerGroup, bannerObject->GetComponent<RectTransform>());

  // The reply mark and the key counter sit at mirrored places, x = 62 and x = -62, over the
  // portrait's upper corners.
  SceneObject* replyObject = Child(content, "ReplyIndicator", {40.0f, 40.0f}, {62.0f, 70.0f});
  auto* replyImage = Picture(replyObject, {1.0f, 1.0f, 1.0f, 1.0f});
  parts.replyIndicator = replyObject->AddComponent<ReplyIndicator>();
  // The kit's stamps: a tick for a seat holding a suggested card, a cross for one that passes.
  parts.replyIndicator->SetParts(replyImage, HudKit::Sprite(HudKit::kOutcomeCorrect), HudKit::Sprite(HudKit::kOutcomeWrong));
  // Inactive until ReplyIndicator::ShowReply activates this same object.
  replyObject->SetActive(false);

  SceneObject* keyObject = Child(content, "KeyQuestionIndicator", {44.0f, 44.0f}, {-62.0f, 70.0f});
  auto* keyFrame = Picture(keyObject, {1.0f, 1.0f, 1.0f, 1.0f});
  // A zero difference makes the label exactly as large as the 44 by 44 counter frame.
  auto* keyLabel = Label(keyObject, "Counter", {0.0f, 0.0f}, 24.0f);
  keyLabel->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  parts.keyQuestionIndicator = keyObject->AddComponent<KeyQuestionIndicator>();
  parts.keyQuestionIndicator->SetParts(keyLabel, keyFrame);
  keyObject->SetActive(false);

  // Spans y from -134 to -102, so the badge hangs almost wholly below the frame's bottom edge at
  // -105.
  parts.viriCardChosenLocationScenode = Child(content, "ChosenLocation", {kWidth, 32.0f}, {0.0f, -118.0f});
  Picture(parts.viriCardChosenLocationScenode, {0.1f, 0.1f, 0.1f, 0.8f});
  parts.viriCardChosenLocation = Label(parts.viriCardChosenLocationScenode, "Text", {-8.0f, 0.0f}, 18.0f);
  parts.viriCardChosenLocationScenode->SetActive(false);

  SceneObject* platform = Child(content, "PlatformIcon", {28.0f, 28.0f}, {62.0f, -40.0f});
  parts.platformImage = Picture(platform, {1.0f, 1.0f, 1.0f, 1.0f});
  platform->SetActive(false);

  // Has no picture of its own; only its transform is kept, as the parent for a card.
  parts.viriCardRevealedCardContainer = Child(content, "RevealedCard", {110.0f, 160.0f}, {0.0f, 0.0f})->transform();

  // The seat's dealt cards land fanned over the foot of the portrait: a
  // shallow arc across the frame (the view makes a slot per card in it).
  SceneObject* fanObject = Child(content, "CardFan", {kWidth, 60.0f}, {0.0f, -30.0f});
  std::vector<RectTransform*> fanPoints;
  // The points' offsets are relative to the fan at y = -30, so in Content's units the outer two
  // lie at -30 and the inner two at -18.
  const float xs[] = {-60.0f, -20.0f, 20.0f, 60.0f};
  const float ys[] = {0.0f, 12.0f, 12.0f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Point" + std::to_string(i);
    // The points are children of the fan, so they follow Content when it slides.
    fanPoints.push_back(Child(fanObject, name.c_str(), {1.0f, 1.0f}, {xs[i], ys[i]})->GetComponent<RectTransform>());
  }
  auto* fan = fanObject->AddComponent<CurveLayout>();
  fan->SetCurvePoints(fanPoints);
  parts.cardHandLayout = fan;

  // Its centre is at 105 + 40 = 145, so the 40 high wrapper begins 20 units above the frame's top
  // edge.
  parts.arrowWrapperScenode = Child(root, "ArrowWrapper", {40.0f, 40.0f}, {0.0f, kHeight * 0.5f + 40.0f});
  parts.arrowWrapper = parts.arrowWrapperScenode->GetComponent<RectTransform>();
  parts.selectionEnabledArrowScenode = Child(parts.arrowWrapperScenode, "Arrow", {32.0f, 32.0f});
  parts.selectionEnabledArrow = Picture(parts.selectionEnabledArrowScenode, {1.0f, 1.0f, 1.0f, 1.0f});
  parts.selectionEnabledArrow->SetSprite(ArrowSprite());
  // Slightly larger than the plain arrow and created after it, so it covers the plain one when it
  // is switched on.
  parts.selectionEnabledArrowHighlightedScenode = Child(parts.arrowWrapperScenode, "ArrowHovered", {36.0f, 36.0f});
  // Parts keeps only this object and not its picture, so the glow colour is set here.
  Picture(parts.selectionEnabledArrowHighlightedScenode, AvatarFrameView::kHoveredGlowColor)->SetSprite(ArrowSprite());
  // The plain arrow itself stays active inside the inactive wrapper: activating the wrapper alone
  // shows it, without the hovered form.
  parts.playerHighlightScenode->SetActive(false);
  parts.arrowWrapperScenode->SetActive(false);
  parts.selectionEnabledArrowHighlightedScenode->SetActive(false);

  // Comes last because SetParts is given the finished set; a part filled in afterwards might not
  // reach the view.
  auto* view = root->AddComponent<AvatarFrameView>();
  view->SetParts(parts);
  return root;
}

// Only the builder's address is stored under the name; no tree is built by registering.
void AvatarFrameViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
