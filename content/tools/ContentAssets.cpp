/*
 * Fills the content bundles with pictures, clips, sounds and fonts. For pictures, each record's
 * wanted variations are looked up in the art library; a drawing found there goes to an atlas or a
 * single file, and for most of the others a placeholder is generated from the record's name and
 * colour. PictureWriter queues most placeholders and draws them on several threads, so its Run has
 * to come after the last request and before the function returns. Clips, sounds and fonts are
 * copied byte for byte from disk, and a file that cannot be opened is reported while the rest
 * still go in.
 */
#include "content/tools/ContentAssets.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "content/tools/ArtAtlases.h"
#include "content/tools/Canvas.h"
#include "content/tools/DieFaceAtlas.h"
#include "content/tools/InputGlyphs.h"
#include "content/tools/LoadingScreenWriter.h"
#include "content/tools/MatcapPalette.h"
#include "content/tools/PlatformIcons.h"
#include "content/tools/TextUtil.h"
#include "content/tools/ViriSheetStyleWriter.h"
#include "core/datastore/Metadata.h"
#include "game/content/GameAsset.h"

namespace Vesko::ContentBuild {

namespace {

using DataStore::EGameAssetKind;
using DataStore::GameAsset;

const RgbaColour kInk{0.12f, 0.10f, 0.09f, 1};
const RgbaColour kPaper{0.95f, 0.92f, 0.84f, 1};
const RgbaColour kGold{0.80f, 0.66f, 0.30f, 1};
const RgbaColour kWhite{1, 1, 1, 1};

// Each channel falls back on its own: an object with only "r" takes green and blue from the
// fallback. Alpha is fixed at 1 whatever the JSON holds, and values are not clamped to 0..1.
RgbaColour FromJson(const Engine::Json::Value& json, const std::string& field, RgbaColour fallback) {
  if (!json.contains(field) || !json[field].is_object()) return fallback;
  const auto& c = json[field];
  auto get = [&](const char* k, float d) { return c.contains(k) && c[k].is_number() ? c[k].get<float>() : d; };
  return {get("r", fallback.r), get("g", fallback.g), get("b", fallback.b), 1.0f};
}

// One byte of the hash per channel, mapped to 0.25 + byte / 400, so 0.25 to about 0.89. That
// leaves room to mix the colour towards ink or white and still see a difference.
RgbaColour HashColour(const std::string& name) {
  const std::uint32_t h = NameHash(name);
  return {0.25f + (h & 0xFF) / 400.0f, 0.25f + ((h >> 8) & 0xFF) / 400.0f, 0.25f + ((h >> 16) & 0xFF) / 400.0f, 1};
}

std::string Label(const std::string& name) {
  // "WineCellar" -> "WINE CELLAR"
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Only a capital straight after a small letter starts a new word, so a run of capitals stays
    // together: "TVRoom" becomes "TVROOM". Digits add no space.
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) && std::islower(static_cast<unsigned char>(name[i - 1])))
      out += ' ';
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
  return out;
}

// Tries scales from maxScale downwards and stops at 1 even when the text is still too wide, so a
// very long name can overrun the width.
int FitScale(const std::string& text, int width, int maxScale) {
  int scale = maxScale;
  while (scale > 1 && Canvas::TextWidth(text, scale) > width) --scale;
  return scale;
}

// Draws a symbol around (cx, cy) with r as its rough radius. Suspects and rooms have fixed shapes;
// every other category, "Weapon" and "Icon" among them, gets a shape picked by the name's hash, so
// a name keeps its symbol from build to build.
void Glyph(Canvas& c, const std::string& category, const std::string& name, float cx, float cy, float r,
           const RgbaColour& colour) {
  const std::uint32_t h = NameHash(name);
  if (category == "Suspect") {
    c.Disc(cx, cy - r * 0.35f, r * 0.38f, colour);                       // head
    c.Polygon(cx, cy + r * 0.55f, r * 0.62f, 3, 0, colour);              // shoulders
  } else if (category == "Room") {
    c.Rect(static_cast<int>(cx - r * 0.6f), static_cast<int>(cy - r * 0.1f), static_cast<int>(r * 1.2f),
           static_cast<int>(r * 0.75f), colour);
    c.Polygon(cx, cy - r * 0.35f, r * 0.75f, 3, 0, colour);              // roof
    c.Rect(static_cast<int>(cx - r * 0.15f), static_cast<int>(cy + r * 0.2f), static_cast<int>(r * 0.3f),
           static_cast<int>(r * 0.45f), kPaper);                         // door
  } else {
    // The hash gives 3 to 7 sides, and bit 3 chooses a star or a plain polygon. The angle is in
    // whole degrees, turned into radians by 0.01745.
    const int sides = 3 + static_cast<int>(h % 5);
    const bool star = (h >> 3) & 1;
    c.Polygon(cx, cy, r * 0.8f, sides, (h % 360) * 0.01745f, colour, star ? 0.45f : 0.0f);
    c.Ring(cx, cy, r, r * 0.08f, colour);
  }
}

// Paints a placeholder card. The sizes are fractions of the width or height, so the 256 x 384 card
// and the 192 x 288 picker option share one layout.
std::string CardFace(int w, int h, const std::string& category, const std::string& name, const RgbaColour& colour,
                     const RgbaColour& background) {
  Canvas c(w, h);
  c.Fill(kPaper);
  c.VerticalGradient(Mix(background, kWhite, 0.35f), background);
  c.Frame(0, 0, w, h, std::max(4, w / 24), colour);
  // Both insets come from the width, which keeps the margin equal on all sides: 16 pixels on a
  // card 256 wide.
  c.Frame(w / 16, w / 16, w - w / 8, h - w / 8, 2, kGold);
  Glyph(c, category, name, w / 2.0f, h * 0.42f, w * 0.3f, colour);
  const std::string label = Label(name);
  // On a card 256 wide the scale starts at max(2, 256 / 80) = 3 and shrinks until the label fits
  // 205 pixels. The band below is 7 * scale + 8 high, 29 pixels at scale 3, which leaves 4 pixels
  // above and below the letters.
  const int scale = FitScale(label, w - w / 5, std::max(2, w / 80));
  c.Rect(w / 10, static_cast<int>(h * 0.78f), w - w / 5, 7 * scale + 8, Mix(kPaper, kWhite, 0.5f));
  c.Text(label, w / 2, static_cast<int>(h * 0.78f) + 4, scale, kInk);
  return c.EncodePng();
}

// A head and shoulders placed by the head's radius. The full-body form has a smaller head set
// higher, which makes room for the extra block below the shoulders. At 256 x 512 the radius is
// about 41 and the head's centre is at about 113.
std::string Portrait(int w, int h, const std::string& name, const RgbaColour& colour, bool fullBody) {
  Canvas c(w, h);
  c.VerticalGradient(Mix(colour, kWhite, 0.55f), Mix(colour, kInk, 0.3f));
  const float cx = w / 2.0f;
  const float head = std::min(w, h) * (fullBody ? 0.16f : 0.22f);
  const float headY = fullBody ? h * 0.22f : h * 0.38f;
  c.Disc(cx, headY, head, Mix(colour, kInk, 0.55f));
  c.Polygon(cx, headY + head * 2.6f, head * 2.0f, 3, 0, Mix(colour, kInk, 0.55f));
  if (fullBody) c.Rect(static_cast<int>(cx - head * 0.9f), static_cast<int>(headY + head * 3.4f),
                       static_cast<int>(head * 1.8f), static_cast<int>(h * 0.4f), Mix(colour, kInk, 0.55f));
  // The first two characters of the label serve as initials; an empty name gives an empty text,
  // since substr(0, 2) is valid at the end of a string.
  c.Text(Label(name).substr(0, 2), static_cast<int>(cx), static_cast<int>(headY - head * 0.35f),
         std::max(1, static_cast<int>(head / 9)), Mix(colour, kWhite, 0.8f));
  return c.EncodePng();
}

// A generated landscape. The blurred flag softens nothing: it only leaves the title out, for
// backgrounds that have other things laid over them.
std::string Scene(int w, int h, const std::string& title, const RgbaColour& colour, bool blurred) {
  Canvas c(w, h);
  c.VerticalGradient(Mix(colour, kWhite, 0.25f), Mix(colour, kInk, 0.6f));
  // A lake shore and a row of roofs, in the theme's colour.
  for (int i = 0; i < 7; ++i) {
    const float x = w * (0.08f + 0.14f * i);
    // Each roof takes two bits of the title's hash, starting at bit i, so its size lies between
    // 0.10 and 0.19 of the height. The skyline differs between titles but is the same on every
    // build.
    c.Polygon(x, h * 0.62f, h * (0.10f + 0.03f * ((NameHash(title) >> i) & 3)), 3, 0, Mix(colour, kInk, 0.75f));
  }
  // The rectangle is as high as the whole canvas and starts two thirds down, so it runs past the
  // bottom edge and relies on Canvas to clip it.
  c.Rect(0, static_cast<int>(h * 0.66f), w, h, Mix(colour, kInk, 0.45f));
  c.Disc(w * 0.8f, h * 0.22f, h * 0.08f, Mix(kPaper, kGold, 0.3f));
  if (!blurred) {
    const std::string label = Label(title);
    c.Text(label, w / 2, static_cast<int>(h * 0.08f), FitScale(label, w * 9 / 10, std::max(2, h / 60)), kPaper);
  }
  return c.EncodePng();
}

std::string CardBack(int w, int h, const RgbaColour& colour, const std::string& title) {
  Canvas c(w, h);
  c.Fill(Mix(colour, kInk, 0.35f));
  // The diamonds start one card size outside the canvas and end one beyond it, so the pattern
  // reaches all four edges; Canvas has to ignore whatever falls outside.
  for (int y = -h; y < 2 * h; y += 24)
    for (int x = -w; x < 2 * w; x += 24) c.Polygon(static_cast<float>(x), static_cast<float>(y), 9, 4, 0, Mix(colour, kGold, 0.35f));
  c.Frame(0, 0, w, h, std::max(4, w / 24), kGold);
  c.Disc(w / 2.0f, h / 2.0f, w * 0.28f, Mix(colour, kInk, 0.5f));
  c.Ring(w / 2.0f, h / 2.0f, w * 0.28f, 3, kGold);
  const std::string label = Label(title);
  // Letters are 7 units high, so moving up by 3 * scale puts the title roughly in the middle of
  // the disc.
  c.Text(label, w / 2, h / 2 - 3 * FitScale(label, w / 2, 4), FitScale(label, w / 2, 4), kGold);
  return c.EncodePng();
}

std::string Sheet(int w, int h, const RgbaColour& tint) {
  Canvas c(w, h);
  c.Fill(Mix(kPaper, tint, 0.12f));
  c.Rules(24, Mix(tint, kPaper, 0.55f));
  c.Rect(w / 5, 0, 2, h, Mix(tint, kInk, 0.2f));
  c.Frame(0, 0, w, h, 3, Mix(tint, kInk, 0.3f));
  return c.EncodePng();
}

std::string Icon(int size, const std::string& name, const RgbaColour& colour) {
  Canvas c(size, size);
  c.Disc(size / 2.0f, size / 2.0f, size * 0.48f, colour);
  c.Ring(size / 2.0f, size / 2.0f, size * 0.48f, size * 0.04f, kGold);
  // "Icon" matches none of Glyph's named categories, so the symbol is the polygon or star chosen
  // by the name's hash.
  Glyph(c, "Icon", name, size / 2.0f, size / 2.0f, size * 0.28f, Mix(colour, kWhite, 0.75f));
  return c.EncodePng();
}

std::string MatCap(const RgbaColour& colour) {
  Canvas c(128, 128);
  c.LitSphere({colour, Mix(colour, kInk, 0.85f), kWhite, colour});
  return c.EncodePng();
}

// Draws one face of a die. A viri face ignores the value; otherwise the value is clamped to 1..6,
// so a record with 0 shows one pip and one with 9 shows six.
std::string DieFace(int value, bool viri, const RgbaColour& colour) {
  Canvas c(128, 128);
  c.Fill(kWhite);
  c.Frame(0, 0, 128, 128, 4, Mix(colour, kInk, 0.3f));
  if (viri) {
    // A magnifying glass.
    c.Ring(54, 54, 30, 8, colour);
    c.Polygon(92, 92, 16, 4, 0.785f, colour);
    return c.EncodePng();
  }
  static const float pip[7][2] = {{64, 64}, {34, 34}, {94, 94}, {94, 34}, {34, 94}, {34, 64}, {94, 64}};
  // Indices into pip for each value; 5, for instance, uses the centre and the four corners. Short
  // rows are padded with zeros, and 0 is the centre pip, so the loop has to stop at count[v] and
  // not run to the end of the row.
  static const int layout[7][7] = {{}, {0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}};
  static const int count[7] = {0, 1, 2, 3, 4, 5, 6};
  const int v = std::min(6, std::max(1, value));
  for (int i = 0; i < count[v]; ++i) c.Disc(pip[layout[v][i]][0], pip[layout[v][i]][1], 11, kInk);
  return c.EncodePng();
}

// A request for one picture of a record.
struct Variant {
  // The constructor is not explicit, so callers can write a request in braces. {{"Card"}} is one
  // variation in the record's own bundle, {{"Pose", pose}, poses} names a bundle as well, and {{}}
  // asks for the picture without variations.
  Variant(std::vector<std::string> v, std::string bundle = "", EGameAssetKind k = EGameAssetKind::UISprite)
      : variations(std::move(v)), bundleOverride(std::move(bundle)), kind(k) {}
  std::vector<std::string> variations;
  std::string bundleOverride;  // empty: the record's own bundle
  EGameAssetKind kind;
};

// Collects the pictures to make, then draws and encodes them on every core;
// the files are added in the order they were asked for, so the output does
// not depend on the threads.
class PictureWriter {
public:
  using Make = std::function<std::string()>;
  PictureWriter(BundleWriter& out, Diagnostics& diag) : m_Out(out), m_Diag(diag) {}

  // Queues a generated picture. When no path can be resolved nothing is queued, and Resolve has
  // already reported why.
  void Put(const GameAsset& asset, const Variant& v, Make make) {
    std::string bundle, path;
    if (Resolve(asset, v, bundle, path)) Add(bundle, path + ".png", std::move(make));
  }
  // A drawn picture: packed into its bundle's atlas, cut out at the same path.
  void PutArt(const GameAsset& asset, const Variant& v, const std::string& png) {
    std::string bundle, path;
    // The path goes to the atlas without an extension, unlike the ".png" that Put appends for a
    // loose file.
    if (Resolve(asset, v, bundle, path)) m_Atlases.Add(bundle, path, png);
  }
  // A drawn picture at a fixed path of a bundle (no extension), with its nine-slice border.
  void PutArtAt(const std::string& bundle, const std::string& path, const ArtLibrary::Picture& drawn) {
    m_Atlases.Add(bundle, path, drawn.reference, drawn.border);
  }
  // A drawn picture the game loads as a texture of its own: a single PNG, never packed.
  void PutSingle(const std::string& bundle, const std::string& path, const std::string& png) {
    // Goes to the bundle at once instead of through the queue, and is noted in m_Single so that
    // WriteAtlases can count it among the drawn outputs. The path must already carry its
    // extension.
    m_Out.Add(bundle, path, png);
    m_Single.insert({bundle, path});
  }
  // The drawing at its reference size where there is one, else the generated picture.
  void PutDrawnOr(const ArtLibrary::Picture* drawn, const GameAsset& asset, const Variant& v, Make make) {
    // Only one of the two is used: with a drawing present make is dropped uncalled, so no time
    // goes into a placeholder.
    if (drawn)
      PutArt(asset, v, drawn->reference);
    else
      Put(asset, v, std::move(make));
  }
  // The bundle's atlas as a sheet the game loads by name.
  void NameSheet(const std::string& bundle, const std::string& sheet) { m_Atlases.NameSheet(bundle, sheet); }
  // A drawn picture in a sheet the game loads by name, its sprite known by name.
  void PutInSheet(const std::string& bundle, const std::string& sheet, const std::string& name,
                  const std::string& png) {
    m_Atlases.NameSheet(bundle, sheet);
    m_Atlases.Add(bundle, sheet + "/" + name, png);
  }
  // Every drawn output: the atlases' pages, sheets and sprites, and the single pictures.
  std::set<std::pair<std::string, std::string>> WriteAtlases(ContactSheet* review) {
    // The result names drawn outputs only. Generated pictures from the queue are not in it.
    std::set<std::pair<std::string, std::string>> written = m_Atlases.Write(m_Out, m_Diag, review);
    written.insert(m_Single.begin(), m_Single.end());
    return written;
  }
  void Add(std::string bundle, std::string path, Make make) {
    m_Jobs.push_back({std::move(bundle), std::move(path), std::move(make), {}});
  }

  // Draws all queued pictures and hands them to the bundle writer. Make functions run here, long
  // after they were queued and perhaps on another thread, so they have to own copies of what they
  // use or point at data that outlives this call. They must also not change shared state, and must
  // not throw: an exception that leaves a pool thread ends the program.
  void Run() {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      // The atomic counter gives each index to exactly one thread. A thread writes only the png of
      // its own job and the vector does not grow meanwhile, so no lock is needed.
      for (std::size_t i = next++; i < m_Jobs.size(); i = next++) m_Jobs[i].png = m_Jobs[i].make();
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1. The
    // calling thread works too, so 8 cores start 7 extra threads, and a count of 1 starts none.
    const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // All threads must be done before the loop below reads their results. The bundle writer itself
    // is touched only by the calling thread.
    for (std::thread& t : pool) t.join();
    for (Job& j : m_Jobs) m_Out.Add(j.bundle, j.path, std::move(j.png));
    // Empties the queue so that another Run would not add the same pictures twice.
    m_Jobs.clear();
  }

private:
  // Turns a record and a request into a bundle and a path without extension. The asset's own
  // methods name the directory and file; an exception from them becomes a diagnostic and a false
  // result, so one bad record does not stop the build.
  bool Resolve(const GameAsset& asset, const Variant& v, std::string& bundle, std::string& path) {
    try {
      const std::string dir = asset.GetAssetDirectory(v.kind, v.variations);
      const std::string file = asset.GetAssetFileName(v.kind, v.variations);
      // The request's bundle wins, then the record's AssetBundle, and only when both are empty is
      // the asset asked for a name. The result is lower case whichever source it came from.
      bundle = ToLower(!v.bundleOverride.empty() ? v.bundleOverride
                       : !asset.AssetBundle.empty() ? asset.AssetBundle
                                                    : asset.GetAssetBundleName(v.kind, v.variations));
      path = "GameAssets/" + dir + "/" + file;
      return true;
    } catch (const std::exception& e) {
      m_Diag.Error({}, "no picture path for " + asset.UniqueId + ": " + e.what());
      return false;
    }
  }

  // One queued picture: where it goes, how to draw it, and the PNG bytes, which stay empty until
  // Run fills them.
  struct Job {
    std::string bundle;
    std::string path;
    Make make;
    std::string png;
  };
  // Held by reference, so the bundle writer and the diagnostics have to outlive this object.
  BundleWriter& m_Out;
  Diagnostics& m_Diag;
  std::vector<Job> m_Jobs;
  ArtAtlases m_Atlases;
  // Bundle and path of each picture from PutSingle, kept because the atlases know nothing about
  // them.
  std::set<std::pair<std::string, std::string>> m_Single;
};

// The viri sheet view reads a style straight from a bundle of its own: the
// style's template and its drawn parts (ViriSheetStyleWriter.h).
void AddViriSheetStyle(const std::string& id, const ArtLibrary& art, PictureWriter& writer, BundleWriter& out) {
  // Gathers the parts that have a drawing, because the template is built from this set. The loop
  // must therefore finish before Template is called. The template is added even when no part is
  // drawn.
  std::set<std::string> drawn;
  for (const std::string& part : ViriSheetStyleWriter::Parts())
    if (const ArtLibrary::Picture* p = art.Take(ViriSheetStyleWriter::kRole, ViriSheetStyleWriter::Drawing(id, part))) {
      writer.PutArtAt(ViriSheetStyleWriter::Bundle(id), ViriSheetStyleWriter::PicturePath(id, part), *p);
      drawn.insert(part);
    }
  out.Add(ViriSheetStyleWriter::Bundle(id), ViriSheetStyleWriter::TemplatePath(id), ViriSheetStyleWriter::Template(id, drawn));
}

}  // namespace

// Asks for every picture the records and the fixed lists need, then writes them and returns the
// bundle and path of the drawn ones. Generated pictures are left out of the result, and so is
// whatever InputGlyphs adds.
std::set<std::pair<std::string, std::string>> ContentAssets::AddPictures(const ContentSet& content, BundleWriter& out,
                                                                         Diagnostics& diag, const ArtLibrary& art,
                                                                         const std::string& paletteFolder,
                                                                         ContactSheet* review) {
  PictureWriter writer(out, diag);
  // Gives null for a record that is not a GameAsset; the loops below skip such records, as they
  // have no picture paths.
  auto asAsset = [](const BuiltRecord* r) { return dynamic_cast<const GameAsset*>(r->record.get()); };
  const std::string title = kAppTitle;

  for (const char* kind : {"Suspect", "Weapon", "Room"}) {
    for (const BuiltRecord* r : content.RecordsOf(kind)) {
      const GameAsset* a = asAsset(r);
      if (!a) continue;
      const auto& json = content.JsonOf(*r);
      const std::string name = content.Text(*r, "Name");
      // The theme's "Colour" is used when the record's theme exists and has one; otherwise the
      // colour comes from the hash of the record's name.
      const RgbaColour theme = [&] {
        const BuiltRecord* t = content.Find("Theme", content.Text(*r, "ThemeId"));
        return t ? FromJson(content.JsonOf(*t), "Colour", HashColour(name)) : HashColour(name);
      }();
      // A suspect's own "Colour" overrides the theme's, with the theme as fallback. Weapons and
      // rooms use the theme's directly.
      const RgbaColour colour = std::string(kind) == "Suspect" ? FromJson(json, "Colour", theme) : theme;
      const RgbaColour background = std::string(kind) == "Suspect" ? FromJson(json, "CardColor", kPaper)
                                                                   : Mix(kPaper, theme, 0.15f);
      // Take gives null when there is no drawing for the role and id. One drawing serves both
      // requests, at its reference size and at its half size.
      if (const ArtLibrary::Picture* drawn = art.Take(kind, r->record->UniqueId)) {
        writer.PutArt(*a, {{"Card"}}, drawn->reference);
        writer.PutArt(*a, {{"PickerOption"}}, drawn->half);
      } else {
        // The lambdas here and below capture by value because they run in writer.Run(), when this
        // iteration's locals are gone. kind is a pointer to a string literal, so copying the
        // pointer is enough.
        writer.Put(*a, {{"Card"}}, [=] { return CardFace(256, 384, kind, name, colour, background); });
        writer.Put(*a, {{"PickerOption"}}, [=] { return CardFace(192, 288, kind, name, colour, background); });
      }
      if (std::string(kind) == "Suspect") {
        // The poses may live in a bundle of their own. If the field is empty, Resolve falls back
        // to the suspect's own bundle.
        const std::string poses = content.Text(*r, "PosesAssetBundle");
        if (const ArtLibrary::Picture* avatar = art.Take("Avatar", r->record->UniqueId)) {
          writer.PutArt(*a, {{"Avatar"}}, avatar->reference);
          writer.PutArt(*a, {{"Avatar", "Small"}}, avatar->half);
        } else {
          writer.Put(*a, {{"Avatar"}}, [=] { return Portrait(256, 256, name, colour, false); });
          writer.Put(*a, {{"Avatar", "Small"}}, [=] { return Portrait(96, 96, name, colour, false); });
        }
        for (const char* viri : {"Viri1", "Viri2"}) {
          const bool second = std::string(viri) == "Viri2";
          // The drawing is looked up as "<id>_Viri1" or "<id>_Viri2". The second placeholder is
          // mixed a little towards ink, so the two can be told apart.
          writer.PutDrawnOr(art.Take("CaseFile", r->record->UniqueId + "_" + viri), *a, {{"CaseFile", viri}}, [=] {
            return Portrait(256, 256, name + (second ? "2" : "1"), second ? Mix(colour, kInk, 0.2f) : colour, false);
          });
        }
        for (const char* pose : {"Default", "Answer", "Won", "Lost", "FullBody", "Suggestion", "Accusation"}) {
          const bool full = std::string(pose) == "FullBody";
          // The full-body pose is 512 high instead of 384, which leaves space for the block
          // Portrait adds under the shoulders.
          writer.PutDrawnOr(art.Take("Pose", r->record->UniqueId + "_" + pose), *a, {{"Pose", pose}, poses},
                            [=] { return Portrait(256, full ? 512 : 384, name, colour, full); });
        }
      } else if (std::string(kind) == "Room") {
        for (const char* picture : {"Picture1", "Picture2"}) {
          const bool second = std::string(picture) == "Picture2";
          writer.PutDrawnOr(art.Take("CaseFile", r->record->UniqueId + "_" + picture), *a, {{"CaseFile", picture}},
                            [=] { return Scene(384, 256, name, second ? Mix(theme, kInk, 0.25f) : theme, false); });
        }
      }
    }
  }

  for (const BuiltRecord* r : content.RecordsOf("Theme")) {
    const GameAsset* a = asAsset(r);
    if (!a) continue;
    // Lower case for the bundle names built from it. The drawings further down are looked up by
    // the UniqueId as written, so the two must not be swapped.
    const std::string id = ToLower(r->record->UniqueId);
    const RgbaColour colour = FromJson(content.JsonOf(*r), "Colour", HashColour(id));
    const std::string name = content.Text(*r, "DisplayName");
    const std::string frontend = id + "_frontend", ui = id + "_ui", shop = id + "_shop";
    // The theme's scenes, each drawn or generated: a drawing is named by its variations.
    const struct {
      // The variations do double duty: they are the request to the asset and, joined together, the
      // name of the drawing. The sizes, ink and blurred flag matter only for the generated
      // picture.
      std::vector<std::string> variations;
      std::string bundle;
      int width, height;
      float ink;
      bool blurred;
    } scenes[] = {{{"Button"}, frontend, 384, 192, 0, false},
                  {{"Preview"}, frontend, 512, 288, 0, false},
                  {{"FrontendBackground"}, frontend, 960, 540, 0, false},
                  {{"FrontendBackground", "Blurred"}, frontend, 480, 270, 0, true},
                  {{"CaseFile", "Background"}, frontend, 960, 540, 0.3f, true},
                  {{"CaseFile", "ViriPicture", "Picture1"}, ui, 384, 256, 0, false},
                  {{"CaseFile", "ViriPicture", "Picture2"}, ui, 384, 256, 0, false},
                  {{"CaseFile"}, shop, 384, 256, 0, false}};
    for (const auto& scene : scenes) {
      // Joins the variations without separators: {"FrontendBackground", "Blurred"} of theme T
      // looks for the drawing "T_FrontendBackgroundBlurred".
      std::string drawing = r->record->UniqueId + "_";
      for (const std::string& v : scene.variations) drawing += v;
      const int w = scene.width, h = scene.height;
      const bool blurred = scene.blurred;
      const RgbaColour c = scene.ink > 0 ? Mix(colour, kInk, scene.ink) : colour;
      // The viri pictures' placeholders are labelled by their number.
      const std::string label = scene.variations.back() == "Picture1"   ? name + " I"
                                : scene.variations.back() == "Picture2" ? name + " II"
                                                                        : name;
      writer.PutDrawnOr(art.Take("Theme", drawing), *a, {scene.variations, scene.bundle},
                        [=] { return Scene(w, h, label, c, blurred); });
    }
    if (const ArtLibrary::Picture* frame = art.Take("CardFrame", r->record->UniqueId))
      writer.PutArt(*a, {{"CardImageBackground"}, ui}, frame->reference);
    else
      writer.Put(*a, {{"CardImageBackground"}, ui}, [=] { return Sheet(256, 384, colour); });
    // The suspect cards' own frame; without it they show the plain one.
    if (const ArtLibrary::Picture* frame = art.Take("CardFrame", r->record->UniqueId + "_Suspect"))
      writer.PutArt(*a, {{"CardImageBackground", "Suspect"}, ui}, frame->reference);
    writer.PutDrawnOr(art.Take("Theme", r->record->UniqueId + "_ViriSheetBg"), *a, {{"ViriSheetBg"}, ui},
                      [=] { return Sheet(512, 512, colour); });
    writer.PutDrawnOr(art.Take("Theme", r->record->UniqueId + "_CaseFileViriID"), *a, {{"CaseFile", "ViriID"}, ui},
                      [=] { return Portrait(256, 256, name, colour, false); });
    // This one goes to the shared "menus" bundle, not to one of the theme's own.
    writer.PutDrawnOr(art.Take("Theme", r->record->UniqueId + "_Ornament"), *a, {{"Ornament"}, "menus"},
                      [=] { return Icon(128, name, colour); });
    // The loading screen's artwork and the template that shows it.
    const std::string& themeId = r->record->UniqueId;
    const ArtLibrary::Picture* loading = art.Take(LoadingScreenWriter::kRole, themeId);
    if (loading) writer.PutArtAt(LoadingScreenWriter::kBundle, LoadingScreenWriter::PicturePath(themeId), *loading);
    char flat[16];
    // Each channel is cut down to a whole byte, so 0.5 gives 127 and "7f". Two digits a channel
    // hold only for values from 0 to 1, which the theme's "Colour" has to keep to; snprintf cuts
    // anything longer to the buffer's size.
    std::snprintf(flat, sizeof flat, "#%02x%02x%02xff", static_cast<int>(colour.r * 255.0f),
                  static_cast<int>(colour.g * 255.0f), static_cast<int>(colour.b * 255.0f));
    // Added with or without artwork: the template is told whether a picture exists and is given
    // the flat colour too.
    out.Add(LoadingScreenWriter::kBundle, LoadingScreenWriter::TemplatePath(themeId),
            LoadingScreenWriter::Template(themeId, loading != nullptr, flat));
  }

  for (const BuiltRecord* r : content.RecordsOf("VanityItem")) {
    const GameAsset* a = asAsset(r);
    if (!a) continue;
    const std::string type = content.Text(*r, "AssetType");
    const RgbaColour colour = HashColour(r->record->UniqueId);
    const std::string shop = ToLower(a->AssetBundle) + "_shop";
    // PNG bytes shared by the item's own picture and its two shop pictures. Branches that use a
    // drawing put their shop pictures themselves and continue, so the loop at the end is reached
    // only with these bytes filled in.
    std::string picture;
    // The type is tested before Take, so a drawing is taken only for an item that will use it. The
    // same pattern guards the icon lookups in the branches below.
    if (const ArtLibrary::Picture* back = type == "CardBack" ? art.Take("CardBack", r->record->UniqueId) : nullptr) {
      writer.PutArt(*a, {{title}}, back->reference);
      writer.PutArt(*a, {{"CardBackSmall", title}}, back->half);
      // The match's cards and the sheet's hand indicator ask without the title.
      writer.PutArt(*a, {{}}, back->reference);
      writer.PutArt(*a, {{"CardBackSmall"}}, back->half);
      const ArtLibrary::Picture* icon = art.Take("Icon", r->record->UniqueId);
      writer.PutDrawnOr(icon, *a, {{"ViriCardIcon", title}}, [=] { return Icon(128, r->record->UniqueId, colour); });
      writer.PutDrawnOr(icon, *a, {{"ViriCardIcon"}}, [=] { return Icon(128, r->record->UniqueId, colour); });
      for (const char* v : {"PickerOption", "Preview"}) writer.PutArt(*a, {{v, title}, shop}, back->half);
      continue;
    } else if (type == "CardBack") {
      // Drawn right here rather than in the queue, because several requests reuse the same bytes;
      // each lambda then carries its own copy of them.
      picture = CardBack(256, 384, colour, title);
      writer.Put(*a, {{title}}, [=] { return picture; });
      writer.Put(*a, {{"CardBackSmall", title}}, [=] { return CardBack(96, 144, colour, title); });
      // r is captured as a pointer, so the records in content have to stay in place until
      // writer.Run() has finished.
      writer.Put(*a, {{"ViriCardIcon", title}}, [=] { return Icon(128, r->record->UniqueId, colour); });
      writer.Put(*a, {{"ViriCardIcon"}}, [=] { return Icon(128, r->record->UniqueId, colour); });
    } else if (const ArtLibrary::Picture* drawn =
                   type == "ViriSheetStyle" || type == "Dice" ? art.Take("Icon", r->record->UniqueId) : nullptr) {
      // The style's template and parts are needed whether or not the item has a drawn icon, so the
      // branch for undrawn styles makes the same call.
      if (type == "ViriSheetStyle") AddViriSheetStyle(r->record->UniqueId, art, writer, out);
      writer.PutArt(*a, {{}}, drawn->reference);
      for (const char* v : {"PickerOption", "Preview"}) writer.PutArt(*a, {{v}, shop}, drawn->half);
      continue;
    } else if (type == "ViriSheetStyle") {
      picture = Sheet(512, 512, colour);
      AddViriSheetStyle(r->record->UniqueId, art, writer, out);
      writer.Put(*a, {{}}, [=] { return picture; });
    } else if (const ArtLibrary::Picture* icon = type == "Avatar" ? art.Take("Icon", r->record->UniqueId) : nullptr) {
      writer.PutArt(*a, {{}}, icon->reference);
      // The shop pictures use the reference size here, where the other drawn items use the half
      // size.
      for (const char* v : {"PickerOption", "Preview"}) writer.PutArt(*a, {{v}, shop}, icon->reference);
      continue;
    } else if (type == "Dice") {
      picture = DieFace(6, false, colour);
      writer.Put(*a, {{}}, [=] { return picture; });
    } else {
      // Takes every remaining type, including an "Avatar" without a drawing.
      picture = Icon(256, r->record->UniqueId, colour);
      writer.Put(*a, {{}}, [=] { return picture; });
    }
    // Card backs are asked for with the product title as their last variation.
    const std::vector<std::string> tail = type == "CardBack" ? std::vector<std::string>{title} : std::vector<std::string>{};
    for (const char* v : {"PickerOption", "Preview"}) {
      std::vector<std::string> variations{v};
      variations.insert(variations.end(), tail.begin(), tail.end());
      // For a card back the variations become, for example, {"Preview", title}; for other types
      // just {"Preview"}.
      writer.Put(*a, {variations, shop}, [=] { return picture; });
    }
  }

  // Matcaps in their theme's palette and light; without the palettes, a plain shaded sphere.
  std::map<std::string, ArtPalette> palettes;
  for (const BuiltRecord* r : content.RecordsOf("MatCap")) {
    const GameAsset* a = asAsset(r);
    if (!a) continue;
    const std::string reference = content.Text(*r, "Reference");
    // The theme id is the part before the first underscore: "Lake_Floor" gives "Lake". Without an
    // underscore find returns npos and the whole reference is taken.
    const std::string themeId = reference.substr(0, reference.find('_'));
    if (paletteFolder.empty()) {
      const RgbaColour tint = HashColour(reference);
      writer.Put(*a, {{}, "", EGameAssetKind::ModelTexture}, [=] { return MatCap(tint); });
      continue;
    }
    // Palettes are kept by theme, so each file is read once, however many matcaps share it, and a
    // problem in it is not reported again for each of them.
    auto palette = palettes.find(themeId);
    if (palette == palettes.end())
      palette = palettes.emplace(themeId, ArtPalette::Read(paletteFolder + "/" + themeId + "/palette.txt", diag)).first;
    std::vector<std::string> rooms;
    for (const BuiltRecord* room : content.RecordsOf("Room"))
      if (content.Text(*room, "ThemeId") == themeId) rooms.push_back(content.Text(*room, "Name"));
    const Canvas::SphereLight light = MatcapPalette::For(reference, themeId, rooms, palette->second);
    // The light is worked out on this thread and captured by value; only the painting waits for
    // the queue, so the job does not depend on the palette map.
    writer.Put(*a, {{}, "", EGameAssetKind::ModelTexture}, [=] { return MatcapPalette::Paint(light); });
  }

  for (const BuiltRecord* r : content.RecordsOf("DieFace")) {
    const auto types = content.Texts(*r, "FaceType");
    const bool viri = std::find(types.begin(), types.end(), "Viri") != types.end();
    const auto& json = content.JsonOf(*r);
    // A missing or non-integer "Value" counts as 1.
    const int value = json.contains("Value") && json["Value"].is_number_integer() ? json["Value"].get<int>() : 1;
    const std::string asset = content.Text(*r, "Asset");
    // A face without an "Asset" has no path to be written to and is skipped without a diagnostic.
    if (asset.empty()) continue;
    const std::string path = "Dice/Faces/" + asset + ".png";
    // A drawn face goes through PutSingle so that it appears in the returned set. The generated
    // one is drawn and added at once, outside the queue.
    if (const ArtLibrary::Picture* drawn = art.Take("DieFace", asset))
      writer.PutSingle(kDiceBundle, path, drawn->reference);
    else
      out.Add(kDiceBundle, path, DieFace(value, viri, HashColour(content.Text(*r, "DieName"))));
  }
  // Each die's faces in the 3 x 2 atlas its model's texture coordinates map (DieFaceAtlas.h).
  for (const auto& [die, faces] : DieFaceAtlas::DrawnFaces(content, art)) {
    std::string png, error;
    // A die whose faces cannot be composed is reported and left out; the loop goes on with the
    // next die.
    if (!DieFaceAtlas::Compose(faces, png, error))
      diag.Error({}, "the face atlas of the die " + die + ": " + error);
    else
      writer.PutSingle(kDiceBundle, DieFaceAtlas::Path(die), png);
  }

  // The viri sheet's note and tool symbols, one sheet the sheet's views look their sprites up in.
  {
    // Names are built by pattern, such as "ViriSheetNoteTickAuto" or "ViriSheetToolNumber_3", and
    // must match the drawings exactly. A name without a drawing is passed over below: no
    // placeholder is made for it.
    std::vector<std::string> names;
    for (const char* note :
         {"Tick", "Cross", "QuestionMark", "ExclamationMark", "HesitantTick", "HesitantCross", "Eye"}) {
      for (const char* how : {"Auto", "Manual"}) names.push_back(std::string("ViriSheetNote") + note + how);
      names.push_back(std::string("ViriSheetTool") + note);
    }
    for (const char* hesitant : {"HesitantTick", "HesitantCross"})
      names.push_back(std::string("ViriSheetNote") + hesitant);
    for (int n = 1; n <= 7; ++n)
      for (const char* kind : {"Note", "Tool"})
        names.push_back(std::string("ViriSheet") + kind + "Number_" + std::to_string(n));
    for (const char* tool : {"Numbers", "Eraser", "Undo", "Redo"}) names.push_back(std::string("ViriSheetTool") + tool);
    names.push_back("ViriSheetRowHeaderCircle");
    // The open/close and zoom buttons' plate and icons.
    for (const char* button : {"Plate", "Open", "Close", "ZoomIn", "ZoomOut"})
      names.push_back(std::string("ViriSheetButton") + button);
    for (const std::string& name : names)
      if (const ArtLibrary::Picture* drawn = art.Take("ViriSheet", name))
        writer.PutInSheet("ui_spritesheets", "Spritesheets/ViriSheetTextIcons", name, drawn->reference);
  }

  // The front end's own pictures at the paths it loads them from, drawn or generated.
  const RgbaColour menu{0.24f, 0.33f, 0.42f, 1};
  // Holds functions rather than finished pictures, so a placeholder is painted only if its drawing
  // is missing.
  const struct {
    const char* drawing;
    std::string path;
    PictureWriter::Make make;
  } menuPictures[] = {
      {"BgMenu", "UI/Background/BgMenu", [=] { return Scene(960, 540, "", menu, true); }},
      {"Logo", "UI/Logo/Logo", [=] { return Scene(512, 256, title, menu, false); }},
      {"Title", "UI/Title/Title", [=] { return Scene(768, 256, title, menu, false); }},
      {"RTALogo", "UI/Logo/RTA/RTALogo" + title, [=] { return Icon(256, title, menu); }},
  };
  for (const auto& picture : menuPictures) {
    if (const ArtLibrary::Picture* drawn = art.Take("Menu", picture.drawing))
      writer.PutArtAt(kMenusBundle, picture.path, *drawn);
    else
      writer.Add(kMenusBundle, picture.path + ".png", picture.make);
  }
  // The main menu's carousel: each advertised app's logo in each of its
  // languages and the detail popup's picture, drawn or generated.
  for (const BuiltRecord* r : content.RecordsOf("CrossPromo")) {
    const std::string name = content.Text(*r, "AssetName");
    if (name.empty()) continue;
    const RgbaColour tint = HashColour(name);
    for (const std::string& code : content.Texts(*r, "LangCodes")) {
      const std::string drawing = name + "_Logo_" + code;
      // For a name N and the code "en" this is N/N_en under the logo folder. The generated logo
      // uses only the name and its tint, so it looks the same in each language.
      const std::string path = std::string(kCrossPromoLogoFolder) + name + "/" + name + "_" + code;
      if (const ArtLibrary::Picture* drawn = art.Take("CrossPromo", drawing))
        writer.PutArtAt(kCrossPromoBundle, path, *drawn);
      else
        writer.Add(kCrossPromoBundle, path + ".png", [=] { return Scene(480, 240, name, tint, false); });
    }
    // One picture for each record, outside the language loop. Its placeholder is drawn with the
    // blurred flag and so carries no title.
    const std::string upsell = std::string(kCrossPromoUpsellFolder) + name;
    if (const ArtLibrary::Picture* drawn = art.Take("CrossPromo", name + "_Upsell"))
      writer.PutArtAt(kCrossPromoBundle, upsell, *drawn);
    else
      writer.Add(kCrossPromoBundle, upsell + ".png", [=] { return Scene(1200, 640, name, tint, true); });
  }
  // The match interface's kit: every drawing of the role, at its own name.
  for (const auto& [name, drawn] : art.All("Hud")) writer.PutArtAt(kHudBundle, std::string(kHudFolder) + "/" + name, *drawn);
  // The phone's flat board: its plain and lit corridor squares and the seat
  // token, one sheet the companion scene takes its board view's sprites from.
  for (const char* name : {"CompanionGridDefault", "CompanionGridHighlighted", "CompanionToken"})
    if (const ArtLibrary::Picture* drawn = art.Take("Companion", name))
      writer.PutInSheet("ui_companion", "Spritesheets/CompanionBoard", name, drawn->reference);

  // The platform and cross-play icons beside the seats and in the profile.
  for (const PlatformIcons::Icon& icon : PlatformIcons::Icons()) {
    if (const ArtLibrary::Picture* drawn = art.Take("Platform", icon.drawing))
      writer.PutArtAt(PlatformIcons::kBundle, icon.path, *drawn);
    else
      writer.Add(PlatformIcons::kBundle, icon.path + ".png", [=, name = icon.drawing] { return Icon(64, name, menu); });
  }

  // The bundle's atlas is also the rich-text sheet the profile writes
  // "<sprite name="Steam">" with: the profile's icons are its sprites by the
  // platforms' names.
  writer.NameSheet(PlatformIcons::kBundle, "Spritesheets/PlatformIcons");

  // Has to follow the last Put or Add, since a picture queued after this would not reach its
  // bundle.
  writer.Run();
  std::set<std::pair<std::string, std::string>> drawn = writer.WriteAtlases(review);
  InputGlyphs::Add(out, art, diag, review);
  // Comes last because it checks that the drawings were taken, and InputGlyphs above still
  // receives the art library.
  art.CheckAllTaken(diag);
  return drawn;
}

// Copies the clips listed in index.tsv into their bundles. Without the index nothing can be added;
// a bad line or a missing clip file is reported with its line number, and the rest are still read.
void ContentAssets::AddClips(const std::string& clipsFolder, BundleWriter& out, Diagnostics& diag) {
  const std::string indexFile = clipsFolder + "/index.tsv";
  std::ifstream index(indexFile);
  if (!index) {
    diag.Error({indexFile, 0}, "no index of the clips: content_clips writes it");
    return;
  }
  std::string line;
  for (int number = 1; std::getline(index, line); ++number) {
    if (line.empty()) continue;
    // b is npos when either tab is missing, so one test covers both. For "ui", "A/b" and "c.bin"
    // joined by tabs, a is 2 and b is 6; everything after the second tab is the file name.
    const std::size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) {
      diag.Error({indexFile, number}, "expected <bundle> TAB <path> TAB <file>");
      continue;
    }
    const std::string bundle = line.substr(0, a), path = line.substr(a + 1, b - a - 1), file = line.substr(b + 1);
    std::ifstream in(clipsFolder + "/" + file, std::ios::binary);
    if (!in) {
      diag.Error({indexFile, number}, "the clip file " + file + " is not there");
      continue;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    out.Add(bundle, path, bytes.str());
  }
}

void ContentAssets::AddSounds(const ContentSet& content, const std::string& audioFolder, BundleWriter& out,
                              Diagnostics& diag) {
  for (const BuiltRecord* r : content.RecordsOf("Audio")) {
    const std::string name = content.Text(*r, "Name");
    const std::string file = content.Text(*r, "File");
    // Checked before the folder test below, so a record without a file is reported even when no
    // audio folder is given.
    if (file.empty()) {
      diag.Error(r->where, "audio record " + name + " has no File");
      continue;
    }
    const std::string path = "Audio/" + file + ".wav";
    // Records may share a clip: the first one adds it and the others find it already in the
    // bundle. With no audio folder, no sounds are added and none are reported missing.
    if (audioFolder.empty() || out.Has(kAudioBundle, path)) continue;
    std::ifstream in(audioFolder + "/" + file + ".wav", std::ios::binary);
    if (!in) {
      diag.Error(r->where, "audio record " + name + " has no clip: write a recipe [" + file +
                               "] in content/audio/ (none was rendered into " + audioFolder + ")");
      continue;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    out.Add(kAudioBundle, path, bytes.str());
  }
  // The platform client's interface sounds are no audio records: its sound
  // player's template names them, and they go with its templates.
  if (audioFolder.empty()) return;
  for (const char* id : {"Hub_Button_Invalid", "Hub_Button_Negative", "Hub_Button_Positive", "Hub_Carousel_Move",
                         "Hub_NewMessage_Chime", "Hub_Toggle_Off", "Hub_Toggle_On"}) {
    std::ifstream in(audioFolder + "/" + id + ".wav", std::ios::binary);
    if (!in) {
      // No record stands behind these sounds, so the diagnostic points at a fixed recipe file
      // instead of a record's position.
      diag.Error({"audio/orbix.recipe", 0}, std::string("the platform's sound ") + id + " was not rendered into " +
                                                audioFolder);
      continue;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    out.Add("orbix_ui", std::string("Orbix/Audio/") + id + ".wav", bytes.str());
  }
}

void ContentAssets::AddFonts(const std::vector<std::string>& fontFiles, const std::vector<std::string>& licenceFiles,
                             BundleWriter& out, Diagnostics& diag) {
  // Copies one file into the font bundle unchanged. An unreadable file is reported and the
  // remaining files are still copied.
  auto copy = [&](const std::string& path, const std::string& bundlePath) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      diag.Error({path, 0}, "cannot read the font file");
      return;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    out.Add(kFontBundle, bundlePath, bytes.str());
  };
  // Only the file name is kept, so fonts from different folders need different file names to get
  // separate paths.
  for (const std::string& path : fontFiles) copy(path, "Fonts/" + std::filesystem::path(path).filename().string());
  // Licences are named after the folder they lie in, as their own file names may well be the same:
  // "fonts/Serif/LICENCE" becomes "Fonts/Licences/Serif.txt". Each therefore needs a folder with a
  // name of its own.
  for (const std::string& path : licenceFiles)
    copy(path, "Fonts/Licences/" + std::filesystem::path(path).parent_path().filename().string() + ".txt");
}

}  // namespace Vesko::ContentBuild
