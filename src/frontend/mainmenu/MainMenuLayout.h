#pragma once
// The main menu's look, built in code on the menu's object: the game's name,
// brass buttons of the match interface's kit, count badges and the empty
// slots of the carousel and the banner, laid out for 1920 x 1080 on the
// menu manager's canvas (which follows the window's size). Positions are the
// centres' offsets from the canvas's centre, y up.

#include <string>

#include "engine/math/Vectors.h"

namespace Engine {
class SceneObject;
}
namespace Vesko::UI {
class NotificationIcon;
class VeskoButton;
}  // namespace Vesko::UI

namespace Vesko::MainMenuLayout {

struct Place {
  Engine::Vector2 centre;
  Engine::Vector2 size;
};

inline constexpr Place kPlay{{0.0f, 40.0f}, {560.0f, 150.0f}};
inline constexpr Place kCaseFiles{{-420.0f, -150.0f}, {380.0f, 130.0f}};
inline constexpr Place kProfile{{0.0f, -150.0f}, {380.0f, 130.0f}};
inline constexpr Place kSettings{{420.0f, -150.0f}, {380.0f, 130.0f}};
inline constexpr Place kQuit{{0.0f, -340.0f}, {320.0f, 110.0f}};
inline constexpr Place kHub{{740.0f, 430.0f}, {340.0f, 110.0f}};
inline constexpr Place kEventPromo{{-740.0f, -430.0f}, {340.0f, 100.0f}};
inline constexpr Place kCarousel{{700.0f, -380.0f}, {420.0f, 220.0f}};
inline constexpr Place kBanner{{-720.0f, 120.0f}, {360.0f, 420.0f}};
// The player's name and avatar, top left (the header's own size).
inline constexpr Place kAvatar{{-540.0f, 435.0f}, {760.0f, 150.0f}};

// The title over the buttons.
void Title(Engine::SceneObject* root);
// A brass button named name: its word is the term's text in the player's
// language (relabelled when the language changes), or, with an empty term,
// whatever the menu sets. Not interactable until the menu has focus.
UI::VeskoButton* Button(Engine::SceneObject* root, const char* name, const Place& place, const std::string& term,
                        float textSize);
// A smaller second line under the button's word (the case-file count).
Engine::SceneObject* SubLabel(UI::VeskoButton& button);
// A count badge at the button's top right corner; hidden until given a count.
UI::NotificationIcon* Badge(UI::VeskoButton& button);
// An empty placeholder rectangle.
Engine::SceneObject* Slot(Engine::SceneObject* root, const char* name, const Place& place);

}  // namespace Vesko::MainMenuLayout
