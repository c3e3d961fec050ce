#pragma once
// A room probe (apps/vesko-roomprobe) running as its own process: the test
// writes commands to its standard input and reads its report lines, so two
// of them are two devices on one server.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

class ProbeProcess {
public:
  // Starts the probe with these arguments; Started() tells whether it runs.
  explicit ProbeProcess(const std::vector<std::string>& args, std::string label);
  ~ProbeProcess();
  ProbeProcess(const ProbeProcess&) = delete;
  ProbeProcess& operator=(const ProbeProcess&) = delete;

  bool Started() const { return m_Pid > 0; }
  // One command line.
  void Send(const std::string& command);
  // The first report line after the last one matched that starts with
  // prefix; none when the limit passes or the probe ends first.
  std::optional<std::string> Expect(const std::string& prefix,
                                    std::chrono::milliseconds limit = std::chrono::seconds(15));
  // Whether any report line (matched or not) contains the text.
  bool Reported(const std::string& fragment) const;
  // Ends the input and waits for the exit code; kills it past the limit
  // (then -1).
  int Finish(std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Every line it printed and its log, for failure messages.
  std::string Transcript() const;

private:
  void _ReadLines();

  std::string m_Label;
  std::string m_LogPath;
  pid_t m_Pid = -1;
  int m_Input = -1;
  int m_Output = -1;
  std::thread m_Reader;
  mutable std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::vector<std::string> m_Lines;
  bool m_OutputEnded = false;
  std::size_t m_Cursor = 0;
  std::optional<int> m_ExitCode;
};

// The probe program this build made.
std::string RoomProbeExecutable();

}  // namespace Testing
