/*
 * Loads the kit's pictures by name and builds tinted images from them. Sprite is the one way to
 * the resources; TextSprite, AddImage and AddRibbon go through it and each handle a null picture
 * in their own way.
 */
#include "views/base/HudKit.h"

#include <string>
#include <utility>

#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextSpriteAsset.h"

namespace Vesko::View {

std::shared_ptr<Engine::Sprite> HudKit::Sprite(const char* name) {
  using Qzt::ResourceSystem::ResourceSystem;
  if (name == nullptr || !ResourceSystem::IsInitialized()) return nullptr;
  return ResourceSystem::Load<Engine::Sprite>(std::string("UI/Hud/") + name, kBundle, kContextTag);
}

std::shared_ptr<Engine::UI::TextSpriteAsset> HudKit::TextSprite(const char* name) {
  std::shared_ptr<Engine::Sprite> sprite = Sprite(name);
  if (!sprite) return nullptr;
  return Engine::UI::TextSpriteAsset::FromSprites(name, {std::move(sprite)});
}

// The image is added and tinted even when there is neither picture nor fallback; only a null
// object gives null.
Engine::UI::Image* HudKit::AddImage(Engine::SceneObject* object, const char* name, const Engine::Color& colour,
                                    std::shared_ptr<Engine::Sprite> fallback, float borderScale) {
  if (object == nullptr) return nullptr;
  auto* image = object->AddComponent<Engine::UI::Image>();
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  if (std::shared_ptr<Engine::Sprite> sprite = Sprite(name)) {
    const Engine::Vector4& border = sprite->border();
    // One positive side is enough to slice. This is worked out before the sprite is moved into the
    // image, because border refers into the sprite.
    const bool sliced = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    image->SetSprite(std::move(sprite));
    if (sliced) {
      image->SetType(Engine::UI::Image::Type::Sliced);
      // Zero or a negative scale leaves the image's own multiplier unchanged.
      if (borderScale > 0.0f) image->SetPixelsPerUnitMultiplier(borderScale);
    }
  } else if (fallback) {
    image->SetSprite(std::move(fallback));
  }
  return image;
}

HudKit::Ribbon HudKit::AddRibbon(Engine::SceneObject* object, float height) {
  // Loads the ribbon picture just to test for it, before any child is made, so that a missing kit
  // leaves the object untouched and the caller can draw its own.
  if (object == nullptr || !Sprite(kBanner)) return {};
  const auto stretched = [&](const char* name, Engine::Vector2 grow) {
    Engine::SceneObject* child = Engine::SceneObject::Create(name, object);
    auto* rect = child->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on the parent's corners, the size delta is added to the parent's size: a
    // ribbon of 600 by 90 gets a glow of 760 by 180, while the ribbon itself, with zero, fills the
    // parent exactly.
    rect->SetSizeDelta(grow);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return child;
  };
  Ribbon parts;
  parts.glow = AddImage(stretched("Glow", {kGlowReach, height}), kBannerGlow, kGlowColour);
  parts.ribbon = AddImage(stretched("Ribbon", {0.0f, 0.0f}), kBanner, kRibbonColour);
  return parts;
}

}  // namespace Vesko::View
