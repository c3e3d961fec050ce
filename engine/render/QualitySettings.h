#pragma once
// QualitySettings: named quality levels and the display settings that go
// with them (multisampling, vertical sync), plus the target frame rate the
// frame loop paces itself to.
//
// Levels are a list set by the program (default "Low", "Medium", "High"
// with 0, 2 and 4 samples). Choosing a level applies its values; the
// values can then be changed one by one.

#include <string>
#include <vector>

#include "engine/runtime/Event.h"

namespace Engine {

struct QualityLevel {
  std::string name;
  int antiAliasing = 0;  // 0, 2, 4 or 8 samples
  int vSyncCount = 1;    // 0..4
};

class QualitySettings {
public:
  static std::vector<std::string> names();
  static int levelCount();
  static int GetQualityLevel();
  // An index out of range is clamped, with a warning.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  // Replaces the levels; current is clamped into range and applied.
  static void SetLevels(std::vector<QualityLevel> levels, int current);
  static const QualityLevel& level(int index);

  // Samples of the window's scene target: 0 (off), 2, 4 or 8; other values
  // go down to the nearest of those.
  static int antiAliasing();
  static void SetAntiAliasing(int samples);
  // 0: no vertical sync (the frame loop paces to targetFrameRate), 1..4:
  // show every n-th refresh.
  static int vSyncCount();
  static void SetVSyncCount(int count);
  // Frames per second to aim at when vertical sync is off; -1 or 0: as
  // fast as possible.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Raised after any change.
  static Event<>& changed();

  // Pushes the settings to the renderer and the frame loop (the renderer
  // calls it when it starts).
  static void Apply();
  static void ResetForTests();
};

}  // namespace Engine
