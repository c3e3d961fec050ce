#pragma once
// How well the words of a drawn screen read against what lies under them:
// every active label with words under a root, found in the picture of the
// screen by its rectangle, its glyphs told from the rest by the label's
// colours (its own and those of its <color=#...> spans), and each colour's
// contrast ratio taken against the pixels that ring its glyphs (within two
// pixels of them: a halo where there is one, else the plate or picture
// under the words). Words that cover nearly all of their rectangle in their
// own colour, or none of it, are words a player cannot tell from their
// ground: they read at 1 : 1.
//
//   for (const auto& reading : Testing::ReadTextsOverPicture(*shot, root))
//     EXPECT_GE(reading.ratio, 4.5f) << reading.Describe();

#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Testing {

struct TextReading {
  std::string name;    // the label's object
  std::string text;    // its words
  Engine::Color ink;   // the colour read
  Engine::Color ground;  // the median of the ring round its glyphs
  float ratio = 1.0f;
  int glyphPixels = 0;
  std::string Describe() const;
};

// The labels under root whose colour shows at half alpha or more.
std::vector<TextReading> ReadTextsOverPicture(const Engine::Texture2D& picture, Engine::SceneObject* root);

// Every reading at the ratio or above, each failure named.
void ExpectTextsReadable(const Engine::Texture2D& picture, Engine::SceneObject* root, float ratio = 4.5f);

}  // namespace Testing
