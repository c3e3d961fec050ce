/*
 * Applies a term's translation to the label on the same object. OnEnable subscribes to language
 * changes and applies once; OnLocalize then fetches the text, lets LocalizeEvent handlers edit it
 * through a shared static slot, and writes it to the first ILocalizeTarget.
 */
#include "engine/localization/Localize.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/localization/ILocalizeTarget.h"
#include "engine/localization/Localizer.h"

namespace Engine::Localization {

namespace {

struct Applying {
  Localize* component = nullptr;
  std::string translation;
};

Applying& Current() {
  static Applying applying;
  return applying;
}

}  // namespace

Localize::~Localize() {
  // The listener captures this, so it must not outlive the component.
  if (m_LanguageListener != 0) Localizer::LanguageChanged().Remove(m_LanguageListener);
}

Localize* Localize::CurrentLocalizeComponent() { return Current().component; }
const std::string& Localize::MainTranslation() { return Current().translation; }

void Localize::SetMainTranslation(std::string text) {
  if (Current().component == nullptr) return;
  Current().translation = std::move(text);
}

void Localize::SetTerm(std::string term) {
  if (term == m_Term) return;
  m_Term = std::move(term);
  // An inactive component only keeps the term; OnEnable applies it later.
  if (isActiveAndEnabled()) OnLocalize();
}

ILocalizeTarget* Localize::Target() const {
  SceneObject* o = sceneObject();
  if (o == nullptr) return nullptr;
  for (Component* c : o->components()) {
    if (auto* target = dynamic_cast<ILocalizeTarget*>(c)) return target;
  }
  return nullptr;
}

bool Localize::OnLocalize(bool force) {
  if (m_Term.empty()) return false;
  const std::string language = Localizer::CurrentLanguage();
  // The language is compared by name, so a switch that changes only the region code is skipped
  // unless forced.
  if (!force && m_Applied && m_LastTerm == m_Term && m_LastLanguage == language) return false;
  const std::optional<std::string> translation = Localizer::GetTranslation(m_Term);
  if (!translation || translation->empty()) {
    Log::Warning("Localize on " + name() + ": no translation of \"" + m_Term + "\" in " +
                 (language.empty() ? std::string("no language") : language));
    return false;
  }
  // Nested applications (a handler localising another label) keep ours.
  Applying saved = std::exchange(Current(), Applying{this, *translation});
  m_LocalizeEvent.Invoke();
  // Read back from the slot, not from translation, because handlers may have replaced it.
  std::string text = std::move(Current().translation);
  Current() = std::move(saved);

  m_Applied = true;
  m_LastTerm = m_Term;
  m_LastLanguage = language;
  m_LocalizedText = text;
  ILocalizeTarget* target = Target();
  if (target == nullptr) {
    Log::Warning("Localize on " + name() + ": no text component to write \"" + m_Term + "\" into");
    return false;
  }
  target->SetLocalizedText(text);
  return true;
}

void Localize::OnEnable() {
  // Zero means not subscribed, so enabling twice adds no second listener.
  if (m_LanguageListener == 0) m_LanguageListener = Localizer::LanguageChanged().Add([this] { OnLocalize(); });
  // Catches up with a language change that happened while disabled.
  OnLocalize();
}

void Localize::OnDisable() {
  if (m_LanguageListener != 0) Localizer::LanguageChanged().Remove(m_LanguageListener);
  m_LanguageListener = 0;
}

}  // namespace Engine::Localization
