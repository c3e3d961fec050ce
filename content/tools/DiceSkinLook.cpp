#include "content/tools/DiceSkinLook.h"

namespace Vesko::ContentBuild {

namespace {

// The themes' own looks, named by the theme. Harrowmere's soft, well-worn
// edges leave a smaller flat, its pits closer; Saltmarsh's crisp ones a wide
// flat for its square pits (four segments round a pit make it a square).
const DiceSkinLook kLooks[] = {
    {.name = "Harrowmere",
     .body = "wine",
     .pips = "brass",
     .shape = {.edgeRadius = 0.19f, .bevelSegments = 4, .pipRadius = 0.085f, .pipDepth = 0.045f},
     .frame = 0.1f},
    {.name = "Saltmarsh",
     .body = "copper",
     .pips = "salt",
     .shape = {.edgeRadius = 0.045f, .bevelSegments = 2, .pipRadius = 0.105f, .pipDepth = 0.03f, .pipSegments = 4},
     .frame = 0.08f},
};

}  // namespace

std::string DiceSkinLook::Theme(const std::string& skinId) {
  const std::size_t cut = skinId.find('_');
  return cut == std::string::npos ? "Common" : skinId.substr(0, cut);
}

DiceSkinLook DiceSkinLook::For(const std::string& skinId) {
  const std::string theme = Theme(skinId);
  for (const DiceSkinLook& look : kLooks)
    if (look.name == theme) return look;
  return {};
}

std::string DiceSkinLook::Mesh(bool drawn) const {
  const std::string base = drawn ? "DieDrawn" : "Die";
  return name.empty() ? base : base + "_" + name;
}

}  // namespace Vesko::ContentBuild
