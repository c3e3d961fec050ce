/*
 * Builds the envelope from nested boxes: an outer box that carries the size and position, with the
 * flap and the body as its children and the folds inside the body. The folds and the flap are
 * painted as plain shapes and coloured when drawn. Each shape is painted on first use and kept in
 * a function static, so all envelopes share it.
 */
#include "views/base/EnvelopePicture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "views/base/PaintedPicture.h"
#include "views/base/TemplateDrawing.h"

namespace Vesko::View {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransform;

// v = 0 is the picture's foot.
std::shared_ptr<Engine::Sprite> Folds() {
  static const auto sprite = PaintedPicture::PaintNormalised(128, 80, [](float u, float v) {
    // Two lines from the top corners to the middle of the foot's upper third.
    const float line = std::abs(v - (0.35f + 0.65f * std::abs(u - 0.5f) * 2.0f));
    // Full strength up to 0.01 from the line, measured vertically, then fading to nothing at
    // 0.035. The line stands at v = 1 on both sides, 0.675 at u = 0.25 and 0.35 in the middle.
    return std::clamp((0.035f - line) * 40.0f, 0.0f, 1.0f);
  });
  return sprite;
}

std::shared_ptr<Engine::Sprite> Flap() {
  static const auto sprite = PaintedPicture::PaintNormalised(128, 64, [](float u, float v) {
    // A triangle with its full width at the foot and its point at the top: at v = 0.5 it spans u
    // from 0.25 to 0.75. The factor 64 softens the slanted edge over about one row of the picture.
    return std::clamp((1.0f - v - std::abs(u - 0.5f) * 2.0f) * 64.0f, 0.0f, 1.0f);
  });
  return sprite;
}

}  // namespace

RectTransform* EnvelopePicture::Draw(Engine::SceneObject* parent, const std::string& name, Vector2 size, Vector2 anchor,
                                     Vector2 position) {
  using Drawing = TemplateDrawing;
  RectTransform* envelope = Drawing::Box(parent, name, size, anchor, position);
  RectTransform* flap = Drawing::Box(envelope->sceneObject(), "Flap", {size.x, size.y * 0.55f}, {0.5f, 1.0f},
                                     {0.0f, size.y * 0.55f});
  // The pivot moves to the flap's top edge, so raising it by its own height sets its foot on the
  // envelope's top edge: for a height of 200, the flap is 110 high and its top lies 110 above.
  flap->SetPivot({0.5f, 1.0f});
  flap->SetAnchoredPosition({0.0f, size.y * 0.55f});
  Drawing::Paint(flap->sceneObject(), Color(0.86f, 0.78f, 0.6f, 1.0f), Flap());
  RectTransform* body = Drawing::Box(envelope->sceneObject(), "Body", size, {0.5f, 0.5f}, {0.0f, 0.0f});
  Drawing::Paint(body->sceneObject(), Color(0.93f, 0.87f, 0.72f, 1.0f));
  RectTransform* folds = Drawing::Box(body->sceneObject(), "Folds", size, {0.5f, 0.5f}, {0.0f, 0.0f});
  Drawing::Paint(folds->sceneObject(), Color(0.62f, 0.52f, 0.36f, 1.0f), Folds());
  return envelope;
}

}  // namespace Vesko::View
