#pragma once
// The debug system as the application root and the development tools see
// it: a text describing the device for the start-up log, a per-frame
// update, the named log handlers (the on-screen log window among them), the
// session whose logs are kept below the data folder's "sessions" folder,
// and pictures of the screen. The debug system itself sits above the shell
// and installs itself through the root's services; a build without one has
// none (the root checks for null).

#include <string>

namespace Vesko::Diagnostics {

// The kinds of the game's own files in a debug session (numbered as the
// debug system's file kinds are).
enum class ESessionFileKind { GameData = 2, Debug = 6 };

class IDebugSystem {
public:
  virtual ~IDebugSystem() = default;
  virtual std::string GetDeviceSpecificationText() const = 0;
  virtual void Update() = 0;

  // Whether the named handler receives log lines; a name no handler has is
  // logged and ignored.
  virtual void EnableLogHandler(const std::string& name, bool enabled) = 0;
  // Tells the named handler itself that it was switched on or off.
  virtual void OnEnabled(const std::string& name, bool enabled) = 0;
  // A picture of the window as it shows (the main camera's picture alone
  // when it draws into a texture of its own); throws std::runtime_error
  // with the reason when none can be taken.
  virtual void TakeScreenshot(bool useMainCamera) = 0;
  // The id of this run's session (the name of its folder below "sessions";
  // empty without a session: files then land in "sessions" itself).
  virtual std::string SessionId() const = 0;
  // Writes the file into the session folder under its kind, replacing an
  // older one; throws with the reason when it cannot be written.
  virtual void WriteSessionFile(const std::string& fileName, const std::string& text, ESessionFileKind kind) = 0;
};

}  // namespace Vesko::Diagnostics
