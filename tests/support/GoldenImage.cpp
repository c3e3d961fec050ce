/*
 * Compares a rendered picture with a stored PNG by counting the pixels whose channels differ too
 * far, or rewrites the stored file when the environment asks for it. CompareWithGolden handles the
 * files and passes the pixels to CompareImages, which touches neither files nor counts. Compared
 * and uncompared images are tallied in one process-wide GoldenCounts, which a gtest listener
 * prints when the test program ends.
 */
#include "support/GoldenImage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/render/ScreenCapture.h"
#include "support/TestSupport.h"

namespace Testing {

namespace {

// Only the exact text "1" counts; an unset variable, "0" and "true" all give false.
bool EnvIsOne(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && std::strcmp(v, "1") == 0;
}

bool UpdateRequested() { return EnvIsOne("VESKO_UPDATE_GOLDEN"); }

struct GoldenCounts {
  int compared = 0;
  std::map<std::string, int> notCompared;  // reason -> images
};

// The object is built on the first call, so it does not depend on the order in which static
// objects are initialized. It has no lock.
GoldenCounts& Counts() {
  static GoldenCounts counts;
  return counts;
}

std::string Images(int n) { return std::to_string(n) + (n == 1 ? " image" : " images"); }

// The program's last lines say what its golden tests compared, so a log
// shows at a glance whether the pictures were really looked at (./test.sh
// adds the lines of every test up).
class GoldenSummary : public testing::EmptyTestEventListener {
  void OnTestProgramEnd(const testing::UnitTest&) override {
    const GoldenCounts& c = Counts();
    if (c.compared > 0) {
      std::printf("[ GOLDEN   ] %s compared with %s golden picture%s\n", Images(c.compared).c_str(),
                  c.compared == 1 ? "its" : "their", c.compared == 1 ? "" : "s");
    }
    for (const auto& [reason, n] : c.notCompared) std::printf("[ GOLDEN   ] %s not compared: %s\n", Images(n).c_str(), reason.c_str());
    std::fflush(stdout);
  }
};

// Every test binary that compares pictures links this file.
[[maybe_unused]] const bool s_SummaryInstalled = [] {
  // gtest takes ownership of an appended listener and deletes it. This runs during static
  // initialization, so the listener is in place before main runs the tests.
  testing::UnitTest::GetInstance()->listeners().Append(new GoldenSummary);
  return true;
}();

}  // namespace

bool GoldenComparisonRequired() { return EnvIsOne("VESKO_TEST_REQUIRE_GL"); }

void CountGoldenNotCompared(const std::string& reason) { ++Counts().notCompared[reason]; }

std::string GoldenPath(const char* sourceFile, const std::string& name) {
  return (std::filesystem::path(SourcePath(sourceFile)).parent_path() / "golden" / name).string();
}

GoldenResult CompareImages(const Engine::Texture2D& actual, const Engine::Texture2D& expected,
                           const GoldenTolerance& tolerance) {
  GoldenResult r;
  // Pixels are compared by index, which means nothing across different sizes. This result has
  // differingPixels 0, so ok and the message carry the failure.
  if (actual.width() != expected.width() || actual.height() != expected.height()) {
    r.message = "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) + " differs from " +
                std::to_string(expected.width()) + "x" + std::to_string(expected.height());
    return r;
  }
  const auto& a = actual.rawPixels();
  const auto& e = expected.rawPixels();
  for (std::size_t i = 0; i < a.size() && i < e.size(); ++i) {
    // A pixel's distance is its largest channel difference, not the sum: differences of 3, 9, 0
    // and 0 give 9, which is over the default limit of 8.
    const int d = std::max({std::abs(a[i].r - e[i].r), std::abs(a[i].g - e[i].g), std::abs(a[i].b - e[i].b),
                            std::abs(a[i].a - e[i].a)});
    r.maxDelta = std::max(r.maxDelta, d);
    if (d > tolerance.maxChannelDelta) ++r.differingPixels;
  }
  // An empty image gets share 0 instead of a division by zero. With the default share of 0.005, a
  // 100x100 image passes with 50 differing pixels and fails with 51.
  const double share = a.empty() ? 0.0 : static_cast<double>(r.differingPixels) / static_cast<double>(a.size());
  r.ok = share <= tolerance.maxDifferingShare;
  r.message = std::to_string(r.differingPixels) + " of " + std::to_string(a.size()) + " pixels differ by more than " +
              std::to_string(tolerance.maxChannelDelta) + " (largest difference " + std::to_string(r.maxDelta) + ")";
  return r;
}

GoldenResult CompareWithGolden(const Engine::Texture2D& image, const std::string& goldenPath,
                               const GoldenTolerance& tolerance) {
  // This branch returns before the counter below, so a rewritten golden is not reported as
  // compared.
  if (UpdateRequested()) {
    GoldenResult r;
    r.ok = Engine::ScreenCapture::WritePng(image, goldenPath);
    r.updated = r.ok;
    r.message = r.ok ? "golden rewritten: " + goldenPath : "could not write " + goldenPath;
    return r;
  }
  std::ifstream in(goldenPath, std::ios::binary);
  if (!in) {
    GoldenResult r;
    r.message = "no golden image at " + goldenPath + " (run with VESKO_UPDATE_GOLDEN=1 to make it)";
    return r;
  }
  Engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The 1x1 size is a placeholder; the size check in CompareImages relies on LoadImage having set
  // the real one.
  Engine::Texture2D expected(1, 1);
  if (!expected.LoadImage(Engine::ByteView(bytes))) {
    GoldenResult r;
    r.message = "golden image " + goldenPath + " could not be decoded";
    return r;
  }
  // Counted once the golden is decoded, whether or not the images then match.
  ++Counts().compared;
  GoldenResult r = CompareImages(image, expected, tolerance);
  if (!r.ok) {
    const std::string stem = std::filesystem::path(goldenPath).stem().string();
    const std::string dir = TempDir() + "/golden-failures";
    Engine::ScreenCapture::WritePng(image, dir + "/" + stem + ".actual.png");
    // The difference picture needs pixels that pair up, so with unequal sizes only the .actual.png
    // is written.
    if (image.width() == expected.width() && image.height() == expected.height()) {
      Engine::Texture2D diff(image.width(), image.height());
      std::vector<Engine::Color32> px(image.rawPixels().size());
      for (std::size_t i = 0; i < px.size(); ++i) {
        const auto& a = image.rawPixels()[i];
        const auto& e = expected.rawPixels()[i];
        const int d = std::max({std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b), std::abs(a.a - e.a)});
        // Differences within the tolerance show as grey, four times brighter than they are: 5
        // becomes 20. Pixels over the tolerance turn red, so they stand out from that grey.
        const auto v = static_cast<std::uint8_t>(std::min(255, d * 4));
        px[i] = d > tolerance.maxChannelDelta ? Engine::Color32(255, 0, 0, 255) : Engine::Color32(v, v, v, 255);
      }
      diff.SetPixels32(px);
      Engine::ScreenCapture::WritePng(diff, dir + "/" + stem + ".diff.png");
    }
    r.message += "; image and difference written to " + dir;
  }
  return r;
}

}  // namespace Testing
