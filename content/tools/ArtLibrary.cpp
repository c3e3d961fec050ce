/*
 * Loads the rendered PNGs from a tree of theme, role and picture into a map keyed by role and id,
 * then hands them out by that key. Read fills the pictures and their taken marks together; Take
 * and All set marks even on a const library, because the marks are mutable. CheckAllTaken reads
 * the marks, so it has to run after the last caller has fetched its pictures. Returned pointers
 * lead into the map and hold only while the library lives.
 */
#include "content/tools/ArtLibrary.h"

#include <filesystem>
#include <sstream>

#include "content/tools/ArtAtlases.h"
#include "content/tools/RgbaColour.h"
#include "content/tools/TextPlateContrast.h"
#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace fs = std::filesystem;

namespace {

// Read passes over a folder whose name is not listed here without a message, so a new role must be
// added or its pictures are neither loaded nor reported as untaken.
const char* const kRoles[] = {"Weapon", "CardBack", "CardFrame", "Suspect", "Avatar", "Pose",    "Room",     "Icon",
                              "CaseFile", "Theme", "ViriSheet", "Menu",   "Hud",    "DieFace", "Companion", "ViriSheetStyle",
                              "Platform", "Glyph", "Loading"};

// The plate's text area against the colour of its words.
void CheckLegible(const ArtLibrary::Picture& picture, const std::string& textColour, Diagnostics& diag) {
  AtlasPacker::Picture plate;
  std::string error;
  if (!ArtAtlases::Decode(picture.reference, plate, error)) {
    diag.Error({picture.source, 0}, "the rendering cannot be read: " + error);
    return;
  }
  // The border marks off the text area. The message cuts the percentage down instead of rounding
  // it: 0.949 would read as 94.
  const double share = TextPlateContrast::LegibleShare(plate, picture.border, ParseHexColour(textColour));
  if (share < TextPlateContrast::kShare)
    diag.Error({picture.source, 0}, "words in " + textColour + " are legible (contrast at least 4.5:1) over only " +
                                        std::to_string(static_cast<int>(share * 100)) +
                                        " % of the plate's text area, not 95 %");
}

}  // namespace

bool ArtLibrary::IsRole(const std::string& role) {
  for (const char* r : kRoles)
    if (role == r) return true;
  return false;
}

bool ArtLibrary::IsTinted(const std::string& role) { return role == "CardFrame" || role == "Hud"; }

std::string ArtLibrary::RoleList() {
  std::string out;
  for (const char* r : kRoles) out += (out.empty() ? "" : ", ") + std::string(r);
  return out;
}

ArtLibrary ArtLibrary::Read(const std::string& renderFolder, Diagnostics& diag) {
  ArtLibrary library;
  library.m_Folder = renderFolder;
  if (renderFolder.empty()) return library;
  std::error_code ec;
  if (!fs::is_directory(renderFolder, ec)) {
    diag.Error({renderFolder, 0}, "the rendered art is not there (content_art renders it)");
    return library;
  }
  for (const auto& theme : fs::directory_iterator(renderFolder, ec)) {
    if (!theme.is_directory()) continue;
    for (const auto& role : fs::directory_iterator(theme.path(), ec)) {
      if (!role.is_directory() || !IsRole(role.path().filename().string())) continue;
      for (const auto& file : fs::directory_iterator(role.path(), ec)) {
        const fs::path& path = file.path();
        const std::string stem = path.stem().string();
        if (path.extension() != ".png" || EndsWith(stem, kHalfSuffix)) continue;
        Picture picture;
        const std::string roleName = role.path().filename().string();
        picture.source = "art/" + theme.path().filename().string() + "/" + roleName + "/" + stem + ".svg";
        if (!ReadWholeFile(path.string(), picture.reference) ||
            !ReadWholeFile((path.parent_path() / (stem + kHalfSuffix + ".png")).string(), picture.half)) {
          diag.Error({path.string(), 0}, "the rendering at half size is missing");
          continue;
        }
        std::string slice;
        // A picture without this file keeps the all-zero border. "12 8 10 6" gives left 12, bottom
        // 8, right 10, top 6.
        if (ReadWholeFile((path.parent_path() / (stem + kSliceExtension)).string(), slice)) {
          std::istringstream in(slice);
          auto& b = picture.border;
          if (!(in >> b[0] >> b[1] >> b[2] >> b[3])) {
            diag.Error({path.string(), 0}, "the nine-slice border beside the rendering cannot be read");
            continue;
          }
        }
        std::string textColour;
        // Comes after the border is read, since the check measures with it. An illegible plate is
        // reported but still enters the library.
        if (ReadWholeFile((path.parent_path() / (stem + kTextColourExtension)).string(), textColour))
          CheckLegible(picture, Trim(textColour), diag);
        // The theme is not part of the key, so two themes drawing the same role and id collide and
        // the first one read stays.
        const auto key = std::make_pair(roleName, stem);
        if (library.m_Pictures.count(key)) {
          diag.Error({path.string(), 0}, "the picture " + roleName + "/" + stem + " is drawn by two themes");
          continue;
        }
        library.m_Pictures.emplace(key, std::move(picture));
        // Each picture needs its mark here: CheckAllTaken walks the marks and looks up each
        // picture with at(), which throws on a missing key.
        library.m_Taken[key] = false;
      }
    }
  }
  return library;
}

// An unknown key gives null and adds no mark, so the marks never name a picture that is not there.
const ArtLibrary::Picture* ArtLibrary::Take(const std::string& role, const std::string& id) const {
  auto it = m_Pictures.find({role, id});
  if (it == m_Pictures.end()) return nullptr;
  m_Taken[{role, id}] = true;
  return &it->second;
}

// The map is sorted by role and then id, so the result comes in id order whatever order the
// folders were read in.
std::vector<std::pair<std::string, const ArtLibrary::Picture*>> ArtLibrary::All(const std::string& role) const {
  std::vector<std::pair<std::string, const Picture*>> out;
  for (const auto& [key, picture] : m_Pictures)
    if (key.first == role) {
      m_Taken[key] = true;
      out.emplace_back(key.second, &picture);
    }
  return out;
}

// Leaves the marks alone, so a check that looks through the drawings cannot hide one that no
// record takes.
std::vector<std::pair<std::string, const ArtLibrary::Picture*>> ArtLibrary::Each(const std::string& role) const {
  std::vector<std::pair<std::string, const Picture*>> out;
  for (const auto& [key, picture] : m_Pictures)
    if (key.first == role) out.emplace_back(key.second, &picture);
  return out;
}

void ArtLibrary::CheckAllTaken(Diagnostics& diag) const {
  for (const auto& [key, taken] : m_Taken)
    if (!taken)
      diag.Error({m_Pictures.at(key).source, 0},
                 "no record takes this picture: " + key.first + "/" + key.second + " names no " + key.first);
}

}  // namespace Vesko::ContentBuild
