#include "views/base/TemplateDrawing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"

namespace Vesko::View {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

RectTransform* TemplateDrawing::Stretch(SceneObject* object) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

SceneObject* TemplateDrawing::Layer(SceneObject* parent, const std::string& name) {
  SceneObject* object = SceneObject::Create(name, parent);
  Stretch(object);
  return object;
}

RectTransform* TemplateDrawing::Box(SceneObject* parent, const std::string& name, Vector2 size, Vector2 anchor,
                                    Vector2 position) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

RectTransform* TemplateDrawing::Band(SceneObject* parent, const std::string& name, float edge, float height, float y) {
  RectTransform* rect = Box(parent, name, {0.0f, height}, {0.5f, edge}, {0.0f, y});
  rect->SetAnchors({0.0f, edge}, {1.0f, edge});
  rect->SetSizeDelta({0.0f, height});
  return rect;
}

Engine::UI::Image* TemplateDrawing::Paint(SceneObject* object, const Engine::Color& colour,
                                          std::shared_ptr<Engine::Sprite> sprite) {
  auto* image = object->AddComponent<Engine::UI::Image>();
  image->SetColor(colour);
  if (sprite) image->SetSprite(std::move(sprite));
  image->SetRaycastTarget(false);
  return image;
}

Engine::UI::TextLabel* TemplateDrawing::Words(SceneObject* parent, float fontSize, const Engine::Color& colour,
                                              float inset) {
  SceneObject* object = SceneObject::Create("Label", parent);
  RectTransform* rect = Stretch(object);
  rect->SetSizeDelta({-2.0f * inset, 0.0f});
  auto* label = object->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSize(fontSize);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  label->SetColor(colour);
  label->SetRichText(true);
  label->SetRaycastTarget(false);
  return label;
}

std::shared_ptr<Engine::Sprite> TemplateDrawing::Draw(int width, int height,
                                                      const std::function<float(float, float)>& alpha) {
  auto texture = std::make_shared<Engine::Texture2D>(width, height);
  texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
  std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width * height), Engine::Color32(255, 255, 255, 0));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float a = alpha((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                            (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
      pixels[static_cast<std::size_t>(y * width + x)].a =
          static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

float TemplateDrawing::Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace Vesko::View
