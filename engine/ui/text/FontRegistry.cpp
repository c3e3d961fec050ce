/*
 * Keeps a process-wide table of fonts by name, along with the default font, the global fallbacks
 * and the default sprite asset. Names are compared in lower case, while the spelling given at
 * registration is kept for Names. LoadContentFonts hands its folder to LoadFolder, which registers
 * each font file through LoadFile and then links the bold and italic faces to their regular one.
 * All functions share the single RegistryState behind State(), which takes no lock.
 */
#include "engine/ui/text/FontRegistry.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/assets/AssetKind.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextSpriteAsset.h"

namespace fs = std::filesystem;

namespace Engine::UI {

namespace {

// fonts and order hold the same keys, so Register, Unregister and Clear must change them together.
struct RegistryState {
  std::map<std::string, std::pair<std::string, std::shared_ptr<Font>>> fonts;  // lower name -> (name, font)
  std::vector<std::string> order;                                              // lower names, registration order
  std::shared_ptr<Font> defaultFont;
  std::vector<std::shared_ptr<Font>> fallbacks;
  std::shared_ptr<TextSpriteAsset> spriteAsset;
};

RegistryState& State() {
  static RegistryState state;
  return state;
}

bool IsFontFile(const fs::path& path) {
  const std::string ext = ToLowerAscii(path.extension().string());
  return ext == ".ttf" || ext == ".otf";
}

// Bold, italic and bold-italic faces become variants of their family's regular face.
void PairVariants(const std::vector<std::shared_ptr<Font>>& fonts) {
  std::map<std::string, std::vector<std::shared_ptr<Font>>> families;
  // Grouped by the family name in the face, not by file or registered name. Only the fonts passed
  // in are considered, so families split over two LoadFolder calls are not paired.
  for (const auto& f : fonts) families[ToLowerAscii(f->familyName())].push_back(f);
  for (auto& [family, faces] : families) {
    std::shared_ptr<Font> regular;
    for (const auto& f : faces) {
      if (!f->isBoldFace() && !f->isItalicFace()) {
        regular = f;
        break;
      }
    }
    // Without an upright, non-bold face there is nothing to attach variants to, so the family's
    // faces stay separate fonts.
    if (!regular) continue;
    for (const auto& f : faces) {
      if (f == regular) continue;
      FontStyles style = FontStyles::Normal;
      if (f->isBoldFace()) style |= FontStyles::Bold;
      if (f->isItalicFace()) style |= FontStyles::Italic;
      // The first face of a style wins, and a variant set earlier is kept. Further plain faces of
      // the family have style Normal and are passed over.
      if (style != FontStyles::Normal && !regular->GetStyleVariant(style)) regular->SetStyleVariant(style, f);
    }
  }
}

}  // namespace

bool FontRegistry::Register(const std::string& name, std::shared_ptr<Font> font) {
  if (name.empty() || !font) {
    Log::Error("FontRegistry: a font needs a name and a font");
    return false;
  }
  auto& state = State();
  const std::string key = ToLowerAscii(name);
  // Has to come before the assignment, which creates the entry. Registering a known name again
  // replaces its font but keeps its place in the order.
  if (!state.fonts.count(key)) state.order.push_back(key);
  state.fonts[key] = {name, std::move(font)};
  return true;
}

bool FontRegistry::Unregister(std::string_view name) {
  auto& state = State();
  const std::string key = ToLowerAscii(name);
  auto it = state.fonts.find(key);
  if (it == state.fonts.end()) return false;
  // Otherwise the removed font would go on being returned by defaultFont(). The global fallbacks
  // are not touched and may still hold it.
  if (state.defaultFont == it->second.second) state.defaultFont.reset();
  state.fonts.erase(it);
  state.order.erase(std::remove(state.order.begin(), state.order.end(), key), state.order.end());
  return true;
}

std::shared_ptr<Font> FontRegistry::Get(std::string_view name) {
  auto& state = State();
  auto it = state.fonts.find(ToLowerAscii(name));
  return it == state.fonts.end() ? nullptr : it->second.second;
}

std::vector<std::string> FontRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& key : State().order) names.push_back(State().fonts[key].first);
  return names;
}

// Without a name the file name minus its extension is used: fonts/DejaVuSans.ttf becomes
// DejaVuSans. A font already registered under that name is replaced.
std::shared_ptr<Font> FontRegistry::LoadFile(const std::string& path, const std::string& name) {
  auto font = Font::LoadFromFile(path);
  if (!font) return nullptr;
  const std::string registered = name.empty() ? fs::path(path).stem().string() : name;
  font->SetName(registered);
  Register(registered, font);
  return font;
}

int FontRegistry::LoadFolder(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Log::Warning("FontRegistry: no font folder at '" + folder + "'");
    return 0;
  }
  std::vector<fs::path> files;
  // The error_code overloads report failures without throwing. An error while advancing ends the
  // walk, and the files found until then are still loaded.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && IsFontFile(it->path())) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the registration order, and with it the choice
  // of default font and variants, repeatable.
  std::sort(files.begin(), files.end());
  std::vector<std::shared_ptr<Font>> loaded;
  for (const auto& file : files) {
    if (auto font = LoadFile(file.string())) loaded.push_back(std::move(font));
  }
  PairVariants(loaded);
  // Counts loaded files, not names: two files with the same stem in different subfolders count as
  // 2, though the later one replaces the earlier in the registry.
  return static_cast<int>(loaded.size());
}

int FontRegistry::LoadContentFonts(const std::string& platformFolder) {
  const fs::path bundle = fs::path(Application::StreamingAssetsPath()) / platformFolder / "fonts";
  std::error_code ec;
  if (!fs::is_directory(bundle, ec)) {
    Log::Warning("FontRegistry: the content has no fonts bundle at '" + bundle.string() + "'");
    return 0;
  }
  return LoadFolder(bundle.string());
}

// Tries the font set explicitly, then the preferred names, then the earliest one registered. The
// choice is not stored, so without an explicit default, registering a preferred font later changes
// the result. Null only when nothing is set or registered.
std::shared_ptr<Font> FontRegistry::defaultFont() {
  auto& state = State();
  if (state.defaultFont) return state.defaultFont;
  for (const char* preferred : {"NotoSans-Regular", "DejaVuSans"})
    if (auto font = Get(preferred)) return font;
  if (!state.order.empty()) return state.fonts[state.order.front()].second;
  return nullptr;
}

void FontRegistry::SetDefaultFont(std::shared_ptr<Font> font) { State().defaultFont = std::move(font); }

const std::vector<std::shared_ptr<Font>>& FontRegistry::globalFallbacks() { return State().fallbacks; }

void FontRegistry::SetGlobalFallbacks(std::vector<std::shared_ptr<Font>> fonts) {
  // Keeps null entries out of the list while preserving the order of the rest.
  fonts.erase(std::remove(fonts.begin(), fonts.end(), nullptr), fonts.end());
  State().fallbacks = std::move(fonts);
}

std::shared_ptr<TextSpriteAsset> FontRegistry::defaultSpriteAsset() { return State().spriteAsset; }

void FontRegistry::SetDefaultSpriteAsset(std::shared_ptr<TextSpriteAsset> asset) { State().spriteAsset = std::move(asset); }

// Drops the registry's references only; a font held elsewhere lives on.
void FontRegistry::Clear() { State() = RegistryState{}; }

}  // namespace Engine::UI
