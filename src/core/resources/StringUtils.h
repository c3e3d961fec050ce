#pragma once
// Path helpers of the resource library.

#include <string>
#include <string_view>

namespace Qzt::ResourceSystem {

class StringUtils {
public:
  // The path with the extension of its last component removed. The
  // engine's compound asset extensions (".sheet.json", ".template.json",
  // ".sprite.json") count as one extension, so "ui/cards.sheet.json" gives
  // "ui/cards". A last component without a dot is left as it is.
  static std::string GetPathWithoutExtension(std::string_view path);
};

}  // namespace Qzt::ResourceSystem
