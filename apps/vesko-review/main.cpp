// vesko-review: draws the review pages of the built 3D content offscreen
// (ReviewPages.h) beside the drawn art's contact sheets.
//   vesko-review --content <content build folder> --out <folder> [--stamp <file>]
// With no OpenGL context it says so and draws nothing, and the build goes on;
// a sanitised build leaves the pages to an ordinary one.

#include <fstream>
#include <iostream>
#include <string>

#include "ReviewPages.h"

#if defined(__SANITIZE_ADDRESS__)
#define VESKO_REVIEW_SANITISED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESKO_REVIEW_SANITISED 1
#endif
#endif

int main(int argc, char** argv) {
  std::string content, out, stamp;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    if (arg == "--content") content = value;
    else if (arg == "--out") out = value;
    else if (arg == "--stamp") stamp = value;
    else content.clear(), i = argc;
  }
  if (content.empty() || out.empty() || argc % 2 == 0) {
    std::cerr << "usage: vesko-review --content <content build folder> --out <folder> [--stamp <file>]\n";
    return 2;
  }
  auto finish = [&](const std::string& note) {
    std::cout << "vesko-review: " << note << "\n";
    if (!stamp.empty()) std::ofstream(stamp) << note << "\n";
    return 0;
  };
#ifdef VESKO_REVIEW_SANITISED
  return finish("a sanitised build draws no review pages (an ordinary build does)");
#else
  const Vesko::Review::ReviewPages::Result result = Vesko::Review::ReviewPages::Run(content, out);
  for (const std::string& problem : result.problems) std::cerr << "vesko-review: warning: " << problem << "\n";
  if (!result.drawn) return finish("the review pages of the 3D content are not drawn: " + result.why);
  return finish(std::to_string(result.pages.size()) + " review pages drawn into " + out);
#endif
}
