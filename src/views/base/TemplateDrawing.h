#pragma once
// The pieces the code-built in-game templates are made of: rectangles
// stretched over, or boxed into, their parent, a flat or pictured image
// that takes no clicks, a centred label, and pictures drawn from an alpha
// function (white texels, tinted by the image's colour). Sizes and places
// are in the parent's units.

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::View {

class TemplateDrawing {
public:
  // A rectangle on object over the whole of its parent.
  static Engine::UI::RectTransform* Stretch(Engine::SceneObject* object);
  // A new child of parent over the whole of it.
  static Engine::SceneObject* Layer(Engine::SceneObject* parent, const std::string& name);
  // A new child of that size, anchored and pivoted at anchor of its parent.
  static Engine::UI::RectTransform* Box(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 size,
                                        Engine::Vector2 anchor, Engine::Vector2 position);
  // A new child across the whole width of its parent at edge (0 the foot,
  // 1 the top), height high, y above that edge.
  static Engine::UI::RectTransform* Band(Engine::SceneObject* parent, const std::string& name, float edge,
                                         float height, float y);
  // An image of that colour (and picture) on object that takes no clicks.
  static Engine::UI::Image* Paint(Engine::SceneObject* object, const Engine::Color& colour,
                                  std::shared_ptr<Engine::Sprite> sprite = nullptr);
  // A rich-text label centred over parent, inset from its sides.
  static Engine::UI::TextLabel* Words(Engine::SceneObject* parent, float fontSize, const Engine::Color& colour,
                                      float inset = 24.0f);
  // A picture of width x height white texels whose alpha is alpha(u, v), u
  // and v in [0, 1] from the lower left corner.
  static std::shared_ptr<Engine::Sprite> Draw(int width, int height, const std::function<float(float, float)>& alpha);
  // 0 at and below 0, 1 at and above 1, smooth between.
  static float Smooth(float t);
};

}  // namespace Vesko::View
