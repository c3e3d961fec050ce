/*
 * Tests fonts from loading to glyph pixels: face names and metrics, refusal of bad data, character
 * lookup through fallbacks, shaping, the registry, the glyph atlas and synthetic styles. They work
 * on real DejaVu files, because the expected results depend on what those faces contain. The
 * registry, the streaming assets path and the atlas rebuild event are global, so the tests that
 * use them clear or detach what they touch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/TestSupport.h"
#include "TextTestSupport.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Application.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontAtlas.h"
#include "engine/ui/text/FontRegistry.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

constexpr char32_t kAlef = 0x05D0;  // in DejaVu Sans, not in Sans Mono

// A file that cannot be opened gives empty bytes, since both iterators are then at the end. The
// extra parentheses around the first argument keep the line from being read as a function
// declaration.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FontTest : public Testing::TextTest {};

}  // namespace

TEST_F(FontTest, LoadsFromBytesWithTheFacesNamesAndMetrics) {
  auto font = Font::LoadFromBytes(ReadFile(Testing::DejaVuPath("DejaVuSans-Bold.ttf")), "Heading");
  ASSERT_TRUE(font);
  // The name is the one the caller passed; the family name comes from the font data.
  EXPECT_EQ(font->name(), "Heading");
  EXPECT_EQ(font->familyName(), "DejaVu Sans");
  EXPECT_TRUE(font->isBoldFace());
  EXPECT_FALSE(font->isItalicFace());
  const FontMetrics& m = font->metrics();
  EXPECT_GT(m.ascender, 0.5f);
  EXPECT_LT(m.descender, 0.0f);
  // The descender is negative, so subtracting it adds the depth below the baseline to the height
  // above it.
  EXPECT_NEAR(m.lineHeight, m.ascender - m.descender + m.lineGap, 1e-5f);
  EXPECT_LT(m.underlineOffset, 0.0f);
  EXPECT_GT(m.strikethroughOffset, 0.0f);
  EXPECT_GT(m.capHeight, m.xHeight);
}

TEST_F(FontTest, UnreadableFontsAreRefusedWithTheReason) {
  // Captures the log, so the test can check that the error names the file or the font that failed.
  Testing::LogCapture log;
  EXPECT_FALSE(Font::LoadFromFile(Testing::TempDir() + "/no-such-font.ttf"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-font.ttf"));
  EXPECT_FALSE(Font::LoadFromBytes(ToBytes("this is not a font at all"), "Garbage"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Garbage"));
  EXPECT_FALSE(Font::LoadFromBytes({}, "Empty"));
  Bytes truncated = ReadFile(Testing::DejaVuPath("DejaVuSans.ttf"));
  // Keeps the beginning of a real font but cuts off its tables, so a check of the leading bytes
  // alone would not notice the damage.
  truncated.resize(200);
  EXPECT_FALSE(Font::LoadFromBytes(truncated, "Truncated"));
}

// HasGlyph asks the font alone, while HasCharacter also searches the fallbacks unless told not to.
// FindFontForCharacter returns the font that would supply the glyph, or null.
TEST_F(FontTest, GlyphPresenceFollowsTheFallbackChain) {
  auto mono = Testing::DejaVu("DejaVuSansMono");
  ASSERT_TRUE(mono);
  // The list is emptied here and again at the end, so the results rest only on the fallback added
  // in this test and none stays on the font.
  mono->SetFallbackFonts({});
  EXPECT_TRUE(mono->HasGlyph(U'A'));
  EXPECT_FALSE(mono->HasGlyph(kAlef));
  EXPECT_FALSE(mono->HasCharacter(kAlef));
  EXPECT_EQ(mono->FindFontForCharacter(kAlef), nullptr);

  mono->AddFallbackFont(m_Sans);
  EXPECT_TRUE(mono->HasCharacter(kAlef));
  EXPECT_FALSE(mono->HasCharacter(kAlef, /*searchFallbacks=*/false));
  EXPECT_EQ(mono->FindFontForCharacter(kAlef), m_Sans.get());
  EXPECT_EQ(mono->FindFontForCharacter(U'A'), mono.get());

  std::u32string missing;
  // The literal is split before the b because a hex escape takes in every hex digit that follows,
  // and b is one. Missing characters are collected once each, in order of first appearance.
  EXPECT_FALSE(mono->HasCharacters("A\xE4\xB8\xAD" "b\xE4\xB8\xAD\xE3\x81\x82", &missing));  // 中 twice, あ
  EXPECT_EQ(missing, U"\u4E2D\u3042");
  EXPECT_TRUE(mono->HasCharacters("Abc \xD7\x90"));
  mono->SetFallbackFonts({});
}

TEST_F(FontTest, FallbackCyclesEndTheSearch) {
  auto mono = Testing::DejaVu("DejaVuSansMono");
  auto serif = Testing::DejaVu("DejaVuSerif");
  ASSERT_TRUE(mono && serif);
  // Mono -> Serif -> Mono: a cycle, and no font of it has the character.
  mono->SetFallbackFonts({serif});
  // Closes the cycle. The searches below return only if a font already visited is not searched
  // again.
  serif->SetFallbackFonts({mono});
  EXPECT_FALSE(mono->HasCharacter(0x4E2D));
  // A font is refused as its own fallback, the shortest possible cycle.
  EXPECT_FALSE(mono->AddFallbackFont(mono));
  // The global list is searched after the chain.
  std::vector<std::shared_ptr<Font>> global{m_Sans};
  // The chain goes before the global list, so if the serif face has the letter it must win;
  // otherwise the sans face from the global list supplies it.
  EXPECT_EQ(mono->FindFontForCharacter(kAlef, &global), serif->HasGlyph(kAlef) ? serif.get() : m_Sans.get());
  mono->SetFallbackFonts({});
  serif->SetFallbackFonts({});
}

TEST_F(FontTest, ShapingKernsAndReportsClustersInVisualOrder) {
  std::vector<ShapedGlyph> av;
  std::vector<ShapedGlyph> a;
  std::vector<ShapedGlyph> v;
  const std::u32string text = U"AV";
  // The numbers after the text are the start and the length. Shaping the pair and then each letter
  // alone lets the test compare advances: the pair must come out more than 1 narrower at size 100.
  m_Sans->Shape(text, 0, 2, 100.0f, false, av);
  m_Sans->Shape(text, 0, 1, 100.0f, false, a);
  m_Sans->Shape(text, 1, 1, 100.0f, false, v);
  ASSERT_EQ(av.size(), 2u);
  EXPECT_LT(av[0].xAdvance + av[1].xAdvance, a[0].xAdvance + v[0].xAdvance - 1.0f) << "no kerning between A and V";
  EXPECT_EQ(av[0].cluster, 0);
  EXPECT_EQ(av[1].cluster, 1);

  // Hebrew comes out right to left: the last character first.
  std::vector<ShapedGlyph> hebrew;
  // Clusters index into the text, so with right-to-left order the first glyph carries cluster 2
  // and the last carries cluster 0.
  m_Sans->Shape(U"\u05D0\u05D1\u05D2", 0, 3, 20.0f, true, hebrew);
  ASSERT_EQ(hebrew.size(), 3u);
  EXPECT_EQ(hebrew[0].cluster, 2);
  EXPECT_EQ(hebrew[2].cluster, 0);

  // Out of range asks shape nothing.
  m_Sans->Shape(text, 1, 5, 20.0f, false, av);
  EXPECT_TRUE(av.empty());
}

TEST_F(FontTest, RegistryLoadsAFolderAndPairsStyleFaces) {
  // The registry outlives a single test, so fonts left from elsewhere would disturb the counts and
  // the default font.
  FontRegistry::Clear();
  const std::string folder = Testing::NewTempSubdir("fonts");
  for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"}) {
    const Bytes bytes = ReadFile(Testing::DejaVuPath(name));
    std::ofstream(folder + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                               static_cast<std::streamsize>(bytes.size()));
  }
  std::ofstream(folder + "/readme.txt") << "not a font";
  // Has the right extension but no font inside, so loading it is tried, logged as an error and
  // left out of the count.
  std::ofstream(folder + "/Broken.ttf") << "not a font either";
  Testing::LogCapture log;
  EXPECT_EQ(FontRegistry::LoadFolder(folder), 4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken"));
  // Lookup by name ignores case.
  auto regular = FontRegistry::Get("dejavusans");
  ASSERT_TRUE(regular);
  EXPECT_EQ(FontRegistry::defaultFont(), regular);
  // No variant was set by hand: loading the folder linked the bold and oblique faces to the
  // regular one. Combined flags must find the face with both styles, not one of the two.
  EXPECT_EQ(regular->GetStyleVariant(FontStyles::Bold), FontRegistry::Get("DejaVuSans-Bold"));
  EXPECT_EQ(regular->GetStyleVariant(FontStyles::Italic), FontRegistry::Get("DejaVuSans-Oblique"));
  EXPECT_EQ(regular->GetStyleVariant(FontStyles::Bold | FontStyles::Italic), FontRegistry::Get("DejaVuSans-BoldOblique"));
  // A folder that does not exist counts as zero fonts, and an empty name is refused.
  EXPECT_EQ(FontRegistry::LoadFolder(folder + "/missing"), 0);
  EXPECT_FALSE(FontRegistry::Register("", regular));

  // The content's "fonts" bundle: <streaming assets>/pc/fonts/Fonts/*.ttf.
  FontRegistry::Clear();
  const std::string content = Testing::NewTempSubdir("content");
  std::filesystem::create_directories(content + "/pc/fonts/Fonts");
  std::filesystem::copy_file(folder + "/DejaVuSans-Bold.ttf", content + "/pc/fonts/Fonts/DejaVuSans-Bold.ttf");
  Application::SetStreamingAssetsPath(content);
  EXPECT_EQ(FontRegistry::LoadContentFonts(), 1);
  EXPECT_TRUE(FontRegistry::Get("DejaVuSans-Bold"));
  EXPECT_EQ(FontRegistry::defaultFont(), FontRegistry::Get("DejaVuSans-Bold"));
  // The argument picks the platform folder, and this content has only pc.
  EXPECT_EQ(FontRegistry::LoadContentFonts("switch"), 0);
  Application::SetStreamingAssetsPath("");
}

TEST_F(FontTest, AtlasPacksGlyphsApartAndGrowsKeepingThem) {
  // Starts small on purpose: 52 letters at size 40 cannot fit into 64 x 64, so the atlas has to
  // grow while they are added.
  FontAtlas atlas(*m_Sans, 40, /*initialSize=*/64, /*maxSize=*/1024);
  int rebuilt = 0;
  // Holds a reference to each texture the atlas has used, so a retired one stays alive for the
  // checks further down.
  std::vector<std::shared_ptr<Texture2D>> textures{atlas.texture()};
  const ListenerId listener = FontAtlas::rebuilt().Add([&](const FontAtlas* a, const Texture2D* retired) {
    // Counts a rebuild only if it comes from this atlas and retires the texture that was current
    // until then. The new texture is appended afterwards, ready for the next comparison. One
    // starting texture plus one per rebuild gives the rebuilt + 1 checked later.
    rebuilt += a == &atlas && retired == textures.back().get();
    textures.push_back(a->texture());
  });
  const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::vector<AtlasGlyph> placed;
  // This pointer is used again after the atlas has grown, so the test also relies on the entry
  // staying valid and keeping its position.
  const AtlasGlyph* first = atlas.GetGlyph(m_Sans->GetGlyphIndex(U'A'));
  ASSERT_TRUE(first && !first->empty);
  atlas.Apply();
  const Color32 firstPixel = atlas.texture()->GetPixel(first->x + first->width / 2, first->y + first->height / 2);
  const std::uint64_t generation = atlas.generation();
  for (char32_t c : letters) {
    const AtlasGlyph* g = atlas.GetGlyph(m_Sans->GetGlyphIndex(c));
    ASSERT_TRUE(g);
    // Stores a copy, so the overlap check works on the position each glyph had when it was handed
    // out.
    placed.push_back(*g);
  }
  atlas.Apply();
  EXPECT_GT(atlas.width(), 64);
  EXPECT_GT(atlas.generation(), generation);
  EXPECT_GT(rebuilt, 0);
  EXPECT_EQ(rebuilt + 1, static_cast<int>(textures.size()));
  // The retired texture still holds what was drawn from it.
  EXPECT_EQ(textures.front()->width(), 64);
  EXPECT_EQ(textures.front()->GetPixel(first->x + first->width / 2, first->y + first->height / 2), firstPixel);
  // No two glyph rectangles overlap, and every one lies inside the texture.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const AtlasGlyph& a = placed[i];
    EXPECT_LE(a.x + a.width, atlas.width());
    EXPECT_LE(a.y + a.height, atlas.height());
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const AtlasGlyph& b = placed[j];
      // Two rectangles are apart if one ends before the other begins on either axis. Touching
      // edges are allowed.
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
    }
  }
  // The first glyph's pixels moved along to the bigger texture.
  EXPECT_EQ(atlas.texture()->GetPixel(first->x + first->width / 2, first->y + first->height / 2), firstPixel);
  // A space draws nothing and takes no room.
  EXPECT_TRUE(atlas.GetGlyph(m_Sans->GetGlyphIndex(U' '))->empty);
  // The event is static and the callback refers to local variables, so it must be detached before
  // they go out of scope.
  FontAtlas::rebuilt().Remove(listener);
}

TEST_F(FontTest, AFullAtlasAtItsLimitStartsOver) {
  // The initial and the maximum size are both 64, so growing is impossible. When the letters no
  // longer fit, the atlas drops its contents and goes on: the generation rises, a warning is
  // logged, fewer than 16 glyphs remain, and the last one requested is there.
  FontAtlas atlas(*m_Sans, 60, 64, 64);
  Testing::LogCapture log;
  const std::uint64_t generation = atlas.generation();
  for (char32_t c : std::u32string(U"ABCDEFGHIJKLMNOP")) ASSERT_TRUE(atlas.GetGlyph(m_Sans->GetGlyphIndex(c)));
  EXPECT_EQ(atlas.width(), 64);
  EXPECT_GT(atlas.generation(), generation);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "full"));
  EXPECT_LT(atlas.glyphCount(), 16);
  EXPECT_TRUE(atlas.Contains(m_Sans->GetGlyphIndex(U'P')));
}

TEST_F(FontTest, SyntheticStylesRenderWiderOrSlanted) {
  RasterizedGlyph regular;
  RasterizedGlyph bold;
  RasterizedGlyph italic;
  // A lower-case l is little more than an upright stroke, so extra weight or slant shows directly
  // in its width.
  const std::uint32_t l = m_Sans->GetGlyphIndex(U'l');
  ASSERT_TRUE(m_Sans->RasterizeGlyph(l, 48, SyntheticStyle::None, regular));
  ASSERT_TRUE(m_Sans->RasterizeGlyph(l, 48, SyntheticStyle::Bold, bold));
  ASSERT_TRUE(m_Sans->RasterizeGlyph(l, 48, SyntheticStyle::Italic, italic));
  EXPECT_GT(bold.width, regular.width);
  EXPECT_GT(italic.width, regular.width + 4);  // the upright stroke leans over its height
  // Coverage holds one value per pixel, with no padding between rows.
  EXPECT_EQ(regular.coverage.size(), static_cast<std::size_t>(regular.width * regular.height));
}
