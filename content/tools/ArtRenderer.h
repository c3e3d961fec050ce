#pragma once
// Renders the SVG art of content/art with rsvg-convert, each picture at its
// size on the 3840 x 2160 reference and at half:
//   <art>/<Theme>/palette.txt          the theme's palette (ArtPalette.h)
//   <art>/<Theme>/symbols.svg          its shared parts (optional)
//   <art>/<Theme>/<Role>/<Id>.svg      a picture for a record (ArtLibrary.h)
// gives <out>/<Theme>/<Role>/<Id>.png and <Id>@half.png, and for a picture
// with a nine-slice border <Id>.slice ("left bottom right top" at the
// reference size), for a plate with words <Id>.text (their colour). Every file is
// checked first (SvgArt.h); a fault stops the build at its file and line.

#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"
#include "content/tools/SvgArt.h"

namespace Vesko::ContentBuild {

class ArtRenderer {
public:
  struct Job {
    std::string source;    // the SVG, as found
    std::string relative;  // "<Theme>/<Role>/<Id>" (no extension)
    SvgArt art;
  };

  // Reads and checks every picture of the art folder.
  static std::vector<Job> Prepare(const std::string& artFolder, Diagnostics& diag);

  explicit ArtRenderer(std::string rsvg = "rsvg-convert") : m_Rsvg(std::move(rsvg)) {}
  // Writes the prepared SVG and both renderings under outFolder.
  bool Render(const Job& job, const std::string& outFolder, std::string& error) const;

private:
  std::string m_Rsvg;
};

}  // namespace Vesko::ContentBuild
