#pragma once
// The number face of a grid cell: one figure of the sheet's analysis of the
// card in that hand, coloured by its value, and the factors behind it for
// the breakdown box.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ai/AIViriSheet.h"
#include "views/analysis/ColourGradient.h"
#include "views/analysis/EViewType.h"

namespace Engine::UI {
class TextLabel;
}

namespace Vesko::View::Analysis {

class ViriSheetAnalysisEntryProbabilityView : public Engine::Cloneable<ViriSheetAnalysisEntryProbabilityView> {
public:
  // Scene setup.
  void SetLabel(Engine::UI::TextLabel* label) { m_Label = label; }
  void SetLabelColourGradient(ColourGradient gradient) { m_LabelColourGradient = std::move(gradient); }

  void RefreshHand(EViewType viewType, const AI::AIViriSheet::HandInfo& hand, int cardIndex);
  void RefreshSolution(EViewType viewType, const AI::AIViriSheet& sheet, int cardIndex);

  // The player id of the cell's hand ("Envelope" for the envelope's own).
  const std::string& HandInfoId() const { return m_HandInfoId; }
  // -1 until refreshed.
  int CardIndex() const { return m_CardIndex; }
  const std::string& Breakdown() const { return m_Breakdown; }
  Engine::UI::TextLabel* Label() const { return m_Label.get(); }
  const ColourGradient& LabelColourGradient() const { return m_LabelColourGradient; }

  // The factors of one entry, line by line.
  static std::string CreateBreakdown(const AI::AIViriSheet::HandInfo& hand, int cardIndex);
  // The figure a view type shows for one entry; 0 for Deduction.
  static float NumberFor(EViewType viewType, const AI::AIViriSheet::HandInfo& hand, int cardIndex);

private:
  void _Refresh(EViewType viewType, const AI::AIViriSheet::HandInfo& hand, const std::string& handId, int cardIndex);
  // At most two decimals, in the gradient's colour at p.
  void _SetNumber(float p);

  Engine::Ref<Engine::UI::TextLabel> m_Label;
  ColourGradient m_LabelColourGradient;
  std::string m_HandInfoId;
  int m_CardIndex = -1;
  std::string m_Breakdown;
};

}  // namespace Vesko::View::Analysis
