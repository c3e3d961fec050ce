#pragma once
// The object trees of the accusation's marks on the requested cards: a tick
// on a green disc for a card the solution holds, a cross on a red one for a
// card it does not, registered under their classes' template names.

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class AccusationMarkerViewTemplate {
public:
  static constexpr const char* kCorrectTemplateName = "CorrectAccusationMarkerView";
  static constexpr const char* kIncorrectTemplateName = "IncorrectAccusationMarkerView";
  // The mark's side, in the units of the request strip's cards.
  static constexpr float kSize = 90.0f;

  // New trees (outside any scene); the caller owns them.
  static Engine::SceneObject* BuildCorrect();
  static Engine::SceneObject* BuildIncorrect();
  // Registers both builders (again: replaces them).
  static void Register();
};

}  // namespace Vesko::View
