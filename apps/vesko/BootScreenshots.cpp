#include "BootScreenshots.h"

#include <cctype>
#include <deque>
#include <mutex>

#include "core/logging/M.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"

namespace Vesko::App {

namespace {

struct Pending {
  std::string name;
  int framesLeft;
};

struct State {
  std::mutex mutex;  // the log hook may run on any thread
  std::deque<Pending> pending;
  std::string folder;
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
    const std::string name = MarkerName(line);
    if (name.empty()) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.pending.push_back(Pending{name, kFramesAfterMarker});
  });
  Engine::FrameLoop::AddHook(Engine::FrameHook::EndFrame, Capture);
}

int BootScreenshots::Count() { return S().written; }

}  // namespace Vesko::App
