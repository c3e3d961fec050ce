#pragma once
// Golden traces: a text (a dispatch trace, DispatchTrace::Text) compared
// with a file kept beside the test, line by line.
//
//   const auto r = Testing::CompareWithGoldenTrace(text, Testing::GoldenPath(__FILE__, "turn_start.trace"));
//   EXPECT_TRUE(r.ok) << r.message;
//
// A golden trace changes only on purpose: with VESKO_UPDATE_GOLDEN=1 the
// file is (re)written from the text instead and the comparison passes. On a
// mismatch the message names the first line that differs, and the text is
// written below Testing::TempDir() ("golden-failures/<name>.actual").

#include <string>

namespace Testing {

struct GoldenTraceResult {
  bool ok = false;
  bool updated = false;  // the golden was rewritten
  std::string message;
};

GoldenTraceResult CompareWithGoldenTrace(const std::string& text, const std::string& goldenPath);

}  // namespace Testing
