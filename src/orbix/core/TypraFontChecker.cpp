/*
 * Decides for one typed UTF-16 unit whether the field may take it, asking the font first and the
 * sprite set second. A high surrogate is let through provisionally when there is a sprite set, and
 * the low one that follows settles the pair. The live-field overload collects font, sprites, limit
 * and text, runs the same check on a UTF-16 copy and writes the text back only if it was
 * shortened. The UTF-8 and UTF-16 converters serve that round trip.
 */
#include "orbix/core/TypraFontChecker.h"

#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextSpriteAsset.h"

namespace Qzt::Hub::Utils {

namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool TypraFontChecker::IsBlank(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      // U+2000 to U+200A are the typographic spaces. The zero-width space U+200B lies just
      // outside, so it needs a glyph like any other character.
      return c >= 0x2000 && c <= 0x200A;
  }
}

bool TypraFontChecker::IsValidCharacterInFontAsset(const Engine::UI::Font* fontAsset, char32_t addedChar) {
  if (addedChar == 0 || IsBlank(addedChar)) return true;
  return fontAsset != nullptr && fontAsset->HasCharacter(addedChar, true);
}

int TypraFontChecker::FindCharacterIndexInSpriteAsset(const Engine::UI::TextSpriteAsset* spriteAsset, char32_t character) {
  if (spriteAsset == nullptr) return -1;
  return spriteAsset->FindCharacterIndexByUnicode(character);
}

int TypraFontChecker::FindCharacterPairIndexInSpriteAsset(const Engine::UI::TextSpriteAsset* spriteAsset,
                                                          char16_t highSurrogate, char16_t lowSurrogate) {
  // Tested before the sprite set, so a broken pair gives -2 even when there is no set.
  if (!IsHigh(highSurrogate) || !IsLow(lowSurrogate)) return -2;
  if (spriteAsset == nullptr) return -1;
  // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  const char32_t codePoint = 0x10000 + ((static_cast<char32_t>(highSurrogate) - 0xD800) << 10) +
                             (static_cast<char32_t>(lowSurrogate) - 0xDC00);
  return spriteAsset->FindCharacterIndexByUnicode(codePoint);
}

bool TypraFontChecker::ValidateCharacterInputAndFix(Field field, const std::u16string& text, int charIndex,
                                                    char16_t& addedChar) {
  // With the character inserted, copy[charIndex] is addedChar and copy[charIndex - 1] the unit
  // typed before it. An index out of range inserts nothing.
  std::u16string copy = text;
  if (charIndex >= 0 && static_cast<std::size_t>(charIndex) <= copy.size())
    copy.insert(copy.begin() + charIndex, addedChar);
  // The emoji variation selector and the zero-width joiner are swallowed but reported as accepted,
  // so a joined emoji arrives as its separate pictures.
  if (addedChar == 0xFE0F || addedChar == 0x200D) {
    addedChar = 0;
    return true;
  }
  // A lone surrogate is no character, so the font is not asked about halves.
  if (!IsHigh(addedChar) && !IsLow(addedChar) && IsValidCharacterInFontAsset(field.font, addedChar)) return true;
  if (copy.empty() || charIndex < 0 || static_cast<std::size_t>(charIndex) >= copy.size()) return true;
  if (field.spriteAsset == nullptr) {
    addedChar = 0;
    return false;
  }
  if (IsLow(addedChar)) {
    // Both -1 (no sprite) and -2 (no pair) refuse the low half, hence the test for >= 0.
    if (charIndex > 0 && FindCharacterPairIndexInSpriteAsset(field.spriteAsset, copy[charIndex - 1], addedChar) >= 0)
      return true;
    // The high half typed before it goes too.
    if (charIndex > 0 && field.text != nullptr && static_cast<std::size_t>(charIndex - 1) < field.text->size())
      field.text->erase(static_cast<std::size_t>(charIndex - 1), 1);
    addedChar = 0;
    return false;
  }
  if (IsHigh(addedChar)) {
    // A high half in the last place leaves no room for its partner: with a limit of 10 and
    // charIndex 9 it becomes a space. A limit of 0 never matches, as charIndex + 1 is at least 1
    // here.
    if (field.characterLimit == charIndex + 1) addedChar = u' ';
    return true;
  }
  if (FindCharacterIndexInSpriteAsset(field.spriteAsset, addedChar) >= 0) return true;
  addedChar = 0;
  return false;
}

bool TypraFontChecker::ValidateCharacterInputAndFix(Engine::UI::InputField& inputField, const std::u16string& text,
                                                    int charIndex, char16_t& addedChar) {
  Engine::UI::TextLabel* label = inputField.textComponent();
  // The shared pointers stay in locals because Field holds only raw ones, which must live through
  // the check.
  std::shared_ptr<Engine::UI::TextSpriteAsset> sprites = label ? label->spriteAsset() : nullptr;
  if (!sprites) sprites = Engine::UI::FontRegistry::defaultSpriteAsset();
  std::shared_ptr<Engine::UI::Font> font = label ? label->font() : nullptr;
  if (!font) font = Engine::UI::FontRegistry::defaultFont();
  std::u16string current = ToUtf16(inputField.text());
  const std::size_t before = current.size();
  const bool accepted =
      ValidateCharacterInputAndFix(Field{font.get(), sprites.get(), inputField.characterLimit(), &current}, text,
                                   charIndex, addedChar);
  // The check edits the text only by erasing, so a changed length is enough to detect it. The
  // write raises no change notification.
  if (current.size() != before) inputField.SetTextWithoutNotify(ToUtf8(current));
  return accepted;
}

std::u16string TypraFontChecker::ToUtf16(const std::string& utf8) {
  std::u16string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t cp = 0xFFFD;
    // The lead byte's top bits give the sequence length; a stray continuation byte counts as 1 and
    // becomes U+FFFD. A sequence cut off by the end of the string is also taken byte by byte.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + n > utf8.size()) n = 1;
    if (n == 1) {
      cp = b < 0x80 ? b : 0xFFFD;
    } else {
      // The mask keeps the lead byte's payload: for n = 3 it is 0x0F, so E2 82 AC gives 2, then
      // 0x82, then 0x20AC.
      cp = b & (0xFF >> (n + 1));
      for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += n;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string TypraFontChecker::ToUtf8(const std::u16string& utf16) {
  std::string out;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    if (IsHigh(utf16[i]) && i + 1 < utf16.size() && IsLow(utf16[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (IsHigh(utf16[i]) || IsLow(utf16[i])) {
      // A half without its partner has no valid UTF-8 form, so the replacement character is
      // written in its place, as three bytes.
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace Qzt::Hub::Utils
