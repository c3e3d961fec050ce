/*
 * Loads DejaVu faces into a process-wide cache and, around each text test, registers them and
 * clears the registry again. Cached fonts outlive a test, so both ends also empty the Sans
 * fallback list.
 */
#include "TextTestSupport.h"

#include <map>

namespace Testing {

using namespace Engine::UI;

std::string DejaVuPath(const std::string& file) { return "/usr/share/fonts/truetype/dejavu/" + file; }

std::shared_ptr<Font> DejaVu(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Font>> cache;
  // A failed load leaves a null entry, so the next call tries again.
  auto& font = cache[name];
  if (!font) font = Font::LoadFromFile(DejaVuPath(name + ".ttf"));
  EXPECT_TRUE(font) << "font " << name << " (Debian package fonts-dejavu-core)";
  return font;
}

void TextTest::SetUp() {
  FontRegistry::Clear();
  m_Sans = DejaVu("DejaVuSans");
  m_Bold = DejaVu("DejaVuSans-Bold");
  ASSERT_TRUE(m_Sans && m_Bold);
  m_Sans->SetStyleVariant(FontStyles::Bold, m_Bold);
  m_Sans->SetFallbackFonts({});
  FontRegistry::Register("DejaVuSans", m_Sans);
  FontRegistry::Register("DejaVuSans-Bold", m_Bold);
}

void TextTest::TearDown() {
  m_Sans->SetFallbackFonts({});
  FontRegistry::Clear();
}

}  // namespace Testing
