#pragma once
// The content build: reads the authored sources (SourceTree.h describes the
// source folder), checks them, and writes the asset bundles the game loads.
// The names the code uses for content are checked too (ContentVocabulary.h);
// the headers with those names are written by content_vocabulary, which the
// game's libraries wait for. A resources folder, when given, is copied as the engine's built-in
// resources (<out>/Resources/), its JSON files checked to parse; a menus
// folder as the menus' registry and templates (ContentMenus.h).
// Everything is checked before anything is written; the new content is then
// loaded into the game's content database from the staged output, with any
// error or warning it logs failing the build, and only then put in place.

#include <iosfwd>
#include <string>
#include <vector>

namespace Vesko::ContentBuild {

struct ContentToolOptions {
  std::string sourceFolder;
  std::string outputFolder;
  std::string inventoryFile;       // optional
  std::vector<std::string> fonts;  // font files copied into the fonts bundle
  std::vector<std::string> fontLicences;  // their packages' licence files, copied beside them
  std::string audioFolder;         // the rendered clips (content_sounds), packed into the audio bundle
  std::string clipsFolder;         // the boot screens' clips and stills (content_clips), as its index.tsv lists them
  std::string artFolder;           // the rendered SVG art (content_art), packed into atlases (ArtLibrary.h)
  // optional: the drawn art's sources, whose <theme>/palette.txt colour the
  // board scenes; without it no 3D model is made (no board scene,
  // BoardSceneWriter.h, and no token, TokenModelWriter.h)
  std::string paletteFolder;
  std::string contactSheets;       // a folder for the drawn art's review pages (ContactSheet.h), or none
  std::string artManifest;         // source, tool and licence of every covered output (ArtManifest.h)
  std::string resourcesFolder;     // optional: copied as the built-in resources ("<out>/Resources/...")
  std::string menusFolder;         // optional: the menu registry and templates of the bundle "menus" (ContentMenus.h)
  std::string layoutsFolder;       // optional: the screen layouts of the bundle "layout" (ContentLayouts.h)
  std::string stampFile;           // optional: written after a successful build
};

class ContentTool {
public:
  // 0 on success; 1 when the content has faults (printed as "file:line: error: ..."); 2 for bad usage.
  static int Run(const ContentToolOptions& options, std::ostream& out, std::ostream& err);
  static int Main(int argc, char** argv);
};

}  // namespace Vesko::ContentBuild
