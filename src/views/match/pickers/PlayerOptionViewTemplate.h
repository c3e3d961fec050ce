#pragma once
// The object tree of a player option (a seat to pick for a viri card),
// built in code and registered under kTemplateName, so that a template file
// naming that builder (the in-game view templates) makes player options:
//
//   PlayerOptionView (rectangle 320 x 110, a plate that takes the pointer)
//     Name       the seat's name in its colour
//     Selected   the brass frame of the picked seat, off

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class PlayerOptionViewTemplate {
public:
  static constexpr const char* kTemplateName = "PlayerOptionView";
  static constexpr float kWidth = 320.0f;
  static constexpr float kHeight = 110.0f;

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
};

}  // namespace Vesko::View
