#pragma once
// The development option "-virtualGamepad <path>": a game controller with
// no hardware (Engine::SdlVirtualGamepad, whose events come through SDL's
// queue and the installed input back-end like a real pad's) played from the
// lines appended to the file or FIFO at <path>. Once a frame the lines that
// have arrived are read, without waiting, and applied in order:
//
//   press <button>         holds the button down
//   release <button>       lets it go
//   tap <button>           down for kTapFrames frames, then up
//   axis <axis> <value>    a stick (-1 to 1; y: 1 is down) or trigger (0 to 1)
//
// (names: SdlVirtualGamepad.h). A line that changes a control already
// changed in this frame, or one whose tap is still held, waits for a later
// frame, so "press a" and "release a" written together are a press and a
// release the game sees. Blank lines and lines starting with '#' are
// skipped; a line that does not read is logged and skipped.

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SdlVirtualGamepad;
}

namespace Vesko::Diagnostics {

class VirtualGamepadFeed {
public:
  static constexpr const char* kFlag = "-virtualGamepad";
  static constexpr const char* kLogChannel = "VirtualGamepad";
  static constexpr int kTapFrames = 2;

  struct Command {
    enum class Kind { Press, Release, Tap, Axis };
    Kind kind = Kind::Press;
    int control = 0;  // SDL's controller button or axis number
    float value = 0.0f;
    // Buttons and axes are separate controls.
    int Key() const { return kind == Kind::Axis ? 1000 + control : control; }
  };

  // One line; none, with the reason in error, for a line that does not
  // read (a blank or '#' line reads as none with an empty error).
  static std::optional<Command> Parse(std::string_view line, std::string& error);

  // Attaches the controller and opens the path (a missing file is made
  // empty); null, with the reason logged, when either fails. The feed then
  // runs at the end of every frame until it goes.
  static std::unique_ptr<VirtualGamepadFeed> Start(const std::string& path);
  ~VirtualGamepadFeed();
  VirtualGamepadFeed(const VirtualGamepadFeed&) = delete;
  VirtualGamepadFeed& operator=(const VirtualGamepadFeed&) = delete;

  // One frame: reads what has arrived, ends the taps that are due and
  // applies the lines that may be applied in this frame.
  void Tick();

private:
  VirtualGamepadFeed(std::unique_ptr<Engine::SdlVirtualGamepad> pad, int fd, std::string path);
  void _ReadLines();
  bool _Apply(const Command& command, std::set<int>& changed);

  struct HeldTap {
    int button;
    int framesLeft;
  };

  std::unique_ptr<Engine::SdlVirtualGamepad> m_Pad;
  int m_Fd = -1;
  std::string m_Path;
  std::string m_Partial;
  std::deque<Command> m_Pending;
  std::vector<HeldTap> m_Taps;
  int m_Hook = 0;
};

}  // namespace Vesko::Diagnostics
