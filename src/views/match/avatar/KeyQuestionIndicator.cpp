/*
 * Writes a count and a brightness to the label and frame bound by SetParts, while Show and Hide
 * switch the whole scene object.
 */
#include "views/match/avatar/KeyQuestionIndicator.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"

namespace Vesko::View {

void KeyQuestionIndicator::SetParts(Engine::UI::TextLabel* counterLabel, Engine::UI::Image* frame) {
  m_CounterLabel = counterLabel;
  m_Frame = frame;
}

void KeyQuestionIndicator::Show() {
  if (Engine::SceneObject* object = sceneObject()) object->SetActive(true);
}

void KeyQuestionIndicator::Hide() {
  if (Engine::SceneObject* object = sceneObject()) object->SetActive(false);
}

void KeyQuestionIndicator::SetValue(int value) {
  if (Engine::UI::TextLabel* label = m_CounterLabel.get()) label->SetText(std::to_string(value));
}

// Changes brightness only; unlike SceneObject::SetActive it neither shows nor hides.
void KeyQuestionIndicator::SetActive(bool newActive) {
  Engine::UI::TextLabel* label = m_CounterLabel.get();
  Engine::UI::Image* frame = m_Frame.get();
  // Both or neither, so that frame and number cannot differ in brightness.
  if (label == nullptr || frame == nullptr) return;
  // Only the colour channels drop to 0.5; alpha stays 1, so a dimmed counter is darker, not
  // see-through.
  const float c = newActive ? 1.0f : kDimmed;
  const Engine::Color color(c, c, c, 1.0f);
  frame->SetColor(color);
  label->SetColor(color);
}

}  // namespace Vesko::View
