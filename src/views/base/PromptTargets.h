#pragma once
// Where the controls of a prompt sit on the window, for whoever drives the
// game from outside by the mouse: beside each prompt line the view writes
// "[VQA: TARGETS <Name>] <label>=<x>,<y> <label>=<x>,<y> ..." on channel
// "VQA", each the window pixel (from the window's top-left corner) a click
// on that control can use: a button's centre, a card's, a board room's.
// Labels are one word each (a card id, a room id, a button's name); spaces
// in them become '_'. A control that is not on the window is left out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Engine {
class Camera;
class Component;
class Transform;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Vesko::View {

struct PromptTarget {
  std::string label;
  int x = 0;
  int y = 0;
  bool operator==(const PromptTarget&) const = default;
};

class PromptTargets {
public:
  using List = std::vector<PromptTarget>;

  // The window pixel of a point of the engine's screen (origin bottom-left).
  static PromptTarget AtScreenPoint(std::string label, const Engine::Vector2& screen);
  // The centre of a UI rectangle as its canvas draws it; none when the
  // rectangle is inactive, has no canvas or falls outside the window.
  static std::optional<PromptTarget> AtRect(std::string label, const Engine::UI::RectTransform* rect);
  // The centre of an object of the scene (its RectTransform when it has
  // one, else its position through camera); none as above, or when the
  // point is behind the camera.
  static std::optional<PromptTarget> AtTransform(std::string label, const Engine::Transform* transform,
                                                 const Engine::Camera* camera = nullptr);
  // The centre of a component's object (a button, a card) as above.
  static std::optional<PromptTarget> AtComponent(std::string label, const Engine::Component* component,
                                                 const Engine::Camera* camera = nullptr);
  // A point of the world seen through camera.
  static std::optional<PromptTarget> AtWorldPoint(std::string label, const Engine::Vector3& world,
                                                  const Engine::Camera& camera);
  // Adds the target when there is one.
  static void Add(List& list, std::optional<PromptTarget> target);

  static std::string Line(std::string_view name, const List& targets);
  static void Log(std::string_view name, const List& targets);
  // The label as one word.
  static std::string Label(std::string_view text);
};

}  // namespace Vesko::View
