#pragma once
// What the boot screens share about their clips and pictures: where they
// load from, the line a clip that fails logs, and how a player gives its
// clip up. (The player itself logs "VideoPlayer prepared to playback
// media: " and the clip's name once it is prepared; the screens do not
// repeat it.)

namespace Engine {
class VideoPlayer;
}

namespace Vesko {

inline constexpr const char* kBootCollection = "splash";
inline constexpr const char* kBootContextTag = "splash";
inline constexpr const char* kPrepareErrorLine = "Error received when preparing media for playback: ";

// Stops the player if it plays; when it holds a clip, clears it and unloads
// the clip. Nothing without a player.
void CleanupBootVideo(Engine::VideoPlayer* player);

}  // namespace Vesko
