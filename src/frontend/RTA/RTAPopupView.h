#pragma once
// What the rate-the-app popups share: their panel and its words, a picture
// slot, the prompt marker the window tests read.

#include <string>

#include "engine/math/Vectors.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
}
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::RTAPopupView {

// A shaded screen with a panel of that size; its title and text from
// their terms (none when empty).
Engine::SceneObject* Panel(Engine::SceneObject* root, Engine::Vector2 size, const std::string& titleTerm,
                           const std::string& textTerm, float titleY, float textY);
Engine::UI::Image* Picture(const char* name, Engine::SceneObject* parent, Engine::Vector2 position,
                           Engine::Vector2 size);
// Loads a picture of the menus collection into the image (kept as it is
// when the picture is missing).
void LoadMenuPicture(Engine::UI::Image* image, const std::string& path);
// "[VQA: PROMPT <name>] <buttons' words>".
void LogPrompt(const char* name, std::initializer_list<const UI::VeskoButton*> buttons);

}  // namespace Vesko::RTAPopupView
