#pragma once
// InputField: an editable single- or multi-line text field over a TextLabel.
//
// Selecting it (a click, a submit on it, or ActivateInputField) focuses it
// (a submit at the frame's late update):
// it then takes typed text, IME compositions and editing keys each frame
// through the event system's input (BaseInput), draws a blinking caret and
// the selection, and uses the frame's navigation events so the arrows and
// Return edit the text instead of moving the selection. It loses focus when
// deselected, on Return (single line and MultiLineSubmit: onSubmit), and on
// Escape (the text as it was at focus comes back unless
// restoreOriginalTextOnEscape is off); every loss of focus raises onEndEdit.
//
// What may be typed:
//   characterLimit   code points at most (0: no limit)
//   contentType      a preset of line type, input type and validation
//                    (IntegerNumber: an optional leading '-' and digits;
//                    DecimalNumber: also one '.'; Pin: hidden digits; ...)
//   onValidateInput  a last word on each character: return it, another one,
//                    or 0 to refuse it
// Text set from code goes through the same validation and limit.
//
// Editing keys: Backspace, Delete, Left, Right, Home, End (Shift extends the
// selection, Ctrl moves by word), Up and Down (a line up or down, from the
// first or last line to the start or end), Ctrl+A,
// Ctrl+C, Ctrl+X, Ctrl+V (no copying out of a password), Return (a new line
// in MultiLineNewline), Escape. Held keys repeat after repeatDelay. A
// gamepad's submit and cancel buttons end the edit as Return and Escape do.
//
// Positions (caretPosition, selectionAnchorPosition) count code points of
// text(). The label shows the text (asterisks for a password) with the IME
// composition at the caret; the placeholder shows while both are empty.
// While focused, a label whose text does not fit its rect slides so the
// caret stays inside the rect (mask the field to hide what slides out):
// sideways for text wider than the rect, whatever its alignment, and up or
// down for the lines of a multi-line field taller than it. Dragging out of
// the rect moves the caret on towards the pointer while it stays out: a
// character every 0.05 s on a single line, a line every 0.1 s on several
// (real time). Unfocused, the label is back where it was.
//
// Soft keyboard: the desktop has none. Focus switches the platform's text
// input on (its IME, or an on-screen keyboard of the desktop itself, types
// into it as a keyboard does) and tells it where the field is on screen.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class BaseInput;
class InputFieldCaret;
class TextLabel;

class InputField : public Cloneable<InputField, Selectable>,
                   public IUpdateSelectedHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
public:
  enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
  enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
  using TextEvent = Event<const std::string&>;
  // (text so far, code-point index it goes to, the character) -> the
  // character to insert, or 0 to refuse it.
  using ValidateInput = std::function<char32_t(const std::string&, int, char32_t)>;

  InputField() = default;
  // Listeners and the validation hook stay with the original.
  InputField(const InputField& other);
  ~InputField() override;

  // --- text ---
  const std::string& text() const { return m_Text; }
  void SetText(std::string_view text) { SetText(text, true); }
  void SetTextWithoutNotify(std::string_view text) { SetText(text, false); }
  TextEvent& onValueChanged() { return m_OnValueChanged; }
  TextEvent& onEndEdit() { return m_OnEndEdit; }
  TextEvent& onSubmit() { return m_OnSubmit; }
  TextEvent& onSelect() { return m_OnSelect; }
  TextEvent& onDeselect() { return m_OnDeselect; }
  void SetOnValidateInput(ValidateInput hook) { m_OnValidateInput = std::move(hook); }

  // --- parts ---
  TextLabel* textComponent() const;
  // The label is drawn without rich text: what is typed is shown as typed.
  void SetTextComponent(TextLabel* label);
  Graphic* placeholder() const;
  void SetPlaceholder(Graphic* placeholder);

  // --- what may be typed ---
  int characterLimit() const { return m_CharacterLimit; }
  // Cuts the current text down to the limit.
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return m_ContentType; }
  void SetContentType(ContentType type);
  LineType lineType() const { return m_LineType; }
  // A multi-line type makes a Standard or Autocorrected field; the others
  // become Standard when made multi-line.
  void SetLineType(LineType type);
  InputType inputType() const { return m_InputType; }
  void SetInputType(InputType type);
  CharacterValidation characterValidation() const { return m_CharacterValidation; }
  void SetCharacterValidation(CharacterValidation validation);
  bool multiLine() const { return m_LineType != LineType::SingleLine; }
  bool readOnly() const { return m_ReadOnly; }
  void SetReadOnly(bool value) { m_ReadOnly = value; }
  char32_t asteriskChar() const { return m_AsteriskChar; }
  void SetAsteriskChar(char32_t c);
  bool restoreOriginalTextOnEscape() const { return m_RestoreOriginalTextOnEscape; }
  void SetRestoreOriginalTextOnEscape(bool value) { m_RestoreOriginalTextOnEscape = value; }
  // Being selected focuses the field. Off, it waits for a click or a submit,
  // so gamepad navigation can pass over it.
  bool shouldActivateOnSelect() const { return m_ShouldActivateOnSelect; }
  void SetShouldActivateOnSelect(bool value) { m_ShouldActivateOnSelect = value; }
  // Focusing selects the whole text (else the caret goes to the end).
  bool onFocusSelectAll() const { return m_OnFocusSelectAll; }
  void SetOnFocusSelectAll(bool value) { m_OnFocusSelectAll = value; }

  // --- caret and selection ---
  // Blinks per second (0: always shown).
  float caretBlinkRate() const { return m_CaretBlinkRate; }
  void SetCaretBlinkRate(float rate) { m_CaretBlinkRate = rate; }
  float caretWidth() const { return m_CaretWidth; }
  void SetCaretWidth(float width) { m_CaretWidth = width; }
  const Color& caretColor() const { return m_CaretColor; }
  void SetCaretColor(const Color& color) { m_CaretColor = color; }
  const Color& selectionColor() const { return m_SelectionColor; }
  void SetSelectionColor(const Color& color) { m_SelectionColor = color; }
  // Seconds a held editing key waits before it repeats, and between repeats.
  float repeatDelay() const { return m_RepeatDelay; }
  void SetRepeatDelay(float seconds) { m_RepeatDelay = seconds; }
  float repeatInterval() const { return m_RepeatInterval; }
  void SetRepeatInterval(float seconds) { m_RepeatInterval = seconds; }
  // The caret is the selection's moving end; the anchor its fixed end.
  int caretPosition() const { return m_CaretPosition; }
  void SetCaretPosition(int position);
  int selectionAnchorPosition() const { return m_AnchorPosition; }
  void SetSelectionAnchorPosition(int position);
  bool hasSelection() const { return m_CaretPosition != m_AnchorPosition; }
  std::string selectedText() const;
  // The IME text being composed (shown, not yet part of text()).
  const std::string& compositionString() const { return m_Composition; }
  // The graphic of the caret (made on the first focus).
  InputFieldCaret* caret() const;

  // --- focus ---
  bool isFocused() const { return m_AllowInput; }
  // Focuses the field (selecting it when it is not the selection).
  void ActivateInputField();
  void DeactivateInputField();
  // Whether the last loss of focus was an Escape.
  bool wasCanceled() const { return m_WasCanceled; }

  // The code-point index nearest to a point in the label's local space.
  int GetCharacterIndexFromPosition(Vector2 localPoint) const;

  // --- events ---
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

protected:
  enum class EditState { Continue, Finish };

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // At the end of each focusing, once the caret shows; and after each loss
  // of focus, once onEndEdit was raised. Nothing by default.
  virtual void OnBeginEditing() {}
  virtual void OnEndEditing() {}

  // One editing key; Finish ends the edit.
  virtual EditState KeyPressed(KeyCode key, bool shift, bool ctrl);
  // Types one character at the caret (replacing the selection) when the
  // validation, the hook and the limit let it in.
  virtual void Append(char32_t c);
  // The validation's answer for c at index pos of text (0: refused).
  virtual char32_t Validate(const std::u32string& text, int pos, char32_t c) const;
  // The label's text: the text or its asterisks, and the composition.
  virtual std::string DisplayText() const;
  void UpdateLabel();
  void UpdateCaret();

  BaseInput* input() const;

private:
  void SetText(std::string_view text, bool sendCallback);
  void SetContentTypeParts(LineType line, InputType input, CharacterValidation validation);
  void EnforceContentType();
  void ReplaceSelection(std::u32string_view with);
  void DeleteSelection();
  void Backspace(bool word);
  void ForwardDelete(bool word);
  void MoveCaret(int position, bool extend);
  int WordBoundary(int from, int direction) const;
  void SendValueChanged();
  void SendEndEdit();
  void ProcessHeldKey(bool shift, bool ctrl, EditState& state);
  void EnsureCaret();
  // Slides the label so the caret (x, and the line's top and bottom) stays
  // in its rect, never past the text's own edges.
  void KeepCaretInView(float caretX, float caretTop, float caretBottom);
  void SetTextOffset(Vector2 offset);
  // The label's rect less its margins, in the label's own space, where it
  // shows now (its coordinates move with it).
  Rect VisibleWindow() const;
  // Whether the pointer lies beyond the visible window, and which way
  // (x: -1 left, +1 right; y: +1 above, -1 below).
  Vector2Int OutsideDirection(Vector2 screenPoint, const Camera* camera) const;
  // One step of the caret towards a pointer dragged outside.
  void StepDragOutside();
  Vector2 CaretPlace(int codePointIndex, float& top, float& bottom) const;
  int DisplayIndexOf(int codePointIndex) const;
  // The position on the line above (-1) or below (+1) nearest to the
  // caret's x, or -1 when there is no such line.
  int LineNeighbour(int position, int direction) const;
  bool LocalPointFromScreen(const PointerEventData& eventData, Vector2& local) const;

  std::string m_Text;
  std::u32string m_Chars;  // m_Text decoded
  Ref<TextLabel> m_TextComponent;
  Ref<Graphic> m_Placeholder;
  Ref<InputFieldCaret> m_Caret;
  int m_CharacterLimit = 0;
  ContentType m_ContentType = ContentType::Standard;
  LineType m_LineType = LineType::SingleLine;
  InputType m_InputType = InputType::Standard;
  CharacterValidation m_CharacterValidation = CharacterValidation::None;
  bool m_ReadOnly = false;
  char32_t m_AsteriskChar = U'*';
  bool m_RestoreOriginalTextOnEscape = true;
  bool m_OnFocusSelectAll = true;
  bool m_ShouldActivateOnSelect = true;
  float m_CaretBlinkRate = 0.85f;
  float m_CaretWidth = 1.0f;
  Color m_CaretColor{0.1960784f, 0.1960784f, 0.1960784f, 1.0f};
  Color m_SelectionColor{0.6588235f, 0.8078431f, 1.0f, 0.7529412f};
  float m_RepeatDelay = 0.5f;
  float m_RepeatInterval = 0.05f;

  int m_CaretPosition = 0;
  int m_AnchorPosition = 0;
  std::string m_Composition;
  int m_CompositionCursor = 0;
  std::string m_OriginalText;
  bool m_AllowInput = false;
  bool m_WasCanceled = false;
  bool m_Dragging = false;
  bool m_ActivateNextLateUpdate = false;
  // A drag held outside the visible window: where the pointer is and when
  // the caret steps next (real time).
  bool m_DragOutside = false;
  Vector2 m_DragScreenPoint{0.0f};
  Ref<const Camera> m_DragCamera;
  float m_NextDragStep = 0.0f;
  float m_BlinkStart = 0.0f;
  bool m_LabelStale = true;
  Vector2 m_TextOffset{0.0f};  // how far the label is slid left (x) and up (y)
  KeyCode m_HeldKey = KeyCode::None;
  float m_NextRepeat = 0.0f;

  TextEvent m_OnValueChanged;
  TextEvent m_OnEndEdit;
  TextEvent m_OnSubmit;
  TextEvent m_OnSelect;
  TextEvent m_OnDeselect;
  ValidateInput m_OnValidateInput;
};

}  // namespace Engine::UI
