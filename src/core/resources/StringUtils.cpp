#include "core/resources/StringUtils.h"

#include "engine/assets/AssetKind.h"

namespace Qzt::ResourceSystem {

// Only the last component changes: a directory that happens to contain the
// file's name ("icon.png_files/icon.png") keeps its own name.
std::string StringUtils::GetPathWithoutExtension(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::string_view extension = Engine::AssetKinds::ExtensionOf(last);
  return std::string(path.substr(0, path.size() - extension.size()));
}

}  // namespace Qzt::ResourceSystem
