#pragma once
// The lobby screen's widgets, built in code for the menu manager's
// 1920 x 1080 canvas: the header with the match's game type, theme, mode
// and difficulty, six seat cards on two rows of placeholders, the room
// code, the warnings, the ready controls and countdown, and the searching
// overlay. Positions are from the parent's centre.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::Lobby::Layout {

inline constexpr const char* kContextTag = "frontend";
inline constexpr const char* kPortraitVariation = "Avatar";
inline constexpr int kSlotCount = 6;
inline const Engine::Color kEmptyPortrait(0.20f, 0.22f, 0.28f, 1.0f);

// One seat card.
struct SlotParts {
  Engine::SceneObject* root = nullptr;
  Engine::SceneObject* emptyContainer = nullptr;
  UI::VeskoButton* addCPU = nullptr;
  Engine::SceneObject* waiting = nullptr;
  Engine::SceneObject* filledContainer = nullptr;
  Engine::UI::TextLabel* name = nullptr;
  Engine::UI::Image* portrait = nullptr;
  Engine::UI::Image* tokenPreview = nullptr;
  UI::VeskoButton* edit = nullptr;
  UI::VeskoButton* editAI = nullptr;
  UI::VeskoButton* invisibleEdit = nullptr;
  UI::VeskoButton* remove = nullptr;
  Engine::SceneObject* ready = nullptr;
  Engine::SceneObject* warning = nullptr;
  Engine::SceneObject* platform = nullptr;
};

struct LobbyParts {
  Engine::SceneObject* wrapper = nullptr;
  Engine::UI::TextLabel* gameType = nullptr;
  Engine::UI::TextLabel* theme = nullptr;
  Engine::UI::TextLabel* gameMode = nullptr;
  Engine::SceneObject* difficultyContainer = nullptr;
  UI::VeskoButton* decreaseDifficulty = nullptr;
  UI::VeskoButton* increaseDifficulty = nullptr;
  Engine::UI::TextLabel* difficulty = nullptr;
  UI::VeskoButton* assistantMode = nullptr;
  UI::VeskoButton* profile = nullptr;
  Engine::SceneObject* roomCodeContainer = nullptr;
  Engine::UI::TextLabel* roomCode = nullptr;
  UI::VeskoButton* shareRoomCode = nullptr;
  std::vector<Engine::SceneObject*> placeholders;
  UI::VeskoButton* startOrReady = nullptr;
  Engine::UI::CanvasGroup* startOrReadyGroup = nullptr;
  UI::VeskoButton* cancelReady = nullptr;
  UI::VeskoButton* back = nullptr;
  Engine::SceneObject* countdownContainer = nullptr;
  Engine::UI::TextLabel* countdown = nullptr;
  Engine::SceneObject* warningContainer = nullptr;
  Engine::SceneObject* issueMessage = nullptr;
  Engine::UI::TextLabel* issueText = nullptr;
  Engine::SceneObject* searchingOverlay = nullptr;
};

// The placeholder of visual position i.
Engine::Vector2 PlaceholderPosition(int position);
SlotParts BuildSlot(Engine::SceneObject* placeholder, int index);
// The whole screen under root; the slots are built by the caller.
LobbyParts BuildLobby(Engine::SceneObject* root);
// A label whose text follows the language of a term.
Engine::UI::TextLabel* TermLabel(Engine::SceneObject* parent, const char* name, Engine::Vector2 position,
                                 Engine::Vector2 size, const std::string& term, float fontSize,
                                 const Engine::Color& colour);
// A button whose word follows the language of a term.
UI::VeskoButton* TermButton(Engine::SceneObject* parent, const char* name, Engine::Vector2 position,
                            Engine::Vector2 size, const std::string& term, float fontSize = 40.0f);

}  // namespace Vesko::Lobby::Layout
