#pragma once
// A marker that action presentations begin with: the action's text and the
// acting player, kept for inspection by debugging tools. It does nothing.

#include <string>

#include "game/feedback/Feedback.h"

namespace Vesko::Feedback {

class FeedbackDebug : public Feedback {
public:
  explicit FeedbackDebug(std::string text) : m_Text(std::move(text)) {}
  FeedbackDebug(std::string playerId, std::string text) : m_Text(std::move(text)), m_PlayerId(std::move(playerId)) {}

  const std::string& Text() const { return m_Text; }
  const std::string& PlayerId() const { return m_PlayerId; }

  std::string ToString() const override;

private:
  std::string m_Text;
  std::string m_PlayerId;
};

}  // namespace Vesko::Feedback
