/*
 * Builds a store link by filling a throwaway app row and asking it for its web address, and cuts
 * text into fixed-size byte pieces after checking both arguments.
 */
#include "orbix/cloud/HubTextUtilities.h"

#include "orbix/apps/TolleranAppInfo.h"

namespace Qzt::Hub {

std::string AppStoreUrlBuilder::GetAppStoreUrl(const std::string& androidStoreId, const std::string&) {
  TolleranAppInfo row(TolleranAppInfo::TolleranHubGame::Unknown, "", "", std::nullopt, androidStoreId, androidStoreId,
                      "", "", std::nullopt, "");
  return row.AndroidWebStoreURL();
}

std::vector<std::string> StringExtensions::SplitEveryXCharacters(const char* s, int partLength) {
  if (!s) throw HubArgumentError("Value cannot be null.", "s");
  if (partLength <= 0) throw HubArgumentError("Part length has to be positive.", "partLength");
  const std::string_view text(s);
  std::vector<std::string> parts;
  // With "abcdefg" and 3 the pieces start at 0, 3 and 6: "abc", "def" and "g", since substr stops
  // at the end of the text.
  for (std::size_t i = 0; i < text.size(); i += static_cast<std::size_t>(partLength))
    parts.emplace_back(text.substr(i, static_cast<std::size_t>(partLength)));
  return parts;
}

}  // namespace Qzt::Hub
