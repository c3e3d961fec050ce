#pragma once
// How the program starts as the companion (a phone of local play) with
// "--companion": the application type it takes before the root exists, its
// own data folder beside the main one, and its landscape phone-shaped window
// (2340 x 1080, scaled down to fit the screen).

#include <string>
#include <vector>

namespace Vesko::App {

struct CompanionLaunch {
  static constexpr const char* kFlag = "--companion";
  static constexpr int kPhoneWidth = 2340;
  static constexpr int kPhoneHeight = 1080;
  // The share of the screen's width and height the window may take.
  static constexpr double kScreenShare = 0.9;
  // Without a known screen the window is this many times the phone's size.
  static constexpr double kUnknownScreenScale = 0.5;

  struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
  };

  // Whether the arguments (the program name first) ask for the companion.
  static bool Requested(const std::vector<std::string>& args);
  // The companion's default data folder: the main one's name + "-companion"
  // beside it (a trailing slash of the main one is ignored).
  static std::string DefaultDataPath(const std::string& mainDataPath);
  // The phone's shape scaled to fit the screen's share (never larger than
  // the phone); a screen of no size gives half the phone.
  static Size WindowSize(int screenWidth, int screenHeight);
};

}  // namespace Vesko::App
