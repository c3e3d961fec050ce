#pragma once
// The messages of the platform client's bus. The three frame messages are
// one shared instance each, overwritten every frame or step: read DeltaTime
// during the call and keep no reference.

namespace Orbix::Core::Message {

class IMessage {
public:
  virtual ~IMessage() = default;
};

class UpdateMessage : public IMessage {
public:
  float DeltaTime = 0;
  static UpdateMessage& Instance(float deltaTime) {
    static UpdateMessage instance;
    instance.DeltaTime = deltaTime;
    return instance;
  }
};

class FixedUpdateMessage : public IMessage {
public:
  float DeltaTime = 0;
  static FixedUpdateMessage& Instance(float deltaTime) {
    static FixedUpdateMessage instance;
    instance.DeltaTime = deltaTime;
    return instance;
  }
};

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
