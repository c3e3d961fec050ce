#pragma once
// Golden-image comparison for rendering tests.
//
//   auto shot = ScreenCapture::CaptureScreenshotAsTexture();
//   auto result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "scene.png"));
//   EXPECT_TRUE(result.ok) << result.message;
//
// Two pixels match when no channel differs by more than maxChannelDelta;
// an image matches when the share of pixels that do not is at most
// maxDifferingShare. With VESKO_UPDATE_GOLDEN=1 the golden file is
// (re)written from the image instead and the comparison passes. On a
// mismatch the image and a difference picture are written below
// Testing::TempDir() (keep them with VESKO_KEEP_TEST_FILES=1).
//
// A golden test that has no pixels to compare (no GL context) ends with
//   if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
// which skips it with the reason, or fails it where the run must compare
// pictures (VESKO_TEST_REQUIRE_GL=1, as ./test.sh sets under CI). At the end
// of the program a line says how many images were compared and how many
// were not, and why: "[ GOLDEN   ] 4 images compared with their golden pictures".

#include <gtest/gtest.h>

#include <string>

namespace Engine {
class Texture2D;
}

namespace Testing {

struct GoldenTolerance {
  int maxChannelDelta = 8;
  double maxDifferingShare = 0.005;
};

struct GoldenResult {
  bool ok = false;
  bool updated = false;       // the golden was rewritten
  int differingPixels = 0;
  int maxDelta = 0;
  std::string message;
};

// "<folder of sourceFile>/golden/<name>"; pass __FILE__.
std::string GoldenPath(const char* sourceFile, const std::string& name);

GoldenResult CompareWithGolden(const Engine::Texture2D& image, const std::string& goldenPath,
                               const GoldenTolerance& tolerance = {});

// True where VESKO_TEST_REQUIRE_GL=1: a golden test without pixels fails.
bool GoldenComparisonRequired();
// Counts an image a golden test could not compare, for the summary.
void CountGoldenNotCompared(const std::string& reason);

// The comparison alone, for images at hand.
GoldenResult CompareImages(const Engine::Texture2D& actual, const Engine::Texture2D& expected,
                           const GoldenTolerance& tolerance = {});

}  // namespace Testing

#define VESKO_GOLDEN_SKIP(reason)                                                                 \
  do {                                                                                            \
    const std::string veskoGoldenReason = (reason);                                               \
    ::Testing::CountGoldenNotCompared(veskoGoldenReason);                                         \
    if (::Testing::GoldenComparisonRequired())                                                    \
      GTEST_FAIL() << "this run must compare pictures (VESKO_TEST_REQUIRE_GL=1): " << veskoGoldenReason; \
    GTEST_SKIP() << "pixels not compared: " << veskoGoldenReason;                                 \
  } while (false)
