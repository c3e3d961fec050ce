#pragma once
// Relays a click on a link of its rich text ("<link="id">...</link>") to
// the screen that owns the text, with the link's id.

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class TextLabel;
}

namespace Qzt::Hub::Utils {

class TypraURLHandler : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
  // Set by the screen that owns the text.
  std::function<void(const std::string& linkId)> m_OnURLClicked;
  // Set on the template, or found when the component is created.
  Engine::Ref<Engine::Camera> m_Camera;

  std::string_view className() const override { return "Qzt.Hub.Utils.TypraURLHandler"; }
  void Awake() override;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  // The link under a screen point, or the empty text.
  std::string LinkAt(const Engine::Vector2& screenPoint) const;

private:
  Engine::Ref<Engine::UI::TextLabel> m_Text;
};

}  // namespace Qzt::Hub::Utils
