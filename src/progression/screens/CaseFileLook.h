#pragma once
// What the case-file screens share: their colours, the small builders of
// their elements, the pictures they load and the sounds they play (each
// sound is also logged on "CaseFileSounds", the trace tests read).

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
class ScrollRect;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::Data {
class VanityItem;
}
namespace Vesko::DataStore {
class GameAsset;
}
namespace Vesko::UI {
class VeskoButton;
class NotificationIcon;
}  // namespace Vesko::UI

namespace Vesko::CaseFileScreens::Look {

inline const Engine::Color kShade(0.04f, 0.05f, 0.08f, 0.55f);
inline const Engine::Color kPaper(0.93f, 0.89f, 0.79f, 1.0f);
inline const Engine::Color kPaperDark(0.80f, 0.74f, 0.60f, 1.0f);
inline const Engine::Color kInk(0.16f, 0.13f, 0.11f, 1.0f);
inline const Engine::Color kFolder(0.55f, 0.40f, 0.22f, 1.0f);
inline const Engine::Color kPanel(0.11f, 0.13f, 0.18f, 0.94f);
inline const Engine::Color kTitle(0.93f, 0.86f, 0.64f, 1.0f);
inline const Engine::Color kText(0.92f, 0.90f, 0.84f, 1.0f);
inline const Engine::Color kAccent(0.70f, 0.17f, 0.15f, 1.0f);
inline const Engine::Color kDone(0.29f, 0.56f, 0.31f, 1.0f);
inline const Engine::Color kBarBack(0.20f, 0.18f, 0.16f, 0.85f);
inline const Engine::Color kBarFill(0.86f, 0.66f, 0.25f, 1.0f);

constexpr const char* kContextTag = "frontend";
constexpr const char* kSoundChannel = "CaseFileSounds";

Engine::UI::RectTransform* Box(const char* name, Engine::SceneObject* parent, Engine::Vector2 position,
                               Engine::Vector2 size, const Engine::Color& colour);
Engine::UI::Image* Picture(const char* name, Engine::SceneObject* parent, Engine::Vector2 position,
                           Engine::Vector2 size);
// A label of that size; left-aligned when left is set.
Engine::UI::TextLabel* Text(const char* name, Engine::SceneObject* parent, Engine::Vector2 position,
                            Engine::Vector2 size, float fontSize, const Engine::Color& colour, bool left = false);
UI::VeskoButton* Button(const char* name, Engine::SceneObject* parent, const std::string& term,
                        Engine::Vector2 position, Engine::Vector2 size);
// A red badge with a count at the top right corner of parent.
UI::NotificationIcon* Badge(Engine::SceneObject* parent, Engine::Vector2 position);

// A vertical scroll view at that place; content: its content, growing down from its top.
Engine::UI::ScrollRect* ScrollList(Engine::SceneObject* parent, Engine::Vector2 position, Engine::Vector2 size,
                                   Engine::UI::RectTransform** content);
// The front end's shared scroll sensitivity (the UI control settings').
float ScrollSensitivity();

// The asset's picture in those variations (null when the content lacks it: the resource system warns).
std::shared_ptr<Engine::Sprite> AssetSprite(const DataStore::GameAsset& asset, const std::string& bundleOverride,
                                            const std::vector<std::string>& variations);
// A cosmetic item's picture. A card back has one picture, drawn with the
// regular title (which stands in for the other title's), whatever the variations.
std::shared_ptr<Engine::Sprite> VanityPicture(const Data::VanityItem& item, const std::vector<std::string>& variations);

void PlaySound(const std::string& audioName);

std::string Lower(std::string text);
bool IsBlank(const std::string& text);

}  // namespace Vesko::CaseFileScreens::Look
