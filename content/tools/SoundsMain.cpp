// content_sounds: renders every clip of the sound recipes with sox into one
// folder, which the content tool packs into the "audio" bundle.
//   content_sounds --recipes <folder> --out <folder> [--sox <program>] [--stamp <file>]

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "content/tools/SoundRecipe.h"
#include "content/tools/SoundRenderer.h"

namespace fs = std::filesystem;
using namespace Vesko::ContentBuild;

// Reads the recipes, clears stale files from the output folder, then lets a few threads share one
// list of clips, each taking the next unclaimed one until none is left. The clip set and renderer
// are only read while the threads run; the failure list is shared under a lock. Returns 2 for bad
// arguments, 1 for recipe errors or failed clips, and 0 when all are rendered.
int main(int argc, char** argv) {
  std::string recipes, out, sox = "sox", stamp;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--recipes")
      recipes = argv[i + 1];
    else if (arg == "--out")
      out = argv[i + 1];
    else if (arg == "--sox")
      sox = argv[i + 1];
    else if (arg == "--stamp")
      stamp = argv[i + 1];
  }
  if (recipes.empty() || out.empty() || argc % 2 == 0) {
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
  // The names must match the output names passed to Render below, or finished clips would be
  // deleted at the next run. A leftover .work- folder matches none and goes too.
  for (const SoundClip& clip : set.clips) names.insert(clip.name + ".wav");
  for (const auto& entry : fs::directory_iterator(out, ec))
    if (!names.count(entry.path().filename().string())) fs::remove_all(entry.path(), ec);

  const SoundRenderer renderer(sox);
  std::atomic<std::size_t> next{0};
  std::mutex lock;
  std::vector<std::string> failures;
  auto work = [&] {
    // The atomic increment hands each index to one thread only, so no two threads render the same
    // clip.
    for (std::size_t i; (i = next++) < set.clips.size();) {
      const SoundClip& clip = set.clips[i];
      std::string error;
      if (!renderer.Render(clip, set.loudness.at(clip.category), out + "/.work-" + clip.name,
                           out + "/" + clip.name + ".wav", error)) {
        std::lock_guard<std::mutex> guard(lock);
        failures.push_back(clip.where.ToString() + ": error: " + error);
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives one
  // worker.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 3u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  if (!failures.empty()) {
    // Threads finish in varying order; sorting keeps the report repeatable.
    std::sort(failures.begin(), failures.end());
    for (const std::string& f : failures) std::cerr << f << "\n";
    return 1;
  }
  if (!stamp.empty()) std::ofstream(stamp) << set.clips.size() << " clips\n";
  std::cout << "content_sounds: " << set.clips.size() << " clips rendered\n";
  return 0;
}
