#pragma once
// What the program can say about the device it runs on.

#include <cstdint>
#include <string>

namespace Engine {

class SystemInfo {
public:
  // An id for this installation: 32 lower-case hex digits drawn at random on
  // first use and kept in the file "device_id" of the persistent data folder.
  // It is not derived from the machine's own id or its hardware, so it says
  // nothing about the machine beyond this program. When the file cannot be
  // written the id lasts for this process only (with a warning).
  static std::string deviceUniqueIdentifier();
  // The machine's network (host) name; empty when the system gives none.
  static std::string machineName();
  // This process's resident memory now and at its peak, in bytes (the
  // kernel's VmRSS and VmHWM); zero where the system does not say.
  struct ResidentMemory {
    std::int64_t currentBytes = 0;
    std::int64_t peakBytes = 0;
  };
  static ResidentMemory residentMemory();
  static void ResetForTests();
};

}  // namespace Engine
