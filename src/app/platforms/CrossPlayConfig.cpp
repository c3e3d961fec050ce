#include "app/platforms/CrossPlayConfig.h"

#include <algorithm>
#include <string>

#include "engine/json/Archive.h"

namespace Qzt::Platforms {

namespace {

// The file as the reader sees it; the configuration itself is only ever
// made from a list that was read whole.
struct CrossPlayConfigFile {
  ENGINE_JSON_VALUE_TYPE("Qzt.Platforms.CrossPlayConfig, Qzt.Platforms")
  std::vector<int> EnabledPlatforms;
  void Reflect(Engine::Json::Archive& a) { a("EnabledPlatforms", EnabledPlatforms); }
};

}  // namespace

CrossPlayConfig CrossPlayConfig::Read(std::string_view json) {
  // The reader leaves a null document's record alone; here it is no file.
  if (Engine::Json::IsNullDocument(json)) throw Engine::Json::Error("the configuration is null, not an object");
  Engine::Json::Options options;
  options.caseInsensitiveMembers = true;
  CrossPlayConfigFile file;
  Engine::Json::Read(json, file, options);
  return CrossPlayConfig(std::move(file.EnabledPlatforms));
}

bool CrossPlayConfig::IsEnabledOn(int platformNumber) const {
  return std::find(EnabledPlatforms.begin(), EnabledPlatforms.end(), platformNumber) != EnabledPlatforms.end();
}

}  // namespace Qzt::Platforms
