/*
 * Lists the platform icons as pairs of a drawing and a bundle path. One drawing can serve several
 * paths: each platform has a seat icon and a profile icon.
 */
#include "content/tools/PlatformIcons.h"

namespace Vesko::ContentBuild {

std::vector<std::string> PlatformIcons::Platforms() { return {"Steam", "Orbix", "PS4", "Switch", "Xbox"}; }

std::vector<PlatformIcons::Icon> PlatformIcons::Icons() {
  // Five platforms twice and the two CrossPlay icons make 12 entries.
  std::vector<Icon> icons;
  for (const std::string& platform : Platforms()) icons.push_back({platform, "UI/CrossPlay/Icon_" + platform});
  icons.push_back({"CrossPlay", "UI/CrossPlay/Icon_CrossPlay"});
  for (const std::string& platform : Platforms()) icons.push_back({platform, "UI/Platforms/" + platform});
  icons.push_back({"CrossPlay_CPU", "UI/CrossPlay/Icon_CrossPlay_CPU"});
  return icons;
}

}  // namespace Vesko::ContentBuild
