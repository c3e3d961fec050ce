#pragma once
// A small progress bar with its "{0}/{1}" label: the progress screen's rows,
// the case-file cards and the viri tiles show their tasks with it.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class RectTransform;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::CaseFileScreens {

class CaseFileProgressBar : public Engine::Component {
public:
  static CaseFileProgressBar* Build(Engine::SceneObject* parent, const char* name, Engine::Vector2 position,
                                    Engine::Vector2 size);

  void SetProgress(int max, int value);
  // A tween's value: the bar takes the fraction, the label the numbers as the default format writes them.
  void SetProgress(float max, float value);

  // The bar at value of max, the label with value rounded (halves to even).
  void SetRounded(int max, float value);

  float Fraction() const { return m_Fraction; }
  std::string LabelText() const;

private:
  void _Fill(float fraction);

  Engine::Ref<Engine::UI::RectTransform> m_Fill;
  Engine::Ref<Engine::UI::TextLabel> m_Label;
  float m_Fraction = 0.0f;
};

}  // namespace Vesko::CaseFileScreens
