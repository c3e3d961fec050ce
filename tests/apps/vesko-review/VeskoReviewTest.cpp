// The review pages' build step: with no OpenGL to draw with it says so, draws
// nothing and lets the build go on; a wrong command line is refused.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// args: the tool's own arguments. Becomes the tool; SDL's dummy video driver
// has no OpenGL.
VESKO_TEST_CHILD(run_vesko_review_without_gl) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("vesko-review"));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(VESKO_REVIEW_EXECUTABLE, argv.data());
  return 127;
}

TEST(VeskoReview, WithoutOpenGlItSaysSoDrawsNothingAndPasses) {
  if (Testing::UnderAddressSanitizer()) GTEST_SKIP() << "a sanitised build's tool draws no pages at all";
  const std::string out = Testing::NewTempSubdir("review-pages");
  const Testing::ChildResult run =
      Testing::RunChild("run_vesko_review_without_gl", {"--content", "/nonexistent/content", "--out", out});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("the review pages of the 3D content are not drawn: no OpenGL context with SDL's dummy "
                            "video driver"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(fs::is_empty(out));
}

TEST(VeskoReview, AWrongCommandLineIsRefused) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"--content", "c"}, {"--out", "o", "--content"}, {"--content", "c", "--out", "o", "--colour", "x"}}) {
    const Testing::ChildResult run = Testing::RunChild("run_vesko_review_without_gl", args);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("usage: vesko-review"), std::string::npos) << run.output;
  }
}

}  // namespace
