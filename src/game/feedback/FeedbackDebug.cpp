/*
 * Joins the step's type name, the player in brackets and the text, leaving out whichever of the
 * last two is empty.
 */
#include "game/feedback/FeedbackDebug.h"

namespace Vesko::Feedback {

std::string FeedbackDebug::ToString() const {
  std::string text = FeedbackTypeName(*this);
  if (!m_PlayerId.empty()) text += " [" + m_PlayerId + "]";
  if (!m_Text.empty()) text += " " + m_Text;
  return text;
}

}  // namespace Vesko::Feedback
