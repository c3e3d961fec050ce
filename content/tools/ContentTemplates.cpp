#include "content/tools/ContentTemplates.h"

#include <string>

#include "content/tools/BundleWriter.h"

namespace Vesko::ContentBuild {

namespace {

struct TemplateFile {
  const char* bundle;
  const char* path;  // without ".template.json"
};

// Collection and path as the code loads them.
constexpr TemplateFile kTemplates[] = {
    {"orbix_ui", "Orbix/OrbixInitialiser"},
    {"orbix_ui", "Orbix/OrbixHubViewManagerWrapper"},
    {"ingame", "Views/Ingame/GameView"},
};

}  // namespace

void ContentTemplates::Add(BundleWriter& out) {
  for (const TemplateFile& t : kTemplates) {
    const std::string path = t.path;
    const std::string name = path.substr(path.rfind('/') + 1);
    out.Add(t.bundle, path + ".template.json",
            "{ \"name\": \"" + name + "\", \"root\": { \"name\": \"" + name + "\" } }\n");
  }
}

}  // namespace Vesko::ContentBuild
