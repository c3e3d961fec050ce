#pragma once
// The platform icons of "ui_platforms", drawn as art Platform/<drawing>:
// beside a seat the icon "UI/CrossPlay/Icon_<platform>" of a person playing
// on this platform, "Icon_CrossPlay" of one on another device and
// "Icon_CrossPlay_CPU" of a computer player; in the profile the platform
// pack's corner icon "UI/Platforms/<platform>", the same drawing as the
// seat's.

#include <string>
#include <vector>

namespace Vesko::ContentBuild {

class PlatformIcons {
public:
  static constexpr const char* kBundle = "ui_platforms";

  struct Icon {
    std::string drawing;  // the id of the art Platform/<drawing>
    std::string path;     // in the bundle, without extension
  };
  // The platform names the game gives its running platforms, in their order.
  static std::vector<std::string> Platforms();
  // Every icon the game loads, in output order.
  static std::vector<Icon> Icons();
};

}  // namespace Vesko::ContentBuild
