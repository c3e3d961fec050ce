/*
 * Keeps the format text and arguments apart until a caller asks for the line.
 */
#include "game/ai/analysis/SuggestionLogEntry.h"

#include "core/logging/CompositeFormat.h"

namespace Vesko::View::Analysis {

std::string SuggestionLogEntry::ToString() const { return QztLogger::CompositeFormat(m_Message, m_Arguments); }

}  // namespace Vesko::View::Analysis
