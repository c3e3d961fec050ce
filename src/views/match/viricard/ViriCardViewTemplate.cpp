/*
 * Builds the viri-card widget by extending the ordinary card tree and paints the magnifier picture
 * in code. Build lets the card template create the root with a ViriCardView on it, hangs three
 * extra children on the front and back, and hands them to the view. Register makes Build available
 * by name, and the maker creates finished widgets through the view factory.
 */
#include "views/match/viricard/ViriCardViewTemplate.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "views/base/PaintedPicture.h"
#include "views/base/ViewFactory.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/viricard/ViriCardView.h"

namespace Vesko::View {

namespace {

Engine::SceneObject* Child(Engine::SceneObject* parent, const char* name, const Engine::Vector2& anchor,
                           const Engine::Vector2& size, const Engine::Vector2& at) {
  Engine::SceneObject* child = Engine::SceneObject::Create(name, parent);
  auto* rect = child->AddComponent<Engine::UI::RectTransform>();
  // Both anchors are the same point, so the size delta is the child's full size and does not
  // stretch with the parent. The position is an offset from that point: {0, -64} from anchor {0.5,
  // 1} lies 64 units below the middle of the top edge.
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return child;
}

}  // namespace

std::shared_ptr<Engine::Sprite> ViriCardViewTemplate::MagnifierBadge() {
  // Painted on the first call and shared by all later ones, so changing this sprite would change
  // every badge that uses it.
  static const auto sprite = PaintedPicture::PaintNormalised(
      96, 96,
      [](float u, float v) {
        // Gives 1 inside the band and 0 outside, with a ramp one pixel wide, because 96 turns
        // normalised distance into pixels. With halfWidth 0.035, a distance of 0.03 gives 0.005 *
        // 96 = 0.48.
        const auto band = [](float d, float halfWidth) { return std::clamp((halfWidth - std::abs(d)) * 96.0f, 0.0f, 1.0f); };
        const float coin = std::clamp((0.48f - std::hypot(u - 0.5f, v - 0.5f)) * 96.0f, 0.0f, 1.0f);
        // The glass's rim, and its handle down to the right, cut out of the coin.
        const float rim = band(std::hypot(u - 0.44f, v - 0.56f) - 0.2f, 0.035f);
        // Projects the point onto the diagonal from (0.58, 0.42) to (0.78, 0.22); the clamp ends
        // the handle there. At (0.68, 0.32) along is 0.1 and the distance to the handle's line is
        // 0, so the point is fully cut out.
        const float along = std::clamp(((u - 0.58f) - (v - 0.42f)) / 2.0f, 0.0f, 0.2f);
        const float handle = band(std::hypot(u - 0.58f - along, v - 0.42f + along), 0.045f);
        // The larger of the two is taken, not their sum, so the place where rim and handle meet
        // cannot push the result below 0.
        return coin * (1.0f - std::max(rim, handle));
      },
      2);
  return sprite;
}

Engine::SceneObject* ViriCardViewTemplate::Build() {
  Engine::SceneObject* root = SuggestionCardViewTemplate::BuildCard(
      kTemplateName, [](Engine::SceneObject* object) -> SuggestionCardView* {
        return object->AddComponent<ViriCardView>();
      });
  Engine::Transform* frontTransform = root->transform()->Find("Front");
  Engine::Transform* backTransform = root->transform()->Find("Back");
  // If the card tree has no such child, the extra parts go on the root instead, so the view still
  // receives all three.
  Engine::SceneObject* front = frontTransform ? frontTransform->sceneObject() : root;
  Engine::SceneObject* back = backTransform ? backTransform->sceneObject() : root;

  // White leaves the picture untinted until the view gives the badge the theme's colour.
  auto* magnifier = SuggestionCardViewTemplate::AddPicture(
      Child(front, "Magnifier", {0.5f, 1.0f}, {72.0f, 72.0f}, {0.0f, -64.0f}), {1.0f, 1.0f, 1.0f, 1.0f});
  magnifier->SetSprite(MagnifierBadge());
  Engine::SceneObject* descriptionObject = Child(front, "Description", {0.5f, 0.5f},
                                                 {SuggestionCardViewTemplate::kWidth - 32.0f, 160.0f}, {0.0f, -30.0f});
  auto* description = descriptionObject->AddComponent<Engine::UI::TextLabel>();
  description->SetFontSize(20.0f);
  description->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  description->SetColor({0.12f, 0.1f, 0.09f, 1.0f});
  // The text covers much of the front, so it is kept from catching the pointer in place of the
  // card beneath it.
  description->SetRaycastTarget(false);
  auto* backMagnifier = SuggestionCardViewTemplate::AddPicture(
      Child(back, "BackMagnifier", {0.5f, 0.5f}, {128.0f, 128.0f}, {0.0f, 0.0f}), {1.0f, 1.0f, 1.0f, 1.0f});

  if (auto* view = root->GetComponent<ViriCardView>()) view->SetViriParts(description, magnifier, backMagnifier);
  return root;
}

void ViriCardViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

IViriCardView* ViriCardViewMaker::CreateViriCardView(Logic::GameContext& gameContext, Engine::Transform* parent) {
  return ViewFactory::CreateView<ViriCardView>(gameContext, parent);
}

}  // namespace Vesko::View
