#pragma once
// The rendered art (ArtRenderer.h) as the content tool finds it: a picture
// per record and role, each at the reference size and at half.
//   Weapon/<weapon id>       the weapon's card (reference) and picker option (half)
//   CardBack/<vanity id>     a card back (reference), its small form and shop pictures (half)
//   CardFrame/<theme id>     the theme's card frame, tinted by the code: white and greys
//   Suspect/<suspect id>     the suspect's card portrait (reference) and picker option (half)
//   Avatar/<suspect id>      the suspect's round avatar (reference) and its small form (half)
//   Pose/<suspect id>_<pose> a pose (Default, Answer, Won, Lost, FullBody), at the reference size
//   Room/<room id>           the room's card vignette (reference) and picker option (half)
//   Icon/<vanity id>         a player avatar's icon, in the game and the shop, a card back's
//                            viri-card icon, a dice set's or a viri-sheet style's picture (reference)
//   CaseFile/<id>_<picture>  a case file's picture of a room (Picture1, Picture2) or a suspect (Viri1, Viri2)
//   Theme/<theme id>_<variations joined>  a front-end picture of the theme (Button, Preview,
//                            FrontendBackground, FrontendBackgroundBlurred, CaseFileBackground,
//                            CaseFileViriPicturePicture1 and 2, CaseFileViriID, the shop's CaseFile,
//                            the menus' Ornament)
//   Menu/<name>              the front end's own pictures in the menus bundle: BgMenu, Logo, Title,
//                            RTALogo (ContentAssets.h names their paths)
//   Hud/<name>               the match interface's kit in ui_hud at UI/Hud/<name>: banners, buttons,
//                            plates, frames, the vignette and the outcome stamps, tinted by the code:
//                            white and greys, stretched ones with a nine-slice border (SvgArt.h)
//   DieFace/<face asset>     a die face record's picture at Dice/Faces/<asset>.png in "dice", and
//                            its cell of the die's face atlas (DieFaceAtlas.h)
//   ViriSheetStyle/<vanity id>_<part>  a viri-sheet style's Paper, Heading and Toolbar, in the
//                            style's own bundle (ViriSheetStyleWriter.h)
//   Platform/<name>          a platform's icon (Steam, Orbix, PS4, Switch, Xbox) beside a seat and
//                            in the profile, and the seats' CrossPlay and CrossPlay_CPU (PlatformIcons.h)
//   Glyph/<control>          a gamepad control's glyph in the glyph layouts' atlases of
//                            ui_inputindicators, one square cell each (InputGlyphs.h)
//   Loading/<theme id>       the theme's loading artwork in "loading" at UI/LoadingScreen/<theme id>,
//                            shown by its template there (LoadingScreenWriter.h)
// A picture no record takes is an error, so no drawing is silently left out.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class ArtLibrary {
public:
  static constexpr const char* kHalfSuffix = "@half";
  // Beside a rendering: its nine-slice border, "left bottom right top" at the reference size.
  static constexpr const char* kSliceExtension = ".slice";
  // Beside a plate the interface sets words on: their colour, "#rrggbb"; the
  // plate must be legible under it (TextPlateContrast.h) or the build fails.
  static constexpr const char* kTextColourExtension = ".text";

  static bool IsRole(const std::string& role);
  // Art the code tints, drawn in white and greys only.
  static bool IsTinted(const std::string& role);
  static std::string RoleList();

  struct Picture {
    std::string source;  // "art/<Theme>/<Role>/<Id>.svg", as the art manifest names it
    std::string reference;  // PNG bytes
    std::string half;
    std::array<int, 4> border{};  // nine-slice border at the reference size (left, bottom, right, top)
  };

  // No folder: an empty library (every picture stays generated).
  static ArtLibrary Read(const std::string& renderFolder, Diagnostics& diag);

  // The picture for the record, or null; marks it taken.
  const Picture* Take(const std::string& role, const std::string& id) const;
  // Every picture of a role by id, marked taken: for roles whose pictures are not asked for by record.
  std::vector<std::pair<std::string, const Picture*>> All(const std::string& role) const;
  // The same, left as they were: for checks across the drawings.
  std::vector<std::pair<std::string, const Picture*>> Each(const std::string& role) const;
  // Errors for pictures no record took.
  void CheckAllTaken(Diagnostics& diag) const;
  bool Empty() const { return m_Pictures.empty(); }

private:
  std::string m_Folder;
  std::map<std::pair<std::string, std::string>, Picture> m_Pictures;
  mutable std::map<std::pair<std::string, std::string>, bool> m_Taken;
};

}  // namespace Vesko::ContentBuild
