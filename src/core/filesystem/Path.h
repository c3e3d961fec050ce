#pragma once
// Path joining that always yields forward slashes, so paths built on any
// platform look the same in logs and stored lists.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Qzt::FileSystem {

class Path {
public:
  // Joins each part onto the accumulated path: a separator goes in unless the
  // path already ends with one, an empty part is skipped, and an absolute part
  // replaces what was accumulated. Every backslash becomes '/'.
  static std::string Combine(std::string_view path, std::initializer_list<std::string_view> parts);
  template <class... Parts>
  static std::string Combine(std::string_view path, const Parts&... parts) {
    return Combine(path, {std::string_view(parts)...});
  }
};

}  // namespace Qzt::FileSystem
