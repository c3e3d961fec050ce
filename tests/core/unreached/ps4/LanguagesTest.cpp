// The console's language numbers by language code.

#include "core/unreached/ps4/Languages.h"

#include <gtest/gtest.h>

namespace {

using Qzt::PS4::Languages;

// Looks up each code of a hand-written table and expects its number, or -1 for a code the lookup
// does not know.
TEST(LanguagesTest, EveryCodeOfTheTableAndCodesItLacks) {
  struct Case {
    const char* code;
    int number;
  };
  // Some regional codes share the plain code's number, as en and en-US both give 1, while en-GB
  // has its own 18. There is no falling back from an unknown region, so en-AU gives -1 and not 1.
  const Case cases[] = {
      {"ja", 0},       {"en", 1},      {"en-US", 1},  {"fr", 2},     {"es", 3},     {"es-ES", 3},   {"de", 4},
      {"it", 5},       {"nl", 6},      {"pt", 7},     {"pt-PT", 7},  {"ru", 8},     {"ko", 9},      {"zh-Hant", 10},
      {"zh-Hans", 11}, {"fi", 12},     {"sv", 13},    {"da", 14},    {"no", 15},    {"pl", 16},     {"pt-BR", 17},
      {"en-GB", 18},   {"tr", 19},     {"es-LA", 20}, {"ar", 21},    {"fr-CA", 22}, {"cs", 23},     {"hu", 24},
      {"el", 25},      {"ro", 26},     {"th", 27},    {"vi", 28},    {"id", 29},    {"uk", 30},
      // Case counts, and so does every character.
      {"EN", -1},      {"En", -1},     {"pt-br", -1}, {"zh-hant", -1}, {"en-AU", -1}, {"en_GB", -1}, {"en ", -1},
      {"", -1},        {"e", -1},      {"english", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Languages::GetLanguageNumberFromLanguageCode(c.code), c.number) << c.code;
}

}  // namespace
