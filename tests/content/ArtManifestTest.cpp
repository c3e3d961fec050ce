// The art manifest: every output of every bundle has its source, tool and licence.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/tools/ArtManifest.h"
#include "content/tools/BundleWriter.h"
#include "support/TestSupport.h"

namespace Vesko::ContentBuild {
namespace {

// Builds small manifests as text, parses them against a temporary source folder and checks them
// against bundles filled in memory, then looks at the messages gathered. The base fixture lays
// down one recipe and two outputs; the derived one adds five outputs in two more bundles for the
// pattern lines. Refusals run as tables through a shared loop, while tests that also ask which
// line answers for an output keep the parsed manifest and call its lookup. The star matching is
// tried alone, without folder or bundles.
class ArtManifestTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_Folder = Testing::NewTempSubdir("art-manifest");
    // The folder has to come first: an ofstream creates a file but not its parent directory.
    std::filesystem::create_directories(m_Folder + "/audio");
    std::ofstream(m_Folder + "/audio/ui.recipe") << "[Click]\n";
    m_Bundles.Add("audio", "Audio/Click.wav", "RIFF");
    m_Bundles.Add("pictures", "UI/Logo.png", "PNG");
  }
  // Parsing and checking write into the same fresh Diagnostics, so a case can expect a malformed
  // line or a missing output without saying which step reports it.
  Diagnostics Check(const std::string& text) {
    Diagnostics diag;
    ArtManifest::Parse(text, "ArtManifest.txt", m_Folder, diag).Check(m_Bundles, diag);
    return diag;
  }
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // Each manifest reports its fault.
  template <std::size_t N>
  void ExpectEachReported(const Case (&cases)[N]) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const Diagnostics diag = Check(c.text);
      std::ostringstream printed;
      diag.Print(printed);
      // Looks for the expected message alone; further faults in the same text do not fail the
      // case. The empty manifest, for one, leaves two outputs without a line and names just the
      // logo here.
      EXPECT_TRUE(diag.Contains(c.message)) << printed.str();
    }
  }
  std::string m_Folder;
  BundleWriter m_Bundles;
};

// A line reads bundle and path, source with an optional #part, tool, licence. The closing newline
// lets the constants be joined into longer manifests.
const std::string kClick = "audio Audio/Click.wav | audio/ui.recipe#Click | sox | own work\n";
// The recipe holds no logo section, yet this line is accepted: what has to exist is the file named
// before the #.
const std::string kLogo = "pictures UI/Logo.png | audio/ui.recipe#logo | content_tool | own work\n";
// Must stay below the two constants it joins, as strings in one source file are initialised in the
// order they are defined.
const std::string kGood = kClick + kLogo;

TEST_F(ArtManifestTest, AcceptsAManifestNamingEveryOutput) {
  const Diagnostics diag = Check("# comment\n" + kGood);
  std::ostringstream printed;
  diag.Print(printed);
  EXPECT_FALSE(diag.HasErrors()) << printed.str();
}

TEST_F(ArtManifestTest, RefusesOutputsWithoutALineAndLinesWithoutAnOutput) {
  // Cases about the Click line itself start from kLogo, not kGood, or a second Click line would
  // also be named twice. A line is known by bundle and path together: "sounds Audio/Click.wav"
  // does not stand for the audio bundle's file, and a repeat counts even with another source.
  const Case cases[] = {
      {"output without a line", kLogo, "the output audio Audio/Click.wav has no line"},
      {"no bundle is exempt", kClick, "the output pictures UI/Logo.png has no line"},
      {"empty manifest", "", "the output pictures UI/Logo.png has no line"},
      {"no @covers", "@covers audio\n" + kGood, "every output of every bundle needs its line: there is no @covers"},
      {"line naming nothing built", kGood + "audio Audio/Gone.wav | audio/ui.recipe | sox | own work\n",
       "audio Audio/Gone.wav is not an output of the build"},
      {"line naming another bundle", kGood + "sounds Audio/Click.wav | audio/ui.recipe | sox | own work\n",
       "sounds Audio/Click.wav is not an output of the build"},
      {"source not there", kLogo + "audio Audio/Click.wav | audio/gone.recipe#Click | sox | own work\n",
       "the source audio/gone.recipe of audio Audio/Click.wav is not there"},
      {"licence missing", kLogo + "audio Audio/Click.wav | audio/ui.recipe | sox |\n", "expected <bundle> <path>"},
      {"named twice", kGood + "audio Audio/Click.wav | audio/ui.recipe | sox | own work\n", "is named twice"},
  };
  ExpectEachReported(cases);
}

TEST(ArtManifestPattern, StarStaysInASegmentAndTwoStarsCrossThem) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  };
  // The pattern has to take in the whole text, so "*.png" fails on "Board.png.gltf". A star may
  // stand for nothing, and several can share a name: in "MatCap_MapRoom_Lit.png" they take "Map"
  // and "_Lit".
  const Case cases[] = {
      {"MatCap/*.png", "MatCap/MatCap_Harrowmere.png", true},
      {"MatCap/*.png", "MatCap/Rooms/MatCap_Harrowmere.png", false},
      {"MatCap/**.png", "MatCap/Rooms/MatCap_Harrowmere.png", true},
      {"GameAssets/3D/**", "GameAssets/3D/Tokens/Harrowmere/Tokens.gltf", true},
      {"GameAssets/3D/**", "GameAssets/UI/Logo.png", false},
      {"*_3d", "harrowmere_3d", true},
      {"*_3d", "harrowmere_ui", false},
      {"MatCap_*Room*.png", "MatCap_MapRoom_Lit.png", true},
      {"*.png", "Board.png.gltf", false},
      {"*", "", true},
      {"a*", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ArtManifest::Matches(c.pattern, c.text), c.matches) << c.pattern << " against " << c.text;
}

class ArtManifestPatternTest : public ArtManifestTest {
protected:
  void SetUp() override {
    // The override replaces the base set-up, so it is called here; without it the recipe and the
    // two outputs that kGood names would be absent.
    ArtManifestTest::SetUp();
    m_Bundles.Add("harrowmere_3d", "MatCap/MatCap_Harrowmere.png", "PNG");
    m_Bundles.Add("harrowmere_3d", "MatCap/MatCap_Harrowmere_Chapel.png", "PNG");
    m_Bundles.Add("harrowmere_3d", "Scenes/Harrowmere.template.json", "{}");
    m_Bundles.Add("harrowmere_ui", "GameAssets/3D/Tokens/Tokens.gltf", "{}");
    m_Bundles.Add("harrowmere_ui", "UI/Icon.png", "PNG");
  }
};

// Six lines cover seven outputs: "*_3d MatCap/MatCap_*.png" takes both MatCap pictures, and "**"
// is needed to get past the Tokens folder. Their number and order matter, since an expected
// message below quotes line numbers.
const std::string kPatterns =
    kGood +
    "*_3d MatCap/MatCap_*.png | audio/ui.recipe#palette | content_tool | own work\n"
    "harrowmere_3d Scenes/Harrowmere.template.json | audio/ui.recipe | content_tool | own work\n"
    "harrowmere_ui GameAssets/3D/**.gltf | audio/ui.recipe | content_tool | own work\n"
    "harrowmere_ui UI/*.png | audio/ui.recipe#icon | content_tool | own work\n";

TEST_F(ArtManifestPatternTest, APatternLineCoversEveryOutputItMatches) {
  Diagnostics diag;
  const ArtManifest manifest = ArtManifest::Parse(kPatterns, "ArtManifest.txt", m_Folder, diag);
  manifest.Check(m_Bundles, diag);
  std::ostringstream printed;
  diag.Print(printed);
  EXPECT_FALSE(diag.HasErrors()) << printed.str();
  // Find gives a null pointer when no line answers, so the assertion stops the test before the
  // pointer is followed.
  ASSERT_NE(manifest.Find("harrowmere_3d", "MatCap/MatCap_Harrowmere_Chapel.png"), nullptr);
  // The part after the # occurs on one line of the manifest, which shows which line answered.
  EXPECT_EQ(manifest.Find("harrowmere_3d", "MatCap/MatCap_Harrowmere_Chapel.png")->source, "audio/ui.recipe#palette");
  ASSERT_NE(manifest.Find("harrowmere_ui", "UI/Icon.png"), nullptr);
  EXPECT_EQ(manifest.Find("harrowmere_ui", "UI/Icon.png")->source, "audio/ui.recipe#icon");
}

TEST_F(ArtManifestPatternTest, RefusesUnnamedOutputsStrayPatternsAndAmbiguousOnes) {
  // "harrowmere_3d **" covers all of that bundle and the second line covers the icon, leaving
  // Tokens.gltf as the one output unnamed.
  const std::string others = kGood + "harrowmere_3d ** | audio/ui.recipe | t | own work\n" +
                             "harrowmere_ui UI/*.png | audio/ui.recipe | t | own work\n";
  const Case cases[] = {
      {"a folder without its line", others, "the output harrowmere_ui GameAssets/3D/Tokens/Tokens.gltf has no line"},
      {"star does not cross a folder", others + "harrowmere_ui GameAssets/3D/*.gltf | audio/ui.recipe | t | own work\n",
       "the output harrowmere_ui GameAssets/3D/Tokens/Tokens.gltf has no line"},
      {"pattern matching nothing", kPatterns + "*_3d Boards/*.gltf | audio/ui.recipe | t | own work\n",
       "*_3d Boards/*.gltf matches no output of the build"},
      {"pattern of another bundle", kPatterns + "*_2d MatCap/*.png | audio/ui.recipe | t | own work\n",
       "*_2d MatCap/*.png matches no output of the build"},
      {"two patterns for one output", kPatterns + "harrowmere_3d MatCap/*Chapel.png | audio/ui.recipe | t | own work\n",
       "the output harrowmere_3d MatCap/MatCap_Harrowmere_Chapel.png matches more than one pattern line (lines 3 7)"},
      {"pattern named twice", kPatterns + "*_3d MatCap/MatCap_*.png | audio/ui.recipe | t | own work\n",
       "*_3d MatCap/MatCap_*.png is named twice"},
      {"pattern's source not there", kGood + "harrowmere_3d ** | art/gone.txt | t | own work\n",
       "the source art/gone.txt of harrowmere_3d ** is not there"},
  };
  ExpectEachReported(cases);
}

TEST_F(ArtManifestPatternTest, AnExactLineWinsOverThePatternsMatchingItsOutput) {
  const std::string text = kPatterns + "harrowmere_3d MatCap/*Chapel.png | audio/ui.recipe | t | own work\n" +
                           "harrowmere_3d MatCap/MatCap_Harrowmere_Chapel.png | audio/ui.recipe#chapel | t | own work\n";
  Diagnostics diag;
  const ArtManifest manifest = ArtManifest::Parse(text, "ArtManifest.txt", m_Folder, diag);
  manifest.Check(m_Bundles, diag);
  std::ostringstream printed;
  diag.Print(printed);
  // The exact line settles the output; the narrower pattern then matches nothing left to it.
  EXPECT_TRUE(diag.Contains("harrowmere_3d MatCap/*Chapel.png matches no output of the build")) << printed.str();
  EXPECT_FALSE(diag.Contains("more than one pattern line")) << printed.str();
  ASSERT_NE(manifest.Find("harrowmere_3d", "MatCap/MatCap_Harrowmere_Chapel.png"), nullptr);
  // The lookup follows the same precedence as the check: #chapel comes from the exact line, where
  // the wide pattern would give #palette.
  EXPECT_EQ(manifest.Find("harrowmere_3d", "MatCap/MatCap_Harrowmere_Chapel.png")->source, "audio/ui.recipe#chapel");
}

}  // namespace
}  // namespace Vesko::ContentBuild
