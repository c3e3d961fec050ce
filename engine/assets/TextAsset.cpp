/*
 * Holds a file's bytes unchanged and strips a UTF-8 byte-order mark only from the copy that text()
 * returns.
 */
#include "engine/assets/TextAsset.h"

namespace Engine {

TextAsset::TextAsset(std::string name, Bytes bytes) : Asset(std::move(name)), m_Bytes(std::move(bytes)) {}

std::string TextAsset::text() const {
  std::string s = ToString(m_Bytes);
  if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
  return s;
}

void TextAsset::OnDestroy() {
  m_Bytes.clear();
  m_Bytes.shrink_to_fit();
}

}  // namespace Engine
