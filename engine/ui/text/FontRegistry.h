#pragma once
// FontRegistry: the fonts of the running program by name, the default font
// labels start with, the global fallback list searched after a font's own
// chain, and the default sprite asset for inline sprites and emoji.
//
// Fonts ship in the content's "fonts" bundle (fonts/Fonts/*.ttf, *.otf);
// LoadFolder registers every .ttf/.otf below a folder by file name
// ("DejaVuSans-Bold") and pairs faces of one family: a bold, italic or
// bold-italic face becomes the style variant of its family's regular face.
// Names compare case-insensitively. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

class Font;
class TextSpriteAsset;

class FontRegistry {
public:
  // Replaces a font of the same name. False for an empty name or null font.
  static bool Register(const std::string& name, std::shared_ptr<Font> font);
  static bool Unregister(std::string_view name);
  // Null when there is no font of that name.
  static std::shared_ptr<Font> Get(std::string_view name);
  static std::vector<std::string> Names();

  // Loads and registers a font file under its file name (or the name given).
  static std::shared_ptr<Font> LoadFile(const std::string& path, const std::string& name = {});
  // Every font file below the folder; returns how many were registered.
  static int LoadFolder(const std::string& folder);
  // The fonts of the content's "fonts" bundle below the streaming-assets
  // folder; 0 (with a warning) when the bundle is not there.
  static int LoadContentFonts(const std::string& platformFolder = "pc");

  // The font new labels use: the one set, else the content's UI face
  // "NotoSans-Regular" or, failing it, "DejaVuSans" when registered, else the
  // first registered font; null when there are none.
  static std::shared_ptr<Font> defaultFont();
  static void SetDefaultFont(std::shared_ptr<Font> font);

  // Searched after a font's own fallback chain.
  static const std::vector<std::shared_ptr<Font>>& globalFallbacks();
  static void SetGlobalFallbacks(std::vector<std::shared_ptr<Font>> fonts);

  // The sprite asset for labels that have none of their own.
  static std::shared_ptr<TextSpriteAsset> defaultSpriteAsset();
  static void SetDefaultSpriteAsset(std::shared_ptr<TextSpriteAsset> asset);

  // Forgets every font and setting.
  static void Clear();
};

}  // namespace Engine::UI
