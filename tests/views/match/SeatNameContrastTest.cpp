// A seat's name on a banner is written in the seat's colour on the dark red
// ribbon; several seat colours are too dark to read on it alone, so each
// coloured span of a banner's text is haloed: every seat colour of the
// content must stand at least 4.5 : 1 from its halo, which rings each of its
// glyphs.

#include <gtest/gtest.h>

#include <string>

#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/UPlayersTestSupport.h"
#include "ui/utils/TextContrast.h"
#include "views/base/HudKit.h"

namespace {

using Vesko::Utils::TextContrast;

TEST(SeatNameContrastTest, RatiosRunFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  const Engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
  EXPECT_NEAR(TextContrast::ContrastRatio(black, white), 21.0f, 1e-3f);
  EXPECT_NEAR(TextContrast::ContrastRatio(white, black), 21.0f, 1e-3f);
  EXPECT_NEAR(TextContrast::ContrastRatio(white, white), 1.0f, 1e-6f);
  // A mid grey (#777777) just reaches the text floor on white.
  EXPECT_NEAR(TextContrast::ContrastRatio(Engine::Color(0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f), white), 4.48f,
              0.01f);
  EXPECT_EQ(TextContrast::HaloFor(black), TextContrast::kIvoryHalo);
  EXPECT_EQ(TextContrast::HaloFor(white), TextContrast::kInkHalo);
}

TEST(SeatNameContrastTest, EachColourSpanIsRingedByTheHaloForItsColour) {
  const struct {
    const char* text;
    const char* outlined;
  } cases[] = {
      {"plain words", "plain words"},
      {"<color=#3B3F8F><b>Dr Fenwright</b></color> is rolling the dice",
       "<outline=#FFFAF0><color=#3B3F8F><b>Dr Fenwright</b></color></outline> is rolling the dice"},
      {"<COLOR=#e8e0c8>Mrs Crane</Color> and <color=#1F8A8A80>Mr Marchbank</color>",
       "<outline=#120A0B><COLOR=#e8e0c8>Mrs Crane</Color></outline> and "
       "<outline=#120A0B><color=#1F8A8A80>Mr Marchbank</color></outline>"},
      // Nested spans each get their own; a stray close and a bad colour stay as they were.
      {"<color=#000000>a<color=#FFFFFF>b</color>c</color>",
       "<outline=#FFFAF0><color=#000000>a<outline=#120A0B><color=#FFFFFF>b</color></outline>c</color></outline>"},
      {"x</color><color=#12>y<color=#12", "x</color><color=#12>y<color=#12"},
      {"<color=red>z</color>", "<color=red>z</color>"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextContrast::OutlineColourSpans(c.text), c.outlined) << c.text;
}

TEST(SeatNameContrastTest, EverySeatColourReadsOnItsHaloWhereTheRibbonAloneFailsSome) {
  const auto content = UPlayersTesting::BuiltContent();
  ASSERT_TRUE(content);
  const auto suspects = content->GetAllSuspects();
  ASSERT_GE(suspects.size(), 6u);
  int unreadableOnTheRibbon = 0;
  for (const auto& suspect : suspects) {
    SCOPED_TRACE(suspect->UniqueId + " #" + suspect->Colour.ToHtmlRGB());
    const Engine::Color halo = TextContrast::HaloFor(suspect->Colour);
    EXPECT_GE(TextContrast::ContrastRatio(suspect->Colour, halo), TextContrast::kLegibleRatio);
    if (TextContrast::ContrastRatio(suspect->Colour, Vesko::View::HudKit::kRibbonColour) < TextContrast::kLegibleRatio)
      ++unreadableOnTheRibbon;
  }
  EXPECT_GT(unreadableOnTheRibbon, 0) << "the halo is there for colours the ribbon alone leaves unreadable";
}

}  // namespace
