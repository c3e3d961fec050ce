#pragma once
// The banner that tells the outcome of an accusation (its text, the correct
// or incorrect mark, the label and fingerprint colour, the accuser's icon),
// as the presentation steps set it up. The banner's view implements it;
// steps hold it through a weak handle (Engine::Ref<IAccusationOutcomeBanner>),
// so the implementer is a scene component. Each operation does nothing when
// the banner lacks the element it touches.

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace Engine {
class Sprite;
}

namespace Vesko::View {

class IAccusationOutcomeBanner {
public:
  virtual ~IAccusationOutcomeBanner() = default;

  virtual void SetText(const std::string& text) = 0;
  // Shows the correct or the incorrect mark.
  virtual void SetAccusationOutcome(bool correct) = 0;
  // The label's colour, and the fingerprint picture's keeping its alpha.
  virtual void SetColor(const Engine::Color& color) = 0;
  virtual void SetPlayerIcon(std::shared_ptr<Engine::Sprite> sprite) = 0;
  virtual void SetPlayerIconVisibility(bool visible) = 0;
};

}  // namespace Vesko::View
