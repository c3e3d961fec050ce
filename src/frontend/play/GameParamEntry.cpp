/*
 * Fills a filter tab's name label and value slots, and reads back what the slots show. The integer
 * overload of SetValues turns its numbers into text and hands them to the string overload, which
 * does the fitting.
 */
#include "frontend/play/GameParamEntry.h"

#include "engine/scene/SceneObject.h"
#include "game/utils/ULocalization.h"

namespace Vesko::Play {

void GameParamEntry::Init(const std::string& paramName) {
  if (Engine::UI::TextLabel* label = m_ParamNameLabel.get()) label->SetText(paramName);
}

void GameParamEntry::SetValues(const std::vector<int>& values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (int value : values) texts.push_back(std::to_string(value));
  SetValues(texts);
}

void GameParamEntry::SetValues(const std::vector<std::string>& values) {
  const std::size_t slots = m_ValueEntries.size();
  std::vector<std::string> texts(slots);
  for (std::size_t i = 0; i < slots && i < values.size(); ++i) texts[i] = values[i];
  // With two slots and four values, the first slot keeps the first value and the second gets the
  // counted text for 3. The check on slots keeps slots - 1 from wrapping when the tab has none.
  if (slots > 0 && values.size() > slots) {
    const auto count = static_cast<std::int64_t>(values.size()) - 1;
    texts[slots - 1] = U::GetCountedLocalizationWithParams(kAndMoreTerm, count, {std::to_string(count)});
  }
  for (std::size_t i = 0; i < slots; ++i) {
    const ValueEntry& slot = m_ValueEntries[i];
    // Slots without a value are hidden but keep their old text, which is why ShownValues checks
    // activeSelf. An empty list hides them all.
    const bool shown = i < values.size();
    if (Engine::SceneObject* container = slot.Container.get()) container->SetActive(shown);
    if (Engine::UI::TextLabel* label = slot.Label.get(); label && shown) label->SetText(texts[i]);
  }
}

std::vector<std::string> GameParamEntry::ShownValues() const {
  std::vector<std::string> shown;
  for (const ValueEntry& slot : m_ValueEntries) {
    const Engine::SceneObject* container = slot.Container.get();
    const Engine::UI::TextLabel* label = slot.Label.get();
    if (container && container->activeSelf() && label) shown.push_back(label->text());
  }
  return shown;
}

}  // namespace Vesko::Play
