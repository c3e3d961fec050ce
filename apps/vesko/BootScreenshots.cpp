/*
 * Turns log lines into delayed pictures of the window. The log hook checks each line against the
 * watched texts and the phase markers and queues a named entry with a frame countdown; the
 * end-of-frame hook counts the entries down and captures those that are due. Both work on one
 * shared state, whose queue and watch list are used under its mutex.
 */
#include "BootScreenshots.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"

namespace Vesko::App {

namespace {

struct Pending {
  std::string name;
  // Lowered once at each end of frame: 2 is captured at the second one after queuing, 0 or 1 at
  // the next.
  int framesLeft;
};

struct State {
  std::mutex mutex;  // the log hook may run on any thread
  std::deque<Pending> pending;
  std::string folder;
  struct Watched {
    std::string text;
    int wanted = 1;  // the occurrence to picture
    int seen = 0;
  };
  std::vector<Watched> lines;
  int lineFrames = 0;
  int written = 0;
};

State& S() {
  static State state;
  return state;
}

// "MAIN-MENU-REACHED" of "... [VQA: MAIN MENU REACHED] ...".
std::string MarkerName(const std::string& line) {
  const std::string open = "[VQA: ";
  const auto start = line.find(open);
  if (start == std::string::npos) return {};
  const auto end = line.find(']', start);
  if (end == std::string::npos) return {};
  std::string name = line.substr(start + open.size(), end - start - open.size());
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
  return name;
}

void Capture() {
  // Due entries are moved out under the lock and captured after it is released: the log calls
  // below can run the log hook, which takes the same non-recursive mutex and would deadlock.
  std::deque<Pending> due;
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    for (auto it = s.pending.begin(); it != s.pending.end();) {
      if (--it->framesLeft <= 0) {
        due.push_back(*it);
        it = s.pending.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (const Pending& p : due) {
    State& s = S();
    const std::string path = s.folder + "/" + std::to_string(++s.written) + "-" + p.name + ".png";
    if (Engine::ScreenCapture::CaptureScreenshot(path)) {
      QztLogger::M::Log("Vesko", "screenshot " + path);
    } else {
      QztLogger::M::LogError("Vesko", "the screenshot " + path + " could not be written");
    }
  }
}

}  // namespace

void BootScreenshots::Start(const std::string& folder) {
  S().folder = folder;
  Engine::Log::AddHook([](Engine::LogLevel, const std::string& line) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
      State::Watched& watched = s.lines[i];
      if (watched.seen >= watched.wanted || line.find(watched.text) == std::string::npos) continue;
      // Counts lines, not repeats within a line: with wanted 3, two matching lines stop here, the
      // third queues a picture and later ones fail the check above.
      if (++watched.seen < watched.wanted) continue;
      s.pending.push_back(Pending{"LINE-" + std::to_string(i + 1), s.lineFrames});
    }
    // A prompt (or its targets) waits for the player: it is no phase of the
    // boot, and the main menu's comes after its marker.
    const std::string name = MarkerName(line);
    if (!name.empty() && name.rfind("PROMPT-", 0) != 0 && name.rfind("TARGETS-", 0) != 0)
      s.pending.push_back(Pending{name, kFramesAfterMarker});
  });
  Engine::FrameLoop::AddHook(Engine::FrameHook::EndFrame, Capture);
}

void BootScreenshots::WatchLines(const std::string& texts, int frames) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
  std::size_t start = 0;
  while (start <= texts.size()) {
    const std::size_t bar = std::min(texts.find('|', start), texts.size());
    std::string text = texts.substr(start, bar - start);
    int wanted = 1;
    // "text#n": the n-th line holding text.
    const std::size_t hash = text.rfind('#');
    if (hash != std::string::npos && hash + 1 < text.size() &&
        text.find_first_not_of("0123456789", hash + 1) == std::string::npos && text.size() - hash <= 4) {
      // The length check lets at most three digits through, so stoi cannot overflow: "goal#12"
      // waits for the 12th line, "goal#0" for the first, and "goal#1234" is searched for as it
      // stands.
      wanted = std::max(1, std::stoi(text.substr(hash + 1)));
      text.resize(hash);
    }
    // Empty pieces are dropped before numbering, so in "a||b" the text b is LINE-2.
    if (!text.empty()) s.lines.push_back({text, wanted, 0});
    start = bar + 1;
  }
  s.lineFrames = frames;
}

int BootScreenshots::Count() { return S().written; }

}  // namespace Vesko::App
