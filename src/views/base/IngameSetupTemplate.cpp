/*
 * Builds a layer of game-mode setup views in code under a given root: one view that deals cards
 * into piles and an envelope, one for key tokens and one for viri cards. Each builder adds its
 * view to the layer, makes the locators, containers and curves as children of the view's object,
 * and stores pointers to them in the view's fields. The views share the layer's canvas. A last
 * pass over the layer's children hands the player order strip to the setup views and switches each
 * child off, so it has to run after the builders.
 */
#include "views/base/IngameSetupTemplate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "views/base/EnvelopePicture.h"
#include "views/base/HudKit.h"
#include "views/base/PaintedPicture.h"
#include "views/base/TemplateDrawing.h"
#include "views/layout/CurveLayout.h"
#include "views/match/playerorder/PlayerOrderView.h"
#include "views/match/setup/ClassicGameModeSetupView.h"
#include "views/match/setup/VariantGameModeSetupView.h"
#include "views/match/setup/ViriCardsGameModeSetupView.h"
#include "views/match/viricard/ViriCardViewTemplate.h"

namespace Vesko::View {

namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Draw = TemplateDrawing;
using namespace HudPalette;

// A point of the layer, from its middle.
Transform* Locator(SceneObject* parent, const std::string& name, Vector2 at) {
  // The box is one unit square and anchored at the middle, so only its position matters and {0, 0}
  // is the centre of the parent.
  return Draw::Box(parent, name, {1.0f, 1.0f}, {0.5f, 0.5f}, at)->transform();
}

// A curve layout under parent through four points, an arc rising by lift
// in its middle.
CurveLayout* Arc(SceneObject* parent, const char* name, float y, float halfWidth, float lift, float spacing) {
  // The points are children of the curve's own layer, so they move and hide together with it.
  SceneObject* curve = Draw::Layer(parent, name);
  std::vector<RectTransform*> points;
  // Fractions of halfWidth, with the matching rises above y below. The hand's call (y -350,
  // halfWidth 1300, lift 90) gives (-1300, -350), (-429, -260), (429, -260) and (1300, -350).
  const float xs[] = {-1.0f, -0.33f, 0.33f, 1.0f};
  const float ys[] = {0.0f, lift, lift, 0.0f};
  for (int i = 0; i < 4; ++i)
    points.push_back(Draw::Box(curve, "Point" + std::to_string(i), {1.0f, 1.0f}, {0.5f, 0.5f},
                               {xs[i] * halfWidth, y + ys[i]}));
  auto* layout = curve->AddComponent<CurveLayout>();
  layout->SetCurvePoints(points);
  layout->SetSpacing(spacing);
  return layout;
}

// The key token: a brass coin with an ivory key across it (bow at the
// left, the bit hanging from the right end of the shank).
std::shared_ptr<Engine::Sprite> KeyGlyph() {
  // Painted on the first call and kept in a static, so later tokens share one sprite.
  static const auto sprite = PaintedPicture::PaintNormalised(96, 96, [](float u, float v) {
    // Distance from the bow's centre in the unit square; the ring fills the band between 0.06 and
    // 0.13.
    const float bow = std::hypot(u - 0.3f, v - 0.5f);
    // Multiplying by the 96 pixel size softens each edge over about one pixel. At distance 0.095
    // both factors clamp to 1, while at 0.125 the outer one is about 0.48.
    const float ring = std::clamp((0.13f - bow) * 96.0f, 0.0f, 1.0f) * std::clamp((bow - 0.06f) * 96.0f, 0.0f, 1.0f);
    // The shank starts at 0.4, inside the ring's outer edge at 0.43, so the two join without a
    // gap.
    const bool shank = u > 0.4f && u < 0.8f && std::abs(v - 0.5f) < 0.035f;
    const bool bit = (std::abs(u - 0.72f) < 0.03f || std::abs(u - 0.63f) < 0.025f) && v < 0.5f && v > 0.38f;
    // The larger value wins, so overlapping parts stay at 1 and do not add up.
    return std::max(ring, shank || bit ? 1.0f : 0.0f);
  });
  return sprite;
}

SceneObject* KeyToken(SceneObject* parent) {
  constexpr float size = IngameSetupTemplate::kKeyTokenSize;
  SceneObject* token = Draw::Box(parent, "KeyToken", {size, size}, {0.5f, 0.5f}, {0.0f, 0.0f})->sceneObject();
  Draw::Paint(token, kBrass, Draw::Disc());
  Draw::Paint(Draw::Box(token, "Key", {size * 0.8f, size * 0.8f}, {0.5f, 0.5f}, {0.0f, 0.0f})->sceneObject(), kIvory,
              KeyGlyph());
  // The token serves as the view's prefab, so it is kept inactive and does not show in the middle
  // of the screen.
  token->SetActive(false);
  return token;
}

// The view keeps a plain pointer to this maker. A function static outlives the layers, and
// repeated builds share the one instance.
ViriCardViewMaker& ViriCardMaker() {
  static ViriCardViewMaker maker;
  return maker;
}

void BuildClassic(SceneObject* layer, Engine::UI::Canvas* canvas) {
  auto* view = AddView<ClassicGameModeSetupView>(layer, "ClassicGameModeSetupView");
  SceneObject* object = view->sceneObject();
  view->m_Canvas = canvas;
  // The piles' places along the table; they come up from below the screen.
  for (int i = 0; i < 3; ++i) {
    // Start and end take the same x, so a pile's path is vertical, and index i means the same pile
    // in both lists.
    const float x = IngameSetupTemplate::kPileXs[i];
    view->m_SlideStartLocators.emplace_back(
        Locator(object, "SlideStart" + std::to_string(i), {x, -IngameSetupTemplate::kOffScreen}));
    view->m_SlideEndLocators.emplace_back(Locator(object, "SlideEnd" + std::to_string(i), {x, 100.0f}));
  }
  // The cards left to deal shift towards the middle as the envelope
  // leaves, then merge there into one pile.
  view->m_CenterLocators.emplace_back(Locator(object, "Center0", {IngameSetupTemplate::kPileXs[0] + 400.0f, 100.0f}));
  view->m_CenterLocators.emplace_back(Locator(object, "Center1", {-300.0f, 100.0f}));
  view->m_EnvelopeShowLocation = Locator(object, "EnvelopeShow", {IngameSetupTemplate::kEnvelopeX, 100.0f});
  view->m_EnvelopeHideLocator = Locator(object, "EnvelopeHide", {IngameSetupTemplate::kEnvelopeX + 2400.0f, 100.0f});
  // Drawn at the same point as the hide locator, 2400 units right of its show place, so the
  // envelope begins out at the side. Change both offsets together.
  view->m_EnvelopeTransform = EnvelopePicture::Draw(
      object, "Envelope", {IngameSetupTemplate::kEnvelopeWidth, IngameSetupTemplate::kEnvelopeHeight}, {0.5f, 0.5f},
      {IngameSetupTemplate::kEnvelopeX + 2400.0f, 100.0f})->transform();
  RectTransform* cards = Draw::Box(object, "Cards", {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  // The scale reaches only what is put inside this container. The locators are its siblings, so
  // their positions stay in unscaled layer units.
  cards->SetLocalScale({IngameSetupTemplate::kCardScale, IngameSetupTemplate::kCardScale, 1.0f});
  view->m_CardContainer = cards->transform();
  // The hand fans out below the middle; its slots are the template card's
  // size at the table's scale.
  CurveLayout* hand = Arc(object, "PlayerHand", -350.0f, 1300.0f, 90.0f, 30.0f);
  view->m_PlayerHandLayout = static_cast<ICurveLayout*>(hand);
}

// Tokens go into a layer of their own, apart from the prefab and the curve's points. The show and
// hide places differ only in height.
void BuildVariant(SceneObject* layer, Engine::UI::Canvas* canvas) {
  auto* view = AddView<UI::VariantGameModeSetupView>(layer, "VariantGameModeSetupView");
  SceneObject* object = view->sceneObject();
  view->m_Canvas = canvas;
  view->m_KeyTokenPrefab = KeyToken(object);
  view->m_TokenContainer = Draw::Layer(object, "Tokens")->transform();
  view->m_ShowLocator = Locator(object, "Show", {0.0f, 0.0f});
  view->m_HideLocator = Locator(object, "Hide", {0.0f, -IngameSetupTemplate::kOffScreen});
  view->m_CurveLayout = static_cast<ICurveLayout*>(Arc(object, "TokenCurve", 0.0f, 900.0f, 160.0f, 40.0f));
}

void BuildViriCards(SceneObject* layer, Engine::UI::Canvas* canvas) {
  auto* view = AddView<UI::ViriCardsGameModeSetupView>(layer, "ViriCardsGameModeSetupView");
  SceneObject* object = view->sceneObject();
  view->m_Canvas = canvas;
  RectTransform* cards = Draw::Box(object, "ViriCards", {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  cards->SetLocalScale({IngameSetupTemplate::kViriCardScale, IngameSetupTemplate::kViriCardScale, 1.0f});
  view->m_ViriCardsContainer = cards->transform();
  // The three places share x 0: one kOffScreen above the middle, one at it and one the same
  // distance below.
  view->m_HideTopLocator = Locator(object, "HideTop", {0.0f, IngameSetupTemplate::kOffScreen});
  view->m_ShowLocator = Locator(object, "Show", {0.0f, 0.0f});
  view->m_HideBottomLocator = Locator(object, "HideBottom", {0.0f, -IngameSetupTemplate::kOffScreen});
  view->m_ViriCardViewMaker = &ViriCardMaker();
}

}  // namespace

void IngameSetupTemplate::BuildInto(SceneObject* root) {
  if (!root) return;
  SceneObject* layer = Draw::Layer(root, "GameSetupLayer");
  auto* canvas = layer->AddComponent<Engine::UI::Canvas>();
  BuildClassic(layer, canvas);
  BuildVariant(layer, canvas);
  BuildViriCards(layer, canvas);
  // May come back null when the root holds no strip; the views then simply get a null pointer.
  auto* strip = root->GetComponentInChildren<PlayerOrderView>(true);
  Engine::Transform* views = layer->transform();
  for (int i = 0; i < views->childCount(); ++i) {
    SceneObject* child = views->GetChild(i)->sceneObject();
    // The lookup goes through the base type, so one loop serves differing views, and a child
    // without a setup view is still hidden.
    if (auto* view = child->GetComponent<GameModeSetupView>()) view->m_PlayerOrderView = strip;
    child->SetActive(false);
  }
}

}  // namespace Vesko::View
