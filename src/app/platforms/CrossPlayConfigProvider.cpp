/*
 * Fetches the cross-play configuration in a coroutine and answers through a callback, which may be
 * called twice in one run: at once from the held configuration, then from the fetched one. A
 * failed fetch leads to the constructor's default, while text that can't be read as a
 * configuration leaves the held one in place.
 */
#include "app/platforms/CrossPlayConfigProvider.h"

#include <exception>
#include <optional>
#include <utility>

#include "app/platforms/CrossPlayConfig.h"
#include "app/platforms/QztPlugin.h"
#include "core/web/WebRequest.h"
#include "engine/core/Application.h"

namespace Qzt::Platforms {

namespace {

int RunningPlatformNumber() { return static_cast<int>(Engine::Application::Platform()); }

void Answer(const std::function<void(bool)>& onComplete, bool allowed) {
  // Calling an empty std::function would throw; with this test a caller may leave the callback
  // out.
  if (onComplete) onComplete(allowed);
}

}  // namespace

CrossPlayConfigProvider::CrossPlayConfigProvider(bool crossPlayEnabledByDefault)
    : m_CrossPlayEnabledByDefault(crossPlayEnabledByDefault) {}

// Defined here because unique_ptr needs the complete CrossPlayConfig to delete it, and the header
// only declares that class.
CrossPlayConfigProvider::~CrossPlayConfigProvider() = default;

// Both parameters are taken by value: the coroutine keeps its own copies while it waits, when the
// caller's may be gone.
Engine::Routine CrossPlayConfigProvider::IsCrossPlayEnabled(std::string configUrl,
                                                           std::function<void(bool)> onComplete) {
  const int platform = RunningPlatformNumber();
  if (m_CrossPlayConfig) Answer(onComplete, m_CrossPlayConfig->IsEnabledOn(platform));
  if (configUrl.empty()) {
    QztPlugin::LogFormat(kLogChannel, "No cross-play configuration address in this build: cross-play {0}",
                         m_CrossPlayEnabledByDefault ? "allowed" : "off");
    Answer(onComplete, m_CrossPlayEnabledByDefault);
    co_return;
  }

  std::optional<Qzt::Web::WebResponse> response;
  std::string failure;
  try {
    Engine::Task<Qzt::Web::WebResponse> request = Qzt::Web::WebRequest::GetWithStatusAsync(configUrl);
    response = co_await request;
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (response && !response->IsSuccessStatusCode())
    failure = "status " + std::to_string(response->StatusCode) + " " + response->StatusName;
  if (!failure.empty()) {
    QztPlugin::LogWarningFormat(kLogChannel, "Couldn't fetch the cross-play configuration from {0} ({1}): cross-play {2}",
                                configUrl, failure, m_CrossPlayEnabledByDefault ? "allowed" : "off");
    Answer(onComplete, m_CrossPlayEnabledByDefault);
    co_return;
  }

  std::unique_ptr<CrossPlayConfig> config;
  try {
    // Read into a local first, so a throw leaves m_CrossPlayConfig as it was.
    config = std::make_unique<CrossPlayConfig>(CrossPlayConfig::Read(response->Text));
  } catch (const std::exception& e) {
    QztPlugin::LogErrorFormat(kLogChannel, "The cross-play configuration from {0} is not one ({1}); ignored",
                              configUrl, e.what());
    co_return;
  }
  // Stored before the answer, so a callback that asks HeldConfig sees the new one.
  m_CrossPlayConfig = std::move(config);
  Answer(onComplete, m_CrossPlayConfig->IsEnabledOn(platform));
}

}  // namespace Qzt::Platforms
