#pragma once
// A local store of analytics events. Records arrive as their JSON text:
// the store is chosen at run time, so it cannot take every record type.

#include <string>

namespace Vesko::Analytics {

class IAnalyticsEventStorage {
public:
  virtual ~IAnalyticsEventStorage() = default;
  virtual void WriteToDatabase(const std::string& eventName, const std::string& objectJson) = 0;
};

}  // namespace Vesko::Analytics
