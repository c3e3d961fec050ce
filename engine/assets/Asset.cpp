/*
 * Sets a flag before OnDestroy, so the release runs once.
 */
#include "engine/assets/Asset.h"

namespace Engine {

void Asset::Destroy() {
  if (m_Destroyed) return;
  m_Destroyed = true;
  OnDestroy();
}

}  // namespace Engine
