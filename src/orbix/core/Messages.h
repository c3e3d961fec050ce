#pragma once
// The messages of the platform client's bus. The three frame messages are
// one shared instance each, overwritten every frame or step: read DeltaTime
// during the call and keep no reference.

namespace Orbix::Core::Message {

class IMessage {
public:
  virtual ~IMessage() = default;
};

// A frame message with the seconds it covers: one shared instance per type.
template <class Self>
class SharedDeltaTimeMessage : public IMessage {
public:
  float DeltaTime = 0;
  static Self& Instance(float deltaTime) {
    static Self instance;
    instance.DeltaTime = deltaTime;
    return instance;
  }
};

// Seconds since the previous frame.
class UpdateMessage : public SharedDeltaTimeMessage<UpdateMessage> {};
// The fixed physics step.
class FixedUpdateMessage : public SharedDeltaTimeMessage<FixedUpdateMessage> {};

class LateUpdateMessage : public IMessage {
public:
  static LateUpdateMessage& Instance() {
    static LateUpdateMessage instance;
    return instance;
  }
};

class ApplicationGainedFocusMessage : public IMessage {};
class ApplicationLostFocusMessage : public IMessage {};
class ApplicationPausedMessage : public IMessage {};
class ApplicationResumedMessage : public IMessage {};
class OnApplicationQuitMessage : public IMessage {};

}  // namespace Orbix::Core::Message
