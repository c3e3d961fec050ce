#pragma once
// Guards the characters typed into a rich-text input field (the chat room's
// message field): a character the field's font cannot draw is allowed only
// when the field's emoji sprite set has it. Characters are UTF-16 code
// units, as typing delivers them, so an emoji comes as two surrogate halves.

#include <string>

namespace Engine::UI {
class Font;
class InputField;
class TextSpriteAsset;
}  // namespace Engine::UI

namespace Qzt::Hub::Utils {

class TypraFontChecker {
public:
  // What the check needs of an input field.
  struct Field {
    const Engine::UI::Font* font = nullptr;                // the field's font, fallbacks included
    const Engine::UI::TextSpriteAsset* spriteAsset = nullptr;  // the text's, else the default one
    int characterLimit = 0;                                // 0: none
    std::u16string* text = nullptr;                        // the field's current text
  };

  // True for 0 and blank characters; else whether the font (or a fallback)
  // has a glyph for it.
  static bool IsValidCharacterInFontAsset(const Engine::UI::Font* fontAsset, char32_t addedChar);

  // Whether addedChar, typed at charIndex of text, is accepted; addedChar
  // may be changed in place (0: dropped, a space: half a pair in the last
  // place). A refused low surrogate takes the high half before it out of
  // the field's text.
  static bool ValidateCharacterInputAndFix(Field field, const std::u16string& text, int charIndex, char16_t& addedChar);
  // The same for a live input field (its text is UTF-8; it is rewritten
  // when a half pair is taken out).
  static bool ValidateCharacterInputAndFix(Engine::UI::InputField& inputField, const std::u16string& text, int charIndex,
                                           char16_t& addedChar);

  // -2 when the halves make no pair; -1 without a sprite set or when it has
  // none for the pair's code point; else the sprite's index.
  static int FindCharacterPairIndexInSpriteAsset(const Engine::UI::TextSpriteAsset* spriteAsset, char16_t highSurrogate,
                                                 char16_t lowSurrogate);
  static int FindCharacterIndexInSpriteAsset(const Engine::UI::TextSpriteAsset* spriteAsset, char32_t character);

  static bool IsBlank(char32_t character);
  static std::u16string ToUtf16(const std::string& utf8);
  static std::string ToUtf8(const std::u16string& utf16);
};

}  // namespace Qzt::Hub::Utils
