/*
 * Plays text commands from a file or FIFO on a virtual SDL gamepad. Start opens the path, attaches
 * the pad and builds the feed, whose end-of-frame hook calls Tick. Each Tick reads what has
 * arrived, parses whole lines into a queue, ends taps that are due and applies queued commands in
 * order. It stops at the first command that would touch a control already changed in this frame or
 * a button still held by a tap, so that the game can see each change.
 */
#include "diagnostics/VirtualGamepadFeed.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "core/logging/M.h"
#include "engine/input/sdl/SdlVirtualGamepad.h"
#include "engine/runtime/FrameLoop.h"

namespace Vesko::Diagnostics {

namespace {

using Engine::SdlVirtualGamepad;

// Carriage returns count as blanks, so lines ending in CR LF parse too. For two spaces, "tap b"
// and a CR, first is 2 and last is 6, which gives the 5 characters between; blank text gives an
// empty string.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// There are three outcomes: a command; nothing with an empty error, for a blank or # line; nothing
// with an error text, for a bad line. _ReadLines relies on the difference to log only the bad
// ones.
std::optional<VirtualGamepadFeed::Command> VirtualGamepadFeed::Parse(std::string_view line, std::string& error) {
  error.clear();
  const std::string text = Trimmed(line);
  if (text.empty() || text[0] == '#') return std::nullopt;
  std::istringstream in(text);
  std::string verb, name, rest;
  in >> verb >> name;
  Command command;
  if (verb == "press" || verb == "release" || verb == "tap") {
    command.kind = verb == "press" ? Command::Kind::Press : verb == "release" ? Command::Kind::Release : Command::Kind::Tap;
    const auto button = SdlVirtualGamepad::ButtonNamed(name);
    if (!button) {
      error = "'" + text + "': " + (name.empty() ? "no button named" : "there is no button '" + name + "'");
      return std::nullopt;
    }
    command.control = *button;
  } else if (verb == "axis") {
    const auto axis = SdlVirtualGamepad::AxisNamed(name);
    if (!axis) {
      error = "'" + text + "': " + (name.empty() ? "no axis named" : "there is no axis '" + name + "'");
      return std::nullopt;
    }
    command.kind = Command::Kind::Axis;
    command.control = *axis;
    // Triggers run from 0 to 1 and other axes from -1 to 1, so -0.5 is refused for a trigger only.
    const float lowest = SdlVirtualGamepad::IsTrigger(*axis) ? 0.0f : -1.0f;
    // Written as a negated range test so that a NaN, which fails every comparison, is refused as
    // well.
    if (!(in >> command.value) || !(command.value >= lowest && command.value <= 1.0f)) {
      error = "'" + text + "': the axis takes a number from " + (lowest < 0.0f ? "-1" : "0") + " to 1";
      return std::nullopt;
    }
  } else {
    error = "'" + text + "': the commands are press, release, tap and axis";
    return std::nullopt;
  }
  if (in >> rest) {
    error = "'" + text + "': '" + rest + "' is one word too many";
    return std::nullopt;
  }
  return command;
}

std::unique_ptr<VirtualGamepadFeed> VirtualGamepadFeed::Start(const std::string& path) {
  using QztLogger::M;
  // Non-blocking, so that a FIFO with no writer yet neither holds the start
  // nor a frame.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_CREAT, 0644);
  if (fd < 0) {
    M::LogError(kLogChannel, std::string(kFlag) + " " + path + ": the file cannot be opened (" +
                                 std::strerror(errno) + "); no virtual gamepad");
    return nullptr;
  }
  std::string error;
  std::unique_ptr<SdlVirtualGamepad> pad = SdlVirtualGamepad::Attach(error);
  if (!pad) {
    // No feed owns the descriptor yet, so it has to be closed by hand; after the constructor has
    // taken it the destructor does that.
    close(fd);
    M::LogError(kLogChannel, std::string(kFlag) + ": " + error + "; no virtual gamepad");
    return nullptr;
  }
  M::Log(kLogChannel, std::string("a virtual gamepad is attached; it plays the lines written to ") + path);
  return std::unique_ptr<VirtualGamepadFeed>(new VirtualGamepadFeed(std::move(pad), fd, path));
}

VirtualGamepadFeed::VirtualGamepadFeed(std::unique_ptr<Engine::SdlVirtualGamepad> pad, int fd, std::string path)
    : m_Pad(std::move(pad)), m_Fd(fd), m_Path(std::move(path)) {
  // The hook captures this, so the object must stay at its address until the destructor has
  // removed the hook.
  m_Hook = Engine::FrameLoop::AddHook(Engine::FrameHook::EndFrame, [this] { Tick(); });
}

VirtualGamepadFeed::~VirtualGamepadFeed() {
  // Removed before the descriptor is closed, so that no Tick can read from a closed one.
  Engine::FrameLoop::RemoveHook(m_Hook);
  if (m_Fd >= 0) close(m_Fd);
}

// The descriptor keeps its position, so lines appended to a regular file later are picked up by a
// later call.
void VirtualGamepadFeed::_ReadLines() {
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(m_Fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // Nothing more for now: the end of the file so far, or an empty FIFO.
    if (n <= 0) break;
    m_Partial.append(buffer, static_cast<std::size_t>(n));
  }
  // Only text up to a line feed is parsed. If "tap b", a line feed and "pre" have arrived, the tap
  // is queued and "pre" waits for its remainder; a last line without a line feed is not played.
  std::size_t start = 0;
  for (std::size_t end = m_Partial.find('\n'); end != std::string::npos; end = m_Partial.find('\n', start)) {
    const std::string_view line(m_Partial.data() + start, end - start);
    std::string error;
    if (const auto command = Parse(line, error))
      m_Pending.push_back(*command);
    else if (!error.empty())
      QztLogger::M::LogError(kLogChannel, "a line of " + m_Path + " is left out: " + error);
    start = end + 1;
  }
  // Erased once after the loop, because the views and offsets used in it point into m_Partial.
  m_Partial.erase(0, start);
}

// False means not yet: the command stays at the head of the queue and is tried again in the next
// frame. True means used up, even when SDL refused it, so that a failing command cannot block
// those behind it.
bool VirtualGamepadFeed::_Apply(const Command& command, std::set<int>& changed) {
  const auto held = [&](int button) {
    return std::any_of(m_Taps.begin(), m_Taps.end(), [&](const HeldTap& tap) { return tap.button == button; });
  };
  // The tap test is skipped for an axis, whose control number may equal that of an unrelated
  // button.
  if (changed.count(command.Key()) || (command.kind != Command::Kind::Axis && held(command.control))) return false;
  changed.insert(command.Key());
  std::string error;
  bool done = true;
  switch (command.kind) {
    case Command::Kind::Press:
    case Command::Kind::Release:
      done = m_Pad->SetButton(command.control, command.kind == Command::Kind::Press, &error);
      break;
    case Command::Kind::Tap:
      done = m_Pad->SetButton(command.control, true, &error);
      if (done) m_Taps.push_back({command.control, kTapFrames});
      break;
    case Command::Kind::Axis:
      done = m_Pad->SetAxis(command.control, command.value, &error);
      break;
  }
  if (!done) QztLogger::M::LogError(kLogChannel, "SDL refused a command of " + m_Path + ": " + error);
  return true;
}

// Due taps are released before new commands run, so a tap started in this frame is not counted
// down until the next one. With a count of 2 it would be released two ticks after the press.
void VirtualGamepadFeed::Tick() {
  _ReadLines();
  std::set<int> changed;
  for (auto it = m_Taps.begin(); it != m_Taps.end();) {
    if (--it->framesLeft > 0) {
      ++it;
      continue;
    }
    m_Pad->SetButton(it->button, false);
    // Marks the button as changed, so a queued press of it waits for the next frame instead of
    // hiding the release.
    changed.insert(it->button);
    it = m_Taps.erase(it);
  }
  while (!m_Pending.empty() && _Apply(m_Pending.front(), changed)) m_Pending.pop_front();
}

}  // namespace Vesko::Diagnostics
