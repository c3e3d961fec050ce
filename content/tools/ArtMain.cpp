// content_art: checks the SVG art of content/art against its themes'
// palettes and renders every picture with rsvg-convert at its reference size
// and at half, into one folder the content tool packs into atlases.
//   content_art --art <folder> --out <folder> [--rsvg <program>] [--stamp <file>]

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "content/tools/ArtLibrary.h"
#include "content/tools/ArtRenderer.h"

namespace fs = std::filesystem;
using namespace Vesko::ContentBuild;

int main(int argc, char** argv) {
  std::string art, out, rsvg = "rsvg-convert", stamp;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--art")
      art = argv[i + 1];
    else if (arg == "--out")
      out = argv[i + 1];
    else if (arg == "--rsvg")
      rsvg = argv[i + 1];
    else if (arg == "--stamp")
      stamp = argv[i + 1];
  }
  if (art.empty() || out.empty() || argc % 2 == 0) {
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
  std::atomic<std::size_t> next{0};
  std::mutex lock;
  std::vector<std::string> failures;
  auto work = [&] {
    for (std::size_t i; (i = next++) < jobs.size();) {
      std::string error;
      if (!renderer.Render(jobs[i], out, error)) {
        std::lock_guard<std::mutex> guard(lock);
        failures.push_back(error);
      }
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 3u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  if (!failures.empty()) {
    std::sort(failures.begin(), failures.end());
    for (const std::string& f : failures) std::cerr << f << "\n";
    return 1;
  }
  if (!stamp.empty()) std::ofstream(stamp) << jobs.size() << " pictures\n";
  std::cout << "content_art: " << jobs.size() << " pictures rendered\n";
  return 0;
}
