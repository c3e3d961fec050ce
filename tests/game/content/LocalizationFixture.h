#pragma once
// A localisation package with two languages and the terms the content
// tests look up.

#include <string>

#include "engine/localization/Localizer.h"
#include "engine/localization/TermStore.h"

namespace ContentTesting {

inline void InstallTestLanguages() {
  using Engine::Localization::Localizer;
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string("en-GB"));
  Localizer::AddLanguagesText(R"J([{"name":"English (UK)","code":"en-GB"},{"name":"German","code":"de"},
                                  {"name":"Klingon","code":"tlh","enabled":false}])J");
  Localizer::AddTermsText("en-GB", R"({
    "Tasks/Win": "Win {t} games as {x}",
    "Tasks/Both": "{x} then {y}, {t} times in {c}",
    "Tasks/Play[one]": "Play {t} game at {c}", "Tasks/Play[other]": "Play {t} games at {c}",
    "Harrowmere/Suspects/Ash": "Colonel Ash",
    "Harrowmere/Text/CrimeSceneName": "Harrowmere House",
    "Halloween/Text/CaseFileName": "All Hallows",
    "Packs/Special": "Special pack",
    "Statuses/Menu": "Browsing",
    "Statuses/Game": "Investigating",
    "Untranslated/Here": ""})");
  Localizer::AddTermsText("de", R"({"Statuses/Menu": "Im Menü", "Statuses/Game": "Ermittelt"})");
  Localizer::Initialize();
  // A language chosen by an earlier test is stored; start from English every time.
  Localizer::SetCurrentLanguage("English (UK)", "en-GB");
}

}  // namespace ContentTesting
