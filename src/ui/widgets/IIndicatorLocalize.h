#pragma once
// What a text glyph indicator needs of the localise component on its label:
// the event raised while a translation is written into the label, whether
// that component is the one writing right now, the translation about to be
// written (which the indicator may replace with one that holds the glyph),
// and a way to write the translation again when the glyph changes.
//
// The localisation package's localise component answers these with the
// same names (its current-component test, MainTranslation and
// SetMainTranslation, OnLocalize(force)); the indicator reaches it through
// this interface, implemented by a component on the label, so that the
// widgets do not depend on how the package is built.

#include <string>

#include "engine/runtime/Event.h"

namespace Vesko::UI {

class IIndicatorLocalize {
public:
  virtual ~IIndicatorLocalize() = default;

  // Raised while a translation is being written into the label.
  virtual Engine::Event<>& LocalizeEvent() = 0;
  // This component is the one writing a translation at the moment.
  virtual bool IsCurrentLocalizeComponent() const = 0;
  // The translation being written (empty outside LocalizeEvent).
  virtual std::string MainTranslation() const = 0;
  // Replaces the translation being written; ignored outside LocalizeEvent.
  virtual void SetMainTranslation(std::string text) = 0;
  // Writes the current term's translation again now.
  virtual void ApplyAgain() = 0;
};

}  // namespace Vesko::UI
