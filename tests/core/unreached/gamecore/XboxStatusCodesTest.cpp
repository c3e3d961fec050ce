// The console result codes' names for log lines.

#include "core/unreached/gamecore/XboxStatusCodes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

using Qzt::GameCore::XboxStatusCodes;

// Pins the lookup from a 32-bit result code to its name and the log line built around that name.
// The first test compares against pairs written out by hand, the second walks the rows the class
// itself exposes, and the third checks the finished text. A code without a name gets one fixed
// fallback text, not an empty string, and codes may be passed as signed or unsigned numbers.
TEST(XboxStatusCodesTest, EveryNamedCodeAndTheSpecialOnes) {
  struct Case {
    std::uint32_t code;
    const char* name;
  };
  // The numbering is hexadecimal but has gaps: 0x89245109 is followed by 0x89245110, so 0x8924510A
  // lies between two named codes and must still get the fallback. A lookup that worked by range or
  // by offset from a first code would fail on such rows.
  const Case cases[] = {
      {0x00000000, "S_OK"},
      {0xDEADBEEF, "Invalid"},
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
      // Neighbours of the ranges, and the store codes this build has no names for.
      {0x8083000F, "Unknown mystical error!!"},
      {0x8924010A, "Unknown mystical error!!"},
      {0x8924510A, "Unknown mystical error!!"},
      {0x89245300, "Unknown mystical error!!"},
      {0x89245301, "Unknown mystical error!!"},
      {0x89245302, "Unknown mystical error!!"},
      {0x89245303, "Unknown mystical error!!"},
      {0x89245304, "Unknown mystical error!!"},
      {0x00000001, "Unknown mystical error!!"},
      {0xFFFFFFFF, "Unknown mystical error!!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XboxStatusCodes::GetStatusName(c.code), c.name) << std::hex << c.code;
    // The same bits as a signed number must find the same name. For example 0x80004005 becomes
    // -2147467259 and still reads E_FAIL.
    EXPECT_EQ(XboxStatusCodes::GetStatusName(static_cast<std::int32_t>(c.code)), c.name) << std::hex << c.code;
  }
}

TEST(XboxStatusCodesTest, FortyEightNamedRowsEachNamedOnce) {
  const auto rows = XboxStatusCodes::NamedStatuses();
  // Matches the 48 names starting with E_ in the table above. S_OK and Invalid are answered by the
  // lookup too, but they are not rows, as the prefix check below would reject them.
  EXPECT_EQ(rows.size(), 48u);
  std::set<std::string> names;
  for (const auto& row : rows) {
    // The set's insert reports false for a name it already holds, so a repeated name fails here.
    EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // test for the prefix.
    EXPECT_EQ(std::string(row.Name).rfind("E_", 0), 0u) << row.Name;
    // With the names known to be distinct, this also catches two rows sharing a code: one of them
    // would get the other's name back.
    EXPECT_EQ(XboxStatusCodes::GetStatusName(row.Code), row.Name);
  }
  EXPECT_EQ(XboxStatusCodes::E_HTTP_ABORT, 0x80004004u);
  EXPECT_EQ(XboxStatusCodes::E_GET_SOCIALRESULT_OK_BUT_RETURNED_NULL, 0xBADBAD00u);
  EXPECT_EQ(XboxStatusCodes::Invalid, 0xDEADBEEFu);
}

TEST(XboxStatusCodesTest, LoggableStringsNameTheOutcomeTheDigitsAndTheCode) {
  struct Case {
    std::int32_t hr;
    const char* text;
  };
  // The sign alone picks the first word: 1 and 0x7FFFFFFF are not negative and read Success
  // although they have no name. The digits are padded to eight and in lower case, so 0x8083000A
  // prints as 0x8083000a.
  const Case cases[] = {
      {0, "Success: 0x00000000 - S_OK"},
      {static_cast<std::int32_t>(0x80004005), "ERROR: 0x80004005 - E_FAIL"},
      {static_cast<std::int32_t>(0x8083000A), "ERROR: 0x8083000a - E_GS_CONTAINER_NOT_IN_SYNC"},
      {static_cast<std::int32_t>(0xDEADBEEF), "ERROR: 0xdeadbeef - Invalid"},
      {static_cast<std::int32_t>(0x89245302), "ERROR: 0x89245302 - Unknown mystical error!!"},
      {1, "Success: 0x00000001 - Unknown mystical error!!"},
      {0x7FFFFFFF, "Success: 0x7fffffff - Unknown mystical error!!"},
  };
  for (const Case& c : cases) EXPECT_EQ(XboxStatusCodes::LoggableString(c.hr), c.text);
  // An unsigned argument is never negative, yet it must give the same ERROR line as its signed
  // twin.
  EXPECT_EQ(XboxStatusCodes::LoggableString(0x80004005u), "ERROR: 0x80004005 - E_FAIL");
}

}  // namespace
