#include "content/tools/DiceSkinLook.h"

namespace Vesko::ContentBuild {

std::string DiceSkinLook::Theme(const std::string& skinId) {
  const std::size_t cut = skinId.find('_');
  return cut == std::string::npos ? "Common" : skinId.substr(0, cut);
}

DiceSkinLook DiceSkinLook::For(const std::string& skinId) {
  DiceSkinLook look;
  const std::string theme = Theme(skinId);
  if (theme == "Harrowmere") {
    // Soft, well-worn edges: the flat of a face is smaller, its pips closer.
    look.name = "Harrowmere";
    look.body = "wine";
    look.pips = "brass";
    look.shape.edgeRadius = 0.19f;
    look.shape.bevelSegments = 5;
    look.shape.pipRadius = 0.085f;
    look.shape.pipDepth = 0.045f;
    look.frame = 0.1f;
  } else if (theme == "Saltmarsh") {
    // Four segments round a pit make it a square.
    look.name = "Saltmarsh";
    look.body = "copper";
    look.pips = "salt";
    look.shape.edgeRadius = 0.045f;
    look.shape.bevelSegments = 2;
    look.shape.pipRadius = 0.105f;
    look.shape.pipDepth = 0.03f;
    look.shape.pipSegments = 4;
    look.frame = 0.08f;
  }
  return look;
}

std::string DiceSkinLook::Mesh(bool drawn) const {
  const std::string base = drawn ? "DieDrawn" : "Die";
  return name.empty() ? base : base + "_" + name;
}

}  // namespace Vesko::ContentBuild
