#pragma once
// Where analytics events may also be written locally. The current store
// starts as one that keeps nothing; none has replaced it in this program.

#include <memory>
#include <string>

#include "core/analytics/IAnalyticsEventStorage.h"
#include "engine/json/Archive.h"

namespace Vesko::Analytics {

class AnalyticsStorageController {
public:
  // Null: nothing is written.
  static std::shared_ptr<IAnalyticsEventStorage>& CurrentInstance();

  template <class T>
  static void WriteEvent(const std::string& eventName, const T& objectToWrite) {
    if (const auto& store = CurrentInstance()) store->WriteToDatabase(eventName, Engine::Json::Write(objectToWrite));
  }

  static void ResetForTests();
};

}  // namespace Vesko::Analytics
