#pragma once

namespace Qzt::Debugging {

// The kind of a debug-session file, as a bug report lists its attachments.
enum class EDebugFileTypes { DeviceLog = 0, TrackFile = 1, GameData = 2, Screenshot = 3, StructuredErrors = 4, Benchmark = 5, Debug = 6 };

}  // namespace Qzt::Debugging
