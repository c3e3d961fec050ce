// content_sounds: renders every clip of the sound recipes with sox into one
// folder, which the content tool packs into the "audio" bundle.
//   content_sounds --recipes <folder> --out <folder> [--sox <program>] [--stamp <file>]

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "content/tools/ProgramRunner.h"
#include "content/tools/SoundRecipe.h"
#include "content/tools/SoundRenderer.h"

namespace fs = std::filesystem;
using namespace Vesko::ContentBuild;

int main(int argc, char** argv) {
  std::map<std::string, std::string> options{{"--sox", "sox"}};
  const bool read = ReadToolOptions(argc, argv, options);
  const std::string recipes = options["--recipes"], out = options["--out"], sox = options["--sox"],
                    stamp = options["--stamp"];
  if (!read || recipes.empty() || out.empty()) {
    std::cerr << "usage: content_sounds --recipes <folder> --out <folder> [--sox <program>] [--stamp <file>]\n";
    return 2;
  }
  Diagnostics diag;
  const SoundRecipeSet set = SoundRecipe::ReadFolder(recipes, diag);
  if (diag.HasErrors()) {
    diag.Print(std::cerr);
    return 1;
  }
  std::error_code ec;
  fs::create_directories(out, ec);
  // Clips no recipe names any more go.
  std::set<std::string> names;
  for (const SoundClip& clip : set.clips) names.insert(clip.name + ".wav");
  for (const auto& entry : fs::directory_iterator(out, ec))
    if (!names.count(entry.path().filename().string())) fs::remove_all(entry.path(), ec);

  const SoundRenderer renderer(sox);
  const std::vector<std::string> failures = RunJobs(set.clips.size(), [&](std::size_t i, std::string& error) {
    const SoundClip& clip = set.clips[i];
    if (renderer.Render(clip, set.loudness.at(clip.category), out + "/.work-" + clip.name,
                        out + "/" + clip.name + ".wav", error))
      return true;
    error = clip.where.ToString() + ": error: " + error;
    return false;
  });
  if (!failures.empty()) {
    for (const std::string& f : failures) std::cerr << f << "\n";
    return 1;
  }
  if (!stamp.empty()) std::ofstream(stamp) << set.clips.size() << " clips\n";
  std::cout << "content_sounds: " << set.clips.size() << " clips rendered\n";
  return 0;
}
