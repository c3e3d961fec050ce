// The settings screen's fixed rules: volume rounding with ties to even, the
// stepper wrap, the language labels, the resolution list, the option
// tables and the quit popup's routing over game types and match states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/Localizer.h"
#include "frontend/settings/SettingsOptions.h"
#include "frontend/settings/SettingsQuitRoute.h"

namespace {

using Vesko::SettingsOptions;
using Vesko::SettingsQuitRoute;
using Step = SettingsQuitRoute::EStep;

// The inputs 0.125, 0.375 and 0.625 are exact in binary, so they are true ties: 12.5 goes to 12,
// 37.5 to 38 and 62.5 to 62. Rounding halves up would give 0.13 and 0.63 for the first and the
// third.
TEST(SettingsOptions, VolumesRoundToTwoDecimalsWithTiesToEven) {
  struct Case {
    float in, out;
  };
  for (const Case& c : {Case{0.125f, 0.12f}, Case{0.375f, 0.38f}, Case{0.625f, 0.62f}, Case{0.8f, 0.8f},
                        Case{0.8049f, 0.8f}, Case{0.0f, 0.0f}, Case{1.0f, 1.0f}, Case{0.333333f, 0.33f}}) {
    EXPECT_FLOAT_EQ(SettingsOptions::RoundVolume(c.in), c.out) << c.in;
  }
}

// The arguments are the current index, the step and the number of entries. With 7 entries, 0 - 1
// becomes 6 and 6 + 1 becomes 0.
TEST(SettingsOptions, SteppersWrapAtBothEnds) {
  EXPECT_EQ(SettingsOptions::Wrap(0, -1, 7), 6);
  EXPECT_EQ(SettingsOptions::Wrap(6, 1, 7), 0);
  EXPECT_EQ(SettingsOptions::Wrap(2, 1, 7), 3);
  EXPECT_EQ(SettingsOptions::Wrap(3, 0, 7), 3);
  // An unknown current entry steps from before the first.
  EXPECT_EQ(SettingsOptions::Wrap(-1, 1, 7), 0);
  // Stepping back from -1 gives the last entry, 6. A plain modulo of -2 by 7 would give 5, so the
  // unknown index needs its own handling.
  EXPECT_EQ(SettingsOptions::Wrap(-1, -1, 7), 6);
  // An empty list gives 0, where a modulo by the count would divide by zero.
  EXPECT_EQ(SettingsOptions::Wrap(0, 1, 0), 0);
}

TEST(SettingsOptions, LanguageLabelsMarkTheTwoEnglishesAndShowAnUnknownCode) {
  using Engine::Localization::Localizer;
  // The localizer is shared by the whole process, so the test clears it before loading its own
  // languages and again at the end.
  Localizer::Reset();
  ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English (UK)", "code": "en-GB"}])j"));
  ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"GeneralFrontend/Text/English": "English",
      "GeneralFrontend/Text/PortugueseBrazil": "Portuguese (Brazil)"})j"));
  Localizer::SetCurrentLanguage("English (UK)");
  // Both English codes read the same term, "English", and the suffix tells them apart. A code
  // without a table row, such as nl, is shown as it is.
  EXPECT_EQ(SettingsOptions::LanguageLabel("en-GB"), "English(GB)");
  EXPECT_EQ(SettingsOptions::LanguageLabel("en-US"), "English(US)");
  EXPECT_EQ(SettingsOptions::LanguageLabel("pt-BR"), "Portuguese (Brazil)");
  EXPECT_EQ(SettingsOptions::LanguageLabel("nl"), "nl");
  EXPECT_EQ(SettingsOptions::LanguageIndex("pt-BR"), 6);
  // The -1 for an unknown code is the same index that Wrap accepts as an unknown current entry.
  EXPECT_EQ(SettingsOptions::LanguageIndex("nl"), -1);
  Localizer::Reset();
}

TEST(SettingsOptions, TheResolutionListHasOneEntryPerSizeInTheEnginesOrder) {
  // A fake mode list: a size repeated with another refresh rate appears once.
  const std::vector<Engine::Resolution> modes{{2560, 1440, 144}, {1920, 1080, 60}, {1920, 1080, 50},
                                              {1280, 720, 60}, {800, 600, 0}};
  std::vector<std::string> texts;
  const auto entries = SettingsOptions::ResolutionEntries(modes, &texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"2560x1440", "1920x1080", "1280x720", "800x600"}));
  ASSERT_EQ(entries.size(), 4u);
  // Of the two 1920x1080 modes the first one listed is kept, the one at 60 and not the one at 50.
  EXPECT_EQ(entries[1], (Engine::Resolution{1920, 1080, 60}));
  // The texts vector still holds the four labels from above, so this also shows that the call
  // clears its output when there are no modes.
  EXPECT_TRUE(SettingsOptions::ResolutionEntries({}, &texts).empty());
  EXPECT_TRUE(texts.empty());
}

// A table lookup with an index outside its range gives nullopt, so a caller can tell a bad index
// from a real value. That matters for anti-aliasing, where 0 samples is a valid answer.
TEST(SettingsOptions, EntriesOutsideTheTablesChangeNothing) {
  EXPECT_EQ(SettingsOptions::DisplayMode(0), Engine::FullScreenMode::ExclusiveFullScreen);
  EXPECT_EQ(SettingsOptions::DisplayMode(1), Engine::FullScreenMode::FullScreenWindow);
  EXPECT_EQ(SettingsOptions::DisplayMode(2), Engine::FullScreenMode::Windowed);
  EXPECT_EQ(SettingsOptions::DisplayMode(3), std::nullopt);
  EXPECT_EQ(SettingsOptions::DisplayMode(-1), std::nullopt);
  // MaximizedWindow is not among the three modes above, so it is shown as entry 2, the windowed
  // one.
  EXPECT_EQ(SettingsOptions::DisplayIndex(Engine::FullScreenMode::MaximizedWindow), 2);
  EXPECT_EQ(SettingsOptions::FrameRate(0), 30);
  EXPECT_EQ(SettingsOptions::FrameRate(3), 144);
  EXPECT_EQ(SettingsOptions::FrameRate(4), std::nullopt);
  EXPECT_EQ(SettingsOptions::AntiAliasingSamples(0), 0);
  EXPECT_EQ(SettingsOptions::AntiAliasingSamples(3), 8);
  EXPECT_EQ(SettingsOptions::AntiAliasingSamples(7), std::nullopt);
  // A level with "Mobile" anywhere in its name is dropped, with or without a space beside it. The
  // others keep their order.
  EXPECT_EQ(SettingsOptions::GraphicsLevels({"Low", "Mobile Low", "Very High", "HighMobile"}),
            (std::vector<std::string>{"Low", "Very High"}));
  EXPECT_EQ(SettingsOptions::GraphicsTerm("Very High"), "GeneralFrontend/Text/VeryHigh");
}

// Read against the case texts, the five flags are in order: running single-player match, match
// finished, main application, local play, tasks to resolve. They are given by position, so
// reordering the fields of Situation would change the meaning of the cases without a compile
// error.
TEST(SettingsQuitRoute, TheWayOutFollowsTheGameTypeAndTheMatchState) {
  struct Case {
    const char* what;
    SettingsQuitRoute::Situation situation;
    std::vector<Step> steps;
  };
  // Every expected route starts with these two steps, the popup before the menu. The vectors are
  // compared element by element, so the order of the steps is tested too.
  const std::vector<Step> head{Step::ClosePopup, Step::CloseMenu};
  auto with = [&head](std::vector<Step> tail) {
    std::vector<Step> all = head;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  // A finished match on the main application goes to the progress even in local play. Otherwise
  // local play leads to the main menu even with tasks, and in the remaining cases the tasks
  // decide.
  const Case cases[] = {
      {"a running single-player match saves and goes to the main menu without tasks",
       {true, false, true, false, false}, with({Step::SaveGame, Step::GoToMainMenu})},
      {"with tasks to resolve it goes to the case-file progress", {true, false, true, false, true},
       with({Step::SaveGame, Step::GoToCaseFileProgress})},
      {"a finished match on the main application goes to the progress even without tasks",
       {false, true, true, false, false}, with({Step::GoToCaseFileProgress})},
      {"a finished local-play match on the main screen too", {false, true, true, true, false},
       with({Step::GoToCaseFileProgress})},
      {"local play with tasks goes to the main menu", {false, false, true, true, true}, with({Step::GoToMainMenu})},
      {"the companion phone after the end: the main menu", {false, true, false, true, true},
       with({Step::GoToMainMenu})},
      {"a finished match on the companion without local play follows the tasks", {false, true, false, false, true},
       with({Step::GoToCaseFileProgress})},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsQuitRoute::Steps(c.situation), c.steps) << c.what;
}

}  // namespace
