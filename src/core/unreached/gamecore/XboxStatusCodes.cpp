/*
 * Turns 32-bit result codes into log text by way of one constant table. LoggableString formats the
 * number and asks GetStatusName for the name, which handles two special codes itself and finds the
 * rest by binary search. The search relies on the table's order, which is checked when the file is
 * compiled, so a misplaced row stops the build.
 */
#include "core/unreached/gamecore/XboxStatusCodes.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Qzt::GameCore {

namespace {

// The store codes 0x89245300..0x89245304 have names in the console SDK that
// this build does not carry; they read as unknown.
constexpr std::array<XboxStatusCodes::SNamedStatus, 48> kNamedStatuses{{
    {0x80004004, "E_HTTP_ABORT"},
    {0x80004005, "E_FAIL"},
    {0x80070057, "E_INVALIDARG"},
    {0x80830001, "E_GS_INVALID_CONTAINER_NAME"},
    {0x80830002, "E_GS_NO_ACCESS"},
    {0x80830003, "E_GS_OUT_OF_LOCAL_STORAGE"},
    {0x80830004, "E_GS_USER_CANCELED"},
    {0x80830005, "E_GS_UPDATE_TOO_BIG"},
    {0x80830006, "E_GS_QUOTA_EXCEEDED"},
    {0x80830007, "E_GS_PROVIDED_BUFFER_TOO_SMALL"},
    {0x80830008, "E_GS_BLOB_NOT_FOUND"},
    {0x80830009, "E_GS_NO_SERVICE_CONFIGURATION"},
    {0x8083000A, "E_GS_CONTAINER_NOT_IN_SYNC"},
    {0x8083000B, "E_GS_CONTAINER_SYNC_FAILED"},
    {0x8083000C, "E_GS_USER_NOT_REGISTERED_IN_SERVICE"},
    {0x8083000D, "E_GS_HANDLE_EXPIRED"},
    {0x8083000E, "E_GS_ASYNC_FUNCTION_REQUIRED"},
    {0x89240000, "E_DSTORAGE_BEGIN"},
    {0x892400FF, "E_DSTORAGE_END"},
    {0x89240100, "E_GAMERUNTIME_NOT_INITIALIZED"},
    {0x89240101, "E_GAMERUNTIME_DLL_NOT_FOUND"},
    {0x89240102, "E_GAMERUNTIME_VERSION_MISMATCH"},
    {0x89240103, "E_GAMERUNTIME_WINDOW_NOT_FOREGROUND"},
    {0x89240104, "E_GAMERUNTIME_SUSPENDED"},
    {0x89245100, "E_GAMEUSER_MAX_USERS_ADDED"},
    {0x89245101, "E_GAMEUSER_SIGNED_OUT"},
    {0x89245102, "E_GAMEUSER_RESOLVE_USER_ISSUE_REQUIRED"},
    {0x89245103, "E_GAMEUSER_DEFERRAL_NOT_AVAILABLE"},
    {0x89245104, "E_GAMEUSER_USER_NOT_FOUND"},
    {0x89245105, "E_GAMEUSER_NO_TOKEN_REQUIRED"},
    {0x89245106, "E_GAMEUSER_NO_DEFAULT_USER"},
    {0x89245107, "E_GAMEUSER_FAILED_TO_RESOLVE"},
    {0x89245108, "E_GAMEUSER_NO_TITLE_ID"},
    {0x89245109, "E_GAMEUSER_UNKNOWN_GAME_IDENTITY"},
    {0x89245110, "E_GAMEUSER_NO_PACKAGE_IDENTITY"},
    {0x89245111, "E_GAMEUSER_FAILED_TO_GET_TOKEN"},
    {0x89245200, "E_GAMEPACKAGE_APP_NOT_PACKAGED"},
    {0x89245201, "E_GAMEPACKAGE_NO_INSTALLED_LANGUAGES"},
    {0x89245202, "E_GAMEPACKAGE_NO_STORE_ID"},
    {0x89245203, "E_GAMEPACKAGE_INVALID_SELECTOR"},
    {0x89245204, "E_GAMEPACKAGE_DOWNLOAD_REQUIRED"},
    {0x89245205, "E_GAMEPACKAGE_NO_TAG_CHANGE"},
    {0x89245400, "E_GAMESTREAMING_NOT_INITIALIZED"},
    {0x89245401, "E_GAMESTREAMING_CLIENT_NOT_CONNECTED"},
    {0x89245402, "E_GAMESTREAMING_NO_DATA"},
    {0x89245403, "E_GAMESTREAMING_NO_DATACENTER"},
    {0x89245404, "E_GAMESTREAMING_NOT_STREAMING_CONTROLLER"},
    {0xBADBAD00, "E_GET_SOCIALRESULT_OK_BUT_RETURNED_NULL"},
}};

// Strictly ascending, so a duplicate code fails as well. So does an array size larger than the
// number of rows: the spare rows are filled with code 0, which cannot follow a higher code.
constexpr bool Ascending() {
  for (std::size_t i = 1; i < kNamedStatuses.size(); ++i) {
    if (kNamedStatuses[i - 1].Code >= kNamedStatuses[i].Code) return false;
  }
  return true;
}
static_assert(Ascending(), "the look-up is a binary search");

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const XboxStatusCodes::SNamedStatus> XboxStatusCodes::NamedStatuses() { return kNamedStatuses; }

// Codes compare as unsigned values, which keeps failure codes such as 0x80004004 above zero and in
// the table's order.
std::string XboxStatusCodes::GetStatusName(std::uint32_t id) {
  if (id == 0) return "S_OK";
  // Handled before the search because it has no row and would read as unknown.
  if (id == Invalid) return "Invalid";
  // Finds the first row whose code is not below id. For 0x80004005 that is the E_FAIL row itself;
  // for 0x80004006 it is the next row, 0x80070057, so the equality test below is what rejects a
  // near miss.
  const auto found = std::lower_bound(kNamedStatuses.begin(), kNamedStatuses.end(), id,
                                      [](const SNamedStatus& row, std::uint32_t code) { return row.Code < code; });
  // An id above 0xBADBAD00 gives end(), which must be ruled out before found is read.
  if (found != kNamedStatuses.end() && found->Code == id) return found->Name;
  return kUnknownStatusName;
}

std::string XboxStatusCodes::LoggableString(std::int32_t hr) {
  // Eight hex digits and the terminating zero.
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(static_cast<std::uint32_t>(hr)));
  // The top bit marks a failure, so the sign picks the prefix: -2147467259 is 0x80004005 and reads
  // as an error. The prefix does not depend on the name: 1 gives "Success: 0x00000001 - Unknown
  // mystical error!!".
  return std::string(hr < 0 ? "ERROR: 0x" : "Success: 0x") + digits + " - " + GetStatusName(hr);
}

}  // namespace Qzt::GameCore
