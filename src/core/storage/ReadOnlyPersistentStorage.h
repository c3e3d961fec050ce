#pragma once
// A handler view over a record that is never persisted (a local or
// downloaded cloud record being compared), so code written against live
// storage can read it. Writes change the given record object itself.

#include <utility>

#include "core/storage/CustomPersistentStorage.h"

namespace Qzt::Storage {

template <class T>
class ReadOnlyPersistentStorage : public CustomPersistentStorage<T> {
public:
  explicit ReadOnlyPersistentStorage(std::shared_ptr<T> saveData) : CustomPersistentStorage<T>(nullptr) {
    this->SetSaveData(std::move(saveData));
  }

  void Initialize() override {}
  void WriteToStorage() override {}
};

}  // namespace Qzt::Storage
