#pragma once
// The older viri-sheet view (header and contents resized per mode) as the
// viri-sheet steps see it; the viri sheet's work fills it in. Header only.

#include <string>

#include "engine/math/Color.h"
#include "game/events/payloads/EViriSheetMode.h"

namespace Vesko::View {

class IViriSheetViewOld {
public:
  virtual ~IViriSheetViewOld() = default;

  virtual void Setup(const std::string& viriSheetOwnerId) = 0;
  virtual void ApplyDefaultMode() = 0;
  virtual void FEEDBACK_SetMode(EViriSheetMode mode) = 0;
  virtual void FEEDBACK_ChangeHeaderAnchor(float newAnchor) = 0;
  // Places the contents between the two modes' layouts at progress t (the
  // view clamps t as it needs).
  virtual void FEEDBACK_ChangeViriSheetContents(EViriSheetMode oldMode, EViriSheetMode newMode, float t) = 0;
  virtual void FEEDBACK_ColorAndShowBackgroundStroke(const Engine::Color& color) = 0;
};

}  // namespace Vesko::View
