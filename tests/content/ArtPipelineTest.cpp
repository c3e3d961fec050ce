// The SVG art pipeline: palettes, the checks on each drawing, atlas packing
// and the art manifest's hold on drawn outputs.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/tools/ArtAtlases.h"
#include "content/tools/ArtLibrary.h"
#include "content/tools/ArtManifest.h"
#include "content/tools/ArtPalette.h"
#include "content/tools/AtlasPacker.h"
#include "content/tools/BundleWriter.h"
#include "content/tools/ContactSheet.h"
#include "content/tools/InputGlyphs.h"
#include "content/tools/Inventory.h"
#include "content/tools/SilhouetteCheck.h"
#include "content/tools/SvgArt.h"
#include "content/tools/TextPlateContrast.h"
#include "engine/assets/Texture2D.h"
#include "support/TestSupport.h"

namespace Vesko::ContentBuild {
namespace {

// Renders the collected diagnostics to one string. The tests search it for the whole "file:line:
// error: message" form, so they pin the reported position as well as the wording, and they stream
// it into failures as the explanation.
std::string Printed(const Diagnostics& diag) {
  std::ostringstream out;
  diag.Print(out);
  return out.str();
}

const std::string kPalette =
    "light = -0.6 -0.8\nline = 6\n"
    "ground #2b1d16\nink #1a120d\npaper #efe3c4\nbrass #c9a24a\nwhite #ffffff\ngrey #a0a0a0\n"
    "vermilion #c0392b\nochre #d4a017\nsage #7d9a4f\nindigo #3b3f8f\n";

// Parses the palette afresh for each caller. It uses EXPECT rather than ASSERT because a
// googletest ASSERT returns without a value, which a function returning a palette cannot do.
ArtPalette Palette() {
  Diagnostics diag;
  ArtPalette palette = ArtPalette::Parse(kPalette, "palette.txt", diag);
  EXPECT_FALSE(diag.HasErrors()) << Printed(diag);
  return palette;
}

// Each case spoils one rule of the valid palette and looks for the message about it. The search is
// for a substring, so other errors reported for the same text do not matter.
TEST(ArtPalette, RefusesPalettesOutsideTheirRules) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // The broken texts are cut from the valid palette. Five extra colours make 10 + 5 = 15, one over
  // the limit. Cutting after the first newline drops only the light, while cutting at "ground"
  // drops the light and the line weight together, which is why that last case puts a light back.
  const Case cases[] = {
      {"too few colours", "light = 0 -1\nline = 4\nground #000000\n", "a palette holds 10 to 14 colours, this one 1"},
      {"too many colours", kPalette + "a1 #000000\na2 #000000\na3 #000000\na4 #000000\na5 #000000\n",
       "this one 15"},
      {"bad colour at its line", kPalette + "teal 1f8a8a\n", "palette.txt:13: error: expected <name> #rrggbb"},
      {"named twice", kPalette + "ink #000000\n", "palette.txt:13: error: the colour ink is named twice"},
      {"no light", kPalette.substr(kPalette.find('\n') + 1), "names no light direction"},
      {"zero light", "light = 0 0\n" + kPalette.substr(kPalette.find('\n') + 1), "palette.txt:1: error: expected light"},
      {"no line weight", "light = 0 -1\n" + kPalette.substr(kPalette.find("ground")), "names no line weight"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diagnostics diag;
    ArtPalette::Parse(c.text, "palette.txt", diag);
    EXPECT_NE(Printed(diag).find(c.message), std::string::npos) << Printed(diag);
  }
}

// The one symbol is filled by a palette name, so preparing it has to resolve colours just as
// preparing a picture does. The reference tests rely on "corner" being present and "knob" being
// absent.
const std::string kSymbolFile =
    "<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
    "<symbol id=\"corner\" viewBox=\"0 0 10 10\"><path d=\"M0 0h10v10z\" fill=\"brass\"/></symbol>\n"
    "</svg>\n";

// Builds the shared symbols that SvgArt::Prepare takes by pointer. Callers keep the result in a
// local variable so that it outlives the calls using that pointer.
SvgArt::Symbols Symbols() {
  Diagnostics diag;
  SvgArt::Symbols symbols = SvgArt::PrepareSymbols(kSymbolFile, "symbols.svg", Palette(), diag);
  EXPECT_FALSE(diag.HasErrors()) << Printed(diag);
  return symbols;
}

std::string Picture(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"64\" "
         "height=\"96\">\n" + body + "</svg>\n";
}

// Covers the rewriting of a valid picture. Palette names become hex in attributes, in style
// declarations and in gradient stops, and widths written in terms of the line weight become
// numbers.
TEST(SvgArt, NamesPaletteColoursAndSharesSymbols) {
  const SvgArt::Symbols symbols = Symbols();
  Diagnostics diag;
  const SvgArt art = SvgArt::Prepare(
      Picture("<rect width=\"64\" height=\"96\" fill=\"ground\" stroke=\"brass\" stroke-width=\"0.5*line\"/>\n"
              "<path d=\"M0 0h4\" style=\"stroke:ink;stroke-width:line;fill:none\"/>\n"
              "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"paper\"/></linearGradient>\n"
              "<circle r=\"4\" fill=\"url(#g)\"/><use xlink:href=\"symbols.svg#corner\"/>\n"),
      "card.svg", Palette(), &symbols, false, diag);
  ASSERT_FALSE(diag.HasErrors()) << Printed(diag);
  EXPECT_EQ(art.width, 64);
  EXPECT_EQ(art.height, 96);
  // With a line weight of 6, "0.5*line" becomes 3 and a bare "line" becomes 6. The gradient
  // reference url(#g) must come through unchanged, since it names an element of the picture and
  // not a colour. The symbol reference loses its file name and the symbol's definition is copied
  // into the text.
  for (const char* expected : {"fill=\"#2b1d16\"", "stroke=\"#c9a24a\"", "stroke-width=\"3\"", "stroke:#1a120d;",
                               "stroke-width:6;", "stop-color=\"#efe3c4\"", "fill=\"url(#g)\"",
                               "xlink:href=\"#corner\"", "<symbol id=\"corner\""})
    EXPECT_NE(art.text.find(expected), std::string::npos) << expected << "\n" << art.text;
  // No mention of the symbol file may remain, so the prepared text can be drawn without a second
  // file.
  EXPECT_EQ(art.text.find("symbols.svg"), std::string::npos);
}

// Every fault is told at the file and line that holds it, and the picture is not prepared.
TEST(SvgArt, RefusesWhatThePaletteAndTheRulesDoNotAllow) {
  const SvgArt::Symbols symbols = Symbols();
  struct Case {
    const char* name;
    std::string body;
    // Passed to Prepare as its tinted flag, which narrows the permitted colours from the whole
    // palette to white and greys.
    bool tinted;
    const char* message;
  };
  const Case cases[] = {
      {"hex colour", "<g>\n<rect fill=\"#ff0000\"/>\n", false, "card.svg:3: error: the colour '#ff0000' is not in the palette"},
      {"colour keyword in a style", "<rect style=\"fill:red\"/>\n", false, "card.svg:2: error: the colour 'red'"},
      {"single quotes", "<rect\n  stroke='#00ff00'/>\n", false, "card.svg:3: error: the colour '#00ff00'"},
      {"an animated colour", "<animate attributeName=\"fill\" to=\"#ff0000\"/>\n", false, "<animate> is refused"},
      {"rgb() stop", "<stop stop-color=\"rgb(1,2,3)\"/>\n", false, "card.svg:2: error: the colour 'rgb(1,2,3)'"},
      {"words", "<rect fill=\"ink\"/>\n<text x=\"1\">Oar</text>\n", false, "card.svg:3: error: <text> is refused"},
      {"words in a span", "<tspan>a</tspan>\n", false, "<tspan> is refused"},
      {"a pasted picture", "<image xlink:href=\"photo.png\"/>\n", false, "card.svg:2: error: <image> is refused"},
      {"a style sheet", "<style>rect{fill:red}</style>\n", false, "<style> is refused"},
      {"an unknown symbol", "<use xlink:href=\"symbols.svg#knob\"/>\n", false, "card.svg:2: error: the symbol file has no symbol 'knob'"},
      {"a file outside", "<use xlink:href=\"other.svg#corner\"/>\n", false, "the reference 'other.svg#corner' leaves the art"},
      {"colour in tinted art", "<rect fill=\"white\"/>\n<rect fill=\"brass\"/>\n", true,
       "card.svg:3: error: the colour brass (#c9a24a) is not white or grey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diagnostics diag;
    const SvgArt art = SvgArt::Prepare(Picture(c.body), "card.svg", Palette(), &symbols, c.tinted, diag);
    EXPECT_NE(Printed(diag).find(c.message), std::string::npos) << Printed(diag);
    // Empty text is how a refused picture shows itself to the caller, besides the error in the
    // diagnostics.
    EXPECT_TRUE(art.text.empty());
  }
  // A viewBox alone does not count as a size: width and height have to be given on the root in
  // whole pixels.
  Diagnostics diag;
  SvgArt::Prepare("<svg viewBox=\"0 0 4 4\"></svg>", "card.svg", Palette(), &symbols, false, diag);
  EXPECT_TRUE(diag.Contains("gives no size in whole pixels")) << Printed(diag);
  // The counterpart of the tinted refusal above: white and grey pass under the same flag, so the
  // flag does not simply refuse every colour.
  Diagnostics greys;
  SvgArt::Prepare(Picture("<rect fill=\"white\" stroke=\"grey\"/>\n"), "frame.svg", Palette(), &symbols, true, greys);
  EXPECT_FALSE(greys.HasErrors()) << Printed(greys);
}

// A stretched picture gives its nine-slice border on the root; a border that
// is not four widths, under an undeclared prefix or leaving no middle is an
// error at the root's line.
TEST(SvgArt, ReadsTheNineSliceBorderOfTheRoot) {
  const SvgArt::Symbols symbols = Symbols();
  auto root = [](const std::string& attributes) {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"96\"\n     " +
           attributes + ">\n<rect fill=\"white\"/>\n</svg>\n";
  };
  // Declares the prefix that the slice and text attributes use. The cases prepend it, apart from
  // the one that tests an undeclared prefix.
  const std::string ns = "xmlns:vesko=\"urn:vesko:art\" ";
  {
    Diagnostics diag;
    const SvgArt art = SvgArt::Prepare(root(ns + "vesko:slice=\"10 12 14 16\""), "button.svg", Palette(), &symbols, true, diag);
    EXPECT_FALSE(diag.HasErrors()) << Printed(diag);
    EXPECT_EQ(art.slice, (std::array<int, 4>{10, 12, 14, 16}));
    EXPECT_FALSE(art.text.empty());
  }
  {
    Diagnostics diag;
    const SvgArt art = SvgArt::Prepare(root(ns + "vesko:text=\"ink\""), "plate.svg", Palette(), &symbols, false, diag);
    EXPECT_FALSE(diag.HasErrors()) << Printed(diag);
    // The text colour is written as a palette name and handed on as its hex value, so later users
    // need no palette to read it.
    EXPECT_EQ(art.textColour, "#1a120d");
  }
  {
    Diagnostics diag;
    // A root without the attribute is valid and gives four zeros, which stands for no border.
    EXPECT_EQ(SvgArt::Prepare(root(""), "button.svg", Palette(), &symbols, true, diag).slice, (std::array<int, 4>{}));
  }
  struct Case {
    const char* name;
    std::string attributes;
    const char* message;
  };
  // The first and third widths are taken across the picture and the second and fourth down it. In
  // a 64 x 96 picture 32 + 32 uses up the whole width and 50 + 46 the whole height, so nothing is
  // left to stretch. A sum equal to the size is therefore already an error, not only a larger one.
  const Case cases[] = {
      {"undeclared prefix", "vesko:slice=\"8 8 8 8\"", "button.svg:3: error: the slice attribute's prefix vesko is not declared"},
      {"three widths", ns + "vesko:slice=\"8 8 8\"", "button.svg:3: error: the slice '8 8 8' is not four whole pixel widths"},
      {"a fraction", ns + "vesko:slice=\"8 8.5 8 8\"", "is not four whole pixel widths"},
      {"no middle across", ns + "vesko:slice=\"32 8 32 8\"", "the slice 32 8 32 8 leaves no middle to stretch in a picture of 64 x 96"},
      {"no middle down", ns + "vesko:slice=\"8 50 8 46\"", "leaves no middle"},
      {"a text colour not in the palette", ns + "vesko:text=\"gold\"",
       "button.svg:3: error: the text colour 'gold' is not in the palette"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diagnostics diag;
    const SvgArt art = SvgArt::Prepare(root(c.attributes), "button.svg", Palette(), &symbols, true, diag);
    EXPECT_NE(Printed(diag).find(c.message), std::string::npos) << Printed(diag);
    EXPECT_TRUE(art.text.empty());
  }
}

// The border reaches the sprite at the picture's path and its entry in the page's sheet; others carry none.
TEST(ArtAtlases, WritesTheNineSliceBorderIntoSpriteAndSheet) {
  // Makes an opaque grey PNG. The pixels need some alpha because ArtAtlases refuses a picture with
  // nothing painted in it.
  auto png = [](int w, int h) {
    Engine::Texture2D texture(w, h);
    texture.SetPixels32(std::vector<Engine::Color32>(static_cast<std::size_t>(w) * h, Engine::Color32(200, 200, 200, 255)));
    const Engine::Bytes bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
  };
  ArtAtlases atlases;
  atlases.Add("ui_hud", "UI/Hud/Button", png(40, 20), {6, 5, 4, 3});
  // Added without a border argument, so this picture shows that the border key is left out rather
  // than written as four zeros.
  atlases.Add("ui_hud", "UI/Hud/Stamp", png(16, 16));
  BundleWriter out;
  Diagnostics diag;
  atlases.Write(out, diag);
  ASSERT_FALSE(diag.HasErrors()) << Printed(diag);
  // A path that was not written gives a null JSON value instead of dereferencing a null pointer,
  // so a missing output shows up as a failed expectation.
  auto read = [&](const std::string& path) {
    const std::string* bytes = out.Find("ui_hud", path);
    return bytes ? nlohmann::json::parse(*bytes) : nlohmann::json();
  };
  EXPECT_EQ(read("UI/Hud/Button.sprite.json")["border"], nlohmann::json::array({6, 5, 4, 3}));
  const auto stamp = read("UI/Hud/Stamp.sprite.json");
  // Must come before the check on the border: a null value contains no key either, so without this
  // line a sprite that was never written would pass.
  ASSERT_TRUE(stamp.is_object());
  EXPECT_FALSE(stamp.contains("border"));
  const auto sheet = read("GameAssets/Atlases/ui_hud_0.sheet.json");
  ASSERT_EQ(sheet["sprites"].size(), 2u);
  for (const auto& sprite : sheet["sprites"])
    EXPECT_EQ(sprite.contains("border"), sprite["name"] == "UI/Hud/Button") << sprite.dump();
}

// Builds an opaque test picture whose green channel counts up pixel by pixel and wraps after 250.
// Neighbouring pixels therefore differ, and a picture copied with a shift or with its rows and
// columns mixed up does not compare equal.
AtlasPacker::Picture Solid(const std::string& name, int w, int h, std::uint8_t shade) {
  AtlasPacker::Picture p{name, w, h, {}};
  for (int i = 0; i < w * h; ++i) p.rgba.insert(p.rgba.end(), {shade, static_cast<std::uint8_t>(i % 251), 40, 255});
  return p;
}

// Returns the four RGBA bytes at a position counted from the top left, with rows stored one after
// another. It does no bounds check, so callers must stay within the page, and the pointer holds
// only while the page's pixels are not reallocated.
const std::uint8_t* PixelAt(const AtlasPacker::Page& page, int x, int y) {
  return &page.rgba[(static_cast<std::size_t>(y) * page.width + x) * 4];
}

// The three pictures differ in size and shade so that places returned in the wrong order would be
// noticed. Place i has to belong to picture i.
TEST(AtlasPacker, PadsEachPictureWithItsOwnEdgesAndKeepsStraightAlpha) {
  std::vector<AtlasPacker::Picture> pictures{Solid("a", 5, 3, 10), Solid("b", 4, 6, 200), Solid("c", 7, 2, 90)};
  // A half-covered pixel keeps its colour and alpha as they are.
  pictures[0].rgba[0] = 250, pictures[0].rgba[1] = 20, pictures[0].rgba[2] = 30, pictures[0].rgba[3] = 64;
  std::vector<AtlasPacker::Page> pages;
  Diagnostics diag;
  const auto places = AtlasPacker::Pack(pictures, pages, {"test", 0}, diag);
  ASSERT_FALSE(diag.HasErrors()) << Printed(diag);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(places.size(), 3u);
  const int pad = AtlasPacker::kPadding;
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(pictures[i].name);
    const auto& p = places[i];
    EXPECT_EQ(p.width, pictures[i].width);
    // Leaves room for the padding on the left and top. Together with the checks on the right and
    // bottom edges, this also keeps the bleed loop below inside the page.
    EXPECT_GE(p.x, pad);
    EXPECT_GE(p.y, pad);
    EXPECT_LE(p.x + p.width + pad, pages[0].width);
    EXPECT_LE(p.y + p.height + pad, pages[0].height);
    // Padded cells never overlap.
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      const auto& q = places[j];
      // Each picture owns its rectangle grown by the padding on every side, and two such
      // rectangles may touch but not share a pixel. With a padding of 2, a picture 5 wide at x 2
      // owns columns 0 to 8, so a neighbour to its right may start at x 11 at the earliest.
      const bool apart = p.x + p.width + pad <= q.x - pad || q.x + q.width + pad <= p.x - pad ||
                         p.y + p.height + pad <= q.y - pad || q.y + q.height + pad <= p.y - pad;
      EXPECT_TRUE(apart) << pictures[i].name << " and " << pictures[j].name;
    }
    // Every pixel of the picture, and the bleed around it equal to the nearest edge pixel.
    for (int y = -pad; y < p.height + pad; ++y)
      for (int x = -pad; x < p.width + pad; ++x) {
        // Positions outside the picture are clamped to its nearest edge pixel, so x -1 reads
        // column 0 and x equal to the width reads the last column. Corners take the corner pixel,
        // because both axes are clamped on their own.
        const int sx = std::clamp(x, 0, p.width - 1), sy = std::clamp(y, 0, p.height - 1);
        const std::uint8_t* want = &pictures[i].rgba[(static_cast<std::size_t>(sy) * p.width + sx) * 4];
        const std::uint8_t* got = PixelAt(pages[0], p.x + x, p.y + y);
        // Compares all four channels. For the half-covered pixel set above, a page holding
        // premultiplied colour would show a red of about 63 (250 x 64 / 255) instead of 250.
        ASSERT_TRUE(std::equal(want, want + 4, got)) << "at " << x << ", " << y;
      }
  }
}

// One picture that cannot fit must not stop the others: it is reported and skipped while the
// remaining six are still packed.
TEST(AtlasPacker, StaysWithinThePageSizeAndRefusesWhatCannotFit) {
  std::vector<AtlasPacker::Picture> pictures;
  for (int i = 0; i < 6; ++i) pictures.push_back(Solid("p" + std::to_string(i), 20, 20, 50));
  pictures.push_back(Solid("huge", 61, 8, 50));  // with its padding wider than the page
  std::vector<AtlasPacker::Page> pages;
  Diagnostics diag;
  // The last argument lowers the page limit to 64 so that a few small pictures are enough to
  // overflow a page.
  const auto places = AtlasPacker::Pack(pictures, pages, {"bundle ui", 0}, diag, 64);
  EXPECT_TRUE(diag.Contains("the picture huge (61 x 8) does not fit an atlas page of at most 64 x 64")) << Printed(diag);
  // Places keep the order and number of the pictures, so the refused one still has an entry,
  // marked by page -1. Code that looks up a page by this number has to test for that first.
  EXPECT_EQ(places.back().page, -1);
  // Four 24 px cells fit a 64 px page: the other two go to a second page.
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    EXPECT_LE(page.width, 64);
    EXPECT_LE(page.height, 64);
  }
  // Stops before the last entry, which is the refused picture. The six others must each have a
  // page.
  for (std::size_t i = 0; i + 1 < places.size(); ++i) EXPECT_GE(places[i].page, 0);
  // The same pictures give the same pages.
  std::vector<AtlasPacker::Page> again;
  // The second run reports the oversized picture again, so it gets a diagnostics object of its
  // own.
  Diagnostics quiet;
  AtlasPacker::Pack(pictures, again, {"bundle ui", 0}, quiet, 64);
  ASSERT_EQ(again.size(), pages.size());
  for (std::size_t p = 0; p < pages.size(); ++p) EXPECT_EQ(again[p].rgba, pages[p].rgba);
}

// Pictures the code finds at fixed paths are checked against the written
// bundles, as a sprite, a sheet or a single picture, after the other kinds.
TEST(Inventory, ChecksSpritesInTheWrittenBundles) {
  Diagnostics diag;
  const auto entries = Inventory::Parse(
      "## Pictures\n<!-- check: sprites -->\n\n| name | by |\n|---|---|\n"
      "| `ui_hud:UI/Hud/Banner` | banners |\n| `ui_spritesheets:Spritesheets/Icons` | the sheet |\n"
      "| `menus:UI/Background/BgMenu` | the menus |\n| `ui_hud:UI/Hud/Missing` | nobody |\n| `UI/Hud/Banner` | no bundle |\n",
      "INVENTORY.md", diag);
  ASSERT_EQ(entries.size(), 5u);
  const ContentSet content;
  // Passes even though the content is empty, because entries marked as sprites are left for
  // CheckSprites, which needs the written bundles.
  EXPECT_TRUE(Inventory::Check(entries, content, diag)) << Printed(diag);
  BundleWriter bundles;
  // The three bundles hold one form each that satisfies an entry: a sprite, a sheet and a plain
  // PNG. The entry names the path without its suffix.
  bundles.Add("ui_hud", "UI/Hud/Banner.sprite.json", "{}");
  bundles.Add("ui_spritesheets", "Spritesheets/Icons.sheet.json", "{}");
  bundles.Add("menus", "UI/Background/BgMenu.png", "png");
  EXPECT_FALSE(Inventory::CheckSprites(entries, content, bundles, diag));
  // The diagnostics object is shared with the parsing and the first check, so a count of 2 also
  // shows that those two steps added no errors.
  EXPECT_EQ(diag.ErrorCount(), 2) << Printed(diag);
  EXPECT_NE(Printed(diag).find("INVENTORY.md:9: error: the code needs the picture UI/Hud/Missing in the bundle ui_hud"),
            std::string::npos)
      << Printed(diag);
  EXPECT_TRUE(diag.Contains("a sprite is named as <bundle>:<path>, not 'UI/Hud/Banner'")) << Printed(diag);
}

// The contrast of words with their plate, over the plate's text area only:
// the stretched middle of a sliced plate, else its middle half.
TEST(TextPlateContrast, MeasuresTheTextAreaAgainstTheWordsColour) {
  const RgbaColour white{1, 1, 1, 1}, black{0, 0, 0, 1}, mid{0.5f, 0.5f, 0.5f, 1};
  // The values agree with the WCAG contrast formula, the lighter luminance plus 0.05 over the
  // darker plus 0.05. White on black gives 1.05 / 0.05 = 21. Mid grey has a linear luminance of
  // about 0.214, so white on it gives 1.05 / 0.264, or 3.98. Swapping the two colours changes
  // nothing.
  EXPECT_NEAR(TextPlateContrast::Ratio(white, black), 21.0, 1e-6);
  EXPECT_NEAR(TextPlateContrast::Ratio(black, white), 21.0, 1e-6);
  EXPECT_NEAR(TextPlateContrast::Ratio(mid, mid), 1.0, 1e-9);
  EXPECT_NEAR(TextPlateContrast::Ratio(white, mid), 3.98, 0.01);  // mid grey fails white words
  // A 40 x 20 plate: dark, with a light band in rows 0-3 (the top border) and
  // a transparent column 20 (ignored).
  AtlasPacker::Picture plate{"plate", 40, 20, {}};
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      // Shade 30 contrasts strongly with white words, at nearly 17 to 1, and hardly with black
      // ones. Shade 230 is the reverse, so each row clearly counts as legible or not, whatever the
      // exact limit between them.
      const std::uint8_t shade = y < 4 ? 230 : 30;
      plate.rgba.insert(plate.rgba.end(), {shade, shade, shade, static_cast<std::uint8_t>(x == 20 ? 0 : 255)});
    }
  EXPECT_EQ(TextPlateContrast::LegibleShare(plate, {4, 4, 4, 4}, white), 1.0);                 // the band is border
  // The second width is the bottom border and the fourth the top one. A bottom of 4 and a top of 2
  // leave rows 2 to 15, 14 rows in all, of which rows 2 and 3 belong to the light band, so 12 of
  // 14 are legible.
  EXPECT_DOUBLE_EQ(TextPlateContrast::LegibleShare(plate, {4, 4, 4, 2}, white), 12.0 / 14.0);  // rows 2-15, two light
  EXPECT_EQ(TextPlateContrast::LegibleShare(plate, {}, white), 1.0);  // rows 5-14 are the middle half
  EXPECT_EQ(TextPlateContrast::LegibleShare(plate, {}, black), 0.0);
}

// The suspects' full-length outlines: the share two masks have in common,
// and a theme whose two poses are nearly one outline fails the build while
// the same outline in another theme is not compared.
TEST(SilhouetteCheck, RefusesSuspectsOfOneThemeWithNearlyOneOutline) {
  // A 20 x 20 picture opaque in columns [from, to), in rows 8-15 also
  // [to, to + skirt), faint (the shadow) below row 16.
  auto figure = [](int from, int to, int skirt = 0) {
    AtlasPacker::Picture p{"pose", 20, 20, {}};
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        // The skirt widens the figure only from row 8 down, so two figures can share their upper
        // half and differ below. Rows from 16 on get alpha 70 across the full width whatever this
        // flag says.
        const bool in = (x >= from && x < to) || (y >= 8 && x >= to && x < to + skirt);
        p.rgba.insert(p.rgba.end(), {40, 40, 40, static_cast<std::uint8_t>(y >= 16 ? 70 : in ? 255 : 0)});
      }
    return p;
  };
  // The overlap is the shared pixels divided by the pixels either mask covers. Columns 0-9 against
  // 5-14 share 5 of 15. Two empty figures give 0 rather than a division by zero. If the faint rows
  // counted, columns 0-9 against 10-19 would give 80 / 400 = 0.2 instead of 0.
  const struct {
    int fromA, toA, fromB, toB;
    double overlap;
  } cases[] = {
      {0, 10, 0, 10, 1.0},         {0, 10, 10, 20, 0.0}, {0, 10, 5, 15, 5.0 / 15.0},
      {0, 20, 2, 18, 16.0 / 20.0}, {0, 0, 0, 0, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(SilhouetteCheck::Overlap(figure(c.fromA, c.toA), figure(c.fromB, c.toB)), c.overlap)
        << c.fromA << "-" << c.toA << " against " << c.fromB << "-" << c.toB;
  // A skirt four columns wide: 32 more pixels of the figure, none of its top eight rows.
  EXPECT_DOUBLE_EQ(SilhouetteCheck::Overlap(figure(0, 10), figure(0, 10, 4)), 160.0 / 192.0);
  // The last argument limits the comparison to that many rows from the top. The skirt starts at
  // row 8, so with 8 rows the figures are identical. The figures moved by two columns still differ
  // there, sharing 8 of 12 columns.
  EXPECT_DOUBLE_EQ(SilhouetteCheck::Overlap(figure(0, 10), figure(0, 10, 4), 8), 1.0);
  EXPECT_DOUBLE_EQ(SilhouetteCheck::Overlap(figure(0, 10), figure(2, 12), 8), 8.0 / 12.0);
  // Only the width field is changed, which is enough to make the sizes differ. Such a pair scores
  // 1, the worst result, so that it cannot pass as two distinct outlines.
  AtlasPacker::Picture small = figure(0, 10);
  small.width = 10;
  EXPECT_EQ(SilhouetteCheck::Overlap(small, figure(0, 10)), 1.0) << "pictures of two sizes never pass";

  const std::string folder = Testing::NewTempSubdir("silhouettes");
  // Writes a figure as the rendered PNG of a pose, in the theme's folder layout that
  // ArtLibrary::Read walks. The same bytes go under the plain name and the "@half" name. Each
  // stream is a temporary, so the file is closed before the library is read.
  auto write = [&](const std::string& theme, const std::string& id, const AtlasPacker::Picture& p) {
    Engine::Texture2D texture(p.width, p.height);
    std::vector<Engine::Color32> pixels;
    for (int y = p.height - 1; y >= 0; --y)  // texture rows from the bottom
      for (int x = 0; x < p.width; ++x) {
        const std::uint8_t* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
        pixels.emplace_back(q[0], q[1], q[2], q[3]);
      }
    texture.SetPixels32(pixels);
    const Engine::Bytes bytes = texture.EncodeToPNG();
    std::filesystem::create_directories(folder + "/" + theme + "/Pose");
    for (const char* suffix : {"", "@half"})
      std::ofstream(folder + "/" + theme + "/Pose/" + id + suffix + ".png", std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  write("Moor", "Moor_Ash_FullBody", figure(0, 10));
  // Columns 1-9 lie within columns 0-9, so 9 of 10 are shared over the full height and over the
  // top rows alike. This one pair therefore yields two errors, one for the outline and one for the
  // head and shoulders.
  write("Moor", "Moor_Birch_FullBody", figure(1, 10));  // 9 of 10 columns shared
  // Cedar covers 4 x 16 + 6 x 8 = 112 pixels and Larch 64 of them, so their full outlines overlap
  // by only 57 % and pass. Their upper rows are identical, which gives the third error.
  write("Moor", "Moor_Cedar_FullBody", figure(10, 14, 6));
  write("Moor", "Moor_Larch_FullBody", figure(10, 14));  // Cedar without the skirt: one head and shoulders
  // The same drawing as Ash's pose. It would add errors if poses other than the full-length ones
  // were compared.
  write("Moor", "Moor_Birch_Default", figure(0, 10));  // not a full-length pose
  // Also the same drawing as Moor's Ash, but in another theme, so it must add nothing to the count
  // of 3.
  write("Fen", "Fen_Ash_FullBody", figure(0, 10));
  Diagnostics diag;
  const ArtLibrary art = ArtLibrary::Read(folder, diag);
  ASSERT_FALSE(diag.HasErrors()) << Printed(diag);
  SilhouetteCheck::Check(art, diag);
  EXPECT_EQ(diag.ErrorCount(), 3) << Printed(diag);
  // The message names the SVG under art/, the drawing that has to be changed, and not the PNG that
  // was measured.
  EXPECT_NE(Printed(diag).find("art/Moor/Pose/Moor_Birch_FullBody.svg: error: the outline of Moor_Birch is 90 % "
                               "that of Moor_Ash"),
            std::string::npos)
      << Printed(diag);
  EXPECT_TRUE(diag.Contains("the head and shoulders of Moor_Birch is 90 % that of Moor_Ash")) << Printed(diag);
  EXPECT_TRUE(diag.Contains("the head and shoulders of Moor_Larch is 100 % that of Moor_Cedar")) << Printed(diag);

  // A pose on a canvas of its own is named once, not compared.
  AtlasPacker::Picture wide{"pose", 30, 20, {}};
  wide.rgba.assign(30 * 20 * 4, 255);
  write("Fen", "Fen_Oak_FullBody", wide);
  // Has the same canvas as Fen's Ash and no column in common with it, so it adds no error. It also
  // gives the wide pose a second neighbour, so a size error repeated for each pair would show up
  // in the count.
  write("Fen", "Fen_Elm_FullBody", figure(10, 20));
  Diagnostics sizes;
  SilhouetteCheck::Check(ArtLibrary::Read(folder, sizes), sizes);
  EXPECT_TRUE(sizes.Contains("drawn at 30 x 20, not the 20 x 20 of Fen_Ash: a theme's full-length poses share one canvas"))
      << Printed(sizes);
  // The folder is read again as a whole, so Moor's three errors return and the wide pose adds
  // exactly one.
  EXPECT_EQ(sizes.ErrorCount(), 4) << Printed(sizes);  // and Moor's three
}

// The gamepad glyphs' atlas keeps its cells whatever the drawings: a
// drawing lands in its control's cell, a control without one gets a plain
// key, and a drawing of the wrong size is refused naming its SVG, its cell
// left plain rather than read past the picture's end.
TEST(InputGlyphs, LaysEachDrawingInItsCellAndRefusesOneOfAnotherSize) {
  const std::string folder = Testing::NewTempSubdir("glyph-art");
  // Writes a square drawing in one flat colour, so a single pixel from the middle of a cell is
  // enough to tell what was drawn there.
  auto write = [&](const std::string& id, int size, Engine::Color32 colour) {
    Engine::Texture2D texture(size, size);
    texture.SetPixels32(std::vector<Engine::Color32>(static_cast<std::size_t>(size) * size, colour));
    const Engine::Bytes bytes = texture.EncodeToPNG();
    std::filesystem::create_directories(folder + "/Common/Glyph");
    for (const char* suffix : {"", "@half"})
      std::ofstream(folder + "/Common/Glyph/" + id + suffix + ".png", std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  write("buttonWest", InputGlyphs::kCell, Engine::Color32(20, 40, 200, 255));
  // The drawing of the wrong size. Its colour differs from the other drawing's, so it would be
  // recognised if it reached the atlas.
  write("buttonNorth", 64, Engine::Color32(220, 180, 20, 255));
  Diagnostics diag;
  const ArtLibrary art = ArtLibrary::Read(folder, diag);
  ASSERT_FALSE(diag.HasErrors()) << Printed(diag);
  BundleWriter out;
  ContactSheet review;
  InputGlyphs::Add(out, art, diag, &review);
  EXPECT_EQ(diag.ErrorCount(), 1) << Printed(diag);
  EXPECT_NE(Printed(diag).find("art/Common/Glyph/buttonNorth.svg: error: the glyph buttonNorth is 64 x 64"),
            std::string::npos)
      << Printed(diag);
  // A refused drawing still counts as taken, so it is not reported a second time as art that
  // nothing uses. The error count has to stay at 1.
  art.CheckAllTaken(diag);
  EXPECT_EQ(diag.ErrorCount(), 1) << "both drawings were taken";
  EXPECT_EQ(review.Pages().count(InputGlyphs::kBundle), 1u);

  const std::string folderPath = std::string(InputGlyphs::kFolder) + "/XBoxOne";
  const std::string* json = out.Find(InputGlyphs::kBundle, folderPath + ".json");
  const std::string* png = out.Find(InputGlyphs::kBundle, folderPath + "_Atlas.png");
  ASSERT_NE(json, nullptr);
  ASSERT_NE(png, nullptr);
  const nlohmann::json asset = nlohmann::json::parse(*json);
  const std::vector<std::string> controls = InputGlyphs::ControlNames();
  ASSERT_EQ(asset["characters"].size(), controls.size());
  AtlasPacker::Picture atlas;
  std::string error;
  ASSERT_TRUE(ArtAtlases::Decode(*png, atlas, error)) << error;
  // Each cell has a gap on both sides, so the distance from one cell to the next is the cell plus
  // two gaps, and the atlas is exactly its number of columns times that.
  const int pitch = InputGlyphs::kCell + 2 * InputGlyphs::kGap;
  EXPECT_EQ(atlas.width, InputGlyphs::kColumns * pitch);
  // The middle of a cell (rows from the top), by the glyph the character names.
  auto middle = [&](const std::string& control) {
    for (const auto& c : asset["characters"])
      if (c["name"] == "XBoxOne_" + control) {
        const auto& rect = asset["glyphs"][c["glyph"].get<std::size_t>()]["rect"];
        const int x = rect[0].get<int>() + rect[2].get<int>() / 2;
        // Glyph rectangles count y from the bottom while the decoded picture counts rows from the
        // top. In an atlas 200 high, a rectangle at y 10 with height 40 has its middle at row 200
        // - (10 + 20) = 170.
        const int y = atlas.height - (rect[1].get<int>() + rect[3].get<int>() / 2);
        const std::uint8_t* p = &atlas.rgba[(static_cast<std::size_t>(y) * atlas.width + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
      }
    ADD_FAILURE() << "no character for " << control;
    return std::array<int, 4>{};
  };
  EXPECT_EQ(middle("buttonWest"), (std::array<int, 4>{20, 40, 200, 255}));
  // A control without a drawing serves as the reference for the plain key, so the test does not
  // fix the key's colour, only that it is opaque and the same wherever no drawing was used.
  const std::array<int, 4> plain = middle("buttonSouth");
  EXPECT_EQ(plain[3], 255) << "a plain key";
  EXPECT_EQ(middle("buttonNorth"), plain) << "the refused drawing leaves a plain key";
  EXPECT_EQ(middle("select"), plain);
}

// A rendering with not one painted pixel is refused, naming it.
TEST(ArtAtlases, RefusesAnEmptyPicture) {
  Engine::Texture2D texture(8, 8);
  // The pixels are white but fully transparent, so it is the alpha and not the colour that decides
  // whether a picture is empty.
  texture.SetPixels32(std::vector<Engine::Color32>(64, Engine::Color32(255, 255, 255, 0)));
  const Engine::Bytes bytes = texture.EncodeToPNG();
  ArtAtlases atlases;
  atlases.Add("ui_hud", "UI/Hud/Nothing", std::string(bytes.begin(), bytes.end()));
  BundleWriter out;
  Diagnostics diag;
  atlases.Write(out, diag);
  EXPECT_TRUE(diag.Contains("the rendered picture UI/Hud/Nothing is empty")) << Printed(diag);
}

// The review pages: each packed picture once per bundle (a picture at two
// paths once), fitted into its boxes on the light and the dark ground.
TEST(ContactSheet, ShowsEachPackedPictureOnALightAndADarkGround) {
  // A half-transparent red square is averaged by its alpha: the transparent half adds no colour.
  AtlasPacker::Picture big{"big", 480, 240, {}};
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 480; ++x) big.rgba.insert(big.rgba.end(), {200, 20, 20, static_cast<std::uint8_t>(x % 2 ? 255 : 0)});
  // 480 x 240 is reduced to the thumbnail size on its longer side, and the height follows at half
  // of that.
  const AtlasPacker::Picture thumb = ContactSheet::Thumbnail(big, ContactSheet::kThumbnail);
  EXPECT_EQ(thumb.width, ContactSheet::kThumbnail);
  EXPECT_EQ(thumb.height, ContactSheet::kThumbnail / 2);
  // The red must stay at full strength: a mean of colour times alpha that was not divided by the
  // alpha again would read about 100. The alpha itself is the plain mean of 0 and 255, hence 128
  // with a tolerance of 1.
  EXPECT_EQ(thumb.rgba[0], 200);
  EXPECT_NEAR(thumb.rgba[3], 128, 1);
  EXPECT_EQ(ContactSheet::Thumbnail(Solid("small", 10, 6, 90), ContactSheet::kThumbnail).width, 10);  // never enlarged

  auto png = [](int w, int h, Engine::Color32 colour) {
    Engine::Texture2D texture(w, h);
    texture.SetPixels32(std::vector<Engine::Color32>(static_cast<std::size_t>(w) * h, colour));
    const Engine::Bytes bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
  };
  ArtAtlases atlases;
  const std::string green = png(60, 60, Engine::Color32(20, 200, 40, 255));
  atlases.Add("ui_hud", "UI/Hud/Green", green);
  // The same bytes under a second path in the same bundle, which is what lets the review page show
  // the picture once.
  atlases.Add("ui_hud", "UI/Hud/GreenAgain", green);
  atlases.Add("menus", "UI/Logo/Logo", png(30, 30, Engine::Color32(10, 10, 220, 255)));
  BundleWriter out;
  Diagnostics diag;
  ContactSheet review;
  atlases.Write(out, diag, &review);
  ASSERT_FALSE(diag.HasErrors()) << Printed(diag);
  const auto pages = review.Pages();
  // There is one page per bundle here, found by the bundle's name: ui_hud and menus.
  ASSERT_EQ(pages.size(), 2u);
  Engine::Texture2D page(0, 0);
  std::string error;
  const std::string& bytes = pages.at("ui_hud");
  ASSERT_TRUE(page.TryLoadImage(Engine::Bytes(bytes.begin(), bytes.end()), error)) << error;
  // One cell: the picture's colour in the middle of both grounds (texture rows from the bottom).
  const int box = ContactSheet::kThumbnail, gap = 8;
  // Turns a distance from the page's top, one gap plus half a box, into a texture row counted from
  // the bottom.
  const int y = page.height() - 1 - (gap + box / 2);
  // The centres of the two boxes of the first cell. The second lies one box and one gap further
  // right: gap + box + gap + box / 2. The picture must show its own colour on both grounds.
  for (int x : {gap + box / 2, 2 * gap + box + box / 2}) {
    const Engine::Color32 c = page.GetPixel(x, y);
    EXPECT_TRUE(c.r == 20 && c.g == 200 && c.b == 40) << x;
  }
  // One cell takes two boxes and three gaps across. A page narrower than two such cells has no
  // room for a second one beside it.
  EXPECT_LT(page.width(), 2 * (2 * box + 3 * gap)) << "the picture at two paths is shown once";
}

// A drawn output and a generated one beside it in the same bundle each need their line.
TEST(ArtManifest, HoldsDrawnAndGeneratedOutputsAlike) {
  // Creates the two files that the manifest lines name as their sources, in the folder handed to
  // Parse, so that what is tested is the missing lines and not missing sources.
  const std::string folder = Testing::NewTempSubdir("art-manifest-drawn");
  std::filesystem::create_directories(folder + "/art/Common/CardBack");
  std::ofstream(folder + "/art/Common/CardBack/Back.svg") << "<svg/>";
  std::ofstream(folder + "/README.md") << "records\n";
  BundleWriter bundles;
  bundles.Add("vanity", "GameAssets/Back.sprite.json", "{}");
  bundles.Add("vanity", "DataStore/VanityItem.json", "{}");
  // The outputs that were drawn, as pairs of bundle and path. The set is the same in the three
  // runs below, so only the manifest's lines vary.
  const std::set<std::pair<std::string, std::string>> drawn{{"vanity", "GameAssets/Back.sprite.json"}};
  const std::string back = "vanity GameAssets/Back.sprite.json | art/Common/CardBack/Back.svg | content_art | own work\n";
  // The pattern covers JSON files under DataStore only, so it does not also account for the drawn
  // sprite, whose name ends in .json too.
  const std::string records = "vanity DataStore/*.json | README.md#records | content_tool | own work\n";
  {
    Diagnostics diag;
    // With only the drawn output's line present, the generated output is the one reported. The
    // next block swaps the two, and the last one has both lines and must report nothing.
    ArtManifest::Parse(back, "ArtManifest.txt", folder, diag).Check(bundles, diag, drawn);
    EXPECT_TRUE(diag.Contains("the output vanity DataStore/VanityItem.json has no line")) << Printed(diag);
  }
  {
    Diagnostics diag;
    ArtManifest::Parse(records, "ArtManifest.txt", folder, diag).Check(bundles, diag, drawn);
    EXPECT_TRUE(diag.Contains("the output vanity GameAssets/Back.sprite.json has no line")) << Printed(diag);
  }
  {
    Diagnostics diag;
    // The two strings can simply be joined because each ends in a newline.
    ArtManifest::Parse(back + records, "ArtManifest.txt", folder, diag).Check(bundles, diag, drawn);
    EXPECT_FALSE(diag.HasErrors()) << Printed(diag);
  }
}

}  // namespace
}  // namespace Vesko::ContentBuild
