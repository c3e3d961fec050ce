#pragma once
// Localize: shows the translation of a term in the text component on the
// same object (the first that is an ILocalizeTarget), in the current
// language, when the component is enabled, when its term changes and each
// time the language changes.
//
// While a translation is applied, LocalizeEvent is raised; its handlers see
// the applying component as CurrentLocalizeComponent() and the text about to
// be written as MainTranslation(), which they may replace
// (SetMainTranslation) - a glyph put into the text, say. A term without a
// translation in the current language is logged and leaves the text as it
// was; so does an empty term (nothing to translate).

#include <string>
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Engine::Localization {

class ILocalizeTarget;

class Localize : public Cloneable<Localize> {
public:
  Localize() = default;
  // Listeners stay with the original.
  Localize(const Localize& other) : Cloneable(other), m_Term(other.m_Term) {}
  ~Localize() override;

  const std::string& Term() const { return m_Term; }
  // Applies the new term at once while the component is active.
  void SetTerm(std::string term);

  // Applies the translation now (the same term in the same language again
  // only with force). True when a text was written.
  bool OnLocalize(bool force = false);
  // The text last written; empty before the first.
  const std::string& LocalizedText() const { return m_LocalizedText; }

  Event<>& LocalizeEvent() { return m_LocalizeEvent; }
  // The component applying a translation, while its LocalizeEvent runs;
  // null otherwise.
  static Localize* CurrentLocalizeComponent();
  // The translation being applied (empty outside LocalizeEvent).
  static const std::string& MainTranslation();
  // Replaces the translation being applied; ignored outside LocalizeEvent.
  static void SetMainTranslation(std::string text);

  std::string_view className() const override { return "Localize"; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  ILocalizeTarget* Target() const;

  std::string m_Term;
  std::string m_LocalizedText;
  // What was applied last, to skip repeats.
  std::string m_LastTerm;
  std::string m_LastLanguage;
  bool m_Applied = false;
  ListenerId m_LanguageListener = 0;
  Event<> m_LocalizeEvent;
};

}  // namespace Engine::Localization
