/*
 * Recognises the companion's start flag and works out its data folder and window size by plain
 * calculation, with no state kept.
 */
#include "app/CompanionLaunch.h"

#include <algorithm>
#include <cmath>

namespace Vesko::App {

bool CompanionLaunch::Requested(const std::vector<std::string>& args) {
  // The first argument is skipped as the program name; an empty list has nothing to skip.
  return std::find(args.begin() + (args.empty() ? 0 : 1), args.end(), kFlag) != args.end();
}

std::string CompanionLaunch::DefaultDataPath(const std::string& mainDataPath) {
  std::string path = mainDataPath;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path + "-companion";
}

CompanionLaunch::Size CompanionLaunch::WindowSize(int screenWidth, int screenHeight) {
  double scale = kUnknownScreenScale;
  // The tighter side decides: 1920 x 1080 gives min(1, 0.738, 0.9), and the height of 797.5 is
  // floored to 797. An unknown screen gives 1170 x 540.
  if (screenWidth > 0 && screenHeight > 0)
    scale = std::min({1.0, kScreenShare * screenWidth / kPhoneWidth, kScreenShare * screenHeight / kPhoneHeight});
  return {static_cast<int>(std::floor(kPhoneWidth * scale)), static_cast<int>(std::floor(kPhoneHeight * scale))};
}

}  // namespace Vesko::App
