/*
 * Keeps parameters in a flat list searched by exact name, so insertion order survives and names
 * stay unique.
 */
#include "core/analytics/AnalyticsEvent.h"

namespace Vesko::Analytics {

AnalyticsEvent& AnalyticsEvent::AddParameter(const std::string& name, Value value) {
  for (auto& [key, existing] : m_Parameters) {
    if (key == name) {
      existing = std::move(value);
      return *this;
    }
  }
  m_Parameters.emplace_back(name, std::move(value));
  return *this;
}

const AnalyticsEvent::Value* AnalyticsEvent::Find(const std::string& name) const {
  for (const auto& [key, value] : m_Parameters)
    if (key == name) return &value;
  // A returned pointer may dangle once AddParameter grows the list.
  return nullptr;
}

}  // namespace Vesko::Analytics
