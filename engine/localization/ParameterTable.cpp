/*
 * Looks up, replaces and removes named text values in one ordered map; an absent name reads as no
 * value, which callers can tell from a name stored with the empty text.
 */
#include "engine/localization/ParameterTable.h"

namespace Engine::Localization {

std::optional<std::string> ParameterTable::GetParameterValue(std::string_view name) const {
  const auto it = m_Values.find(name);
  if (it == m_Values.end()) return std::nullopt;
  return it->second;
}

void ParameterTable::SetParameterValue(std::string_view name, std::string_view value) {
  m_Values.insert_or_assign(std::string(name), std::string(value));
}

bool ParameterTable::RemoveParameter(std::string_view name) {
  const auto it = m_Values.find(name);
  if (it == m_Values.end()) return false;
  m_Values.erase(it);
  return true;
}

}  // namespace Engine::Localization
