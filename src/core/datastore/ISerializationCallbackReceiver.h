#pragma once
// Objects that keep part of their state in a stored form of their own: the
// writer calls OnBeforeSerialize before it writes them, the loader calls
// OnAfterDeserialize once it has read them.

namespace Qzt::DataStore {

class ISerializationCallbackReceiver {
public:
  virtual ~ISerializationCallbackReceiver() = default;
  virtual void OnBeforeSerialize() = 0;
  virtual void OnAfterDeserialize() = 0;
};

}  // namespace Qzt::DataStore
