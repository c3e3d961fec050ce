/*
 * Builds a sprite tag for the current action and places it in a label's text by one of two routes.
 * With a localise component the tag goes into the translation while its localise event runs;
 * otherwise the label's own text is rewritten, on updates and before rendering. Both routes share
 * m_RawText and m_AppendedText, the same text without and with the tag. _ReloadIndicator refreshes
 * the sprite name and the tagged text, and _UpdateIndicatorVisibility must follow it to bring the
 * result to the label.
 */
#include "ui/widgets/VeskoInputIndicatorText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/logging/M.h"
#include "engine/localization/Localize.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "ui/input/VeskoInputManager.h"

namespace Vesko::UI {

using Engine::Localization::Localize;
using Input::VeskoInputManager;
using QztLogger::M;

namespace {

// An empty text counts as blank, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values, as bytes of UTF-8 text can be.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

VeskoInputIndicatorText::VeskoInputIndicatorText(const VeskoInputIndicatorText& other)
    : Cloneable(other),
      m_Label(other.m_Label),
      m_Localize(other.m_Localize),
      m_AppendMode(other.m_AppendMode),
      m_ScaleFactor(other.m_ScaleFactor) {}

void VeskoInputIndicatorText::SetLabel(Engine::UI::TextLabel* label) { m_Label = label; }

Engine::UI::TextLabel* VeskoInputIndicatorText::Label() const { return m_Label.get(); }

void VeskoInputIndicatorText::SetLocalize(Localize* localize) { m_Localize = localize; }

// ---------------------------------------------------------------------------
// [SECTION] The rules

int VeskoInputIndicatorText::GlyphSizePercent(float scaleFactor) {
  // A NaN or infinite scale falls back to 100. The clamp on the next step keeps the cast within
  // int: a scale of 1.5 gives 150, one of 20000 stops at 1000000.
  const double percent = std::isfinite(scaleFactor) ? static_cast<double>(scaleFactor) * 100.0 : 100.0;
  // The default rounding mode takes halves to the even integer.
  return static_cast<int>(std::nearbyint(std::clamp(percent, -1.0e6, 1.0e6)));
}

std::string VeskoInputIndicatorText::GlyphTag(float scaleFactor, std::string_view spriteName) {
  // The closing size tag limits the scale to the sprite, so text placed behind it keeps its own
  // size.
  return "<size=" + std::to_string(GlyphSizePercent(scaleFactor)) + "%><sprite name=\"" + std::string(spriteName) +
         "\"></size>";
}

bool VeskoInputIndicatorText::HoldsPlaceholder(std::string_view text) {
  // A brace that fails does not end the search. In "{a} {12}" the first brace has no digit after
  // it, the search resumes at the second, and "12" followed by "}" matches. "{}" and "{0" do not
  // count.
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    std::size_t i = open + 1;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i > open + 1 && i < text.size() && text[i] == '}') return true;
  }
  return false;
}

bool VeskoInputIndicatorText::IsRawTextCandidate(std::string_view text) {
  // Refusing texts with a sprite tag keeps the indicator's own output from being taken as raw
  // text, which would add a second tag at the next rebuild.
  return !IsBlank(text) && !HoldsPlaceholder(text) && text.find("<sprite") == std::string_view::npos;
}

std::string VeskoInputIndicatorText::FormatWithGlyph(std::string_view text, std::string_view tag) {
  return QztLogger::Format(text, tag);
}

std::optional<std::string> VeskoInputIndicatorText::_GetRichTextLabel() const {
  if (!m_InputActionToSpriteName || IsBlank(*m_InputActionToSpriteName)) return std::nullopt;
  return GlyphTag(m_ScaleFactor, *m_InputActionToSpriteName);
}

// No space is inserted: "Jump" with tag T becomes "JumpT" for Append and "TJump" for Prepend. With
// None the text comes back unchanged, but still only when there is a tag.
std::optional<std::string> VeskoInputIndicatorText::_GetAppendedString(std::string_view text) const {
  const std::optional<std::string> tag = _GetRichTextLabel();
  if (!tag) return std::nullopt;
  switch (m_AppendMode) {
    case EIndicatorAppendMode::Append:
      return std::string(text) + *tag;
    case EIndicatorAppendMode::Prepend:
      return *tag + std::string(text);
    case EIndicatorAppendMode::None:
      break;
  }
  return std::string(text);
}

bool VeskoInputIndicatorText::_ShowsGlyph() const { return _IsGlyphSchemeActive() && _GetRichTextLabel().has_value(); }

std::optional<std::string> VeskoInputIndicatorText::_ShownTag() const {
  return _IsGlyphSchemeActive() ? _GetRichTextLabel() : std::nullopt;
}

std::optional<std::string> VeskoInputIndicatorText::_GetUpdatedLabelString() const {
  // The raw text also serves while the glyph shows but the tagged text is empty, as it is between
  // a new sprite asset and the rebuild.
  const std::string& text = _ShowsGlyph() && !IsBlank(m_AppendedText) ? m_AppendedText : m_RawText;
  if (IsBlank(text)) return std::nullopt;
  return text;
}

// "Press {0}" becomes "Press " followed by the tag, or just "Press " without a glyph. "Jump" has
// no placeholder, so it gets the tag by the append mode, or no replacement at all without a glyph
// or with None.
std::optional<std::string> VeskoInputIndicatorText::_GetLocalizedReplacement(std::string_view translation) const {
  const bool showsGlyph = _ShowsGlyph();
  // Without a glyph the placeholder is left empty rather than shown.
  if (HoldsPlaceholder(translation)) return FormatWithGlyph(translation, showsGlyph ? *_GetRichTextLabel() : "");
  if (!showsGlyph || m_AppendMode == EIndicatorAppendMode::None) return std::nullopt;
  return _GetAppendedString(translation);
}

void VeskoInputIndicatorText::_TryCacheStringsFromCurrentLabelText(std::string_view text) {
  if (IsBlank(text)) return;
  // Both texts must be known to skip. A raw text taken while there was no sprite has an empty
  // tagged partner, so a later call may take the text again and build it.
  if (!IsBlank(m_RawText) && !IsBlank(m_AppendedText)) return;
  if (!IsRawTextCandidate(text)) return;
  m_RawText = std::string(text);
  m_AppendedText = _GetAppendedString(text).value_or(std::string());
}

// This only clears; callers run _TryCacheStringsFromCurrentLabelText next to take the new text.
// With "Jump" kept and "Run" in the label both texts are dropped, then "Run" becomes the raw text.
// The indicator's own two texts are recognised and leave everything as it is.
void VeskoInputIndicatorText::_TakeNewLabelText(std::string_view text) {
  if (!IsRawTextCandidate(text) || text == m_RawText || text == m_AppendedText) return;
  m_RawText.clear();
  m_AppendedText.clear();
}

// ---------------------------------------------------------------------------
// [SECTION] Life

void VeskoInputIndicatorText::Start() {
  // The handlers are attached before the base starts, so a translation or render set off by that
  // start already reaches them.
  _AttachLabel();
  VeskoInputIndicator::Start();
  if (!_DoesSomething()) M::LogWarning(kLogChannel, kNothingToDoWarning);
}

void VeskoInputIndicatorText::OnDestroy() {
  // Detached first, so that no label or localise event calls into a component being torn down.
  _DetachLabel();
  m_InputActionToSpriteName.reset();
  VeskoInputIndicator::OnDestroy();
}

bool VeskoInputIndicatorText::_DoesSomething() const {
  return m_Localize.get() != nullptr || m_AppendMode != EIndicatorAppendMode::None;
}

void VeskoInputIndicatorText::_AttachLabel() {
  if (Engine::UI::TextLabel* label = m_Label.get()) {
    label->onPreRenderText().Add(this, &VeskoInputIndicatorText::LabelOnOnPreRenderText);
    // Remembered apart from m_Label, which SetLabel may point at another label before the handlers
    // are removed.
    m_AttachedLabel = label;
  }
  if (Localize* localize = m_Localize.get()) {
    localize->LocalizeEvent().Add(this, &VeskoInputIndicatorText::_OnLocalizeEvent);
    m_AttachedLocalize = localize;
  }
}

void VeskoInputIndicatorText::_DetachLabel() {
  if (Engine::UI::TextLabel* label = m_AttachedLabel.get())
    label->onPreRenderText().Remove(this, &VeskoInputIndicatorText::LabelOnOnPreRenderText);
  if (Localize* localize = m_AttachedLocalize.get())
    localize->LocalizeEvent().Remove(this, &VeskoInputIndicatorText::_OnLocalizeEvent);
  m_AttachedLabel = nullptr;
  m_AttachedLocalize = nullptr;
}

// ---------------------------------------------------------------------------
// [SECTION] Glyph and label

void VeskoInputIndicatorText::_ReloadIndicator() {
  const VeskoInputManager* manager = _Manager();
  m_InputActionToSpriteName =
      manager && m_InputAction ? manager->GetSpriteNameForInputAction(m_InputAction) : std::nullopt;
  // The label draws the tag's sprite from the glyph source's asset.
  VeskoInputManager::IndicatorProvider* glyphs = manager ? manager->InputIndicatorProvider() : nullptr;
  Engine::UI::TextLabel* label = m_Label.get();
  if (glyphs && label) {
    if (std::shared_ptr<Engine::UI::TextSpriteAsset> asset = glyphs->GetCurrentAsset()) label->SetSpriteAsset(asset);
  }
  // The kept text still carries the previous sprite's tag, so it is rebuilt here, before the
  // visibility update writes it. Without a sprite it becomes empty and the label falls back to the
  // raw text.
  if (!IsBlank(m_RawText)) m_AppendedText = _GetAppendedString(m_RawText).value_or(std::string());
}

void VeskoInputIndicatorText::_UpdateIndicatorVisibility() {
  if (!_DoesSomething()) return;
  if (Localize* localize = m_Localize.get()) {
    // Translating again only when the glyph changed keeps selection and
    // provider changes cheap.
    const std::optional<std::string> tag = _ShownTag();
    // m_Localized forces the first translation: without it, an indicator that starts with no glyph
    // would compare none with none and return here.
    if (m_Localized && m_LocalizedWithTag == tag) return;
    // Also when the term has no translation: not asked again for nothing.
    m_Localized = true;
    m_LocalizedWithTag = tag;
    // The label is not written here. The localise component raises its event, and _OnLocalizeEvent
    // puts the tag into the translation.
    localize->OnLocalize(true);
    return;
  }
  if (Engine::UI::TextLabel* label = m_Label.get()) {
    _TakeNewLabelText(label->text());
    _TryCacheStringsFromCurrentLabelText(label->text());
  }
  // Written without a look at the label's present text, so a label still holding an old tag is
  // brought up to date.
  _UpdateLabelInternal();
}

void VeskoInputIndicatorText::_UpdateLabelInternal() {
  Engine::UI::TextLabel* label = m_Label.get();
  const std::optional<std::string> text = _GetUpdatedLabelString();
  if (!label || !text) return;
  // Should SetText lead to a render callback at once, the flag makes LabelOnOnPreRenderText leave
  // this write alone.
  m_SetTextInternal = true;
  label->SetText(*text);
  m_SetTextInternal = false;
}

void VeskoInputIndicatorText::LabelOnOnPreRenderText(Engine::UI::TextLabel& label) {
  // Localised labels are left out because their text is handled in _OnLocalizeEvent.
  if (m_Localize.get() || m_SetTextInternal || !_DoesSomething()) return;
  const std::string current = label.text();
  _TakeNewLabelText(current);
  // A text with a tag that is not ours was written by someone else: it stays.
  if (!IsRawTextCandidate(current) && current != m_AppendedText && current != m_RawText) return;
  _TryCacheStringsFromCurrentLabelText(current);
  const std::optional<std::string> text = _GetUpdatedLabelString();
  // The comparison keeps rendering from rewriting forever. "Jump" is replaced by its tagged form
  // once; at the next render the label already equals the wanted text and nothing is written.
  if (text && *text != current) label.SetText(*text);
}

void VeskoInputIndicatorText::_OnLocalizeEvent() {
  // The current component and the main translation are static, shared by all localise components,
  // so an event for another component must not be answered.
  if (!m_Localize.get() || Localize::CurrentLocalizeComponent() != m_Localize.get()) return;
  const std::string translation = Localize::MainTranslation();
  _TakeNewLabelText(translation);
  _TryCacheStringsFromCurrentLabelText(translation);
  m_Localized = true;
  // Recorded here as well, so a translation started elsewhere also counts and the next update with
  // the same tag does not translate again.
  m_LocalizedWithTag = _ShownTag();
  const std::optional<std::string> replacement = _GetLocalizedReplacement(translation);
  if (replacement && !IsBlank(*replacement)) Localize::SetMainTranslation(*replacement);
}

void VeskoInputIndicatorText::InputManagerOnIndicatorSpriteAssetLoadedEvent(
    const std::shared_ptr<Engine::UI::TextSpriteAsset>& asset) {
  if (!isActiveAndEnabled()) return;
  if (Engine::UI::TextLabel* label = m_Label.get()) label->SetSpriteAsset(asset);
  // The raw text stays: the label now shows the text with the old tag, from
  // which it could not be taken again. The text with the tag is rebuilt.
  m_AppendedText.clear();
  // Called after the tagged text is cleared, so what the base rebuilds starts from the raw text
  // and not from the old tag.
  VeskoInputIndicator::InputManagerOnIndicatorSpriteAssetLoadedEvent(asset);
}

}  // namespace Vesko::UI
