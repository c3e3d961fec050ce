#pragma once
// One cell of the analysis grid: a card in one hand, shown by its deduction
// face or its number face depending on the view type. A click on a number
// opens a box with the factors behind it.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventInterfaces.h"
#include "views/analysis/EViewType.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI
namespace Vesko::AI {
class AIViriSheet;
}

namespace Vesko::View::Analysis {

class ViriSheetAnalysisEntryDeductionView;
class ViriSheetAnalysisEntryProbabilityView;

class ViriSheetAnalysisEntryView : public Engine::Cloneable<ViriSheetAnalysisEntryView>,
                                   public Engine::UI::IPointerClickHandler {
public:
  // Scene setup.
  void SetParts(Engine::UI::RectTransform* rectTransform, Engine::UI::Button* button,
                ViriSheetAnalysisEntryDeductionView* deductionView,
                ViriSheetAnalysisEntryProbabilityView* probabilityView);

  // Within the cell container (its top-left corner).
  void SetPosition(float x, float y);
  void SetSize(float width, float height);
  void UpdateLayout();
  // The hand of seat playerIndex in the sheet of playerId.
  void Refresh(EViewType viewType, const AI::AIViriSheet& sheet, const std::string& playerId, int playerIndex,
               int cardIndex);
  // The envelope of the sheet.
  void Refresh(EViewType viewType, const AI::AIViriSheet& sheet, int cardIndex);

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  Engine::UI::RectTransform* RectTransform() const { return m_RectTransform.get(); }
  ViriSheetAnalysisEntryDeductionView* DeductionView() const;
  ViriSheetAnalysisEntryProbabilityView* ProbabilityView() const;
  // The text the breakdown box of this cell shows; empty while the cell
  // shows its deduction face.
  std::string BreakdownBoxText() const;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void _UpdateVisibility(EViewType viewType);
  void _OnButtonClick();
  bool _ProbabilityShown() const;

  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  Engine::Ref<Engine::UI::Button> m_Button;
  Engine::Ref<ViriSheetAnalysisEntryDeductionView> m_DeductionView;
  Engine::Ref<ViriSheetAnalysisEntryProbabilityView> m_ProbabilityView;
  Engine::ListenerId m_ButtonListener = 0;
};

}  // namespace Vesko::View::Analysis
