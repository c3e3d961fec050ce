// content_clips: draws the boot screens' clips frame by frame and encodes
// them to WebM (VP9, FFmpeg's libvpx-vp9), with the stills beside them: the
// splash pictures, the title's and the logo's stand-in pictures. The content
// tool packs the folder (its index.tsv lists bundle, path and file).
//   content_clips --out <folder> --scenes <the scenes' source> [--stamp <file>]
// A clip is encoded again only when its inputs' hash (the scenes' source, its
// size, length and rate, the encoder settings) differs from the one stored
// beside it.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "content/tools/ClipScenes.h"
#include "content/tools/ProgramRunner.h"
#include "engine/video/VideoEncoder.h"
#include "game/utils/UTexts.h"

namespace fs = std::filesystem;
using namespace Vesko::ContentBuild;

namespace {

// Bumped when the encoding itself changes.
constexpr const char* kEncodingVersion = "vp9 crf34 good cpu4 1-thread, frame durations v2";

// One file to produce: bundle, path and file make up its row in index.tsv, with file relative to
// the output folder. make writes the target and returns false with error set when it fails.
struct Output {
  std::string bundle, path, file;
  std::function<bool(const std::string& target, std::string& error)> make;
  std::string recipe;  // what besides the scenes' source decides the bytes
};

std::string Hex(std::uint64_t v) {
  std::ostringstream s;
  s << std::hex << v;
  return s.str();
}

// Passing an earlier result as h continues that hash, as if the two texts were joined. The
// unsigned char matters: a signed one would extend bytes from 0x80 up and change the result.
std::uint64_t Fnv64(const std::string& text, std::uint64_t h = 1469598103934665603ull) {
  for (unsigned char ch : text) h = (h ^ ch) * 1099511628211ull;
  return h;
}

bool WriteFile(const std::string& path, const std::string& bytes, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) error = "cannot write " + path;
  return static_cast<bool>(out);
}

// Draws all frames into memory first, then feeds the encoder in order, since the jobs need not
// finish in order. draw must depend on t alone.
bool EncodeClip(const std::string& target, int width, int height, int fps, float seconds,
                const std::function<Canvas(float t)>& draw, std::string& error) {
  // The half rounds to the nearest frame: 4 seconds at 24 a second give 96. The last is drawn at
  // 95/24 seconds, so a loop's end does not repeat its first frame.
  const int frames = static_cast<int>(seconds * fps + 0.5f);
  std::vector<std::vector<Engine::Color32>> pixels(frames);
  const std::vector<std::string> failures = RunJobs(frames, [&](std::size_t i, std::string&) {
    // Each job writes only its own slot of a vector sized beforehand, so the jobs share nothing
    // that moves.
    pixels[i] = draw(static_cast<float>(i) / fps).Pixels32();
    return true;
  });
  if (!failures.empty()) {
    error = failures.front();
    return false;
  }
  Engine::VideoEncoder encoder;
  // The clip grows under another name in the same folder and takes the target's name only once
  // finished, so an interrupted run leaves no half-written clip there.
  const std::string work = target + ".part";
  // The up-to-date check sees these settings only through kEncodingVersion, so change that text
  // along with them.
  if (!encoder.Begin(work, {width, height, fps, 34, true}, error)) return false;
  for (const auto& frame : pixels)
    if (!encoder.AddFrame(frame, error)) return false;
  if (!encoder.Finish(error)) return false;
  std::error_code ec;
  fs::rename(work, target, ec);
  if (ec) error = "cannot move the clip to " + target + ": " + ec.message();
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  const bool read = ReadToolOptions(argc, argv, options);
  // A missing option reads as an empty string here, so it is treated the same as one given empty.
  const std::string out = options["--out"], scenes = options["--scenes"], stamp = options["--stamp"];
  if (!read || out.empty() || scenes.empty()) {
    std::cerr << "usage: content_clips --out <folder> --scenes <the scenes' source> [--stamp <file>]\n";
    return 2;
  }
  // Read only to be hashed, never run: it has to be the source this program was built from, or a
  // change in the drawing would go unnoticed.
  std::ifstream sceneSource(scenes, std::ios::binary);
  if (!sceneSource) {
    std::cerr << "content_clips: error: cannot read " << scenes << "\n";
    return 1;
  }
  std::stringstream sceneBytes;
  sceneBytes << sceneSource.rdbuf();
  if (!Engine::VideoEncoder::Available()) {
    std::cerr << "content_clips: error: FFmpeg has no libvpx-vp9 encoder: install libavcodec59 (Debian 12) with libvpx7\n";
    return 1;
  }

  constexpr int kTitleW = 640, kTitleH = 360, kTitleFps = 24;
  // Serves as both the clip's length and the scene's period; the loop closes because the two are
  // equal.
  constexpr float kTitleSeconds = 4.0f;
  constexpr int kLogoW = 384, kLogoH = 192, kLogoFps = 24;
  constexpr float kLogoSeconds = 2.5f;
  // The suspect whose picture stands in for the title video.
  const std::string kTitleSuspect = "Vantreece";

  std::vector<Output> outputs;
  auto png = [](std::function<Canvas()> draw) {
    // draw is captured by copy because the returned function runs later, after png has returned.
    return [draw](const std::string& target, std::string& error) { return WriteFile(target, draw().EncodePng(), error); };
  };
  outputs.push_back({"splash", "Video/Title.webm", "Title.webm",
                     [=](const std::string& target, std::string& error) {
                       return EncodeClip(target, kTitleW, kTitleH, kTitleFps, kTitleSeconds, [=](float t) {
                         return ClipScenes::Title(kTitleW, kTitleH, t, kTitleSeconds, false);
                       }, error);
                     },
                     "title " + std::to_string(kTitleW) + "x" + std::to_string(kTitleH)});
  // The first moment of the loop, with the figure added that the clip leaves out.
  outputs.push_back({"splash", "UI/Title/Title" + kTitleSuspect + ".png", "Title" + kTitleSuspect + ".png",
                     png([=] { return ClipScenes::Title(1280, 720, 0.0f, kTitleSeconds, true); }), "still 1280x720"});
  for (std::string_view title : {Vesko::U::kRegularAppTitle, Vesko::U::kInternationalAppTitle}) {
    const std::string name = "Logo" + std::string(title);
    const bool ribbon = title != Vesko::U::kRegularAppTitle;
    // These lambdas run after this loop has ended, so name and ribbon must be copied into them,
    // not referenced.
    outputs.push_back({"splash", "Video/" + name + ".webm", name + ".webm",
                       [=](const std::string& target, std::string& error) {
                         return EncodeClip(target, kLogoW, kLogoH, kLogoFps, kLogoSeconds, [=](float t) {
                           return ClipScenes::Logo(kLogoW, kLogoH, t, kLogoSeconds, false, ribbon);
                         }, error);
                       },
                       "logo " + std::string(ribbon ? "ribbon " : "") + std::to_string(kLogoW) + "x" + std::to_string(kLogoH)});
    outputs.push_back({"menus", "UI/Logo/" + name + ".png", name + ".png",
                       png([=] { return ClipScenes::Logo(768, 384, kLogoSeconds, kLogoSeconds, true, ribbon); }),
                       std::string("logo still 768x384") + (ribbon ? " ribbon" : "")});
  }
  outputs.push_back({"splash", "UI/Splash/SplashLicensor.png", "SplashLicensor.png",
                     png([] { return ClipScenes::LicensorSplash(1280, 720); }), "licensor 1280x720"});
  outputs.push_back({"splash", "UI/Splash/SplashMaker.png", "SplashMaker.png",
                     png([] { return ClipScenes::MakerSplash(1280, 720); }), "maker 1280x720"});

  std::error_code ec;
  fs::create_directories(out, ec);
  std::ostringstream index;
  int made = 0;
  for (const Output& o : outputs) {
    const std::string target = out + "/" + o.file;
    // The source's hash seeds the one over the recipe, version and path, so an edit to the scenes
    // remakes every output while a changed recipe remakes just its own.
    const std::string hash = Hex(Fnv64(o.recipe + "\n" + kEncodingVersion + "\n" + o.path, Fnv64(sceneBytes.str())));
    std::ifstream stored(target + ".hash");
    std::string storedHash;
    stored >> storedHash;
    // Without a hash file storedHash stays empty and matches nothing, so the output is made; a
    // deleted output is made again even if its hash file remains.
    if (storedHash != hash || !fs::is_regular_file(target, ec)) {
      std::string error;
      if (!o.make(target, error)) {
        std::cerr << "content_clips: error: " << o.path << ": " << error << "\n";
        return 1;
      }
      // Stored only after make succeeds, so a failed output is tried again on the next run.
      std::ofstream(target + ".hash") << hash << "\n";
      ++made;
    }
    // Reused outputs are listed too, since the index describes the whole folder.
    index << o.bundle << '\t' << o.path << '\t' << o.file << '\n';
  }
  std::string error;
  if (!WriteFile(out + "/index.tsv", index.str(), error)) {
    std::cerr << "content_clips: error: " << error << "\n";
    return 1;
  }
  // Written last, and only when all outputs and the index succeeded, so the build can take it as
  // the sign of a complete run.
  if (!stamp.empty()) std::ofstream(stamp) << outputs.size() << " outputs\n";
  std::cout << "content_clips: " << outputs.size() << " clips and pictures, " << made << " made anew\n";
  return 0;
}
