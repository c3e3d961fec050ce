/*
 * Checks the made-up test language: Transform accents and brackets a text, LooksTransformed
 * recognises the result, and AddTo builds a whole language in a TermStore from an existing one.
 * Placeholders and tags must come through unchanged, since later formatting reads them.
 */
#include "engine/localization/PseudoLanguage.h"

#include <gtest/gtest.h>

#include "engine/localization/TermStore.h"

namespace Engine::Localization {
namespace {

TEST(PseudoLanguage, AccentsAndBracketsTextButKeepsWhatFormattingReads) {
  EXPECT_EQ(PseudoLanguage::Transform("Roll the dice"), "[Ŕôļļ ţĥé ðîçé]");
  EXPECT_EQ(PseudoLanguage::Transform("{0}'s turn"), "[{0}'š ţûŕñ]");
  EXPECT_EQ(PseudoLanguage::Transform("<b>Friend</b> code: {[FriendCode]}"), "[<b>Ƒŕîéñð</b> çôðé: {[FriendCode]}]");
  // %ROOM_CODE% is kept as a placeholder, but the lone percent sign after 100 opens none, so
  // "sure" is still accented.
  EXPECT_EQ(PseudoLanguage::Transform("Room %ROOM_CODE% 100% sure"), "[Ŕôôɱ %ROOM_CODE% 100% šûŕé]");
  // A brace that is never closed is no placeholder, and its text is accented like any other.
  EXPECT_EQ(PseudoLanguage::Transform("{unclosed"), "[{ûñçļôšéð]");
}

TEST(PseudoLanguage, ToldApartFromTextWrittenInCode) {
  EXPECT_TRUE(PseudoLanguage::LooksTransformed("[Þļáý]"));
  // Tags and surrounding blanks are looked past before the brackets are checked.
  EXPECT_TRUE(PseudoLanguage::LooksTransformed("  <color=#fff>[Þļáý]</color> "));
  EXPECT_TRUE(PseudoLanguage::LooksTransformed("[Þáĝé] [2]"));
  EXPECT_FALSE(PseudoLanguage::LooksTransformed("Play"));
  EXPECT_FALSE(PseudoLanguage::LooksTransformed("[Play"));
  EXPECT_FALSE(PseudoLanguage::LooksTransformed(""));
}

TEST(PseudoLanguage, CopiesEveryTermAndPluralFormOfTheSource) {
  TermStore store;
  ASSERT_TRUE(store.AddLanguage({"English (UK)", "en-GB", true}));
  ASSERT_TRUE(store.SetTerm("en-GB", "Play", "Play"));
  ASSERT_TRUE(store.SetTerm("en-GB", "More[one]", "one more"));
  ASSERT_TRUE(store.SetTerm("en-GB", "More[other]", "{0} more"));
  // French is not in the store, so there is nothing to copy.
  EXPECT_FALSE(PseudoLanguage::AddTo(store, "fr"));
  ASSERT_TRUE(PseudoLanguage::AddTo(store, "en-GB"));
  const int pseudo = store.FindByCode(PseudoLanguage::kCode, false);
  ASSERT_GE(pseudo, 0);
  EXPECT_EQ(*store.Find(pseudo, "Play"), "[Þļáý]");
  EXPECT_EQ(*store.FindForm(pseudo, "More", PluralCategory::One), "[ôñé ɱôŕé]");
  // Looking up a term with plural forms without naming one gives its "other" form.
  EXPECT_EQ(*store.Find(pseudo, "More"), "[{0} ɱôŕé]");
}

}  // namespace
}  // namespace Engine::Localization
