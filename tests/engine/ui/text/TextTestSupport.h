#pragma once
// Fonts for text tests: the DejaVu faces the content ships (Sans and
// Sans-Bold) and, for fallback cases, Sans Mono, which lacks letters Sans
// has (Hebrew among them). They come from the system's fonts-dejavu-core,
// the package the content build takes them from.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontRegistry.h"

namespace Testing {

std::string DejaVuPath(const std::string& file);
// Loaded once per process; null (with a failed expectation) when missing.
std::shared_ptr<Engine::UI::Font> DejaVu(const std::string& name);

// Registers DejaVuSans (with its bold face as the Bold variant) as the
// registry's default; clears the registry afterwards.
class TextTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  std::shared_ptr<Engine::UI::Font> m_Sans;
  std::shared_ptr<Engine::UI::Font> m_Bold;
};

}  // namespace Testing
