#pragma once
// The pictures, sounds and fonts of the built content. Every picture not
// drawn as SVG art (content/art) is generated here; all are stored where the game asks for it: the path and bundle
// come from the records' own asset naming (GameAsset), for each variation
// the game's views request (card faces, picker options, portraits, poses,
// theme backgrounds and buttons, cosmetics, matcaps), plus the dice faces
// and the few fixed menu pictures. Every audio record's clip, rendered from
// its recipe by content_sounds, is stored at "Audio/<File>.wav" in the
// "audio" bundle.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/tools/ArtLibrary.h"
#include "content/tools/BundleWriter.h"
#include "content/tools/ContentSet.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class ContactSheet;

class ContentAssets {
public:
  // The product title the game appends as the last variation of card-back pictures.
  static constexpr const char* kAppTitle = "Vesko";
  static constexpr const char* kAudioBundle = "audio";
  static constexpr const char* kFontBundle = "fonts";
  static constexpr const char* kDiceBundle = "dice";
  static constexpr const char* kMenusBundle = "menus";
  // The carousel's pictures (art CrossPromo/<app>_Logo_<language>, <app>_Upsell).
  static constexpr const char* kCrossPromoBundle = "crosspromo";
  static constexpr const char* kCrossPromoLogoFolder = "LoadableAssets/UI/CrossPromo/Logo/";
  static constexpr const char* kCrossPromoUpsellFolder = "LoadableAssets/UI/CrossPromo/Upsell/";
  // The match interface's drawn kit (art Hud/<name>): "UI/Hud/<name>" in "ui_hud".
  static constexpr const char* kHudBundle = "ui_hud";
  static constexpr const char* kHudFolder = "UI/Hud";

  // Drawn art (ArtLibrary.h) takes the place of a generated picture and is
  // packed into its bundle's atlas; returns the outputs made from it, which
  // the art manifest must name. paletteFolder (content/art) gives the
  // matcaps their theme's colours and light (MatcapPalette.h); review, if
  // given, receives every drawn picture for the contact sheets. The gamepad
  // glyphs' atlases are laid out here too (InputGlyphs.h).
  static std::set<std::pair<std::string, std::string>> AddPictures(const ContentSet& content, BundleWriter& out,
                                                                   Diagnostics& diag, const ArtLibrary& art = {},
                                                                   const std::string& paletteFolder = "",
                                                                   ContactSheet* review = nullptr);
  // Packs "<audioFolder>/<File>.wav" for each audio record; a record without
  // its clip is an error. No folder: the records are left without clips.
  // Packs what "<clipsFolder>/index.tsv" lists (bundle, path, file a line,
  // tab-separated): the boot screens' clips and stills (content_clips).
  static void AddClips(const std::string& clipsFolder, BundleWriter& out, Diagnostics& diag);
  static void AddSounds(const ContentSet& content, const std::string& audioFolder, BundleWriter& out, Diagnostics& diag);
  // Copies each font file into the fonts bundle under "Fonts/<file name>",
  // and each licence file under "Fonts/Licences/<its folder's name>.txt"
  // (a Debian package's /usr/share/doc/<package>/copyright).
  static void AddFonts(const std::vector<std::string>& fontFiles, const std::vector<std::string>& licenceFiles,
                       BundleWriter& out, Diagnostics& diag);
};

}  // namespace Vesko::ContentBuild
