#pragma once
// The files of debug sessions: "<persistent data>/sessions/<session id>/",
// and the registry of the session files written in this run with their
// kinds (the attachments of a bug report). An empty session id puts a file
// directly into the sessions folder. Missing folders are made on write; a
// file-system failure (no space, no permission) reaches the caller.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "diagnostics/debug/EDebugFileTypes.h"

namespace Engine {
class Texture2D;
}

namespace Qzt::Debugging {

class Utils {
public:
  static constexpr const char* kLogChannel = "DebugSystem";

  static std::string GetSessionsDir();
  static std::string GetFilePath(const std::string& session, const std::string& file);
  static void _CreateDirectoryIfNotExists(const std::string& session);

  // Replaces the file's content; the first kind given for a name stays.
  static void WriteFileContents(const std::string& session, const std::string& file, const std::string& content,
                                EDebugFileTypes type);
  static void AppendToFile(const std::string& session, const std::string& file, const std::string& text,
                           EDebugFileTypes type);
  // Empty text for a file that does not exist.
  static std::string GetFileContents(const std::string& session, const std::string& file);
  // Never overwrites: a session file of that name already there (or a
  // source that cannot be read) fails with a log line and false.
  static bool CopyFile(const std::string& fullPath, const std::string& session, const std::string& name,
                       EDebugFileTypes type);
  // An empty id: the registered names, in the order they were registered;
  // otherwise every file of that session's folder (paths or names).
  static std::vector<std::string> GetFiles(const std::string& sessionId, bool fullPath);
  static std::vector<std::string> GetSessionDirNames();
  // Writes a PNG of the screen into the session folder and returns its
  // path; attach registers it as a Screenshot. With useMainCamera the
  // picture is drawn afresh (_CaptureMainCameraScreenshot), otherwise the
  // window's last shown frame is read. Throws std::runtime_error with the
  // reason when no picture can be taken (headless: no renderer).
  static std::string TakeScreenshot(const std::string& session, const std::string& name, bool attach,
                                    bool useMainCamera);

  // The local time now as "yyyyMMddHHmmssfff", and the product's name
  // without ":", as session file names carry them.
  static std::string FileStamp();
  static std::string ProductName();

  // Through the one e-mail matcher of the program.
  static bool IsValidEmailAddress(const std::string& address);

  // The cameras and the screen-space canvases drawn now into a target of
  // their own, opaque; null without a renderer.
  static std::shared_ptr<Engine::Texture2D> _CaptureMainCameraScreenshot();

  static EDebugFileTypes KindOf(const std::string& file, EDebugFileTypes fallback);
  static void ResetForTests();

private:
  static void _Register(const std::string& file, EDebugFileTypes type);
};

}  // namespace Qzt::Debugging
