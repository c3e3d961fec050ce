/*
 * Keeps named text values and hands them out on request, translating at read time rather than when
 * they are set. A value is therefore looked up again on each read.
 */
#include "orbix/texts/LocalizationParamsManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localizer.h"

namespace Qzt::Hub {

void LocalizationParamsManager::SetParameterValue(std::string_view name, std::string_view value, bool localize) {
  // The map's std::less<> lets find take the string_view directly; a std::string is built only for
  // a new name.
  auto it = m_Values.find(name);
  if (it == m_Values.end()) it = m_Values.emplace(std::string(name), Value{}).first;
  // Replaces text and flag together, so setting a name again also resets whether it is localised.
  it->second = Value{std::string(value), localize};
}

std::optional<std::string> LocalizationParamsManager::GetParameterValue(std::string_view name) const {
  auto it = m_Values.find(name);
  // An unknown name gives nullopt, while a name set to empty text gives an empty string.
  if (it == m_Values.end()) return std::nullopt;
  // Text that is not an existing term, such as a player's name, is returned as it was set.
  if (it->second.localize && !it->second.text.empty() && Engine::Localization::Localizer::TermExists(it->second.text)) {
    if (auto translated = Engine::Localization::Localizer::GetTranslation(it->second.text)) return *translated;
  }
  return it->second.text;
}

void LocalizationParamsManagerExtensions::SetParamValueSafe(LocalizationParamsManager* component, std::string_view name,
                                                            std::string_view value) {
  if (component == nullptr) {
    Engine::Log::Warning("LocalizationParamsManagerExtensions: SetParamValueSafe: No parameter component for [" +
                         std::string(name) + "]");
    return;
  }
  component->SetParameterValue(name, value, true);
}

}  // namespace Qzt::Hub
