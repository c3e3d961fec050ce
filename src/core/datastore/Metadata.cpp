#include "core/datastore/Metadata.h"

namespace Qzt::DataStore {

std::string Metadata::ShortTypeName(std::string_view jsonTypeName) {
  // The assembly part after the first comma is not part of the class name.
  const std::size_t comma = jsonTypeName.find(',');
  std::string_view qualified = jsonTypeName.substr(0, comma);
  while (!qualified.empty() && qualified.back() == ' ') qualified.remove_suffix(1);
  const std::size_t dot = qualified.rfind('.');
  return std::string(dot == std::string_view::npos ? qualified : qualified.substr(dot + 1));
}

}  // namespace Qzt::DataStore
