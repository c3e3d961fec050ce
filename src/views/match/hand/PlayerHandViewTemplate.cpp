/*
 * Builds the hand view's object tree in code, with the slots, the close button and the root
 * switched off until an opening needs them. Build makes the banner, the row of card slots and the
 * close button first, then attaches the view and hands it pointers to those parts. CardCentres is
 * plain arithmetic with no state, which Build uses to place the full set of slots.
 */
#include "views/match/hand/PlayerHandViewTemplate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "presentation/widgets/Banner.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "views/base/HudKit.h"
#include "views/base/TemplateDrawing.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/hand/PlayerHandView.h"

namespace Vesko::View {

namespace {

Engine::UI::RectTransform* AddRect(Engine::SceneObject* object, const Engine::Vector2& size,
                                   const Engine::Vector2& position = {0.0f, 0.0f}) {
  auto* rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

}  // namespace

// The centres are symmetric about 0, and a lone card stands at 0. With 200-wide cards in a 1600
// row, three take a pitch of 224 and stand at -224, 0 and 224. Nine would need 1992, so the pitch
// drops to 1400 / 8 = 175 and they run from -700 to 700, each overlapping the next by 25.
std::vector<float> PlayerHandViewTemplate::CardCentres(int count, float cardWidth, float rowWidth) {
  std::vector<float> centres;
  if (count <= 0) return centres;
  float pitch = cardWidth + kGap;
  // Too many to stand side by side: spread them over the row.
  if (count > 1 && pitch * static_cast<float>(count - 1) + cardWidth > rowWidth)
    pitch = std::max(0.0f, (rowWidth - cardWidth) / static_cast<float>(count - 1));
  for (int i = 0; i < count; ++i)
    centres.push_back((static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * pitch);
  return centres;
}

Engine::SceneObject* PlayerHandViewTemplate::Build(Engine::SceneObject* parent) {
  Engine::SceneObject* root = Engine::SceneObject::Create("PlayerHandView", parent);
  AddRect(root, {kWidth, kHeight});

  Engine::SceneObject* bannerObject = Engine::SceneObject::Create("BgBanner", root);
  // 1920 x 360. The show step widens the bar to 1.2 x its parent's width through its own
  // kBannerWidthFactor, so the two factors have to change together.
  Engine::UI::RectTransform* bar = AddRect(bannerObject, {kWidth * 1.2f, kHeight - 40.0f});
  // The kit's plate (a band fading out at its ends without the kit), which
  // a reply tints in the answering seat's colour: never a flat slab.
  Engine::UI::Image* bannerImage =
      HudKit::AddImage(bannerObject, HudKit::kPlate, {0.16f, 0.13f, 0.12f, 0.9f}, TemplateDrawing::SoftBand());
  auto* group = bannerObject->AddComponent<Engine::UI::CanvasGroup>();
  Engine::SceneObject* labelObject = Engine::SceneObject::Create("Label", bannerObject);
  // Raised by 245: half the view's 400 plus half the label's 90, which keeps the words clear of
  // the cards.
  AddRect(labelObject, {kWidth, kPromptHeight}, {0.0f, kHeight / 2.0f + kPromptHeight / 2.0f});
  auto* label = labelObject->AddComponent<Engine::UI::TextLabel>();
  label->SetRaycastTarget(false);
  // One line over the cards, smaller for a long name.
  label->SetFontSize(kPromptFontSize);
  label->SetEnableAutoSizing(true);
  label->SetFontSizeMin(kPromptFontSize * 0.6f);
  label->SetFontSizeMax(kPromptFontSize);
  label->SetWordWrapping(false);
  label->SetRichText(true);
  label->SetColor({0.96f, 0.93f, 0.85f, 1.0f});
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  auto* banner = bannerObject->AddComponent<UI::Banner>();
  banner->SetParts(bannerImage, label, group, bar);

  Engine::SceneObject* cards = Engine::SceneObject::Create("CardContainers", root);
  AddRect(cards, {kWidth, kHeight});
  std::vector<Engine::Transform*> containers;
  for (int i = 0; i < kContainers; ++i) {
    Engine::SceneObject* slot = Engine::SceneObject::Create("Card" + std::to_string(i), cards);
    // The index stays in range because CardCentres returns exactly count values for a positive
    // count.
    const float x = CardCentres(kContainers, SuggestionCardViewTemplate::kWidth)[i];
    AddRect(slot, {SuggestionCardViewTemplate::kWidth, SuggestionCardViewTemplate::kHeight}, {x, 0.0f});
    slot->SetActive(false);
    containers.push_back(slot->transform());
  }

  UI::VeskoButton* close =
      UI::PopupView::Button("CloseButton", root, "X", {kWidth / 2.0f - 60.0f, kHeight / 2.0f + 10.0f}, {80.0f, 80.0f});
  // The show and hide steps switch only the object on and off, so the control itself is left
  // clickable here.
  close->SetInteractable(true);
  close->sceneObject()->SetActive(false);

  auto* view = root->AddComponent<PlayerHandView>();
  view->SetParts(std::move(containers), banner, close);
  root->SetActive(false);
  return root;
}

}  // namespace Vesko::View
