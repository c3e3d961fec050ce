#pragma once
// One line of the analysis tool's suggestion log: who suggested, what kind of
// line it is, and a composite format text ("{0} made suggestion: {1}") with
// its arguments already turned into text.

#include <string>
#include <vector>

namespace Vesko::View::Analysis {

struct SuggestionLogEntry {
  enum class EType {
    SuggestionMaking = 0,
    SuggestionRespondPositive = 1,
    SuggestionRespondNegative = 2,
    SuggestionLogDeductionMade = 3,
  };

  EType m_Type = EType::SuggestionMaking;
  // The suggester of the step the line belongs to.
  std::string m_PlayerId;
  std::string m_Message;
  std::vector<std::string> m_Arguments;

  // The message with its placeholders filled in.
  std::string ToString() const;
};

}  // namespace Vesko::View::Analysis
