/*
 * Builds the banner's object tree in code and hands its parts to the view. The root carries the
 * strip's rectangle, the canvas group and the view; glow, background and label are children laid
 * out against that rectangle, so they widen with it when the view animates its width. The view is
 * wired last, once its four parts exist.
 */
#include "views/match/infobanner/InformationBannerViewTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextAlignment.h"
#include "engine/ui/text/TextLabel.h"
#include "views/base/HudKit.h"
#include "views/match/infobanner/InformationBannerView.h"

namespace Vesko::View {

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;

// With the anchors on the parent's corners the size delta is added to the parent's size: 0 matches
// the parent, a positive value reaches beyond it and a negative one stays inside.
RectTransform* Stretched(SceneObject* parent, const char* name, Engine::Vector2 grow) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta(grow);
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

}  // namespace

InformationBannerViewTemplate::Built InformationBannerViewTemplate::BuildInto(SceneObject* parent, const char* name,
                                                                              float height, float fontSize,
                                                                              Engine::Vector2 anchor,
                                                                              Engine::Vector2 position) {
  SceneObject* object = SceneObject::Create(name, parent);
  auto* strip = object->AddComponent<RectTransform>();
  strip->SetAnchors(anchor, anchor);
  strip->SetPivot(anchor);
  // Both anchors are the same point, so here the delta is the size itself.
  strip->SetSizeDelta({InformationBannerView::kClosedWidth, height});
  strip->SetAnchoredPosition(position);
  auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
  group->SetInteractable(false);

  // The delta adds the height once more, so a strip 100 high gets a glow 200 high.
  Engine::UI::Image* glow = HudKit::AddImage(Stretched(object, "Glow", {HudKit::kGlowReach, height})->sceneObject(),
                                             HudKit::kBannerGlow, HudKit::kGlowColour);
  RectTransform* background = Stretched(object, "Background", {0.0f, 0.0f});
  // Moves the vertical anchors to the middle line, so the height no longer follows the strip and
  // SetBackgroundHeight can set it separately. The width still stretches.
  background->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  background->SetSizeDelta({0.0f, height});
  HudKit::AddImage(background->sceneObject(), HudKit::kBanner, HudKit::kRibbonColour);

  // Twice the tail, one for each end of the ribbon.
  RectTransform* labelRect = Stretched(object, "Label", {-2.0f * HudKit::kRibbonTail, 0.0f});
  auto* label = labelRect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSize(fontSize);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  label->SetColor(HudKit::kIvoryColour);
  label->SetRichText(true);
  label->SetRaycastTarget(false);

  auto* view = object->AddComponent<InformationBannerView>();
  view->SetParts(strip, group, glow, background);
  return {view, label};
}

}  // namespace Vesko::View
