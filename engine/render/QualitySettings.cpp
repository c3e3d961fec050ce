/*
 * Keeps one process-wide set of display values and pushes them to the render device and the frame
 * loop. Choosing a level copies its values over the current ones, and the single setters then
 * change them without touching the level list. The setters store a corrected value first and raise
 * the changed event last, so listeners read the new state.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/FrameLoop.h"

namespace Engine {

namespace {

std::vector<QualityLevel> DefaultLevels() {
  return {QualityLevel{"Low", 0, 1}, QualityLevel{"Medium", 2, 1}, QualityLevel{"High", 4, 1}};
}

// The starting values match level 2 of the default list ("High": 4 samples, sync every refresh),
// so the state is consistent before a level is chosen.
struct QualityState {
  std::vector<QualityLevel> levels = DefaultLevels();
  int current = 2;
  int antiAliasing = 4;
  int vSyncCount = 1;
  int targetFrameRate = -1;
  Event<> changed;
};

QualityState& Q() {
  static QualityState state;
  return state;
}

// Rounds down to a supported count: 6 gives 4, while 1 and negative values give 0.
int ValidSamples(int samples) {
  if (samples >= 8) return 8;
  if (samples >= 4) return 4;
  if (samples >= 2) return 2;
  return 0;
}

// Expects an index already in range. It overwrites values set one by one, and neither pushes them
// nor raises the event; that is left to the caller.
void ApplyLevel(int index) {
  QualityState& q = Q();
  q.current = index;
  q.antiAliasing = ValidSamples(q.levels[static_cast<std::size_t>(index)].antiAliasing);
  q.vSyncCount = std::clamp(q.levels[static_cast<std::size_t>(index)].vSyncCount, 0, 4);
}

}  // namespace

std::vector<std::string> QualitySettings::names() {
  std::vector<std::string> out;
  for (const QualityLevel& l : Q().levels) out.push_back(l.name);
  return out;
}

int QualitySettings::levelCount() { return static_cast<int>(Q().levels.size()); }
int QualitySettings::GetQualityLevel() { return Q().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  QualityState& q = Q();
  // The upper bound is at least 0 because SetLevels refuses an empty list; std::clamp needs its
  // bounds in order.
  const int clamped = std::clamp(index, 0, levelCount() - 1);
  if (clamped != index) Log::Warning("Quality level " + std::to_string(index) + " does not exist; using " + std::to_string(clamped));
  // Must be read before ApplyLevel overwrites it.
  const int keepSamples = q.antiAliasing;
  ApplyLevel(clamped);
  // Changing the sample count reallocates the scene target; callers can
  // leave that for later.
  if (!applyExpensiveChanges) q.antiAliasing = keepSamples;
  Apply();
  q.changed.Invoke();
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels, int current) {
  if (levels.empty()) {
    Log::Error("Quality levels: an empty list was refused");
    return;
  }
  Q().levels = std::move(levels);
  // Clamped here against the new list, so SetQualityLevel logs no warning.
  SetQualityLevel(std::clamp(current, 0, levelCount() - 1));
}

// The reference points into the level list, so it must not be kept across SetLevels.
const QualityLevel& QualitySettings::level(int index) {
  return Q().levels[static_cast<std::size_t>(std::clamp(index, 0, levelCount() - 1))];
}

int QualitySettings::antiAliasing() { return Q().antiAliasing; }

void QualitySettings::SetAntiAliasing(int samples) {
  Q().antiAliasing = ValidSamples(samples);
  Q().changed.Invoke();
}

int QualitySettings::vSyncCount() { return Q().vSyncCount; }

void QualitySettings::SetVSyncCount(int count) {
  Q().vSyncCount = std::clamp(count, 0, 4);
  Apply();
  Q().changed.Invoke();
}

int QualitySettings::targetFrameRate() { return Q().targetFrameRate; }

void QualitySettings::SetTargetFrameRate(int framesPerSecond) {
  Q().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
  Apply();
  Q().changed.Invoke();
}

Event<>& QualitySettings::changed() { return Q().changed; }

void QualitySettings::Apply() {
  QualityState& q = Q();
  // The swap interval goes first because its result decides who paces. With a count of 0 and a
  // target of 60 the loop gets 60; with a count of 1 and a device that accepts it, the loop gets
  // -1.
  const bool paced = Graphics::device().SetSwapInterval(q.vSyncCount);
  // With vertical sync the swap paces the frames; without it (or with no
  // window to sync to) the frame loop sleeps to the target rate.
  FrameLoop::SetTargetFrameRate(q.vSyncCount > 0 && paced ? -1 : q.targetFrameRate);
}

void QualitySettings::ResetForTests() {
  QualityState& q = Q();
  q.levels = DefaultLevels();
  ApplyLevel(2);
  q.targetFrameRate = -1;
  q.changed.RemoveAll();
}

}  // namespace Engine
