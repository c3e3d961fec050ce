#pragma once
// The suspects' board tokens, made by the content build: per suspect the
// variations "Token", "TokenAlt" and "TokenElite", each a template at the
// suspect's 3D game-asset path (the path the token view loads) whose root
// draws a lathed, bevelled token and whose first child is its highlight
// ring. The meshes of a theme are one glTF file in the suspects' bundle:
//
//   <bundle>/GameAssets/3D/Tokens/<theme>/Tokens.gltf

#include <string>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BundleWriter;
class ContentSet;

class TokenModelWriter {
public:
  static constexpr const char* kVariations[3] = {"Token", "TokenAlt", "TokenElite"};

  static void Add(const ContentSet& content, BundleWriter& out, Diagnostics& diag);
  // The glTF text of a theme's token meshes ("Token", "TokenAlt",
  // "TokenElite", "Ring").
  static std::string Model(const std::string& themeId);
};

}  // namespace Vesko::ContentBuild
