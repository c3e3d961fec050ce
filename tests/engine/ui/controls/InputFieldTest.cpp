/*
 * Drives a text input field with simulated mouse, keyboard, typed text and IME input, and checks
 * the text it holds, what its label draws, its caret and its events. The fixture collects change,
 * end-edit and submit events in vectors that the tests compare. Input is set on a shared input
 * object and acts when a frame runs, so the helpers pair an action with a frame; calls made on the
 * field itself are often checked without one. Caret positions count code points. Screen y grows
 * upward, and the field covers x 50 to 250 and y 100 to 140.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/InputFieldCaret.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextUnicode.h"
#include "tests/engine/ui/events/EventTestSupport.h"
#include "tests/engine/ui/text/TextTestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A 200 x 40 field at (50, 100) with a label filling it and a placeholder.
class InputFieldTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    canvas = MakeCanvas();
    Image* background = MakeImage("Field", canvas->sceneObject(), Rect(50, 100, 200, 40));
    field = background->sceneObject()->AddComponent<InputField>();
    label = MakeLabel("Text", background->sceneObject());
    placeholder = MakeLabel("Placeholder", background->sceneObject());
    placeholder->SetText("Name...");
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->onValueChanged().Add([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit().Add([this](const std::string& t) { ended.push_back(t); });
    field->onSubmit().Add([this](const std::string& t) { submitted.push_back(t); });
    Frame();
  }

  // Anchors from (0, 0) to (1, 1) with a zero size delta stretch the label over its parent, so its
  // left edge lies at screen x 50. The sliding tests measure from the anchored position of 0 set
  // here.
  TextLabel* MakeLabel(const std::string& name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetSizeDelta(Vector2(0.0f));
    rect->SetAnchoredPosition(Vector2(0.0f));
    auto* l = o->AddComponent<TextLabel>();
    l->SetFont(Testing::DejaVu("DejaVuSans"));
    l->SetFontSize(20.0f);
    l->SetWordWrapping(false);
    return l;
  }

  void Type(const std::string& text) {
    input->typed = text;
    Frame();
  }

  // The modifiers are held before the key goes down, so the frame sees the whole combination. The
  // key is let go without a further frame, so the next frame finds it up and one call is one
  // press.
  void Key(KeyCode key, std::vector<KeyCode> modifiers = {}) {
    for (KeyCode m : modifiers) input->keysHeld.insert(m);
    input->KeyDown(key);
    Frame();
    input->KeyUp(key);
    for (KeyCode m : modifiers) input->keysHeld.erase(m);
  }

  Canvas* canvas = nullptr;
  InputField* field = nullptr;
  TextLabel* label = nullptr;
  TextLabel* placeholder = nullptr;
  std::vector<std::string> changes, ended, submitted;
};

TEST_F(InputFieldTest, AClickFocusesAndTypedTextStaysWithinTheLimit) {
  field->SetCharacterLimit(5);
  EXPECT_FALSE(field->isFocused());
  Click({100, 120});
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), field->sceneObject());
  EXPECT_TRUE(input->textInputOn);
  EXPECT_EQ(input->textInputRect, Rect(50, 100, 200, 40));  // where the IME goes

  // Eleven code points are typed and five fit. The é takes two bytes in UTF-8, so a limit counted
  // in bytes would have stopped at "héll".
  Type("héllo world");
  EXPECT_EQ(field->text(), "héllo");  // five code points, not five bytes
  EXPECT_EQ(label->text(), "héllo");
  EXPECT_FALSE(placeholder->enabled());
  EXPECT_EQ(field->caretPosition(), 5);
  // One event for each accepted character, and none for the six that the limit turns away.
  EXPECT_EQ(changes, (std::vector<std::string>{"h", "hé", "hél", "héll", "héllo"}));

  Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "héll");
  Type("!?");
  EXPECT_EQ(field->text(), "héll!");

  // Return submits and ends the edit; the field stays selected.
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(input->textInputOn);
  EXPECT_EQ(submitted, std::vector<std::string>{"héll!"});
  EXPECT_EQ(ended, std::vector<std::string>{"héll!"});
  Type("more");
  EXPECT_EQ(field->text(), "héll!");  // nothing typed while unfocused
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), field->sceneObject());
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndClickingElsewhereEndsTheEdit) {
  field->SetText("keep");
  Click({100, 120});
  Type("!");  // the focus selected everything: the text is replaced
  EXPECT_EQ(field->text(), "!");
  Key(KeyCode::Escape);
  EXPECT_EQ(field->text(), "keep");
  EXPECT_TRUE(field->wasCanceled());
  EXPECT_TRUE(submitted.empty());
  // A cancelled edit still ends: the event carries the restored text, not the "!" that was typed.
  EXPECT_EQ(ended, std::vector<std::string>{"keep"});

  Click({100, 120});
  // The click selected everything again; without End the s would replace "keep" instead of
  // following it.
  Key(KeyCode::End);
  Type("s");
  Click({10, 10});  // off the field: deselected
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "keeps");
  EXPECT_EQ(ended.back(), "keeps");
  EXPECT_TRUE(submitted.empty());
}

TEST_F(InputFieldTest, ContentTypesLetOnlyTheirCharactersIn) {
  struct Case {
    InputField::ContentType type;
    const char* typed;
    const char* text;
    const char* shown;
  };
  // The last two columns are what the field holds and what its label draws; they differ for the
  // two masked types. The integer case keeps the leading minus and drops the a and the later
  // minus. The decimal case drops the second point and the trailing minus. The name case
  // capitalises after a space or apostrophe and keeps one of two spaces. The email case drops the
  // second @ and the second of two adjacent dots.
  const std::vector<Case> cases = {
      {InputField::ContentType::IntegerNumber, "-12a-3", "-123", "-123"},
      {InputField::ContentType::DecimalNumber, "1.2.3-", "1.23", "1.23"},
      {InputField::ContentType::Alphanumeric, "a b_c1", "abc1", "abc1"},
      {InputField::ContentType::Name, "john o'neil  smith", "John O'neil Smith", "John O'neil Smith"},
      {InputField::ContentType::EmailAddress, "a@b@c..d", "a@bc.d", "a@bc.d"},
      {InputField::ContentType::Pin, "12ab34", "1234", "****"},
      {InputField::ContentType::Password, "pa ss", "pa ss", "*****"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    field->SetText("");
    field->SetContentType(c.type);
    field->ActivateInputField();
    // One character a frame, as a person types.
    for (char32_t ch : TextUnicode::Decode(c.typed)) Type(TextUnicode::Encode(std::u32string(1, ch)));
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(label->text(), c.shown);
    field->DeactivateInputField();
  }
  EXPECT_EQ(field->lineType(), InputField::LineType::SingleLine);
}

TEST_F(InputFieldTest, TextFromCodeIsValidatedCutAndOptionallySilent) {
  field->SetContentType(InputField::ContentType::IntegerNumber);
  field->SetCharacterLimit(4);
  // Refused characters do not count towards the limit: the x goes first, leaving 12345, and the
  // cut to four gives 1234. Cutting first would leave 12x3 and then 123. The whole call raises one
  // event.
  field->SetText("12x345");
  EXPECT_EQ(field->text(), "1234");
  EXPECT_EQ(changes, std::vector<std::string>{"1234"});
  field->SetTextWithoutNotify("9");
  EXPECT_EQ(field->text(), "9");
  EXPECT_EQ(label->text(), "9");
  EXPECT_EQ(changes.size(), 1u);

  // The hook has the last word: upper case, and no 'q' at all.
  field->SetContentType(InputField::ContentType::Standard);
  // The returned value is what enters the text, and 0 drops the character: a is 97, so the hook
  // returns 65, which is A.
  field->SetOnValidateInput([](const std::string&, int, char32_t c) -> char32_t {
    if (c == U'q') return 0;
    return c >= U'a' && c <= U'z' ? c - 32 : c;
  });
  field->SetText("");
  field->ActivateInputField();
  Type("aqb");
  EXPECT_EQ(field->text(), "AB");
}

TEST_F(InputFieldTest, EditingKeysMoveSelectCopyAndPaste) {
  field->SetText("hello big world");
  // With this off, activating puts the caret at the end with nothing selected: 15, the length of
  // the text.
  field->SetOnFocusSelectAll(false);
  field->ActivateInputField();
  EXPECT_EQ(field->caretPosition(), 15);
  Key(KeyCode::LeftArrow, {KeyCode::LeftControl});
  EXPECT_EQ(field->caretPosition(), 10);  // the start of "world"
  Key(KeyCode::Backspace, {KeyCode::LeftControl});
  EXPECT_EQ(field->text(), "hello world");
  Key(KeyCode::Home);
  Key(KeyCode::RightArrow, {KeyCode::LeftShift});
  Key(KeyCode::RightArrow, {KeyCode::LeftShift});
  EXPECT_EQ(field->selectedText(), "he");
  // Copying leaves the selection in place, so the Delete that follows removes both characters, not
  // one.
  Key(KeyCode::C, {KeyCode::LeftControl});
  EXPECT_EQ(input->clip, "he");
  Key(KeyCode::Delete);
  EXPECT_EQ(field->text(), "llo world");
  Key(KeyCode::End);
  Key(KeyCode::V, {KeyCode::RightControl});
  EXPECT_EQ(field->text(), "llo worldhe");
  Key(KeyCode::A, {KeyCode::LeftControl});
  Key(KeyCode::X, {KeyCode::LeftControl});
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(input->clip, "llo worldhe");

  // Nothing is copied out of a password.
  field->SetContentType(InputField::ContentType::Password);
  // A marker on the clipboard lets the check tell a copy that did nothing from one that wrote
  // something.
  input->clip = "before";
  Type("secret");
  Key(KeyCode::A, {KeyCode::LeftControl});
  Key(KeyCode::C, {KeyCode::LeftControl});
  EXPECT_EQ(input->clip, "before");
}

TEST_F(InputFieldTest, AHeldKeyRepeatsAfterTheDelay) {
  field->SetText("abcdefghij");
  field->SetOnFocusSelectAll(false);
  field->ActivateInputField();
  // Held by hand, because Key would let go after one frame. The first frame acts on the press
  // itself and removes the j; repeats wait for the delay.
  input->KeyDown(KeyCode::Backspace);
  Frame(0.1f);
  EXPECT_EQ(field->text(), "abcdefghi");
  for (int i = 0; i < 4; ++i) Frame(0.1f);  // 0.5 s: the delay
  EXPECT_EQ(field->text(), "abcdefghi");
  Frame(0.1f);
  Frame(0.1f);
  EXPECT_EQ(field->text(), "abcdefg");
  input->KeyUp(KeyCode::Backspace);
  Frame(0.1f);
  Frame(0.1f);
  EXPECT_EQ(field->text(), "abcdefg");
}

TEST_F(InputFieldTest, AnImeCompositionShowsAtTheCaretUntilCommitted) {
  field->SetText("ab");
  changes.clear();
  field->SetOnFocusSelectAll(false);
  field->ActivateInputField();
  Key(KeyCode::LeftArrow);
  input->composition = "にほ";
  input->compositionCursor = 2;
  Frame();
  EXPECT_EQ(field->text(), "ab");
  // The unfinished composition is merged into what the label draws and kept out of the field's own
  // text.
  EXPECT_EQ(label->text(), "aにほb");
  EXPECT_TRUE(changes.empty());
  Key(KeyCode::Backspace);  // the IME's own
  EXPECT_EQ(field->text(), "ab");

  // The commit arrives as ordinary typed text. The caret goes from 1 to 3: two code points were
  // added, though they are six bytes.
  input->composition.clear();
  Type("日本");
  EXPECT_EQ(field->text(), "a日本b");
  EXPECT_EQ(label->text(), "a日本b");
  EXPECT_EQ(field->caretPosition(), 3);
}

TEST_F(InputFieldTest, ThePointerPlacesTheCaretAndDragsASelection) {
  field->SetText("iiii wwww");
  field->SetCaretBlinkRate(0.0f);
  Click({100, 120});  // focusing: everything selected
  EXPECT_EQ(field->selectedText(), "iiii wwww");
  InputFieldCaret* caret = field->caret();
  ASSERT_NE(caret, nullptr);
  ASSERT_EQ(caret->selectionBoxes().size(), 1u);

  // A second press places the caret by the characters' real widths.
  label->ForceMeshUpdate(true);
  const TextCharacterInfo& w = label->textInfo().characters[5];
  // Turns the label's local x into screen x: its left edge, xMin, is at screen 50. One unit more
  // puts the pointer just inside the first w, nearer its left side, so the caret goes before it,
  // at 5.
  const float wLeftScreen = 50.0f + (w.origin - label->rectTransform()->rect().xMin()) + 1.0f;
  Click({wLeftScreen, 120});
  EXPECT_FALSE(field->hasSelection());
  EXPECT_EQ(field->caretPosition(), 5);
  EXPECT_TRUE(caret->caretVisible());
  EXPECT_NEAR(caret->caretRect().x, w.origin, 0.01f);
  EXPECT_TRUE(caret->selectionBoxes().empty());

  // Dragging to the far left selects back to the start.
  input->mouse = Vector2(wLeftScreen, 120);
  // The pause keeps this press from joining the click before it as a double click, which would
  // select a word, as the end of this test shows.
  Frame(0.5f);
  input->Press();
  Frame();
  input->mouse = Vector2(51, 120);
  Frame();
  input->mouse = Vector2(52, 120);
  Frame();
  EXPECT_EQ(field->caretPosition(), 0);
  // The anchor stays at the press while the caret moves, so here it is the larger of the two. The
  // selected text still runs from the lower position to the higher.
  EXPECT_EQ(field->selectionAnchorPosition(), 5);
  EXPECT_EQ(field->selectedText(), "iiii ");
  input->Release();
  Frame();
  EXPECT_EQ(caret->selectionBoxes().size(), 1u);

  // A double click selects the word under it.
  Click({wLeftScreen + 20.0f, 120});
  // No pause or movement after the click. At about 16.5 units per w, the pointer is over the
  // second w, yet the whole word is selected.
  input->Press();
  Frame();
  input->Release();
  Frame();
  EXPECT_EQ(field->selectedText(), "wwww");
}

TEST_F(InputFieldTest, LongTextSlidesToKeepTheCaretInView) {
  field->SetCaretBlinkRate(0.0f);
  field->ActivateInputField();
  Type("wwwwwwwwwwwwwwwwwwww");  // about 330 wide in a 200-wide field
  auto caretScreenX = [this] {
    const Rect c = field->caret()->caretRect();
    return field->caret()->rectTransform()->TransformPoint(Vector3(c.x, 0.0f, 0.0f)).x;
  };
  const float originalX = 0.0f;
  // The text overhangs by about 330 - 200 = 130; asking for more than 100 leaves room for the
  // font's exact widths.
  EXPECT_LT(label->rectTransform()->anchoredPosition().x, originalX - 100.0f);
  EXPECT_LE(caretScreenX() + field->caretWidth(), 250.01f);
  EXPECT_GT(caretScreenX(), 240.0f);  // no further than needed

  Key(KeyCode::Home);
  EXPECT_NEAR(label->rectTransform()->anchoredPosition().x, originalX, 0.01f);
  EXPECT_NEAR(caretScreenX(), 50.0f, 0.01f);
  Key(KeyCode::End);
  Key(KeyCode::A, {KeyCode::LeftControl});
  Key(KeyCode::Backspace);  // short again: back home
  EXPECT_NEAR(label->rectTransform()->anchoredPosition().x, originalX, 0.01f);

  Type("wwwwwwwwwwwwwwwwwwww");
  // No frame runs before the check, so the call itself has to undo the slide.
  field->DeactivateInputField();  // unfocused: from the start
  EXPECT_NEAR(label->rectTransform()->anchoredPosition().x, originalX, 0.01f);
}

TEST_F(InputFieldTest, CentredAndRightAlignedTextSlidesBothWays) {
  field->SetCaretBlinkRate(0.0f);
  auto caretScreenX = [this] {
    const Rect c = field->caret()->caretRect();
    return field->caret()->rectTransform()->TransformPoint(Vector3(c.x, 0.0f, 0.0f)).x;
  };
  // The overhang of about 130 falls differently. Centred text spills about 65 on both sides and
  // has to slide either way; right-aligned text spills to the left alone, so its end shows without
  // a slide and its start needs about 130 to the right.
  for (HorizontalAlignment alignment : {HorizontalAlignment::Center, HorizontalAlignment::Right}) {
    SCOPED_TRACE(static_cast<int>(alignment));
    label->SetHorizontalAlignment(alignment);
    field->SetText("");
    field->ActivateInputField();
    Type("wwwwwwwwwwwwwwwwwwww");  // about 330 wide in a 200-wide field
    EXPECT_LE(caretScreenX() + field->caretWidth(), 250.01f);
    EXPECT_GT(caretScreenX(), 240.0f) << "the end shows at the right edge";
    Key(KeyCode::Home);
    EXPECT_NEAR(caretScreenX(), 50.0f, 0.01f) << "the start shows at the left edge";
    Key(KeyCode::End);
    Key(KeyCode::A, {KeyCode::LeftControl});
    Key(KeyCode::Backspace);
    Type("ww");  // fits again: where the alignment puts it
    EXPECT_NEAR(label->rectTransform()->anchoredPosition().x, 0.0f, 0.01f);
    field->DeactivateInputField();
  }
}

TEST_F(InputFieldTest, AMultiLineFieldScrollsItsLinesToTheCaret) {
  field->SetCaretBlinkRate(0.0f);
  field->SetLineType(InputField::LineType::MultiLineNewline);
  field->ActivateInputField();
  auto caretScreen = [this](float y) {
    return field->caret()->rectTransform()->TransformPoint(Vector3(0.0f, y, 0.0f)).y;
  };
  for (const char* line : {"one", "two", "three", "four"}) {
    if (std::string(line) != "one") Key(KeyCode::Return);
    Type(line);
  }
  // Four lines of about 23 in a field 40 high: the last one is in view.
  const Rect c = field->caret()->caretRect();
  // Four lines come to about 92, so about 92 - 40 = 52 has to slide up out of view; the check
  // leaves room for the font's real line height.
  EXPECT_GT(label->rectTransform()->anchoredPosition().y, 20.0f);
  EXPECT_GE(caretScreen(c.yMin()), 99.99f);
  EXPECT_LE(caretScreen(c.yMax()), 140.01f);
  Key(KeyCode::UpArrow);
  Key(KeyCode::UpArrow);
  Key(KeyCode::UpArrow);  // the first line: back at the top
  EXPECT_NEAR(label->rectTransform()->anchoredPosition().y, 0.0f, 0.01f);
  EXPECT_LE(caretScreen(field->caret()->caretRect().yMax()), 140.01f);
  field->DeactivateInputField();
  EXPECT_NEAR(label->rectTransform()->anchoredPosition().y, 0.0f, 0.01f);
}

TEST_F(InputFieldTest, ADragHeldOutsideMovesTheCaretOnAtItsPace) {
  field->SetText("wwwwwwwwwwwwwwwwwwww");
  field->SetOnFocusSelectAll(false);
  field->ActivateInputField();
  Key(KeyCode::Home);
  // Press near the start and drag out past the right edge, then hold still.
  input->mouse = Vector2(52, 120);
  Frame(0.5f);
  input->Press();
  Frame();
  input->mouse = Vector2(120, 120);
  Frame(0.02f);
  // This depends on glyph widths, (120 - 50) / 16.5 being a little over 4, so the later steps are
  // checked relative to it.
  const int inside = field->caretPosition();
  EXPECT_GT(inside, 0);
  input->mouse = Vector2(300, 120);
  Frame(0.02f);
  EXPECT_EQ(field->caretPosition(), inside + 1) << "the first step at once";
  // Since the first step, 0.02 and 0.04 s are short of 0.05, so nothing moves; the next frame
  // makes it 0.06 and brings the second step.
  Frame(0.02f);
  Frame(0.02f);
  EXPECT_EQ(field->caretPosition(), inside + 1) << "not before 0.05 s";
  Frame(0.02f);
  EXPECT_EQ(field->caretPosition(), inside + 2);
  // About 14 characters are left, so thirty frames are enough even at one step a frame, and the
  // caret must stop at 20.
  for (int i = 0; i < 30; ++i) Frame(0.1f);
  EXPECT_EQ(field->caretPosition(), 20) << "on to the end, and no further";
  EXPECT_EQ(field->selectionAnchorPosition(), 0) << "a selection from the press";
  // Back inside, the caret follows the pointer again.
  input->mouse = Vector2(60, 120);
  Frame(0.02f);
  EXPECT_LT(field->caretPosition(), 20);
  input->Release();
  Frame();

  // A multi-line field steps a line every 0.1 s while the drag is below it.
  field->DeactivateInputField();
  field->SetLineType(InputField::LineType::MultiLineNewline);
  // The letters are at 0, 2, 4 and 6 with newlines between, so a step down in the first column
  // adds 2.
  field->SetText("a\nb\nc\nd");
  field->ActivateInputField();
  // Activation puts the caret at 7, the end. Three moves up lead through 5 and 3 to 1, and Home
  // takes it to 0.
  Key(KeyCode::UpArrow);
  Key(KeyCode::UpArrow);
  Key(KeyCode::UpArrow);
  Key(KeyCode::Home);
  ASSERT_EQ(field->caretPosition(), 0);
  // The top edge is at 140 and a line is about 23 high, so 135 and 125 are both over the first
  // line: the drag begins there before it leaves the field.
  input->mouse = Vector2(52, 135);
  Frame(0.5f);
  input->Press();
  Frame();
  input->mouse = Vector2(53, 125);
  Frame(0.02f);
  input->mouse = Vector2(53, 20);
  Frame(0.02f);
  EXPECT_EQ(field->caretPosition(), 2) << "the next line at once";
  for (int i = 0; i < 4; ++i) Frame(0.02f);
  EXPECT_EQ(field->caretPosition(), 2) << "not before 0.1 s";
  Frame(0.02f);
  EXPECT_EQ(field->caretPosition(), 4);
  input->Release();
  Frame();
}

TEST_F(InputFieldTest, ASubmitFocusesAtTheLateUpdate) {
  // Set before the selection is made, since selecting the field could otherwise focus it without
  // any submit.
  field->SetShouldActivateOnSelect(false);
  eventSystem->SetSelectedGameObject(field->sceneObject());
  BaseEventData data(eventSystem);
  field->OnSubmit(data);
  EXPECT_FALSE(field->isFocused()) << "marked, not yet focused";
  Frame();
  EXPECT_TRUE(field->isFocused());
}

TEST_F(InputFieldTest, SubmitOpensAFieldThatWaitsToBeOpenedAndMultiLineTakesNewLines) {
  field->SetShouldActivateOnSelect(false);
  eventSystem->SetSelectedGameObject(field->sceneObject());
  Frame();
  EXPECT_FALSE(field->isFocused());  // navigation may pass over it
  input->buttonsDown["Submit"] = true;
  Frame();
  EXPECT_TRUE(field->isFocused());

  field->SetLineType(InputField::LineType::MultiLineNewline);
  Type("a");
  Key(KeyCode::Return);
  Type("b");
  EXPECT_EQ(field->text(), "a\nb");
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(submitted.empty());

  // Up and down go a line, keeping to the column; past the ends, to them.
  field->SetText("abcd\nab\nabcd");
  // The lines start at 0, 5 and 8, so 10 is column 2 of the last one; the anchor goes to the same
  // place so that nothing is selected. Going up, column 2 is 5 + 2 = 7, then 0 + 2 = 2, and with
  // no line above the next press goes to 0.
  field->SetCaretPosition(10);  // after "ab" on the last line
  field->SetSelectionAnchorPosition(10);
  Key(KeyCode::UpArrow);
  EXPECT_EQ(field->caretPosition(), 7);  // the end of the short line
  Key(KeyCode::UpArrow);
  EXPECT_EQ(field->caretPosition(), 2);
  Key(KeyCode::UpArrow);
  EXPECT_EQ(field->caretPosition(), 0);
  Key(KeyCode::DownArrow, {KeyCode::LeftShift});
  EXPECT_EQ(field->caretPosition(), 5);
  EXPECT_EQ(field->selectedText(), "abcd\n");
  field->SetText("a\nb");

  // Gamepad buttons leave it: submit keeps the text, cancel restores it.
  input->buttonsDown["Submit"] = true;
  Frame();
  EXPECT_FALSE(field->isFocused());
  // The Submit button submits a multi-line field; the Return pressed earlier added a newline, so
  // this is the one entry.
  EXPECT_EQ(submitted, std::vector<std::string>{"a\nb"});
  input->buttonsDown["Submit"] = true;
  Frame();
  ASSERT_TRUE(field->isFocused());
  Type("c");
  input->buttonsDown["Cancel"] = true;
  Frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "a\nb");
  field->ActivateInputField();

  // A non-interactable field cannot keep the focus.
  field->SetInteractable(false);
  Frame();
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
