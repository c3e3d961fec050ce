#include "content/tools/ContentTemplates.h"

#include <string>

#include "content/tools/BundleWriter.h"

namespace Vesko::ContentBuild {

namespace {

struct TemplateFile {
  const char* bundle;
  const char* path;  // without ".template.json"
  // The program's builder of that name makes the tree; else an empty root.
  bool builder = false;
};

// Collection and path as the code loads them.
constexpr TemplateFile kTemplates[] = {
    {"orbix_ui", "Orbix/OrbixInitialiser"},
    {"orbix_ui", "Orbix/OrbixHubViewManagerWrapper"},
    // The platform's interface sound player, with the clips of its bundle.
    {"orbix_ui", "Orbix/OrbixAudioPlayer", true},
    {"ingame", "Views/Ingame/GameView", true},
    {"ingame", "Views/Ingame/CompanionGameView", true},
    // The views the match makes at run time, each from its class's template.
    {"ingame", "Views/Ingame/SuggestionCardView", true},
    {"ingame", "Views/Ingame/SolutionCardView", true},
    {"ingame", "Views/Ingame/CorrectAccusationMarkerView", true},
    {"ingame", "Views/Ingame/IncorrectAccusationMarkerView", true},
    {"ingame", "Views/Ingame/SuggestionPreview", true},
    {"ingame", "Views/Ingame/SuggestionCardOptionView", true},
    {"ingame", "Views/Ingame/SuggestionCategoryOptionView", true},
    {"ingame", "Views/Ingame/PlayerOptionView", true},
    {"ingame", "Views/Ingame/AvatarFrameView", true},
    {"ingame", "Views/Ingame/ViriCardView", true},
    {"ingame", "Views/Ingame/ViriSheetView", true},
    {"ingame", "Views/Ingame/PlayerScoreView", true},
    {"ingame", "Views/Ingame/CompareViriSheetView", true},
};

}  // namespace

void ContentTemplates::Add(BundleWriter& out) {
  for (const TemplateFile& t : kTemplates) {
    const std::string path = t.path;
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::string text = t.builder ? "{ \"builder\": \"" + name + "\" }\n"
                                       : "{ \"name\": \"" + name + "\", \"root\": { \"name\": \"" + name + "\" } }\n";
    out.Add(t.bundle, path + ".template.json", text);
  }
}

}  // namespace Vesko::ContentBuild
