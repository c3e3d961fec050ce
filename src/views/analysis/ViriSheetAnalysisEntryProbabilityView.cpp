/*
 * Turns one hand-and-card entry of a sheet's analysis into a coloured number and a stored text of
 * the factors behind it. Both refresh methods end in _Refresh, which records the hand id and card
 * index, rebuilds the text and then sets the label. The text covers reachability and both outcomes
 * whatever the view type; only the number depends on that choice.
 */
#include "views/analysis/ViriSheetAnalysisEntryProbabilityView.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ai/AIAnalysisComponents.h"
#include "views/analysis/AnalysisText.h"

namespace Vesko::View::Analysis {

using HandInfo = AI::AIViriSheet::HandInfo;
using EOutcome = HandInfo::EOutcome;

namespace {

// A factor's component by its class name; a factor recorded without one
// (none of the strategies do that) still gets a line.
template <class T>
std::string ComponentName(const T* component) {
  // The null test has to come first, because typeid on a dereferenced null pointer throws for a
  // polymorphic type. For such a type the dereference also yields the name of the concrete
  // strategy, not of the base class T.
  return component != nullptr ? std::string(Engine::BareTypeName(typeid(*component))) : std::string("(none)");
}

const char* OutcomeName(EOutcome outcome) { return outcome == EOutcome::HandHasCard ? "HandHasCard" : "HandLacksCard"; }

}  // namespace

std::string ViriSheetAnalysisEntryProbabilityView::CreateBreakdown(const HandInfo& hand, int cardIndex) {
  const HandInfo::HandCardInfo& info = hand.GetCardInfo(cardIndex);
  std::string text = "reachability: " + NumberText(info.Reachability) + "\n";
  for (const auto& factor : info.ReachabilityBreakdown)
    text += "  " + ComponentName(factor.Estimator) + ": " + NumberText(factor.Value) + "\n";
  for (EOutcome outcome : {EOutcome::HandLacksCard, EOutcome::HandHasCard}) {
    // The enumerator's value is the index into Outcomes, so the two must stay in step.
    const HandInfo::OutcomeData& data = info.Outcomes[static_cast<std::size_t>(outcome)];
    text += std::string("Outcome '") + OutcomeName(outcome) + "':\n";
    text += "  probability: " + NumberText(data.Probability) + ":\n";
    for (const auto& factor : data.ProbabilityBreakdown)
      text += "    " + ComponentName(factor.Estimator) + ": " + NumberText(factor.Value) + "\n";
    text += "  utility: " + NumberText(data.Utility) + ":\n";
    for (const auto& factor : data.UtilityBreakdown)
      text += "    " + ComponentName(factor.Evaluator) + ": " + NumberText(factor.Value) + "\n";
  }
  return text;
}

float ViriSheetAnalysisEntryProbabilityView::NumberFor(EViewType viewType, const HandInfo& hand, int cardIndex) {
  switch (viewType) {
    case EViewType::Combined:
      return hand.GetExpectedUtility(cardIndex);
    case EViewType::Outcome:
      // This view and Desirability read the HandHasCard side only; the HandLacksCard figures are
      // listed in the breakdown text.
      return hand.GetOutcomeProbability(cardIndex, EOutcome::HandHasCard);
    case EViewType::Reachability:
      return hand.GetReachability(cardIndex);
    case EViewType::Desirability:
      return hand.GetOutcomeUtility(cardIndex, EOutcome::HandHasCard);
    case EViewType::Deduction:
      break;
  }
  return 0.0f;
}

void ViriSheetAnalysisEntryProbabilityView::RefreshHand(EViewType viewType, const HandInfo& hand, int cardIndex) {
  _Refresh(viewType, hand, hand.PlayerId, cardIndex);
}

void ViriSheetAnalysisEntryProbabilityView::RefreshSolution(EViewType viewType, const AI::AIViriSheet& sheet,
                                                            int cardIndex) {
  // The envelope's analysis entries are filled when the sheet is read.
  const AI::AIViriSheet& analysed = sheet.Analysed();
  // The id is passed apart from the hand, so the cell reports kEnvelopeId whatever the envelope's
  // own PlayerId holds.
  _Refresh(viewType, analysed.Envelope(), AI::AIViriSheet::kEnvelopeId, cardIndex);
}

void ViriSheetAnalysisEntryProbabilityView::_Refresh(EViewType viewType, const HandInfo& hand,
                                                     const std::string& handId, int cardIndex) {
  m_HandInfoId = handId;
  m_CardIndex = cardIndex;
  // Stored before the label is touched, so the breakdown is current even when no label is set.
  m_Breakdown = CreateBreakdown(hand, cardIndex);
  _SetNumber(NumberFor(viewType, hand, cardIndex));
}

void ViriSheetAnalysisEntryProbabilityView::_SetNumber(float p) {
  Engine::UI::TextLabel* label = m_Label.get();
  if (label == nullptr) return;
  label->SetText(FormatNumber(p, 2));
  // The gradient gets the unrounded value: 0.126 is coloured at 0.126, although the text has at
  // most two decimals.
  label->SetColor(m_LabelColourGradient.Evaluate(p));
}

}  // namespace Vesko::View::Analysis
