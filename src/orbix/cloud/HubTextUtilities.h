#pragma once
// Small helpers of the platform client: store links and text splitting.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qzt::Hub {

class AppStoreUrlBuilder {
public:
  // A desktop opens the store's web page in a browser (an app-store link
  // would open nothing): the same page as a row's GetAppStoreUrl().
  static std::string GetAppStoreUrl(const std::string& androidStoreId, const std::string& iosStoreId);
};

// Raised with the argument's name ("s", "partLength").
class HubArgumentError : public std::invalid_argument {
public:
  HubArgumentError(const std::string& message, std::string paramName)
      : std::invalid_argument(message), ParamName(std::move(paramName)) {}
  std::string ParamName;
};

class StringExtensions {
public:
  // Consecutive pieces of partLength bytes, the last one shorter; none for
  // an empty text. A null s or a partLength below 1 raises HubArgumentError.
  static std::vector<std::string> SplitEveryXCharacters(const char* s, int partLength);
};

}  // namespace Qzt::Hub
