/*
 * Compares a text byte for byte with a golden file, or rewrites that file when the environment
 * asks for it. The update path returns before the golden is read, so it cannot report a
 * difference. Only after a mismatch are both texts split into lines, to word the message and to
 * save the actual text under the temporary folder.
 */
#include "views/support/GoldenTrace.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "support/TestSupport.h"

namespace Testing {

namespace {

bool UpdateRequested() {
  const char* v = std::getenv("VESKO_UPDATE_GOLDEN");
  return v != nullptr && std::strcmp(v, "1") == 0;
}

// The final newline adds no line: "a\nb\n" and "a\nb" both give two. Texts that differ only there
// still count as different, and the message then shows "(end)" on both sides.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The folder error can be ignored because a missing folder leaves the stream failed, which the
// return value reports.
bool Write(const std::string& path, const std::string& text) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

GoldenTraceResult CompareWithGoldenTrace(const std::string& text, const std::string& goldenPath) {
  GoldenTraceResult r;
  if (UpdateRequested()) {
    r.ok = Write(goldenPath, text);
    r.updated = r.ok;
    r.message = r.ok ? "golden rewritten: " + goldenPath : "could not write " + goldenPath;
    return r;
  }
  std::ifstream in(goldenPath, std::ios::binary);
  if (!in) {
    r.message = "no golden trace at " + goldenPath + " (run with VESKO_UPDATE_GOLDEN=1 to make it)";
    return r;
  }
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (expected == text) {
    r.ok = true;
    return r;
  }
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(text);
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  const std::string actualPath =
      TempDir() + "/golden-failures/" + std::filesystem::path(goldenPath).filename().string() + ".actual";
  Write(actualPath, text);
  r.message = goldenPath + " differs at line " + std::to_string(line + 1) + ":\n  golden: " +
              (line < want.size() ? want[line] : std::string("(end)")) +
              "\n  actual: " + (line < got.size() ? got[line] : std::string("(end)")) + "\n(the whole trace: " +
              actualPath + ")";
  return r;
}

}  // namespace Testing
