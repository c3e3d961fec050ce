// The art manifest: every covered output has its source, tool and licence.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/tools/ArtManifest.h"
#include "content/tools/BundleWriter.h"
#include "support/TestSupport.h"

namespace Vesko::ContentBuild {
namespace {

class ArtManifestTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_Folder = Testing::NewTempSubdir("art-manifest");
    std::filesystem::create_directories(m_Folder + "/audio");
    std::ofstream(m_Folder + "/audio/ui.recipe") << "[Click]\n";
    m_Bundles.Add("audio", "Audio/Click.wav", "RIFF");
    m_Bundles.Add("pictures", "UI/Logo.png", "PNG");  // not covered yet
  }
  Diagnostics Check(const std::string& text) {
    Diagnostics diag;
    ArtManifest::Parse(text, "ArtManifest.txt", m_Folder, diag).Check(m_Bundles, diag);
    return diag;
  }
  std::string m_Folder;
  BundleWriter m_Bundles;
};

const std::string kGood = "@covers audio\naudio Audio/Click.wav | audio/ui.recipe#Click | sox | own work\n";

TEST_F(ArtManifestTest, AcceptsAManifestNamingEveryCoveredOutput) {
  const Diagnostics diag = Check("# comment\n" + kGood);
  std::ostringstream printed;
  diag.Print(printed);
  EXPECT_FALSE(diag.HasErrors()) << printed.str();
}

TEST_F(ArtManifestTest, RefusesOutputsWithoutALineAndLinesWithoutAnOutput) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"covered output without a line", "@covers audio\n", "the output audio Audio/Click.wav has no line"},
      {"newly covered bundle", kGood + "@covers pictures\n", "the output pictures UI/Logo.png has no line"},
      {"line naming nothing built", kGood + "audio Audio/Gone.wav | audio/ui.recipe | sox | own work\n",
       "audio Audio/Gone.wav is not an output of the build"},
      {"bundle not covered", kGood + "pictures UI/Logo.png | audio/ui.recipe | rsvg | own work\n",
       "the bundle pictures is not in @covers"},
      {"source not there", "@covers audio\naudio Audio/Click.wav | audio/gone.recipe#Click | sox | own work\n",
       "the source audio/gone.recipe of audio Audio/Click.wav is not there"},
      {"licence missing", "@covers audio\naudio Audio/Click.wav | audio/ui.recipe | sox |\n",
       "expected <bundle> <path>"},
      {"named twice", kGood + "audio Audio/Click.wav | audio/ui.recipe | sox | own work\n", "is named twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Diagnostics diag = Check(c.text);
    std::ostringstream printed;
    diag.Print(printed);
    EXPECT_TRUE(diag.Contains(c.message)) << printed.str();
  }
}

}  // namespace
}  // namespace Vesko::ContentBuild
