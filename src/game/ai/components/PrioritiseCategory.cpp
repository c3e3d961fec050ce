#include "game/ai/components/PrioritiseCategory.h"

#include "core/logging/M.h"
#include "game/ai/components/CategoryUtility.h"

namespace Vesko::AI::UtilityEvaluation {

PrioritiseCategory::PrioritiseCategory(int categoryIndex) : m_CategoryIndex(categoryIndex) {}

void PrioritiseCategory::Evaluate(AIViriSheet& viriSheet) const {
  // -1 means every category to the other evaluators; here only a real
  // category index is meaningful, anything else would weigh the whole deck.
  if (m_CategoryIndex < 0) {
    QztLogger::M::LogWarningF("PrioritiseCategory", "category {0} is no deck category; nothing weighed",
                              m_CategoryIndex);
    return;
  }
  ForEachCardOfCategory(viriSheet, m_CategoryIndex, [&](int card, Utils::BitSet32 open) {
    MultiplyUtilities(viriSheet, card, open, this, m_Weight);
  });
}

}  // namespace Vesko::AI::UtilityEvaluation
