#pragma once
// The match interface's drawn kit: the pictures "UI/Hud/<name>" of the
// bundle "ui_hud" (ribbons and their glow, plates, frames, buttons, the
// vignettes and the accusation stamps), white and greys for the views to
// tint. The stretched ones carry their nine-slice border in the sprite, at
// the size of the canvas's reference units, so an image showing one is
// sliced and keeps its corners at any size.
//
// The templates build the in-game views before a match starts; the kit is
// loaded then, under the match's context tag, and dropped with it. Without
// the resource system (a headless tool) or the bundle, every picture is
// null and the templates draw their own stand-in.

#include <memory>

#include "engine/math/Color.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class TextSpriteAsset;
}

namespace Vesko::View {

class HudKit {
public:
  static constexpr const char* kBundle = "ui_hud";
  static constexpr const char* kContextTag = "ingame";

  static constexpr const char* kBanner = "Banner";
  static constexpr const char* kBannerGlow = "BannerGlow";
  static constexpr const char* kButton = "Button";
  static constexpr const char* kButtonPressed = "ButtonPressed";
  static constexpr const char* kPlate = "Plate";
  static constexpr const char* kFrame = "Frame";
  static constexpr const char* kVignette = "Vignette";
  static constexpr const char* kVignetteEdge = "VignetteEdge";
  // The key coin a key question costs, inline in words as "<sprite index=0>".
  static constexpr const char* kKeyCoin = "KeyCoin";
  static constexpr const char* kOutcomeCorrect = "OutcomeCorrect";
  static constexpr const char* kOutcomeWrong = "OutcomeWrong";
  static constexpr const char* kFingerprint = "Fingerprint";

  // The kit's tints: oxblood ribbons in a warm glow, brass frames and
  // buttons, smoked plates, ivory words.
  static constexpr Engine::Color kRibbonColour{0.52f, 0.12f, 0.14f, 1.0f};
  static constexpr Engine::Color kGlowColour{0.98f, 0.82f, 0.46f, 0.6f};
  static constexpr Engine::Color kBrassColour{0.8f, 0.64f, 0.33f, 1.0f};
  static constexpr Engine::Color kSmokeColour{0.07f, 0.06f, 0.08f, 0.86f};
  static constexpr Engine::Color kIvoryColour{0.96f, 0.93f, 0.86f, 1.0f};
  // The buttons' plates: brass, and oxblood for the accusation's.
  static constexpr Engine::Color kButtonColour{0.72f, 0.56f, 0.27f, 1.0f};
  static constexpr Engine::Color kAccuseButtonColour{0.62f, 0.14f, 0.13f, 1.0f};
  // How far a ribbon's glow reaches beyond its ends (and, at most, half its
  // height above and below), and how far words keep from its tails.
  static constexpr float kGlowReach = 160.0f;
  static constexpr float kRibbonTail = 130.0f;

  // "UI/Hud/<name>" of the bundle; null when it cannot be loaded.
  static std::shared_ptr<Engine::Sprite> Sprite(const char* name);
  // The kit's picture name as the one sprite (index 0) of a label's inline
  // sprites; null when it cannot be loaded.
  static std::shared_ptr<Engine::UI::TextSpriteAsset> TextSprite(const char* name);

  // An image on object showing the kit's picture name in colour: sliced when
  // the picture has a border, with its border drawn at 1 / borderScale of
  // its own size (2: half). Without the picture, the fallback (which may be
  // null: a flat colour) drawn whole. Images of the kit take no pointer.
  static Engine::UI::Image* AddImage(Engine::SceneObject* object, const char* name, const Engine::Color& colour,
                                     std::shared_ptr<Engine::Sprite> fallback = nullptr, float borderScale = 1.0f);

  // A ribbon filling object's rectangle, of height height, over its glow:
  // the children "Glow" (stretched with the ribbon, reaching beyond it) and
  // "Ribbon", drawn in that order. Null (and nothing added) without the
  // kit's ribbon.
  struct Ribbon {
    Engine::UI::Image* glow = nullptr;
    Engine::UI::Image* ribbon = nullptr;
  };
  static Ribbon AddRibbon(Engine::SceneObject* object, float height);
};

// The kit's tints under the names the in-game templates draw with: smoked
// plates, brass rules and frames, ivory words, brass and oxblood buttons.
namespace HudPalette {
inline constexpr Engine::Color kPlate = HudKit::kSmokeColour;
inline constexpr Engine::Color kBrass = HudKit::kBrassColour;
inline constexpr Engine::Color kIvory = HudKit::kIvoryColour;
inline constexpr Engine::Color kButtonPlate = HudKit::kButtonColour;
inline constexpr Engine::Color kAccusePlate = HudKit::kAccuseButtonColour;
}  // namespace HudPalette

}  // namespace Vesko::View
