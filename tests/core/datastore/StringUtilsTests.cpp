/*
 * Pins the exact text the naming helpers return, using fixed pairs of input and output. A table
 * covers the combined style and case settings, and further tests cover the single conversions and
 * the names built for generated constants.
 */
#include <gtest/gtest.h>

#include "core/datastore/StringUtils.h"

using Qzt::DataStore::StringUtils;
using Style = StringUtils::EStringStyle;
using Case = StringUtils::EStringCase;

TEST(StringUtils, ApplyStringSettings) {
  struct Row {
    const char* in;
    Style style;
    Case stringCase;
    const char* out;
  };
  // Blanks go even when the style is Retain, as "rollingdice" shows. With SnakeCase, "Game Mode"
  // first becomes "GameMode", and its inner capital then gives "game_mode".
  const Row rows[] = {
      {"in main menu", Style::CamelCase, Case::Retain, "Inmainmenu"},  // blanks go before the style
      {"In_Main_Menu", Style::CamelCase, Case::Retain, "InMainMenu"},
      {"Game Mode", Style::SnakeCase, Case::Retain, "game_mode"},
      {"GameMode", Style::Retain, Case::UpperCase, "GAMEMODE"},
      {"Rolling Dice", Style::Retain, Case::LowerCase, "rollingdice"},
      {"ACH_GAME_PLAYED", Style::Retain, Case::Retain, "ACH_GAME_PLAYED"},
  };
  for (const Row& r : rows) EXPECT_EQ(StringUtils::ApplyStringSettings(r.in, r.style, r.stringCase), r.out) << r.in;
}

TEST(StringUtils, CaseConversions) {
  EXPECT_EQ(StringUtils::CamelCaseToUnderscores("GameMode"), "game_mode");
  EXPECT_EQ(StringUtils::CamelCaseToUnderscores("Ab"), "ab");
  // A capital in the last position gets no underscore: in "ABC" only B is split off, and the X of
  // "MyNameX" stays attached. Passing false keeps the letter case.
  EXPECT_EQ(StringUtils::CamelCaseToUnderscores("ABC", false), "A_BC");
  EXPECT_EQ(StringUtils::CamelCaseToUnderscores("MyNameX", false), "My_NameX");
  EXPECT_EQ(StringUtils::CamelCaseToUnderscores("", false), "");

  EXPECT_EQ(StringUtils::UnderscoresToCamelCase("in_main_menu"), "InMainMenu");
  // An underscore is dropped together with raising the character after it. In "a__b" that
  // character is the second underscore, which stays, so b remains small; leading and trailing
  // underscores stay as well.
  EXPECT_EQ(StringUtils::UnderscoresToCamelCase("a__b"), "A_b");
  EXPECT_EQ(StringUtils::UnderscoresToCamelCase("_ab"), "_ab");
  EXPECT_EQ(StringUtils::UnderscoresToCamelCase("ab_"), "Ab_");
  EXPECT_EQ(StringUtils::UnderscoresToCamelCase("x"), "X");
  EXPECT_EQ(StringUtils::UnderscoresToCamelCase(""), "");
}

TEST(StringUtils, GeneratedConstantNames) {
  EXPECT_EQ(StringUtils::ToConstantName("Music_FrontEnd_Intro"), "MUSIC_FRONT_END_INTRO");
  // A break comes where a small letter meets a capital or a digit, so "Dice3" splits.
  // "GDPRConfirmed" has no such place and stays whole, as does "PS4" below.
  EXPECT_EQ(StringUtils::ToConstantName("SFX_RollDice3"), "SFX_ROLL_DICE_3");
  EXPECT_EQ(StringUtils::ToConstantName("GDPRConfirmed"), "GDPRCONFIRMED");
  EXPECT_EQ(StringUtils::ToConstantName("ViriSheetHelpAccessed"), "VIRI_SHEET_HELP_ACCESSED");
  // The part before the first slash is left out of the constant name; the class name is taken from
  // it instead.
  EXPECT_EQ(StringUtils::ToLocalizationKeyConstantName("GeneralFrontend/Text/Avatar_PS4"), "TEXT_AVATAR_PS4");
  EXPECT_EQ(StringUtils::ToLocalizationKeyConstantName("Achievements/Text/ACH_GAME_PLAYED"), "TEXT_ACH_GAME_PLAYED");
  EXPECT_EQ(StringUtils::ToLocalizationKeyClassName("Achievements/Text/ACH_GAME_PLAYED"), "Achievements");
  EXPECT_EQ(StringUtils::ToLocalizationKeyConstantName("Buttons/Button/Play"), "BUTTON_PLAY");
}
