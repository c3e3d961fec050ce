#pragma once
// The progression's pictures in the running application: cosmetic items
// from the resource manager, the platform account's avatar from the
// platform, and the game's title in the current language.

#include "progression/ProgressionHost.h"

namespace Vesko {

class AppProgressionHost : public IProgressionHost {
public:
  std::shared_ptr<Engine::Sprite> LoadVanityPicture(const Data::VanityItem& item, const std::string& bundle,
                                                    const std::string& contextTag,
                                                    const std::vector<std::string>& variations) const override;
  std::shared_ptr<Engine::Sprite> PlatformAvatarPicture() const override;
  std::string AppTitle() const override;
};

}  // namespace Vesko
