#pragma once
// The banner that tells the outcome of an accusation, as the outcome view
// and its steps use it: the text, the correct or incorrect indicator, the
// colour of the label and fingerprint, the accuser's icon, the canvas group
// the banner fades with and the rectangle that widens. Header only; the HUD
// widget implements it. Each setter does nothing when the widget lacks its
// target element; the two accessors may give null.

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::View {

class IAccusationOutcomeBanner {
public:
  virtual ~IAccusationOutcomeBanner() = default;

  virtual void SetText(const std::string& text) = 0;
  // Shows the correct indicator for true, the incorrect one for false.
  virtual void SetAccusationOutcome(bool correct) = 0;
  // The label's colour and the fingerprint's, keeping the fingerprint's alpha.
  virtual void SetColor(const Engine::Color& color) = 0;
  virtual void SetPlayerIcon(std::shared_ptr<Engine::Sprite> sprite) = 0;
  virtual void SetPlayerIconVisibility(bool visible) = 0;

  virtual Engine::UI::CanvasGroup* GetCanvasGroup() const = 0;
  virtual Engine::UI::RectTransform* GetBannerRectTransform() const = 0;
};

}  // namespace Vesko::View
