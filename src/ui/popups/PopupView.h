#pragma once
// The shared look of the popups, built in code: a shade over the whole
// screen (so nothing below takes clicks), a panel, its labels and buttons,
// in the palette of the common popup. Positions are from the parent's centre.

#include <cstddef>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Dropdown;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class VeskoButton;
class VeskoLoadingIndicator;
}  // namespace Vesko::UI

namespace Vesko::UI::PopupView {

inline const Engine::Color kShade(0.0f, 0.0f, 0.0f, 0.6f);
inline const Engine::Color kPanel(0.13f, 0.15f, 0.21f, 1.0f);
inline const Engine::Color kTitle(0.93f, 0.86f, 0.64f, 1.0f);
inline const Engine::Color kText(0.92f, 0.90f, 0.84f, 1.0f);
inline const Engine::Color kButton(0.55f, 0.16f, 0.16f, 1.0f);
inline const Engine::Color kOrnament(0.78f, 0.64f, 0.33f, 1.0f);

constexpr float kTitleSize = 56.0f;
constexpr float kTextSize = 40.0f;
constexpr float kButtonTextSize = 44.0f;
constexpr float kButtonWidth = 300.0f;
constexpr float kButtonHeight = 100.0f;
constexpr float kButtonGap = 40.0f;

// A child rectangle of that size at a position.
Engine::UI::RectTransform* Element(const char* name, Engine::SceneObject* parent, Engine::Vector2 position,
                                   Engine::Vector2 size);
// A child rectangle over the whole of parent, inset on every side.
Engine::UI::RectTransform* Stretched(const char* name, Engine::SceneObject* parent, float inset = 0.0f);
// The shade over the whole of root.
void Shade(Engine::SceneObject* root);
// A panel of that size centred on root.
Engine::SceneObject* Panel(Engine::SceneObject* root, Engine::Vector2 size);
// The question popups' look: the shade, a panel holding a title over a
// text (both translated from their terms); the caller adds the buttons to
// the panel returned.
Engine::SceneObject* QuestionPanel(Engine::SceneObject* root, const std::string& titleTerm,
                                   const std::string& textTerm);
// A centred label filling its parent.
Engine::UI::TextLabel* Label(Engine::SceneObject* parent, const std::string& text, float size,
                             const Engine::Color& colour);
// A button with its label, not interactable until its popup has focus.
VeskoButton* Button(const char* name, Engine::SceneObject* parent, const std::string& text, Engine::Vector2 position,
                    Engine::Vector2 size = {kButtonWidth, kButtonHeight});
// The animated loading mark of that size: a fingerprint under a circling
// magnifying glass (the glass's lens is its mask).
VeskoLoadingIndicator* LoadingIndicator(Engine::SceneObject* parent, Engine::Vector2 position, float size);
// The scrolling rows of a dropdown's list template: a vertical scroll view
// filling the template, its content one row tall, and the item row the
// dropdown copies per entry (a background of that colour, its toggle and
// a centred label).
void DropdownRows(Engine::UI::Dropdown& dropdown, Engine::UI::RectTransform& listTemplate, float rowHeight,
                  const Engine::Color& rowColour);
// The x of button index of count laid out in one centred row.
float RowX(std::size_t index, std::size_t count, float width = kButtonWidth);

}  // namespace Vesko::UI::PopupView
