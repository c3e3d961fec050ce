/*
 * Compares the length of each theme's intro music with the intro timeline in its board scene. The
 * timeline's length is read from the scene's JSON text, the music's is counted from the decoded
 * WAV found through its audio record. A scene without a timeline or a clip that is not in the
 * bundle is passed over, so the bundles must hold the sounds before Check runs.
 */
#include "content/tools/IntroMusicCheck.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

#include "content/tools/BundleWriter.h"
#include "content/tools/ContentSet.h"
#include "engine/assets/WavFile.h"
#include "engine/codec/Bytes.h"

namespace Vesko::ContentBuild {

namespace {

constexpr const char* kAudioBundle = "audio";

// Looks at direct children and returns the first of that name, or null. The pointer leads into the
// given node, which must outlive it.
const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
  const auto children = node.find("children");
  if (children == node.end() || !children->is_array()) return nullptr;
  for (const nlohmann::json& c : *children)
    if (c.is_object() && c.value("name", std::string()) == name) return &c;
  return nullptr;
}

}  // namespace

double IntroMusicCheck::IntroSeconds(const std::string& sceneText) {
  // Parsing without exceptions turns malformed text into a value that is no object, so it ends in
  // -1 like a scene without an intro.
  const nlohmann::json scene = nlohmann::json::parse(sceneText, nullptr, false);
  if (!scene.is_object() || !scene.contains("root")) return -1;
  const nlohmann::json* cutscenes = Child(scene["root"], "Cutscenes");
  const nlohmann::json* intro = cutscenes ? Child(*cutscenes, "Intro") : nullptr;
  if (!intro || !intro->contains("components") || !(*intro)["components"].is_array()) return -1;
  for (const nlohmann::json& c : (*intro)["components"]) {
    // A director lacking a numeric duration does not end the search; a later one may still supply
    // it.
    if (!c.is_object() || c.value("type", std::string()) != "TimelineDirector") continue;
    const auto fields = c.find("fields");
    if (fields != c.end() && fields->is_object() && fields->contains("duration") && (*fields)["duration"].is_number())
      return (*fields)["duration"].get<double>();
  }
  return -1;
}

void IntroMusicCheck::Check(const ContentSet& content, const BundleWriter& bundles, Diagnostics& diag) {
  for (const GeneratedBoardScene& scene : content.boardScenes) {
    const double intro = IntroSeconds(scene.sceneText);
    if (intro < 0) continue;
    const std::string name = "Music_" + scene.themeId + "_Intro";
    for (const BuiltRecord* r : content.RecordsOf("Audio")) {
      if (content.Text(*r, "Name") != name) continue;
      const std::string* bytes = bundles.Find(kAudioBundle, "Audio/" + content.Text(*r, "File") + ".wav");
      if (!bytes) continue;  // the missing clip is reported where the sounds are packed
      std::string error;
      const auto pcm = Engine::WavFile::Decode(Engine::AsBytes(*bytes), error);
      // Zero channels or a zero frequency would break the division below, so such a clip is
      // reported here.
      if (!pcm || pcm->frequency <= 0 || pcm->channels <= 0) {
        diag.Error(r->where, "the clip of " + name + " is no sound: " + error);
        continue;
      }
      // Samples of all channels are counted together: 480000 samples in 2 channels are 240000
      // frames, which at 48000 Hz last 5 s.
      const double seconds =
          static_cast<double>(pcm->samples.size() / static_cast<std::size_t>(pcm->channels)) / pcm->frequency;
      // Differences count both ways: against a 5 s timeline, 5.005 s passes while 4.98 s and 5.02
      // s are errors.
      if (std::fabs(seconds - intro) > kToleranceSeconds) {
        std::ostringstream why;
        why << name << " lasts " << seconds << " s (its body and hand-over in content/audio/), the intro timeline of "
            << scene.themeId << "'s board scene " << intro << " s: make the two agree";
        diag.Error(r->where, why.str());
      }
    }
  }
}

}  // namespace Vesko::ContentBuild
