/*
 * Measures a label's own text by taking its current generation settings, overriding those that
 * would shrink or wrap it, and asking the text generator for the preferred size.
 */
#include "ui/widgets/VeskoTyprex.h"

#include "engine/ui/text/TextGenerator.h"

namespace Vesko::UI {

namespace {

// The generator's preferred size counts the label's margins in.
Engine::Vector2 Needed(const VeskoTyprex& label, Engine::UI::TextGenerationSettings s, const std::string& text) {
  // s was passed by value, so these changes do not reach the caller's settings.
  s.buildMesh = false;
  s.autoSize = false;
  s.wordWrapping = false;
  s.fontSize = label.fontSize();
  return Engine::UI::TextGenerator::GetPreferredValues(text, s, Engine::UI::TextGenerationSettings::kUnbounded);
}

}  // namespace

float VeskoTyprex::CalculateWidthWithAutoSize() const {
  return Needed(*this, MakeGenerationSettings(LayoutRect()), m_Text).x;
}

float VeskoTyprex::CalculateHeightWithAutoSize() const {
  return Needed(*this, MakeGenerationSettings(LayoutRect()), m_Text).y;
}

}  // namespace Vesko::UI
