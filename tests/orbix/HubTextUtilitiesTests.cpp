/*
 * Checks two text helpers: cutting a string into pieces of fixed length, and building an app's
 * store link from its store ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orbix/apps/TolleranAppInfo.h"
#include "orbix/cloud/HubTextUtilities.h"

using namespace Qzt::Hub;

namespace {

// The last piece holds what is left over, so "abcdefg" by 3 ends in "g", while an exact multiple
// adds no empty piece.
TEST(StringExtensions, SplitsIntoPiecesAndRefusesBadArguments) {
  using V = std::vector<std::string>;
  EXPECT_EQ(StringExtensions::SplitEveryXCharacters("abcdefg", 3), (V{"abc", "def", "g"}));
  EXPECT_EQ(StringExtensions::SplitEveryXCharacters("abcdef", 3), (V{"abc", "def"}));
  EXPECT_EQ(StringExtensions::SplitEveryXCharacters("ab", 5), (V{"ab"}));
  EXPECT_TRUE(StringExtensions::SplitEveryXCharacters("", 3).empty());
  struct Bad {
    // A plain pointer, so that the null case can be passed.
    const char* s;
    int length;
    std::string param, message;
  };
  for (const Bad& b : {Bad{nullptr, 3, "s", "Value cannot be null."},
                       Bad{"abc", 0, "partLength", "Part length has to be positive."},
                       Bad{"abc", -2, "partLength", "Part length has to be positive."}}) {
    try {
      StringExtensions::SplitEveryXCharacters(b.s, b.length);
      // Reached only if the call did not throw; without it a missing error would pass unnoticed.
      ADD_FAILURE() << "no error for " << b.param;
    } catch (const HubArgumentError& e) {
      EXPECT_EQ(e.ParamName, b.param);
      EXPECT_EQ(std::string(e.what()), b.message);
    }
  }
}

TEST(AppStoreUrlBuilder, TheDesktopLinkIsTheStoresWebPageOfTheRow) {
  const TolleranAppInfo quenby = TolleranAppInfo::Quenby();
  const std::string url = AppStoreUrlBuilder::GetAppStoreUrl(quenby.AndroidStoreId(), quenby.IOSStoreId);
  // The builder and the app row must give the same link.
  EXPECT_EQ(url, quenby.GetAppStoreUrl());
  EXPECT_EQ(url.rfind("https://", 0), 0u);
}

}  // namespace
