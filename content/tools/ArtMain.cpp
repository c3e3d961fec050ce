// content_art: checks the SVG art of content/art against its themes'
// palettes and renders every picture with rsvg-convert at its reference size
// and at half, into one folder the content tool packs into atlases.
//   content_art --art <folder> --out <folder> [--rsvg <program>] [--stamp <file>]

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "content/tools/ArtRenderer.h"
#include "content/tools/ProgramRunner.h"

namespace fs = std::filesystem;
using namespace Vesko::ContentBuild;

int main(int argc, char** argv) {
  std::map<std::string, std::string> options{{"--rsvg", "rsvg-convert"}};
  const bool read = ReadToolOptions(argc, argv, options);
  const std::string art = options["--art"], out = options["--out"], rsvg = options["--rsvg"],
                    stamp = options["--stamp"];
  if (!read || art.empty() || out.empty()) {
    std::cerr << "usage: content_art --art <folder> --out <folder> [--rsvg <program>] [--stamp <file>]\n";
    return 2;
  }
  Diagnostics diag;
  const std::vector<ArtRenderer::Job> jobs = ArtRenderer::Prepare(art, diag);
  if (diag.HasErrors()) {
    diag.Print(std::cerr);
    return 1;
  }
  // Renderings no picture makes any more go, so the content tool never packs them.
  std::error_code ec;
  fs::remove_all(out, ec);
  fs::create_directories(out, ec);

  const ArtRenderer renderer(rsvg);
  const std::vector<std::string> failures = RunJobs(
      jobs.size(), [&](std::size_t i, std::string& error) { return renderer.Render(jobs[i], out, error); });
  if (!failures.empty()) {
    for (const std::string& f : failures) std::cerr << f << "\n";
    return 1;
  }
  if (!stamp.empty()) std::ofstream(stamp) << jobs.size() << " pictures\n";
  std::cout << "content_art: " << jobs.size() << " pictures rendered\n";
  return 0;
}
