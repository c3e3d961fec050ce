#pragma once
// The game-state JSON of saves and room messages: compact UTF-8, "$type" on
// every object. Reading goes into a fresh object that replaces the target
// only when the whole text was read and checked, so a bad file or message
// never leaves a half-read state behind.

#include <string>
#include <string_view>
#include <utility>

#include "engine/json/Archive.h"

namespace Vesko::Data {

Engine::Json::Options StateJsonOptions();

template <class T>
std::string WriteState(const T& value) {
  return Engine::Json::Write(value, StateJsonOptions());
}

// Logs the refusal on the channel; used by TryReadState.
void LogStateReadError(std::string_view channel, const std::string& what, const std::string& message);

// False (logged on the channel, the reason in error) for malformed text, a
// value of the wrong kind, a type outside the registry or not fitting its
// member, or a state the rules cannot run on; target is then untouched.
template <class T>
bool TryReadState(std::string_view text, T& target, std::string* error = nullptr,
                  std::string_view channel = "GameState") {
  std::string message;
  if (Engine::Json::IsNullDocument(text)) {
    message = "the text holds no record";
  } else {
    try {
      T fresh{};
      Engine::Json::Read(text, fresh, StateJsonOptions());
      target = std::move(fresh);
      return true;
    } catch (const Engine::Json::Error& e) {
      message = e.what();
    }
  }
  LogStateReadError(channel, Engine::Json::TypeName<T>::Get(), message);
  if (error) *error = message;
  return false;
}

}  // namespace Vesko::Data
