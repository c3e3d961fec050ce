/*
 * Turns a tree of theme folders with SVG files into PNG pictures in two steps. Prepare walks the
 * tree, reads a theme's palette and symbols before its pictures because each picture is prepared
 * against both, and returns one job for every picture that came out with text. Render takes a
 * single job, writes its prepared SVG to disk and runs the external renderer on that file once per
 * size. Prepare reports faults and moves on to the next file or folder, while Render returns false
 * with a message.
 */
#include "content/tools/ArtRenderer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/tools/ArtLibrary.h"
#include "content/tools/ProgramRunner.h"
#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace fs = std::filesystem;

namespace {

// A directory is listed in no particular order, so the sort is what keeps jobs and messages in the
// same order from run to run. A folder that cannot be opened gives an empty list.
std::vector<fs::path> Sorted(const fs::path& folder, bool folders) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (folders ? entry.is_directory() : entry.is_regular_file()) out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::vector<ArtRenderer::Job> ArtRenderer::Prepare(const std::string& artFolder, Diagnostics& diag) {
  std::vector<Job> jobs;
  if (!fs::is_directory(artFolder)) {
    diag.Error({artFolder, 0}, "the art folder is not there");
    return jobs;
  }
  for (const fs::path& theme : Sorted(artFolder, true)) {
    const fs::path paletteFile = theme / "palette.txt";
    if (!fs::is_regular_file(paletteFile)) {
      diag.Error({theme.string(), 0}, "the theme's art folder has no palette.txt");
      continue;
    }
    const ArtPalette palette = ArtPalette::Read(paletteFile.string(), diag);
    SvgArt::Symbols symbols;
    const fs::path symbolFile = theme / SvgArt::kSymbolFile;
    std::string text;
    // The symbols are optional: when the file cannot be read, the pictures are prepared with an
    // empty set and nothing is reported.
    if (ReadWholeFile(symbolFile.string(), text))
      symbols = SvgArt::PrepareSymbols(text, symbolFile.string(), palette, diag);
    for (const fs::path& roleFolder : Sorted(theme, true)) {
      const std::string role = roleFolder.filename().string();
      if (!ArtLibrary::IsRole(role)) {
        diag.Error({roleFolder.string(), 0}, "no picture is made from the art folder " + role + " (known: " +
                                                 ArtLibrary::RoleList() + ")");
        continue;
      }
      for (const fs::path& file : Sorted(roleFolder, false)) {
        if (file.extension() != ".svg") {
          diag.Error({file.string(), 0}, "only SVG files belong in the art folders");
          continue;
        }
        if (!ReadWholeFile(file.string(), text)) {
          diag.Error({file.string(), 0}, "cannot read the picture");
          continue;
        }
        Job job;
        job.source = file.string();
        job.relative = theme.filename().string() + "/" + role + "/" + file.stem().string();
        job.art = SvgArt::Prepare(text, file.string(), palette, &symbols, ArtLibrary::IsTinted(role), diag);
        if (!job.art.text.empty()) jobs.push_back(std::move(job));
      }
    }
  }
  return jobs;
}

bool ArtRenderer::Render(const Job& job, const std::string& outFolder, std::string& error) const {
  const std::string base = outFolder + "/" + job.relative;
  std::error_code ec;
  fs::create_directories(fs::path(base).parent_path(), ec);
  if (ec) {
    error = "cannot make the folder of " + base + ": " + ec.message();
    return false;
  }
  std::ofstream(base + ".svg", std::ios::binary) << job.art.text;
  const auto& slice = job.art.slice;
  // Four zeros mean that the picture has no nine-slice border, and then no slice file is written.
  if (slice != std::array<int, 4>{})
    std::ofstream(base + ArtLibrary::kSliceExtension, std::ios::binary)
        << slice[0] << " " << slice[1] << " " << slice[2] << " " << slice[3] << "\n";
  if (!job.art.textColour.empty())
    std::ofstream(base + ArtLibrary::kTextColourExtension, std::ios::binary) << job.art.textColour << "\n";
  // The halves come from integer division: a picture 101 wide is rendered 50 wide. A side of 1
  // would give 0, which the max below raises to 1.
  const struct {
    const char* suffix;
    int divisor;
  } sizes[] = {{"", 1}, {ArtLibrary::kHalfSuffix, 2}};
  for (const auto& size : sizes) {
    const std::string png = base + size.suffix + ".png";
    const std::vector<std::string> args{m_Rsvg,
                                        "--format=png",
                                        "--width=" + std::to_string(std::max(1, job.art.width / size.divisor)),
                                        "--height=" + std::to_string(std::max(1, job.art.height / size.divisor)),
                                        "--output=" + png,
                                        base + ".svg"};
    if (!RunProgram(args, base + size.suffix + ".log", "install the Debian package librsvg2-bin", error)) {
      // A picture left half written by a failed run must not pass for a finished one. The log
      // stays for reading after a failure and is removed after a success.
      fs::remove(png, ec);
      error = job.source + ": error: " + error;
      return false;
    }
    fs::remove(base + size.suffix + ".log", ec);
  }
  return true;
}

}  // namespace Vesko::ContentBuild
