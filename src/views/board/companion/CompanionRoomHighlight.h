#pragma once
// One room of the companion's 2D board: its darkening image, its outline
// (which takes the room's taps while lit) and glow, and its label with the
// label's highlight (the label's first child) and animation. Every part
// may be absent.

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ClipPlayer;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Image;
}

namespace Vesko::View {

class CompanionRoomHighlight {
public:
  CompanionRoomHighlight() = default;
  // The label's highlight is its first child, its animation its own.
  CompanionRoomHighlight(Engine::UI::Image* darkOverlay, Engine::UI::Image* outline, Engine::UI::Image* glow,
                         Engine::SceneObject* label);

  // Lit: no darkening, the outline (taking taps) and glow shown in the
  // colours, the label's highlight on and its animation looping. Not lit:
  // the opposite, the label still shown.
  void ToggleHighlight(bool enable, const Engine::Color& glowColour, const Engine::Color& outlineColour);
  // ToggleHighlight(false) in opaque black.
  void Darken();
  // Neutral: darkened, then the darkening and the outline hidden too and
  // the label's animation stopped.
  void Reset();

  Engine::UI::Image* DarkOverlay() const;
  Engine::UI::Image* OutlineImage() const;
  Engine::UI::Image* GlowImage() const;
  Engine::SceneObject* Label() const;
  Engine::SceneObject* LabelHighlight() const;
  Engine::ClipPlayer* LabelAnimation() const;

private:
  Engine::Ref<Engine::UI::Image> m_DarkOverlay;
  Engine::Ref<Engine::UI::Image> m_OutlineImage;
  Engine::Ref<Engine::UI::Image> m_GlowImage;
  Engine::Ref<Engine::SceneObject> LocationLabel;
  Engine::Ref<Engine::SceneObject> LocationLabelHighlight;
  Engine::Ref<Engine::ClipPlayer> LocationLabelAnimation;
};

}  // namespace Vesko::View
