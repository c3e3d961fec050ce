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
// The texture of the theme's matcap reference (U::GetMatcapReference) with
// those case files (null: none running).
std::shared_ptr<Engine::Texture2D> ThemeMatcapToApply(const std::string& themeId,
                                                      const DataStore::VeskoDataStore& dataStore,
                                                      const CaseFiles* caseFiles,
                                                      const std::optional<std::string>& suffix = std::nullopt);

}  // namespace Vesko::View
