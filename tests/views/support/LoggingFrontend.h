#pragma once
// A front end whose loading-screen steps tell what they are when they
// start: "wait for continue", "loading screen on", "loading screen off".

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/FrontendController.h"
#include "engine/scene/Component.h"
#include "game/feedback/Feedback.h"

namespace PresenterTesting {

class LoggingFrontend : public Engine::Cloneable<LoggingFrontend, Vesko::FrontendController> {
public:
  std::function<void(const std::string&)> sink;

  Vesko::Feedback::FeedbackPtr WaitForLoadingContinuePressedFeedback() override { return Marker("wait for continue"); }
  Vesko::Feedback::FeedbackPtr ToggleLoadingScreenFeedback(Vesko::Logic::GameContext&, bool enable) override {
    return Marker(enable ? "loading screen on" : "loading screen off");
  }

private:
  class Step : public Vesko::Feedback::Feedback {
  public:
    Step(const LoggingFrontend* owner, std::string text) : m_Owner(owner), m_Text(std::move(text)) {}
    void OnStart() override {
      if (m_Owner->sink) m_Owner->sink(m_Text);
    }

  private:
    const LoggingFrontend* m_Owner;
    std::string m_Text;
  };
  Vesko::Feedback::FeedbackPtr Marker(std::string text) { return std::make_shared<Step>(this, std::move(text)); }
};

}  // namespace PresenterTesting
