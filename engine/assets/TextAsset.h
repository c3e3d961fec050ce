#pragma once
// TextAsset: a text or binary file as it is (.txt, .csv, .bytes).

#include <string>

#include "engine/assets/Asset.h"
#include "engine/codec/Bytes.h"

namespace Engine {

class TextAsset : public Asset {
public:
  TextAsset() = default;
  TextAsset(std::string name, Bytes bytes);
  const char* kindName() const override { return "TextAsset"; }

  // The bytes as UTF-8 text, without a leading byte-order mark.
  std::string text() const;
  const Bytes& bytes() const { return m_Bytes; }

protected:
  void OnDestroy() override;

private:
  Bytes m_Bytes;
};

}  // namespace Engine
