#pragma once
// A URL opener for tests: remembers every URL it was asked to open and
// answers with a chosen result, launching nothing.

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace Engine {

class RecordingUrlOpener final : public UrlOpener {
public:
  explicit RecordingUrlOpener(bool result = true) : m_Result(result) {}

  bool Open(const std::string& url) override {
    std::lock_guard lock(m_Mutex);
    m_Urls.push_back(url);
    return m_Result;
  }

  std::vector<std::string> Urls() const {
    std::lock_guard lock(m_Mutex);
    return m_Urls;
  }

  void SetResult(bool result) {
    std::lock_guard lock(m_Mutex);
    m_Result = result;
  }

private:
  mutable std::mutex m_Mutex;
  std::vector<std::string> m_Urls;
  bool m_Result;
};

}  // namespace Engine
