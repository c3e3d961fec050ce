#pragma once
// The deduction face of a grid cell: what the sheet knows of the card in
// that hand (unknown, lacks, has, or both at once: a contradiction), and a
// dot per answered suggestion of the hand that named the card, coloured by
// when it was answered.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ai/AIViriSheet.h"
#include "views/analysis/ColourGradient.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class GridLayoutGroup;
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::View::Analysis {

class ViriSheetAnalysisEntryDeductionView : public Engine::Cloneable<ViriSheetAnalysisEntryDeductionView> {
public:
  enum class EEntryState { Unknown = 0, Lacks = 1, Has = 2, Invalid = 3 };
  static constexpr int kStateCount = 4;
  static const std::array<std::string, kStateCount> s_EntryStateText;

  // Scene setup.
  struct Parts {
    Engine::UI::RectTransform* RectTransform = nullptr;
    Engine::UI::RectTransform* ResponseIndicatorContainer = nullptr;
    Engine::UI::GridLayoutGroup* ResponseIndicatorGridLayout = nullptr;
    Engine::UI::Image* ResponseIndicator = nullptr;
    Engine::UI::TextLabel* Label = nullptr;
    Engine::UI::Image* StateIndicator = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetResponseIndicatorGradient(ColourGradient gradient) { m_ResponseIndicatorGradient = std::move(gradient); }
  void SetStateSprites(std::vector<std::shared_ptr<Engine::Sprite>> sprites) { m_StateSprites = std::move(sprites); }
  void SetStateSpritesColours(std::vector<Engine::Color> colours) { m_StateSpritesColours = std::move(colours); }

  // Hides the indicator template.
  void Init();
  // A seat's hand.
  void RefreshPlayer(const AI::AIViriSheet::HandInfo& hand, int cardIndex);
  // The envelope: no indicators, and a contradiction never shows (the
  // envelope's verdicts come from deduction, which checks them).
  void RefreshSolution(const AI::AIViriSheet& sheet, int cardIndex);
  // Fits the indicators' grid to the container.
  void UpdateLayout();

  EEntryState State() const { return m_State; }
  Engine::UI::RectTransform* RectTransform() const { return m_RectTransform.get(); }
  Engine::UI::TextLabel* Label() const { return m_Label.get(); }
  Engine::UI::Image* StateIndicator() const { return m_StateIndicator.get(); }
  Engine::UI::RectTransform* ResponseIndicatorContainer() const { return m_ResponseIndicatorContainer.get(); }
  std::vector<Engine::UI::Image*> ResponseIndicators() const;
  const ColourGradient& ResponseIndicatorGradient() const { return m_ResponseIndicatorGradient; }

private:
  void _UpdateState(EEntryState state);
  void _ShowIndicatorArea(bool shown);

  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  Engine::Ref<Engine::UI::RectTransform> m_ResponseIndicatorContainer;
  Engine::Ref<Engine::UI::GridLayoutGroup> m_ResponseIndicatorGridLayout;
  Engine::Ref<Engine::UI::Image> m_ResponseIndicator;
  Engine::Ref<Engine::UI::TextLabel> m_Label;
  ColourGradient m_ResponseIndicatorGradient;
  Engine::Ref<Engine::UI::Image> m_StateIndicator;
  std::vector<std::shared_ptr<Engine::Sprite>> m_StateSprites;
  std::vector<Engine::Color> m_StateSpritesColours;
  std::vector<Engine::Ref<Engine::UI::Image>> m_ResponseIndicators;
  EEntryState m_State = EEntryState::Unknown;
};

}  // namespace Vesko::View::Analysis
