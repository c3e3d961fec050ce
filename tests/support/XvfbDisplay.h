#pragma once
// An X display of the test's own: a virtual frame-buffer server (Xvfb, from
// Debian's xvfb) on the first free display number, with one screen of the
// size asked, listening on no TCP port. The server picks the number and
// tells it through -displayfd; the destructor stops the server (SIGTERM,
// then SIGKILL) and reaps it, and a test binary that dies takes it along
// (TiedProcess.h). Its own output goes to a log file.
//
//   Testing::XvfbDisplay display(1920, 1080, folder + "/xvfb.log");
//   if (!display.Started()) GTEST_SKIP() << display.Error();
//   setenv("DISPLAY", display.Name().c_str(), 1);

#include <sys/types.h>

#include <string>

namespace Testing {

class XvfbDisplay {
public:
  // Waits up to startSeconds for the server to take a display number.
  XvfbDisplay(int width, int height, const std::string& logPath, double startSeconds = 15.0);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool Started() const { return m_Number >= 0; }
  // Why it did not start (empty when it did).
  const std::string& Error() const { return m_Error; }
  // ":<number>", for DISPLAY.
  std::string Name() const { return ":" + std::to_string(m_Number); }
  int Width() const { return m_Width; }
  int Height() const { return m_Height; }

  // Stops the server now (the destructor does it otherwise).
  void Stop();

private:
  int m_Width;
  int m_Height;
  int m_Number = -1;
  pid_t m_Pid = -1;
  std::string m_Error;
};

}  // namespace Testing
