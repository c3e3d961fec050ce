#pragma once
// Names of the console SDK's result codes for log lines about console
// calls: LoggableString(hr) reads "ERROR: 0x80004005 - E_FAIL" for a failure
// and "Success: 0x00000000 - S_OK" otherwise. Codes without a known name
// read "Unknown mystical error!!".

#include <cstdint>
#include <span>
#include <string>

namespace Qzt::GameCore {

class XboxStatusCodes {
public:
  static constexpr std::uint32_t Invalid = 0xDEADBEEF;
  static constexpr std::uint32_t E_GET_SOCIALRESULT_OK_BUT_RETURNED_NULL = 0xBADBAD00;
  static constexpr std::uint32_t E_HTTP_ABORT = 0x80004004;
  static constexpr const char* kUnknownStatusName = "Unknown mystical error!!";

  struct SNamedStatus {
    std::uint32_t Code;
    const char* Name;
  };

  static std::string GetStatusName(std::uint32_t id);
  static std::string GetStatusName(std::int32_t id) { return GetStatusName(static_cast<std::uint32_t>(id)); }
  static std::string LoggableString(std::int32_t hr);
  static std::string LoggableString(std::uint32_t hr) { return LoggableString(static_cast<std::int32_t>(hr)); }

  // The named codes, in ascending order (S_OK and Invalid are not rows).
  static std::span<const SNamedStatus> NamedStatuses();
};

}  // namespace Qzt::GameCore
