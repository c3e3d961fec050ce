/*
 * Combines a face's type names into one set of flags on demand and keeps the result in the record.
 */
#include "game/content/DieFace.h"

#include "core/logging/M.h"

namespace Vesko::DataStore {

EDieFaceType DieFace::DieFaceType() {
  // After a result is kept, later changes to FaceType have no effect.
  if (m_DieFaceType != EDieFaceType::None) return m_DieFaceType;
  const Engine::Json::EnumTable* table = Engine::Json::EnumTableOf<EDieFaceType>();
  for (const std::string& name : FaceType) {
    if (auto value = table->ValueOf(name)) {
      // Number is 1 and Viri is 2, so a face listing both gives 3.
      m_DieFaceType = m_DieFaceType | static_cast<EDieFaceType>(*value);
    } else {
      QztLogger::M::LogError("DieFace", "DieFace " + UniqueId + ": '" + name + "' is not a face type");
    }
  }
  return m_DieFaceType;
}

}  // namespace Vesko::DataStore
