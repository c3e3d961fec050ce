/*
 * Builds an accented, bracketed copy of a language's texts inside a term store, and recognises
 * texts of that shape. Transform walks a text byte by byte, copying kept spans whole and replacing
 * ASCII letters elsewhere. AddTo runs it over the source language's texts and writes the results
 * back with SetTerm, passing plural forms in the same bracket notation that loaded files use.
 */
#include "engine/localization/PseudoLanguage.h"

#include <array>
#include <utility>

#include "engine/localization/TermStore.h"

namespace Engine::Localization {

namespace {

// ASCII letter -> an accented look-alike (UTF-8).
const char* Accented(char c) {
  static const std::array<const char*, 26> lower{"á", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ļ", "ɱ",
                                                 "ñ", "ô", "þ", "ǫ", "ŕ", "š", "ţ", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};
  static const std::array<const char*, 26> upper{"Å", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ļ", "Ṁ",
                                                 "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
  if (c >= 'a' && c <= 'z') return lower[static_cast<std::size_t>(c - 'a')];
  if (c >= 'A' && c <= 'Z') return upper[static_cast<std::size_t>(c - 'A')];
  // Bytes of multi-byte UTF-8 characters end up here as well, and the caller copies them
  // unchanged, so they are not broken apart.
  return nullptr;
}

// Where a span that must stay as written ends, or npos when text[at] opens none.
std::size_t KeptSpanEnd(std::string_view text, std::size_t at) {
  const char c = text[at];
  if (c == '{' || c == '<') {
    const std::size_t end = text.find(c == '{' ? '}' : '>', at + 1);
    // An opener that is never closed gives npos and is then treated as an ordinary character.
    return end == std::string_view::npos ? end : end + 1;
  }
  if (c == '%') {
    std::size_t end = at + 1;
    while (end < text.size() && ((text[end] >= 'A' && text[end] <= 'Z') || text[end] == '_' ||
                                 (text[end] >= '0' && text[end] <= '9')))
      ++end;
    // At least one character is needed between the signs, so "%KEY%" is kept while "%%" and the
    // sign in "100% of" open no span.
    return end < text.size() && text[end] == '%' && end > at + 1 ? end + 1 : std::string_view::npos;
  }
  return std::string_view::npos;
}

std::string WithoutTags(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const std::size_t end = text.find('>', i + 1);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::string PseudoLanguage::Transform(std::string_view text) {
  std::string out = kOpen;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t kept = KeptSpanEnd(text, i);
    if (kept != std::string_view::npos) {
      out.append(text.substr(i, kept - i));
      // The loop's own increment then lands on the first byte after the span.
      i = kept - 1;
      continue;
    }
    if (const char* accented = Accented(text[i])) out += accented;
    else out += text[i];
  }
  return out + kClose;
}

bool PseudoLanguage::LooksTransformed(std::string_view text) {
  const std::string plain = WithoutTags(text);
  const std::size_t first = plain.find_first_not_of(" \t\r\n");
  const std::size_t last = plain.find_last_not_of(" \t\r\n");
  // A text of only blanks or tags stops here; compare would throw for a start of npos.
  if (first == std::string::npos) return false;
  return plain.compare(first, 1, kOpen) == 0 && plain.compare(last, 1, kClose) == 0;
}

bool PseudoLanguage::AddTo(TermStore& store, std::string_view sourceCode) {
  const int source = store.FindByCode(sourceCode, false);
  if (source < 0) return false;
  // Adding appends a language or updates it in place, so the source index found above stays right.
  if (!store.AddLanguage(Language{kName, kCode, true})) return false;
  // AllTerms returns a copy, so SetTerm can insert into the store during the loop.
  for (const std::string& term : store.AllTerms()) {
    bool hasForms = false;
    for (int c = 0; c < kPluralCategoryCount; ++c) {
      const auto category = static_cast<PluralCategory>(c);
      if (const std::string* form = store.FindForm(source, term, category)) {
        store.SetTerm(kCode, term + "[" + std::string(PluralCategoryName(category)) + "]", Transform(*form));
        hasForms = true;
      }
    }
    // The store itself files the "other" form as the plain text, so a term with forms is not
    // written a second time.
    if (hasForms) continue;
    if (const std::string* text = store.Find(source, term)) store.SetTerm(kCode, term, Transform(*text));
  }
  return true;
}

}  // namespace Engine::Localization
