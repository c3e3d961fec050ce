#pragma once
// Relays the frame loop and the window's application notifications onto the
// platform client's message bus, so services that are no scene components
// can hear them. Its object is named "ISceneletEvents" and kept across
// scene loads. The frame messages are the shared instances: a frame's
// broadcasts allocate nothing.

#include <string_view>

#include "engine/scene/Component.h"
#include "orbix/core/MessageBus.h"

namespace Orbix::Core {

// Marker of the relay.
class ISceneletEvents {
public:
  virtual ~ISceneletEvents() = default;
};

class SceneletEvents : public Engine::Component, public ISceneletEvents {
public:
  static constexpr const char* kObjectName = "ISceneletEvents";

  // Makes the relay on a new object of its own, feeding bus (which must
  // outlive it).
  static SceneletEvents* Create(MessageBus::IMessageBus* bus);

  void SetMessageBus(MessageBus::IMessageBus* bus) { m_MessageBus = bus; }
  MessageBus::IMessageBus* GetMessageBus() const { return m_MessageBus; }

  std::string_view className() const override { return "Orbix.Core.SceneletEvents"; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

private:
  MessageBus::IMessageBus* m_MessageBus = nullptr;
};

}  // namespace Orbix::Core
