#include "content/tools/ArtAtlases.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "content/tools/AtlasPacker.h"
#include "content/tools/ContactSheet.h"
#include "engine/assets/Texture2D.h"

namespace Vesko::ContentBuild {

namespace {

// Whether any pixel is painted (alpha above zero).
bool Covers(const AtlasPacker::Picture& picture) {
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
    if (picture.rgba[i] > 0) return true;
  return false;
}

std::string Encode(const AtlasPacker::Page& page) {
  Engine::Texture2D texture(page.width, page.height);
  std::vector<Engine::Color32> pixels(static_cast<std::size_t>(page.width) * page.height);
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      const std::uint8_t* p = &page.rgba[(static_cast<std::size_t>(y) * page.width + x) * 4];
      pixels[static_cast<std::size_t>(page.height - 1 - y) * page.width + x] = Engine::Color32(p[0], p[1], p[2], p[3]);
    }
  texture.SetPixels32(pixels);
  const Engine::Bytes png = texture.EncodeToPNG();
  return std::string(png.begin(), png.end());
}

// From the folder of `from` to `to`, both paths in the bundle.
std::string Relative(const std::string& from, const std::string& to) {
  std::string up;
  for (char c : from)
    if (c == '/') up += "../";
  return up + to;
}

}  // namespace

// Texture rows run from the bottom, the packer's from the top.
bool ArtAtlases::Decode(const std::string& png, AtlasPacker::Picture& picture, std::string& error) {
  Engine::Texture2D texture(0, 0);
  const Engine::Bytes bytes(png.begin(), png.end());
  if (!texture.TryLoadImage(bytes, error)) return false;
  picture.width = texture.width();
  picture.height = texture.height();
  const std::vector<Engine::Color32> pixels = texture.GetPixels32();
  picture.rgba.resize(pixels.size() * 4);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Engine::Color32& c = pixels[static_cast<std::size_t>(picture.height - 1 - y) * picture.width + x];
      std::uint8_t* to = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
      to[0] = c.r, to[1] = c.g, to[2] = c.b, to[3] = c.a;
    }
  return true;
}

void ArtAtlases::Add(const std::string& bundle, const std::string& path, const std::string& png, const Border& border) {
  m_Bundles[bundle].push_back({path, png, border});
}

std::set<std::pair<std::string, std::string>> ArtAtlases::Write(BundleWriter& out, Diagnostics& diag,
                                                               ContactSheet* review) const {
  std::set<std::pair<std::string, std::string>> written;
  for (const auto& [bundle, items] : m_Bundles) {
    // A picture used at several paths (the shop's two views of a card back) is packed once.
    std::vector<AtlasPacker::Picture> pictures;
    std::map<std::string, std::size_t> byBytes;
    std::vector<std::size_t> pictureOf;
    for (const Item& item : items) {
      auto found = byBytes.find(item.png);
      if (found == byBytes.end()) {
        AtlasPacker::Picture picture;
        picture.name = item.path;
        std::string error;
        if (!Decode(item.png, picture, error))
          diag.Error({}, "the rendered picture " + item.path + ": " + error);
        else if (!Covers(picture))
          diag.Error({}, "the rendered picture " + item.path + " is empty: not one pixel of it is painted");
        else if (review)
          review->Add(bundle, item.path, picture);
        found = byBytes.emplace(item.png, pictures.size()).first;
        pictures.push_back(std::move(picture));
      }
      pictureOf.push_back(found->second);
    }
    std::vector<AtlasPacker::Page> pages;
    const std::vector<AtlasPacker::Placement> places =
        AtlasPacker::Pack(pictures, pages, {"bundle " + bundle, 0}, diag);
    std::vector<nlohmann::json> sheets(pages.size(), nlohmann::json::array());
    const std::string& bundleName = bundle;  // a structured binding is not captured by every compiler we build with
    const auto named = m_Sheets.find(bundle);
    auto pagePath = [&](int page) {
      const std::string stem = named != m_Sheets.end() ? named->second : std::string(kFolder) + "/" + bundleName;
      return stem + "_" + std::to_string(page) + ".png";
    };
    // A named sheet's first page is the sheet itself: the game finds an asset by the
    // end of its path, so a page must never share the sheet's stem.
    auto sheetPath = [&](int page) {
      if (named != m_Sheets.end() && page == 0) return named->second + ".sheet.json";
      const std::string png = pagePath(page);
      return png.substr(0, png.size() - 4) + ".sheet.json";
    };
    // A named sheet's sprites are known by the last part of their path.
    auto spriteName = [&](const std::string& path) {
      return named == m_Sheets.end() ? path : path.substr(path.rfind('/') + 1);
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
      const AtlasPacker::Placement& place = places[pictureOf[i]];
      if (place.page < 0) continue;
      // Sprite rectangles count from the texture's bottom-left corner.
      const int bottom = pages[place.page].height - place.y - place.height;
      const nlohmann::json rect = {place.x, bottom, place.width, place.height};
      nlohmann::json entry = {{"name", spriteName(items[i].path)}, {"rect", rect}};
      nlohmann::json sprite = {{"texture", Relative(items[i].path, pagePath(place.page))}, {"rect", rect}};
      if (items[i].border != Border{}) {
        const Border& b = items[i].border;
        entry["border"] = sprite["border"] = nlohmann::json::array({b[0], b[1], b[2], b[3]});
      }
      sheets[place.page].push_back(std::move(entry));
      const std::string spritePath = items[i].path + ".sprite.json";
      out.Add(bundle, spritePath, sprite.dump(2) + "\n");
      written.insert({bundle, spritePath});
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const std::string png = pagePath(static_cast<int>(p));
      const std::string sheet = sheetPath(static_cast<int>(p));
      const std::string textureName = png.substr(png.rfind('/') + 1);
      out.Add(bundle, png, Encode(pages[p]));
      out.Add(bundle, sheet, nlohmann::json{{"texture", textureName}, {"sprites", sheets[p]}}.dump(2) + "\n");
      written.insert({bundle, png});
      written.insert({bundle, sheet});
    }
  }
  return written;
}

}  // namespace Vesko::ContentBuild
