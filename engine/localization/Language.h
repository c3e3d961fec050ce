#pragma once
// One language the game ships texts for, as listed in a languages file.

#include <string>

namespace Engine::Localization {

struct Language {
  std::string name;     // English name, as players pick it: "English (UK)", "French"
  std::string code;     // language code with an optional region: "en-GB", "fr"
  bool enabled = true;  // disabled languages keep their texts but are not offered
};

}  // namespace Engine::Localization
