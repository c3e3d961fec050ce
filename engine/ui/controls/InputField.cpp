/*
 * Edits text with keyboard, pointer and IME while the field has focus. The text is held twice, as
 * code points in m_Chars, which caret and anchor index, and encoded in m_Text, which listeners
 * get; an edit must change both. While focused, OnUpdateSelected passes keys to KeyPressed and
 * typed characters to Append, and both end in ReplaceSelection. UpdateLabel then shows the text,
 * and UpdateCaret places caret, selection and scroll offset from the label's layout.
 * ActivateInputField and DeactivateInputField open and close a session, marked by m_AllowInput.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>

#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/InputFieldCaret.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/BaseInput.h"
#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextUnicode.h"

namespace Engine::UI {

namespace {

// The at sign and the dot are left out because Validate has rules of their own for them.
constexpr std::u32string_view kEmailSpecialCharacters = U"!#$%&'*+-/=?^_`{|}~";

// ASCII digits only, so the number and alphanumeric rules refuse the digits of other scripts.
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters beyond ASCII count as letters for names (accented and other scripts).
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && !TextUnicode::IsWhitespace(c)); }
bool IsSpace(char32_t c) { return TextUnicode::IsWhitespace(c); }
// The mapping comes from the C library and depends on the current locale, so which accented
// letters change case can differ.
char32_t ToUpper(char32_t c) { return static_cast<char32_t>(std::towupper(static_cast<wint_t>(c))); }
char32_t ToLower(char32_t c) { return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c))); }
// A character is lower case when it has a different upper-case form, so digits, signs and letters
// of scripts without case are neither lower nor upper.
bool IsLowerCase(char32_t c) { return ToUpper(c) != c; }
bool IsUpperCase(char32_t c) { return ToLower(c) != c; }

// Keys handled as editing keys, and the ones that repeat while held.
constexpr std::array<KeyCode, 12> kEditKeys = {
    KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftArrow, KeyCode::RightArrow,
    KeyCode::UpArrow,   KeyCode::DownArrow, KeyCode::Home,   KeyCode::End,
    KeyCode::Return,    KeyCode::KeypadEnter, KeyCode::Escape, KeyCode::Tab};
// Polled only while Ctrl is held; without it these keys arrive as typed characters.
constexpr std::array<KeyCode, 4> kShortcutKeys = {KeyCode::A, KeyCode::C, KeyCode::V, KeyCode::X};

// Real seconds between caret steps while a drag is held outside the text.
constexpr float kDragStepSingleLine = 0.05f;
// At most 10 lines a second, against 20 characters on a single line, because each step here moves
// a whole line.
constexpr float kDragStepMultiLine = 0.1f;

// The other editing keys act once per press, however long they are held.
bool Repeats(KeyCode k) {
  return k == KeyCode::Backspace || k == KeyCode::Delete || k == KeyCode::LeftArrow || k == KeyCode::RightArrow ||
         k == KeyCode::UpArrow || k == KeyCode::DownArrow;
}

}  // namespace

// Focus, caret and anchor positions, composition, held key and events are not copied, so a copy
// starts without a session of its own. A new setting has to be added to this list to survive
// cloning.
InputField::InputField(const InputField& other)
    : Cloneable(other),
      m_Text(other.m_Text),
      m_Chars(other.m_Chars),
      m_TextComponent(other.m_TextComponent),
      m_Placeholder(other.m_Placeholder),
      m_Caret(other.m_Caret),
      m_CharacterLimit(other.m_CharacterLimit),
      m_ContentType(other.m_ContentType),
      m_LineType(other.m_LineType),
      m_InputType(other.m_InputType),
      m_CharacterValidation(other.m_CharacterValidation),
      m_ReadOnly(other.m_ReadOnly),
      m_AsteriskChar(other.m_AsteriskChar),
      m_RestoreOriginalTextOnEscape(other.m_RestoreOriginalTextOnEscape),
      m_OnFocusSelectAll(other.m_OnFocusSelectAll),
      m_ShouldActivateOnSelect(other.m_ShouldActivateOnSelect),
      m_CaretBlinkRate(other.m_CaretBlinkRate),
      m_CaretWidth(other.m_CaretWidth),
      m_CaretColor(other.m_CaretColor),
      m_SelectionColor(other.m_SelectionColor),
      m_RepeatDelay(other.m_RepeatDelay),
      m_RepeatInterval(other.m_RepeatInterval) {}

InputField::~InputField() = default;

// ---- parts ------------------------------------------------------------------

TextLabel* InputField::textComponent() const { return m_TextComponent.get(); }

void InputField::SetTextComponent(TextLabel* label) {
  m_TextComponent = label;
  // The new label has not been laid out for this text yet, so UpdateCaret must force a layout
  // before it reads positions from it.
  m_LabelStale = true;
  // With rich text on, tags typed by the user would vanish from view and the label's character
  // indices would no longer match those of the text.
  if (label != nullptr) label->SetRichText(false);
  UpdateLabel();
}

Graphic* InputField::placeholder() const { return m_Placeholder.get(); }

void InputField::SetPlaceholder(Graphic* placeholder) {
  m_Placeholder = placeholder;
  UpdateLabel();
}

InputFieldCaret* InputField::caret() const { return m_Caret.get(); }

BaseInput* InputField::input() const {
  if (EventSystem* es = EventSystem::current()) {
    if (BaseInputModule* module = es->currentInputModule()) return module->input();
  }
  // Lets callers use the result without a check when there is no event system or no current input
  // module.
  static BaseInput fallback;
  return &fallback;
}

// ---- text -------------------------------------------------------------------

void InputField::SetText(std::string_view text, bool sendCallback) {
  const std::u32string incoming = TextUnicode::Decode(text);
  std::u32string accepted;
  accepted.reserve(incoming.size());
  for (char32_t c : incoming) {
    // Line breaks are dropped, not turned into spaces: in a single-line field a text of two lines,
    // "a" and "b", becomes "ab".
    if (!multiLine() && (c == U'\n' || c == U'\r')) continue;
    // Counts accepted characters only, so refused ones use up none of the limit. A limit of 0
    // means none.
    if (m_CharacterLimit > 0 && static_cast<int>(accepted.size()) >= m_CharacterLimit) break;
    if (m_CharacterValidation != CharacterValidation::None) {
      // Validated as if typed one after the other, each at the end.
      const char32_t v = Validate(accepted, static_cast<int>(accepted.size()), c);
      // One refused character does not end the loop: "12a3" under the Integer rule becomes "123".
      // The m_OnValidateInput callback is not asked here, only in Append.
      if (v == 0) continue;
      accepted.push_back(v);
    } else {
      accepted.push_back(c);
    }
  }
  const std::string encoded = TextUnicode::Encode(accepted);
  // Compared after filtering, so a text that comes down to the current one raises no event.
  if (encoded == m_Text) {
    UpdateLabel();
    return;
  }
  m_Text = encoded;
  m_Chars = accepted;
  const int length = static_cast<int>(m_Chars.size());
  // Caret and anchor stay where they were as far as the new text reaches. This comes before the
  // event, so listeners that ask for the selection find valid indices.
  m_CaretPosition = std::clamp(m_CaretPosition, 0, length);
  m_AnchorPosition = std::clamp(m_AnchorPosition, 0, length);
  if (sendCallback) SendValueChanged();
  UpdateLabel();
}

std::string InputField::selectedText() const {
  // The caret can lie on either side of the anchor, which is the end that stays put while a
  // selection is extended, so the two are put in order first.
  const int start = std::min(m_CaretPosition, m_AnchorPosition);
  const int end = std::max(m_CaretPosition, m_AnchorPosition);
  return TextUnicode::Encode(std::u32string_view(m_Chars).substr(static_cast<std::size_t>(start),
                                                                 static_cast<std::size_t>(end - start)));
}

// The anchor is left where it is, so moving only the caret creates or changes a selection. To
// place a plain caret, the anchor has to be set to the same position.
void InputField::SetCaretPosition(int position) {
  m_CaretPosition = std::clamp(position, 0, static_cast<int>(m_Chars.size()));
  m_BlinkStart = Time::unscaledTime();
  UpdateCaret();
}

void InputField::SetSelectionAnchorPosition(int position) {
  m_AnchorPosition = std::clamp(position, 0, static_cast<int>(m_Chars.size()));
  UpdateCaret();
}

void InputField::SetCharacterLimit(int limit) {
  // Negative limits are treated as 0, which stands for no limit.
  m_CharacterLimit = std::max(0, limit);
  if (m_CharacterLimit > 0 && static_cast<int>(m_Chars.size()) > m_CharacterLimit) {
    // The cut goes through SetText so that the encoded text, caret, anchor and label all follow.
    SetText(TextUnicode::Encode(std::u32string_view(m_Chars).substr(0, static_cast<std::size_t>(m_CharacterLimit))));
  }
}

void InputField::SetAsteriskChar(char32_t c) {
  m_AsteriskChar = c;
  UpdateLabel();
}

// ---- content types ----------------------------------------------------------

void InputField::SetContentTypeParts(LineType line, InputType input, CharacterValidation validation) {
  m_LineType = line;
  m_InputType = input;
  m_CharacterValidation = validation;
}

// Derives the three parts from the content type. Standard and Autocorrected keep the current line
// type, Custom keeps all three parts, and every other type forces a single line.
void InputField::EnforceContentType() {
  switch (m_ContentType) {
    case ContentType::Standard:
      SetContentTypeParts(m_LineType, InputType::Standard, CharacterValidation::None);
      break;
    case ContentType::Autocorrected:
      SetContentTypeParts(m_LineType, InputType::AutoCorrect, CharacterValidation::None);
      break;
    case ContentType::IntegerNumber:
      SetContentTypeParts(LineType::SingleLine, InputType::Standard, CharacterValidation::Integer);
      break;
    case ContentType::DecimalNumber:
      SetContentTypeParts(LineType::SingleLine, InputType::Standard, CharacterValidation::Decimal);
      break;
    case ContentType::Alphanumeric:
      SetContentTypeParts(LineType::SingleLine, InputType::Standard, CharacterValidation::Alphanumeric);
      break;
    case ContentType::Name:
      SetContentTypeParts(LineType::SingleLine, InputType::Standard, CharacterValidation::Name);
      break;
    case ContentType::EmailAddress:
      SetContentTypeParts(LineType::SingleLine, InputType::Standard, CharacterValidation::EmailAddress);
      break;
    case ContentType::Password:
      SetContentTypeParts(LineType::SingleLine, InputType::Password, CharacterValidation::None);
      break;
    case ContentType::Pin:
      SetContentTypeParts(LineType::SingleLine, InputType::Password, CharacterValidation::Integer);
      break;
    case ContentType::Custom:
      break;
  }
}

void InputField::SetContentType(ContentType type) {
  // The text already in the field is not filtered again; the new rules apply to what is entered or
  // set from now on.
  m_ContentType = type;
  EnforceContentType();
  UpdateLabel();
}

void InputField::SetLineType(LineType type) {
  m_LineType = type;
  // Any other type, Custom included, gives way to Standard, which keeps the line type just set but
  // resets the other two parts. A Pin field made multi-line thus loses its Integer rule.
  if (type != LineType::SingleLine && m_ContentType != ContentType::Standard &&
      m_ContentType != ContentType::Autocorrected) {
    m_ContentType = ContentType::Standard;
    EnforceContentType();
  }
}

void InputField::SetInputType(InputType type) {
  m_InputType = type;
  // As Custom, the part chosen here is left alone by EnforceContentType, which would otherwise put
  // back the value that belongs to the old content type.
  m_ContentType = ContentType::Custom;
  UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
  m_CharacterValidation = validation;
  m_ContentType = ContentType::Custom;
}

// Judges c as if it were inserted at pos into text, which must already be without the selection.
// Returns the character to insert, possibly with its case changed, or 0 to refuse it.
char32_t InputField::Validate(const std::u32string& text, int pos, char32_t c) const {
  const int length = static_cast<int>(text.size());
  const char32_t before = pos > 0 ? text[static_cast<std::size_t>(pos - 1)] : 0;
  // 0 stands for no neighbour at either end of the text; it equals none of the characters the
  // rules below compare with.
  const char32_t after = pos < length ? text[static_cast<std::size_t>(pos)] : 0;
  switch (m_CharacterValidation) {
    case CharacterValidation::None:
      return c;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      // Nothing goes in front of a leading minus.
      const bool leadingMinus = length > 0 && text[0] == U'-';
      // With "-5" in the field, a 3 typed at the front would give "3-5", and a second minus "--5",
      // so both are refused.
      if (pos == 0 && leadingMinus) return 0;
      if (IsDigit(c)) return c;
      if (c == U'-' && pos == 0) return c;
      // Decimal takes one dot, whatever the system's own decimal sign is. It may come first, so
      // ".5" can be typed.
      if (m_CharacterValidation == CharacterValidation::Decimal && c == U'.' &&
          text.find(U'.') == std::u32string::npos)
        return c;
      return 0;
    }
    case CharacterValidation::Alphanumeric:
      return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
    case CharacterValidation::Name: {
      if (IsLetter(c)) {
        // Words start with a capital; the rest is lower case.
        if (IsLowerCase(c) && (pos == 0 || before == U' ')) return ToUpper(c);
        // After an apostrophe the case is kept as typed: "o'neil ann" becomes "O'neil Ann", while
        // the second capital in "O'Neil" stays. Typing "ANN" gives "Ann".
        if (IsUpperCase(c) && pos > 0 && before != U' ' && before != U'\'') return ToLower(c);
        return c;
      }
      // Looks at both neighbours, because the caret may be in the middle of the text. Spaces and
      // apostrophes can therefore not be entered next to each other, and a double space never
      // comes about by typing.
      const bool besideSeparator = (pos > 0 && (before == U' ' || before == U'\'')) ||
                                   (pos < length && (after == U' ' || after == U'\''));
      if (c == U'\'') return text.find(U'\'') == std::u32string::npos && !besideSeparator ? c : 0;
      // A space cannot open the text. At its end it is allowed, since the next word is still to be
      // typed.
      if (c == U' ') return pos != 0 && !besideSeparator ? c : 0;
      return 0;
    }
    case CharacterValidation::EmailAddress: {
      if (IsAsciiLetter(c) || IsDigit(c)) return c;
      if (c == U'@') return text.find(U'@') == std::u32string::npos ? c : 0;
      if (kEmailSpecialCharacters.find(c) != std::u32string_view::npos) return c;
      // A dot may be neither first nor next to another dot. The rules look at one character and
      // its neighbours, not at whether the whole forms an address.
      if (c == U'.') return pos > 0 && before != U'.' && after != U'.' ? c : 0;
      return 0;
    }
  }
  return 0;
}

// ---- editing ----------------------------------------------------------------

void InputField::Append(char32_t c) {
  // Typed characters, pasted ones and line breaks all pass through here one at a time, so each
  // meets the same rules.
  if (m_ReadOnly) return;
  if (c == U'\n' || c == U'\r') {
    if (m_LineType != LineType::MultiLineNewline) return;
    c = U'\n';
  } else if (c < 0x20 || c == 0x7F) {
    return;
  }
  const int start = std::min(m_CaretPosition, m_AnchorPosition);
  const int end = std::max(m_CaretPosition, m_AnchorPosition);
  // The rules see the text as it will be without the selection. With "1.5" fully selected, a typed
  // dot is accepted because the old one is about to go.
  std::u32string rest = m_Chars;
  rest.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
  c = Validate(rest, start, c);
  if (c == 0) return;
  if (m_OnValidateInput) {
    // The callback comes after the built-in rules and may replace the character or refuse it with
    // 0. What it returns is not put through Validate again.
    c = m_OnValidateInput(TextUnicode::Encode(rest), start, c);
    if (c == 0) return;
  }
  // Measured without the selection, so typing over selected characters still works in a field that
  // is full.
  if (m_CharacterLimit > 0 && static_cast<int>(rest.size()) >= m_CharacterLimit) return;
  const char32_t one[1] = {c};
  ReplaceSelection(std::u32string_view(one, 1));
}

// The step that keyboard edits share: it keeps m_Chars and m_Text in step and raises a single
// onValueChanged. Without a selection it inserts at the caret, and with an empty replacement it
// deletes.
void InputField::ReplaceSelection(std::u32string_view with) {
  const int start = std::min(m_CaretPosition, m_AnchorPosition);
  const int end = std::max(m_CaretPosition, m_AnchorPosition);
  m_Chars.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), with);
  // Caret and anchor meet behind the new text: "hello" with positions 1 to 4 selected and replaced
  // by "a" becomes "hao", with the caret at 2.
  m_CaretPosition = m_AnchorPosition = start + static_cast<int>(with.size());
  m_Text = TextUnicode::Encode(m_Chars);
  m_BlinkStart = Time::unscaledTime();
  // Raised before the label is updated, so when a listener changes the text again, the label ends
  // up with the final one.
  SendValueChanged();
  UpdateLabel();
}

void InputField::DeleteSelection() {
  if (!hasSelection() || m_ReadOnly) return;
  ReplaceSelection(std::u32string_view());
}

// Backwards it skips spaces and then the word, forwards the word and then the spaces, so both
// directions stop at the start of a word or at an end of the text. In "one two", going back from 7
// and going forward from 0 both give 4.
int InputField::WordBoundary(int from, int direction) const {
  const int length = static_cast<int>(m_Chars.size());
  int i = from;
  if (direction < 0) {
    while (i > 0 && IsSpace(m_Chars[static_cast<std::size_t>(i - 1)])) --i;
    while (i > 0 && !IsSpace(m_Chars[static_cast<std::size_t>(i - 1)])) --i;
  } else {
    while (i < length && !IsSpace(m_Chars[static_cast<std::size_t>(i)])) ++i;
    while (i < length && IsSpace(m_Chars[static_cast<std::size_t>(i)])) ++i;
  }
  return i;
}

void InputField::Backspace(bool word) {
  if (m_ReadOnly) return;
  if (hasSelection()) {
    DeleteSelection();
    return;
  }
  if (m_CaretPosition == 0) return;
  // Deleting works by selecting first: the anchor moves back over what is to go, and
  // DeleteSelection removes the range.
  m_AnchorPosition = word ? WordBoundary(m_CaretPosition, -1) : m_CaretPosition - 1;
  DeleteSelection();
}

void InputField::ForwardDelete(bool word) {
  if (m_ReadOnly) return;
  if (hasSelection()) {
    DeleteSelection();
    return;
  }
  const int length = static_cast<int>(m_Chars.size());
  if (m_CaretPosition >= length) return;
  // Only the anchor moves forward, so after the deletion the caret is where it was.
  m_AnchorPosition = word ? WordBoundary(m_CaretPosition, 1) : m_CaretPosition + 1;
  DeleteSelection();
}

// Clamps the position, so callers may pass one step beyond either end. The blink is restarted to
// keep the caret visible while it moves.
void InputField::MoveCaret(int position, bool extend) {
  m_CaretPosition = std::clamp(position, 0, static_cast<int>(m_Chars.size()));
  if (!extend) m_AnchorPosition = m_CaretPosition;
  m_BlinkStart = Time::unscaledTime();
  UpdateCaret();
}

InputField::EditState InputField::KeyPressed(KeyCode key, bool shift, bool ctrl) {
  // While the IME composes, the keys are its own.
  if (!m_Composition.empty()) return EditState::Continue;
  const int length = static_cast<int>(m_Chars.size());
  const int start = std::min(m_CaretPosition, m_AnchorPosition);
  const int end = std::max(m_CaretPosition, m_AnchorPosition);
  const bool password = m_InputType == InputType::Password;
  switch (key) {
    case KeyCode::Backspace:
      Backspace(ctrl);
      break;
    case KeyCode::Delete:
      ForwardDelete(ctrl);
      break;
    case KeyCode::LeftArrow:
      // Without Shift, an arrow first collapses the selection to its edge on that side instead of
      // taking a step from the caret.
      if (hasSelection() && !shift)
        MoveCaret(start, false);
      else
        MoveCaret(ctrl ? WordBoundary(m_CaretPosition, -1) : m_CaretPosition - 1, shift);
      break;
    case KeyCode::RightArrow:
      if (hasSelection() && !shift)
        MoveCaret(end, false);
      else
        MoveCaret(ctrl ? WordBoundary(m_CaretPosition, 1) : m_CaretPosition + 1, shift);
      break;
    case KeyCode::Home:
      MoveCaret(0, shift);
      break;
    case KeyCode::End:
      MoveCaret(length, shift);
      break;
    case KeyCode::UpArrow:
    case KeyCode::DownArrow: {
      const int up = key == KeyCode::UpArrow ? -1 : 1;
      // -1 means there is no line that way, as on the first or last line or in a single-line
      // field. The caret then goes to the start or the end of the text.
      const int onLine = multiLine() ? LineNeighbour(m_CaretPosition, up) : -1;
      MoveCaret(onLine >= 0 ? onLine : (up < 0 ? 0 : length), shift);
      break;
    }
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      if (m_LineType == LineType::MultiLineNewline) {
        Append(U'\n');
        break;
      }
      return EditState::Finish;
    case KeyCode::Escape:
      // Read in two places: OnUpdateSelected skips onSubmit because of it, and
      // DeactivateInputField may put the original text back.
      m_WasCanceled = true;
      return EditState::Finish;
    case KeyCode::A:
      if (ctrl) {
        // The anchor goes to the start and the caret to the end, so extending with Shift
        // afterwards moves the end of the selection.
        m_AnchorPosition = 0;
        MoveCaret(length, true);
      }
      break;
    case KeyCode::C:
      // Password fields neither copy nor cut, though pasting into them works.
      if (ctrl && !password && hasSelection()) input()->SetClipboard(selectedText());
      break;
    case KeyCode::X:
      if (ctrl && !password && hasSelection() && !m_ReadOnly) {
        input()->SetClipboard(selectedText());
        DeleteSelection();
      }
      break;
    case KeyCode::V:
      if (ctrl && !m_ReadOnly) {
        // Pasted text goes through Append character by character, so refused ones drop out and the
        // limit holds. The first accepted one replaces the selection, and each accepted one raises
        // onValueChanged.
        for (char32_t c : TextUnicode::Decode(input()->clipboard())) Append(c);
      }
      break;
    default:
      break;
  }
  return EditState::Continue;
}

void InputField::ProcessHeldKey(bool shift, bool ctrl, EditState& state) {
  if (m_HeldKey == KeyCode::None) return;
  BaseInput* in = input();
  if (!in->GetKey(m_HeldKey)) {
    m_HeldKey = KeyCode::None;
    return;
  }
  const float now = Time::unscaledTime();
  if (now < m_NextRepeat) return;
  // Counted from now and not from the time that was due, so a slow frame leads to one repeat and
  // not to a burst catching up.
  m_NextRepeat = now + m_RepeatInterval;
  state = KeyPressed(m_HeldKey, shift, ctrl);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!m_AllowInput) return;
  BaseInput* in = input();
  const bool shift = in->GetKey(KeyCode::LeftShift) || in->GetKey(KeyCode::RightShift);
  const bool ctrl = in->GetKey(KeyCode::LeftControl) || in->GetKey(KeyCode::RightControl);
  EditState state = EditState::Continue;
  bool pressed = false;
  for (KeyCode key : kEditKeys) {
    if (!in->GetKeyDown(key)) continue;
    pressed = true;
    state = KeyPressed(key, shift, ctrl);
    if (Repeats(key)) {
      // Only one key repeats at a time, and a newly pressed one takes over from the one held
      // before. The press itself has already acted, so the first repeat waits for m_RepeatDelay.
      m_HeldKey = key;
      m_NextRepeat = Time::unscaledTime() + m_RepeatDelay;
    }
    // A listener called during the key's edit may have closed the field, in which case the
    // remaining keys are no longer for it.
    if (state == EditState::Finish || !m_AllowInput) break;
  }
  if (state == EditState::Continue && ctrl) {
    for (KeyCode key : kShortcutKeys) {
      if (in->GetKeyDown(key)) state = KeyPressed(key, shift, ctrl);
    }
  }
  // Skipped in a frame with a fresh editing key, so a key held from before does not act along with
  // the new one.
  if (state == EditState::Continue && !pressed) ProcessHeldKey(shift, ctrl, state);
  // A gamepad's submit and cancel buttons leave the field too (the keys
  // behind those buttons were handled above: Space types, Return and Escape
  // are editing keys).
  if (state == EditState::Continue) {
    const bool submitKey =
        in->GetKeyDown(KeyCode::Return) || in->GetKeyDown(KeyCode::KeypadEnter) || in->GetKeyDown(KeyCode::Space);
    if (in->GetButtonDown("Cancel") && !in->GetKeyDown(KeyCode::Escape)) {
      m_WasCanceled = true;
      state = EditState::Finish;
    } else if (in->GetButtonDown("Submit") && !submitKey) {
      state = EditState::Finish;
    }
  }

  if (state == EditState::Continue && m_AllowInput) {
    // Shortcuts type no letters.
    if (!ctrl) {
      for (char32_t c : TextUnicode::Decode(in->inputString())) Append(c);
    }
    const std::string composition = in->compositionString();
    const int cursor = in->compositionCursorPos();
    if (composition != m_Composition || cursor != m_CompositionCursor) {
      // A read-only field keeps the composition empty, so unfinished IME input never shows in it.
      m_Composition = m_ReadOnly ? std::string() : composition;
      m_CompositionCursor = cursor;
      UpdateLabel();
    }
  }
  if (state == EditState::Finish) {
    // onSubmit comes before the onEndEdit raised by DeactivateInputField. A cancel raises
    // onEndEdit alone.
    if (!m_WasCanceled) m_OnSubmit.Invoke(m_Text);
    DeactivateInputField();
  }
  eventData.Use();
}

// ---- focus ------------------------------------------------------------------

void InputField::ActivateInputField() {
  if (m_AllowInput || !IsActive() || !IsInteractable()) return;
  EventSystem* es = EventSystem::current();
  if (es != nullptr && es->currentSelectedGameObject() != sceneObject()) {
    // Selecting comes back here through OnSelect.
    if (!es->alreadySelecting()) es->SetSelectedGameObject(sceneObject());
    // The selection may have been refused, or OnSelect may already have activated the field. When
    // OnSelect does not activate, because m_ShouldActivateOnSelect is off, this call carries on
    // and does it.
    if (es->currentSelectedGameObject() != sceneObject()) return;
    if (m_AllowInput) return;
  }
  m_AllowInput = true;
  m_WasCanceled = false;
  // Kept for DeactivateInputField, which can put it back after a cancel.
  m_OriginalText = m_Text;
  m_Composition.clear();
  m_CompositionCursor = 0;
  m_HeldKey = KeyCode::None;
  const int length = static_cast<int>(m_Chars.size());
  m_CaretPosition = length;
  m_AnchorPosition = m_OnFocusSelectAll ? 0 : length;
  m_BlinkStart = Time::unscaledTime();

  Rect screen;
  if (RectTransform* rt = rectTransform()) {
    Canvas* canvas = GetComponentInParent<Canvas>();
    Camera* camera = nullptr;
    if (canvas != nullptr && canvas->rootCanvas()->renderMode() != RenderMode::ScreenSpaceOverlay)
      camera = canvas->rootCanvas()->worldCamera();
    const auto corners = rt->GetWorldCorners();
    const Vector2 a = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Vector2 b = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    // Minimum and maximum keep the rect's edges in order even when the field is shown mirrored.
    // Without a RectTransform the rect stays at its default.
    screen = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  }
  input()->StartTextInput(screen);
  EnsureCaret();
  UpdateLabel();
  OnBeginEditing();
}

void InputField::DeactivateInputField() {
  // Deselecting, disabling, destroying and finishing all come here, so the first one ends the
  // session and the rest do nothing.
  if (!m_AllowInput) return;
  // Cleared before anything that can call listeners, so a listener that leads back here finds the
  // session already over. It also makes UpdateLabel hide the caret and scroll the text back to its
  // start.
  m_AllowInput = false;
  m_Dragging = false;
  m_DragOutside = false;
  m_ActivateNextLateUpdate = false;
  m_HeldKey = KeyCode::None;
  m_Composition.clear();
  m_CompositionCursor = 0;
  input()->StopTextInput();
  // Restored through SetText, so the caret is clamped to the old text and the label follows.
  if (m_WasCanceled && m_RestoreOriginalTextOnEscape && m_OriginalText != m_Text) SetText(m_OriginalText);
  m_AnchorPosition = m_CaretPosition;
  UpdateLabel();
  // Comes after the restore, so listeners get the text that stays. m_WasCanceled remains set until
  // the next activation.
  SendEndEdit();
  OnEndEditing();
}

void InputField::SendValueChanged() { m_OnValueChanged.Invoke(m_Text); }

void InputField::SendEndEdit() { m_OnEndEdit.Invoke(m_Text); }

// ---- events -----------------------------------------------------------------

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  m_OnSelect.Invoke(m_Text);
  if (m_ShouldActivateOnSelect) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  // Ends the session before onDeselect is raised, so listeners hear onEndEdit first.
  DeactivateInputField();
  m_OnDeselect.Invoke(m_Text);
  Selectable::OnDeselect(eventData);
}

// Gives the point in the label's own coordinates, which the text layout uses too, so a scrolled
// label needs no correction. Returns false without a label.
bool InputField::LocalPointFromScreen(const PointerEventData& eventData, Vector2& local) const {
  TextLabel* label = m_TextComponent.get();
  if (label == nullptr) return false;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(label->rectTransform(), eventData.position,
                                                                  eventData.pressEventCamera(), local);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // The press that focuses the field selects as focusing does; later ones
  // place the caret.
  const bool hadFocus = m_AllowInput;
  // The base class may select the field and thereby activate it, which is why the focus was read
  // before this call.
  Selectable::OnPointerDown(eventData);
  if (!hadFocus) {
    ActivateInputField();
    return;
  }
  if (!m_AllowInput) return;
  Vector2 local;
  if (!LocalPointFromScreen(eventData, local)) return;
  BaseInput* in = input();
  const bool shift = in->GetKey(KeyCode::LeftShift) || in->GetKey(KeyCode::RightShift);
  MoveCaret(GetCharacterIndexFromPosition(local), shift);
  eventData.Use();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !m_AllowInput) return;
  if (eventData.clickCount == 2) {
    // A double click selects the word under the caret.
    int from = m_CaretPosition;
    while (from > 0 && !IsSpace(m_Chars[static_cast<std::size_t>(from - 1)])) --from;
    int to = m_CaretPosition;
    while (to < static_cast<int>(m_Chars.size()) && !IsSpace(m_Chars[static_cast<std::size_t>(to)])) ++to;
    // Anchor at the word's start and caret at its end. With spaces on both sides of the caret,
    // neither loop moves and the selection is empty.
    m_AnchorPosition = from;
    MoveCaret(to, true);
  }
}

void InputField::OnBeginDrag(PointerEventData& eventData) {
  m_Dragging = eventData.button == InputButton::Left && m_AllowInput;
  m_DragOutside = false;
}

void InputField::OnDrag(PointerEventData& eventData) {
  if (!m_Dragging || eventData.button != InputButton::Left) return;
  eventData.Use();
  const Vector2Int outside = OutsideDirection(eventData.position, eventData.pressEventCamera());
  if (outside != Vector2Int(0)) {
    // Kept because a resting pointer need not send further drag events, while LateUpdate goes on
    // stepping towards this point.
    m_DragScreenPoint = eventData.position;
    m_DragCamera = eventData.pressEventCamera();
    // The first step at once; later ones at the pace of LateUpdate.
    if (!m_DragOutside) {
      m_DragOutside = true;
      StepDragOutside();
    }
    return;
  }
  m_DragOutside = false;
  Vector2 local;
  if (!LocalPointFromScreen(eventData, local)) return;
  MoveCaret(GetCharacterIndexFromPosition(local), true);
}

void InputField::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  m_Dragging = false;
  m_DragOutside = false;
}

// The part of the label in view, in the label's own coordinates. Scrolling moves the label left
// and up, so the window moves right and down within it: a width from 0 to 100 at an x offset of 30
// is seen from 30 to 130. The margins are left, top, right and bottom, in the order x, y, z, w.
Rect InputField::VisibleWindow() const {
  const TextLabel* label = m_TextComponent.get();
  if (label == nullptr) return Rect();
  const Rect r = label->rectTransform()->rect();
  const Vector4& m = label->margins();
  return Rect::MinMaxRect(r.xMin() + m.x + m_TextOffset.x, r.yMin() + m.w - m_TextOffset.y,
                          r.xMax() - m.z + m_TextOffset.x, r.yMax() - m.y - m_TextOffset.y);
}

Vector2Int InputField::OutsideDirection(Vector2 screenPoint, const Camera* camera) const {
  const TextLabel* label = m_TextComponent.get();
  Vector2 local;
  if (label == nullptr ||
      !RectTransformUtility::ScreenPointToLocalPointInRectangle(label->rectTransform(), screenPoint, camera, local))
    return Vector2Int(0);
  const Rect window = VisibleWindow();
  Vector2Int d(0);
  if (local.x < window.xMin()) d.x = -1;
  if (local.x > window.xMax()) d.x = 1;
  if (local.y > window.yMax()) d.y = 1;
  if (local.y < window.yMin()) d.y = -1;
  return d;
}

void InputField::StepDragOutside() {
  const Vector2Int d = OutsideDirection(m_DragScreenPoint, m_DragCamera.get());
  const bool lines = multiLine();
  // Set before the early returns, so a drag that is outside only on the axis that does not count
  // waits for its next turn as well.
  m_NextDragStep = Time::unscaledTime() + (lines ? kDragStepMultiLine : kDragStepSingleLine);
  if (lines) {
    if (d.y == 0) return;
    // Up the screen is a line back.
    const int onLine = LineNeighbour(m_CaretPosition, -d.y);
    if (onLine >= 0) MoveCaret(onLine, true);
  } else {
    if (d.x == 0) return;
    MoveCaret(m_CaretPosition + d.x, true);
  }
  UpdateLabel();
}

void InputField::OnSubmit(BaseEventData& eventData) {
  if (!IsActive() || !IsInteractable() || m_AllowInput) return;
  // Focused at the late update, after the frame's other events.
  m_ActivateNextLateUpdate = true;
  eventData.Use();
}

// ---- lifecycle --------------------------------------------------------------

void InputField::OnEnable() {
  Selectable::OnEnable();
  // m_Text is the source here: the code points are decoded from it again, so both forms agree
  // whenever the field is switched on.
  m_Chars = TextUnicode::Decode(m_Text);
  if (TextLabel* label = m_TextComponent.get()) label->SetRichText(false);
  UpdateLabel();
}

void InputField::OnDisable() {
  // Ends the session first, so a focused field that is switched off still stops text input and
  // raises onEndEdit.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnDestroy() {
  DeactivateInputField();
  Selectable::OnDestroy();
}

void InputField::LateUpdate() {
  if (m_ActivateNextLateUpdate) {
    m_ActivateNextLateUpdate = false;
    ActivateInputField();
  }
  if (m_AllowInput) {
    // The field may have been made non-interactable while focused.
    if (!IsInteractable()) {
      DeactivateInputField();
      return;
    }
    if (m_Dragging && m_DragOutside && Time::unscaledTime() >= m_NextDragStep) StepDragOutside();
    // Needed in every focused frame even without input, since the blinking is worked out there.
    UpdateCaret();
  }
}

// ---- display ----------------------------------------------------------------

std::string InputField::DisplayText() const {
  // One asterisk per code point, not per byte, so positions in the shown text and in m_Chars stay
  // the same.
  std::u32string shown = m_InputType == InputType::Password ? std::u32string(m_Chars.size(), m_AsteriskChar) : m_Chars;
  if (!m_Composition.empty()) {
    // The composition is shown at the start of the selection. DisplayIndexOf and
    // GetCharacterIndexFromPosition count on this same place.
    const std::size_t at = static_cast<std::size_t>(std::min(m_CaretPosition, m_AnchorPosition));
    shown.insert(at, TextUnicode::Decode(m_Composition));
  }
  return TextUnicode::Encode(shown);
}

void InputField::UpdateLabel() {
  TextLabel* label = m_TextComponent.get();
  // Goes by the composition as well, so the placeholder disappears with the first key of IME
  // input, before any text is accepted.
  if (Graphic* ph = m_Placeholder.get()) ph->SetEnabled(m_Text.empty() && m_Composition.empty());
  if (label == nullptr) return;
  const std::string shown = DisplayText();
  // Setting the same text again would mark the layout stale and make UpdateCaret force another
  // one.
  if (label->text() != shown) {
    label->SetText(shown);
    m_LabelStale = true;
  }
  UpdateCaret();
}

// Turns an index into the text into one into the shown text. With "abcd", the caret at 2 and "xy"
// being composed, "abxycd" is shown: 1 stays 1, 2 becomes 4 and 3 becomes 5.
int InputField::DisplayIndexOf(int codePointIndex) const {
  if (m_Composition.empty()) return codePointIndex;
  const int at = std::min(m_CaretPosition, m_AnchorPosition);
  if (codePointIndex < at) return codePointIndex;
  return codePointIndex + static_cast<int>(TextUnicode::Decode(m_Composition).size());
}

// Finds where a caret in front of the given shown character stands: the returned point is its
// foot, and top and bottom span the line. An index past the end means behind the last character.
// The label must exist and its layout must be up to date.
Vector2 InputField::CaretPlace(int displayIndex, float& top, float& bottom) const {
  const TextLabel* label = m_TextComponent.get();
  const TextInfo& info = label->textInfo();
  const Rect r = label->rectTransform()->rect();
  const Vector4& margins = label->margins();
  const int count = info.characterCount();
  // For a place without a laid-out line to take the height from, so the font size in use serves
  // instead.
  auto emptyLine = [&](float x, float lineTop) {
    top = lineTop;
    bottom = lineTop - label->fontSizeUsed();
    return Vector2(x, bottom);
  };
  if (count == 0 || info.lineCount() == 0) {
    // An empty text has no character to go by, so the alignment decides where the caret waits.
    float x = r.xMin() + margins.x;
    if (label->horizontalAlignment() == HorizontalAlignment::Center) x = r.center().x;
    if (label->horizontalAlignment() == HorizontalAlignment::Right) x = r.xMax() - margins.z;
    return emptyLine(x, r.yMax() - margins.y);
  }
  const int index = std::clamp(displayIndex, 0, count);
  if (index < count) {
    const TextCharacterInfo& ch = info.characters[static_cast<std::size_t>(index)];
    const TextLineInfo& line = info.lines[static_cast<std::size_t>(std::clamp(ch.lineNumber, 0, info.lineCount() - 1))];
    top = line.ascender;
    bottom = line.descender;
    return Vector2(ch.origin, bottom);
  }
  const TextCharacterInfo& last = info.characters[static_cast<std::size_t>(count - 1)];
  const int lastLine = std::clamp(last.lineNumber, 0, info.lineCount() - 1);
  const TextLineInfo& line = info.lines[static_cast<std::size_t>(lastLine)];
  if (last.isLineBreak) {
    // After a final line break: the start of the empty line below.
    if (lastLine + 1 < info.lineCount()) {
      const TextLineInfo& next = info.lines[static_cast<std::size_t>(lastLine + 1)];
      top = next.ascender;
      bottom = next.descender;
      return Vector2(next.x, bottom);
    }
    // The layout made no line for the empty one after the break, so the caret is put directly
    // below the last line, at the left margin.
    return emptyLine(r.xMin() + margins.x, line.descender);
  }
  top = line.ascender;
  bottom = line.descender;
  return Vector2(last.xAdvance, bottom);
}

int InputField::GetCharacterIndexFromPosition(Vector2 localPoint) const {
  const TextLabel* label = m_TextComponent.get();
  if (label == nullptr) return 0;
  const TextInfo& info = label->textInfo();
  if (info.characterCount() == 0 || info.lineCount() == 0) return 0;
  // The line under the point, or the nearest one.
  int lineIndex = info.lineCount() - 1;
  for (int i = 0; i < info.lineCount(); ++i) {
    // Lines run from top to bottom, so the first whose lower edge is not above the point is the
    // one. A point above the text gives the first line, and one below it keeps the last line set
    // as default.
    if (localPoint.y >= info.lines[static_cast<std::size_t>(i)].descender) {
      lineIndex = i;
      break;
    }
  }
  const TextLineInfo& line = info.lines[static_cast<std::size_t>(lineIndex)];
  int displayIndex = line.lastCharacterIndex + 1;
  for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex && i < info.characterCount(); ++i) {
    const TextCharacterInfo& ch = info.characters[static_cast<std::size_t>(i)];
    // Stops in front of the break, so a click to the right of a line's end stays on that line
    // instead of going to the start of the next.
    if (ch.isLineBreak) {
      displayIndex = i;
      break;
    }
    // The nearer side of the character wins: for one from 10 to 18 the middle is 14, so x = 13
    // puts the caret before it and x = 15 goes on to the next.
    if (localPoint.x < (ch.origin + ch.xAdvance) * 0.5f) {
      displayIndex = i;
      break;
    }
  }
  // Back from the shown text to the text: the composition is not in it.
  if (!m_Composition.empty()) {
    const int at = std::min(m_CaretPosition, m_AnchorPosition);
    const int compositionLength = static_cast<int>(TextUnicode::Decode(m_Composition).size());
    // With a composition of two characters at 2, shown index 5 is text index 3. Shown index 3,
    // inside the composition, would give 1 and is held at 2.
    if (displayIndex > at) displayIndex = std::max(at, displayIndex - compositionLength);
  }
  return std::clamp(displayIndex, 0, static_cast<int>(m_Chars.size()));
}

void InputField::SetTextOffset(Vector2 offset) {
  TextLabel* label = m_TextComponent.get();
  RectTransform* rt = label ? label->rectTransform() : nullptr;
  if (rt == nullptr || offset == m_TextOffset) return;
  // By the change only, so wherever the layout put the label stays its home.
  Vector2 p = rt->anchoredPosition();
  // The label moves against the offset: going from 30 to 45 shifts it 15 to the left. Vertically a
  // larger offset moves it up.
  p.x -= offset.x - m_TextOffset.x;
  p.y += offset.y - m_TextOffset.y;
  rt->SetAnchoredPosition(p);
  m_TextOffset = offset;
}

namespace {

// The offset on one axis that keeps [lo, hi] (the caret) inside the window
// [from + offset, to + offset], starting from the current offset and kept
// within the text's extent [textFrom, textTo]: no empty room is shown
// beside text that does not fit, and text that fits stays at home (0).
float KeepInside(float offset, float lo, float hi, float from, float to, float textFrom, float textTo) {
  // Text that fits goes back to its place whatever the offset was, for example after a long text
  // has been shortened.
  if (textTo - textFrom <= to - from) return 0.0f;
  // Moves just far enough: with a window from 0 to 100, no offset yet and the caret at 120 to 122,
  // the offset becomes 22. The lower side is tested second, so it wins when the caret is larger
  // than the window.
  if (hi > to + offset) offset = hi - to;
  if (lo < from + offset) offset = lo - from;
  // Closes the gap after a deletion: at an offset of 60 in a window 100 wide, text cut down to 110
  // brings the offset back to 10.
  return std::clamp(offset, std::min(0.0f, textFrom - from), std::max(0.0f, textTo - to));
}

}  // namespace

void InputField::KeepCaretInView(float caretX, float caretTop, float caretBottom) {
  const TextLabel* label = m_TextComponent.get();
  if (label == nullptr) return;
  const Rect r = label->rectTransform()->rect();
  const Vector4& margins = label->margins();
  // The window as it is without scrolling; KeepInside adds the offset itself.
  const float left = r.xMin() + margins.x, right = r.xMax() - margins.z;
  const float bottom = r.yMin() + margins.w, top = r.yMax() - margins.y;
  const TextInfo& info = label->textInfo();
  // The extent of the laid-out text (the caret's width past its end).
  float textLeft = left, textRight = left, textTop = top, textBottom = top;
  if (info.characterCount() > 0) {
    textLeft = info.characters.front().origin;
    textRight = textLeft;
    for (const TextCharacterInfo& ch : info.characters) {
      textLeft = std::min(textLeft, ch.origin);
      textRight = std::max(textRight, ch.xAdvance);
    }
    // Leaves room for the caret behind the last character, which would otherwise be cut off at the
    // window's edge.
    textRight += m_CaretWidth;
  }
  if (info.lineCount() > 0) {
    textTop = info.lines.front().ascender;
    textBottom = info.lines.back().descender;
  }
  // The label's own coordinates move with it: the visible part is the rect
  // shifted by the offset (right for x, down for y).
  Vector2 offset = m_TextOffset;
  offset.x = KeepInside(offset.x, caretX, caretX + m_CaretWidth, left, right, textLeft, textRight);
  if (multiLine()) {
    // Upwards is the negative direction of the window's shift.
    offset.y = -KeepInside(-offset.y, caretBottom, caretTop, bottom, top, textBottom, textTop);
  } else {
    offset.y = 0.0f;
  }
  SetTextOffset(offset);
}

int InputField::LineNeighbour(int position, int direction) const {
  const TextLabel* label = m_TextComponent.get();
  // During a composition the shown text differs from m_Chars, so a position could not be used as a
  // character index below.
  if (label == nullptr || !m_Composition.empty()) return -1;
  const TextInfo& info = label->textInfo();
  if (info.characterCount() == 0 || info.lineCount() < 2) return -1;
  float top = 0.0f;
  float bottom = 0.0f;
  const Vector2 at = CaretPlace(position, top, bottom);
  // The line the caret is on: the one whose box holds its middle.
  const float middle = (top + bottom) * 0.5f;
  // The last line is the default, for a caret below all laid-out lines, as can happen after a
  // final line break.
  int line = info.lineCount() - 1;
  for (int i = 0; i < info.lineCount(); ++i) {
    if (middle >= info.lines[static_cast<std::size_t>(i)].descender) {
      line = i;
      break;
    }
  }
  const int target = line + direction;
  if (target < 0 || target >= info.lineCount()) return -1;
  const TextLineInfo& l = info.lines[static_cast<std::size_t>(target)];
  // Aims at the middle of the target line at the caret's own x. That x is not remembered between
  // moves, so after a shorter line the caret goes on from that line's end.
  return GetCharacterIndexFromPosition(Vector2(at.x, (l.ascender + l.descender) * 0.5f));
}

// Makes the caret once, at the first focus with a label, as a child of the label so that it
// scrolls along with the text.
void InputField::EnsureCaret() {
  if (m_Caret.get() != nullptr) return;
  TextLabel* label = m_TextComponent.get();
  if (label == nullptr || label->rectTransform() == nullptr) return;
  SceneObject* o = SceneObject::Create("Caret", label->sceneObject());
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  rt->SetSizeDelta(Vector2(0.0f));
  // The same pivot and a rect stretched over the label give both the same local coordinates, so
  // positions from CaretPlace can be used for the caret unchanged.
  rt->SetPivot(label->rectTransform()->pivot());
  rt->SetAnchoredPosition(Vector2(0.0f));
  m_Caret = o->AddComponent<InputFieldCaret>();
}

void InputField::UpdateCaret() {
  InputFieldCaret* caretGraphic = m_Caret.get();
  TextLabel* label = m_TextComponent.get();
  if (caretGraphic == nullptr || label == nullptr) return;
  if (!m_AllowInput) {
    caretGraphic->SetCaret(Rect(), false, m_CaretColor);
    caretGraphic->SetSelection({}, m_SelectionColor);
    SetTextOffset(Vector2(0.0f));  // unfocused, the text shows from its start
    return;
  }
  // Positions come from the label's layout of its current text: laid out
  // now when the text changed (the label would only do it before drawing).
  if (m_LabelStale || label->textInfo().characterCount() == 0) {
    // Besides a changed text, an empty layout leads here too, so a label not laid out yet is never
    // read as if it were.
    label->ForceMeshUpdate(true);
    m_LabelStale = false;
  }
  // While composing, the caret is the IME's, inside the composition.
  const int caretDisplay =
      m_Composition.empty() ? m_CaretPosition : std::min(m_CaretPosition, m_AnchorPosition) + m_CompositionCursor;
  float top = 0.0f;
  float bottom = 0.0f;
  const Vector2 at = CaretPlace(caretDisplay, top, bottom);
  bool visible = true;
  if (m_CaretBlinkRate > 0.0f) {
    // The rate is in blinks per second: at 2 the period is 0.5 seconds, and the caret shows for
    // the first 0.25 of it. A rate of 0 or less keeps it on.
    const float period = 1.0f / m_CaretBlinkRate;
    const float phase = std::fmod(Time::unscaledTime() - m_BlinkStart, period);
    visible = phase < period * 0.5f;
  }
  caretGraphic->SetCaret(Rect(at.x, bottom, m_CaretWidth, top - bottom), visible, m_CaretColor);
  // Scrolling moves the label and the caret graphic together, so the positions found above and
  // below hold without being worked out again.
  KeepCaretInView(at.x, top, bottom);

  std::vector<Rect> boxes;
  if (hasSelection()) {
    const int start = DisplayIndexOf(std::min(m_CaretPosition, m_AnchorPosition));
    const int end = DisplayIndexOf(std::max(m_CaretPosition, m_AnchorPosition));
    // One box per line the selection covers.
    float lineTop = 0.0f;
    float lineBottom = 0.0f;
    Vector2 from = CaretPlace(start, lineTop, lineBottom);
    float fromTop = lineTop;
    const TextInfo& info = label->textInfo();
    // With "ab", a line break and "cd", selecting from 1 to 4 gives two boxes: one from "b" to the
    // end of the first line and one over "c".
    for (int i = start; i < end && i < info.characterCount(); ++i) {
      const TextCharacterInfo& ch = info.characters[static_cast<std::size_t>(i)];
      const bool lastOfLine = i + 1 >= info.characterCount() ||
                              info.characters[static_cast<std::size_t>(i + 1)].lineNumber != ch.lineNumber;
      if (lastOfLine || i + 1 == end) {
        const float toX = ch.xAdvance;
        boxes.push_back(Rect::MinMaxRect(std::min(from.x, toX), lineBottom, std::max(from.x, toX), fromTop));
        // The next box starts on the following line, and only when the selection reaches that far.
        if (i + 1 < end) {
          from = CaretPlace(i + 1, lineTop, lineBottom);
          fromTop = lineTop;
        }
      }
    }
  }
  caretGraphic->SetSelection(std::move(boxes), m_SelectionColor);
}

}  // namespace Engine::UI
