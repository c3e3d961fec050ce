#pragma once
// The pieces the code-built in-game templates are made of: rectangles
// stretched over, or boxed into, their parent, a flat or pictured image
// that takes no clicks, a centred label, and the match screen's ribbons,
// banners and buttons in the drawn kit (HudKit), with a flat stand-in
// where the kit is not loaded. Sizes and places are in the parent's units.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class Banner;
class VeskoButton;
}  // namespace Vesko::UI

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
  // The same in the match screen's ivory.
  static Engine::UI::TextLabel* IvoryWords(Engine::SceneObject* parent, float fontSize, float inset = 24.0f);
  // 0 at and below 0, 1 at and above 1, smooth between.
  static float Smooth(float t);
  // A white band, full in the middle and fading out over the outer fifth
  // on either side: plates and rules that read as bands of light.
  static std::shared_ptr<Engine::Sprite> SoftBand();
  // A white disc filling its picture, with a one-pixel soft edge.
  static std::shared_ptr<Engine::Sprite> Disc();

  // The ribbon of a banner of that size on object, and how far its words
  // keep from the ends: the kit's glow behind the kit's ribbon, or without
  // the kit a smoked soft band between two brass rules.
  struct Ribbon {
    Engine::UI::Image* plate = nullptr;
    float inset = 24.0f;
  };
  static Ribbon AddRibbon(Engine::SceneObject* object, Engine::Vector2 size);
  // A banner boxed into parent: its ribbon and its ivory words.
  static UI::Banner* AddBanner(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 size,
                               Engine::Vector2 anchor, Engine::Vector2 position, float fontSize);
  // A button boxed into parent, its label the term's (none: the owner
  // sets it): the kit's pressed plate under the one at rest, which the
  // button hides while held down; without the kit, a flat plate over a
  // brass rule.
  static UI::VeskoButton* AddButton(Engine::SceneObject* parent, const std::string& name, const char* term,
                                    const Engine::Color& plateColour, Engine::Vector2 anchor, Engine::Vector2 position,
                                    Engine::Vector2 size = {560.0f, 150.0f});
};

// A view of class T on a new child of parent over the whole of it.
template <class T>
T* AddView(Engine::SceneObject* parent, const std::string& name) {
  return TemplateDrawing::Layer(parent, name)->AddComponent<T>();
}

}  // namespace Vesko::View
