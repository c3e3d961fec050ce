#pragma once
// The matcap textures the board's models are drawn with: the content's
// matcap records, their textures loaded through the application's resources
// under "ingame".

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Texture2D;
}
namespace Vesko {
class CaseFiles;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::View {

// The matcap's texture, else the fallback's; null with an error naming the
// last reference tried.
std::shared_ptr<Engine::Texture2D> MatCapToApply(const DataStore::VeskoDataStore& dataStore,
                                                 const std::string& reference,
                                                 const std::optional<std::string>& fallback);
// The matcap reference a theme's models ask for: the theme's running
// time-limited case file's (with the theme's as fallback), else the theme's
// own; suffix (when given) is appended after "_".
struct MatcapReference {
  std::string lookup;
  std::optional<std::string> fallback;
};
MatcapReference GetMatcapReference(const std::string& themeId, const std::optional<std::string>& suffix,
                                   const CaseFiles* caseFiles);
// The texture of the theme's matcap reference (GetMatcapReference) with
// those case files (null: none running).
std::shared_ptr<Engine::Texture2D> ThemeMatcapToApply(const std::string& themeId,
                                                      const DataStore::VeskoDataStore& dataStore,
                                                      const CaseFiles* caseFiles,
                                                      const std::optional<std::string>& suffix = std::nullopt);

}  // namespace Vesko::View
