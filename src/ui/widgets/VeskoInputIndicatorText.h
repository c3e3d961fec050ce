#pragma once
// The glyph of an action as a sprite tag inside a rich-text label:
// "<size=N%><sprite name=\"S\"></size>", N the scale factor times 100 to the
// nearest integer (halves to the even one: 0.125 gives 12, 0.875 gives 88)
// and S the glyph's sprite name.
//
// Where the glyph goes:
//   - a label localised by a term (a localise component on the label): a
//     translation holding a placeholder ("{0}") takes the tag as {0},
//     whatever the append mode; one without takes it as the append mode
//     says (nothing for None);
//   - any other label: the append mode puts the tag behind (Append) or in
//     front of (Prepend) the label's text; with None and no localise
//     component the indicator does nothing but warn when it starts.
// The glyph shows under the Gamepad scheme only (with
// show-only-when-responding, only while the action's map is on) and only
// when the glyph source has a sprite for the action; otherwise the label
// shows the raw text: the text without the tag, a placeholder left empty.
//
// The raw text and the text with the tag are kept from the first label text
// (or translation) that holds neither a placeholder nor a sprite tag; a new
// such text written into the label by someone else replaces them, and a
// new sprite asset builds the text with the tag afresh. The label is
// rewritten whenever what it should show changes (scheme, map, sprite
// asset), and checked again each time it lays out; a localised label has its
// term translated again then.
//
// Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/widgets/VeskoInputIndicator.h"

namespace Engine {
namespace Localization {
class Localize;
}
namespace UI {
class TextLabel;
}
}  // namespace Engine

namespace Vesko::UI {

enum class EIndicatorAppendMode : int { None = 0, Append = 1, Prepend = 2 };

class VeskoInputIndicatorText : public Engine::Cloneable<VeskoInputIndicatorText, VeskoInputIndicator> {
public:
  static constexpr const char* kLogChannel = "VeskoInputIndicatorText";
  static constexpr const char* kNothingToDoWarning =
      "No Localize component assigned and no EIndicatorAppendMode set, this component will do nothing!";

  VeskoInputIndicatorText() = default;
  VeskoInputIndicatorText(const VeskoInputIndicatorText& other);

  // --- settings (before the component starts) ---
  void SetLabel(Engine::UI::TextLabel* label);
  Engine::UI::TextLabel* Label() const;
  // The localise component on the label, when its text is a term's
  // translation.
  void SetLocalize(Engine::Localization::Localize* localize);
  void SetAppendMode(EIndicatorAppendMode mode) { m_AppendMode = mode; }
  void SetScaleFactor(float scaleFactor) { m_ScaleFactor = scaleFactor; }

  // --- the rules, on their own ---
  // The scale as a whole percentage, halves to the even integer.
  static int GlyphSizePercent(float scaleFactor);
  // "<size={0}%><sprite name=\"{1}\"></size>" filled in.
  static std::string GlyphTag(float scaleFactor, std::string_view spriteName);
  // The text holds "{", one or more digits and "}".
  static bool HoldsPlaceholder(std::string_view text);
  // Not blank, no placeholder and no "<sprite": a text the raw text may be
  // taken from.
  static bool IsRawTextCandidate(std::string_view text);
  // The text with tag as argument {0} (other placeholders left as written).
  static std::string FormatWithGlyph(std::string_view text, std::string_view tag);

  // --- state ---
  const std::string& RawText() const { return m_RawText; }
  const std::string& AppendedText() const { return m_AppendedText; }
  const std::optional<std::string>& SpriteName() const { return m_InputActionToSpriteName; }

  // The tag of the current sprite; none without a sprite name.
  std::optional<std::string> _GetRichTextLabel() const;
  // The text with the tag placed by the append mode; none without a tag.
  std::optional<std::string> _GetAppendedString(std::string_view text) const;
  // What the label should show now: the raw text unless the glyph shows,
  // else the text with the tag; none while no raw text is known.
  std::optional<std::string> _GetUpdatedLabelString() const;
  // What a translation becomes (none: it is written as it is).
  std::optional<std::string> _GetLocalizedReplacement(std::string_view translation) const;

  // Takes the raw text (and builds the text with the tag) from text when
  // none is known and text is a raw-text candidate.
  void _TryCacheStringsFromCurrentLabelText(std::string_view text);

  // Handlers: the label is about to render; the localise component writes a
  // translation.
  void LabelOnOnPreRenderText(Engine::UI::TextLabel& label);
  void _OnLocalizeEvent();
  void InputManagerOnIndicatorSpriteAssetLoadedEvent(
      const std::shared_ptr<Engine::UI::TextSpriteAsset>& asset) override;

  std::string_view className() const override { return "VeskoInputIndicatorText"; }

protected:
  void Start() override;
  void OnDestroy() override;
  void _ReloadIndicator() override;
  void _UpdateIndicatorVisibility() override;

private:
  // The glyph shows: its scheme and map rules hold and there is a sprite.
  bool _ShowsGlyph() const;
  bool _DoesSomething() const;
  // Writes _GetUpdatedLabelString() into the label, as the indicator's own write.
  void _UpdateLabelInternal();
  // The tag the label should show now; none without a glyph.
  std::optional<std::string> _ShownTag() const;
  // Forgets the kept texts when the label holds a new raw-text candidate.
  void _TakeNewLabelText(std::string_view text);
  void _AttachLabel();
  void _DetachLabel();

  Engine::Ref<Engine::UI::TextLabel> m_Label;
  Engine::Ref<Engine::Localization::Localize> m_Localize;
  EIndicatorAppendMode m_AppendMode = EIndicatorAppendMode::None;
  float m_ScaleFactor = 1.0f;

  std::optional<std::string> m_InputActionToSpriteName;
  std::string m_RawText;
  std::string m_AppendedText;
  bool m_SetTextInternal = false;
  // What the handlers were attached to, to detach from.
  Engine::Ref<Engine::UI::TextLabel> m_AttachedLabel;
  Engine::Ref<Engine::Localization::Localize> m_AttachedLocalize;
  // The tag the translation was last written with (none: without a glyph),
  // to write it again only when that changes.
  bool m_Localized = false;
  std::optional<std::string> m_LocalizedWithTag;
};

}  // namespace Vesko::UI
