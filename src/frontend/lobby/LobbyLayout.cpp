/*
 * Builds the lobby's widget tree in code and hands back structs of raw pointers that the caller
 * uses to fill in and toggle the widgets. BuildLobby lays out the header, placeholders, footer and
 * searching overlay, but no seat cards; the caller passes a placeholder to BuildSlot to get a
 * card. Both lean on the small helpers above them, and TermLabel and TermButton attach a Localize
 * component so that texts follow their term. No press handlers are connected here. Widgets that
 * share a place on screen rely on the caller to show one of them at a time.
 */
#include "frontend/lobby/LobbyLayout.h"

#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"

namespace Vesko::Lobby::Layout {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using namespace UI::PopupView;

const Color kCard(0.13f, 0.15f, 0.21f, 0.92f);
const Color kCardEdge(0.78f, 0.64f, 0.33f, 1.0f);
const Color kHeader(0.93f, 0.86f, 0.64f, 1.0f);
const Color kSubtle(0.72f, 0.74f, 0.80f, 1.0f);
const Color kReady(0.30f, 0.66f, 0.36f, 1.0f);
const Color kWarning(0.86f, 0.36f, 0.18f, 1.0f);
const Color kBand(0.08f, 0.09f, 0.13f, 0.85f);
// Shared by the cards and their placeholders, so a card at offset zero covers its placeholder
// exactly. PlaceholderPosition's steps of 600 and 370 leave 40 units between neighbouring cards; a
// larger size here must be matched there.
constexpr Vector2 kCardSize{560.0f, 330.0f};

// Returns the image so that callers can turn off its raycast target. Decorative fills do so, which
// keeps them from taking pointer hits meant for buttons.
Engine::UI::Image* Fill(SceneObject* object, const Color& colour) {
  auto* image = object->AddComponent<Engine::UI::Image>();
  image->SetColor(colour);
  return image;
}

SceneObject* Box(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  return Element(name, parent, position, size)->sceneObject();
}

}  // namespace

// The label sits on or under a box of its own, so position and size apply to that box. With an
// empty term no Localize is attached, and the text stays blank until someone sets it.
Engine::UI::TextLabel* TermLabel(SceneObject* parent, const char* name, Vector2 position, Vector2 size,
                                 const std::string& term, float fontSize, const Color& colour) {
  SceneObject* object = Box(name, parent, position, size);
  Engine::UI::TextLabel* label = Label(object, "", fontSize, colour);
  if (!term.empty()) label->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(term);
  return label;
}

// Unlike TermLabel, this attaches Localize even for an empty term. The font size and the term both
// go through the button's label, so a button without one is returned with neither applied.
UI::VeskoButton* TermButton(SceneObject* parent, const char* name, Vector2 position, Vector2 size,
                            const std::string& term, float fontSize) {
  UI::VeskoButton* button = Button(name, parent, "", position, size);
  if (Engine::UI::TextLabel* label = button->Label()) {
    label->SetFontSize(fontSize);
    // A button whose term is set later still follows the language.
    label->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(term);
  }
  return button;
}

// Fills rows of three from the top left: position 0 gives (-600, 150), and position 5, with column
// 2 and row 1, gives (600, -220). The lower row's cards therefore end at -220 - 165 = -385, above
// the footer buttons, whose tops are at -420.
Vector2 PlaceholderPosition(int position) {
  const int column = position % 3;
  const int row = position / 3;
  return {(static_cast<float>(column) - 1.0f) * 600.0f, 150.0f - static_cast<float>(row) * 370.0f};
}

// The index is used for the object's name alone; the placeholder decides where the card stands.
// The empty and filled containers are both left active, so the caller must apply the seat's state,
// for instance from ControlsFor, before the card reads correctly.
SlotParts BuildSlot(SceneObject* placeholder, int index) {
  SlotParts parts;
  const std::string name = "Slot" + std::to_string(index);
  parts.root = Box(name.c_str(), placeholder, {0.0f, 0.0f}, kCardSize);
  // The gold edge is created before the card's fill so that the fill lies over it and leaves just
  // a border visible.
  Fill(Stretched("Edge", parts.root, -4.0f)->sceneObject(), kCardEdge)->SetRaycastTarget(false);
  Fill(Stretched("Card", parts.root)->sceneObject(), kCard)->SetRaycastTarget(false);

  parts.emptyContainer = Stretched("EmptySlot", parts.root)->sceneObject();
  parts.addCPU = TermButton(parts.emptyContainer, "AddCPUButton", {0.0f, 0.0f}, {380.0f, 100.0f},
                            "Buttons/Button/AddCPU");
  // Takes the same centre as the Add CPU button. The two never compete under LobbyRules, since
  // CanAddCPU needs a device that controls the lobby and the waiting case covers those that do
  // not.
  parts.waiting = Box("WaitingIndicator", parts.emptyContainer, {0.0f, 0.0f}, {500.0f, 200.0f});
  LoadingIndicator(parts.waiting, {0.0f, 40.0f}, 110.0f);
  TermLabel(parts.waiting, "WaitingText", {0.0f, -60.0f}, {500.0f, 60.0f}, "GeneralFrontend/Text/WaitingForPlayer",
            32.0f, kSubtle);

  parts.filledContainer = Stretched("FilledSlot", parts.root)->sceneObject();
  SceneObject* frame = Box("PortraitFrame", parts.filledContainer, {-150.0f, 15.0f}, {230.0f, 270.0f});
  Fill(frame, kBand)->SetRaycastTarget(false);
  parts.portrait = Fill(Stretched("Portrait", frame, 6.0f)->sceneObject(), kEmptyPortrait);
  // The frame's inner area is not square, so the aspect is kept to avoid stretching an avatar.
  parts.portrait->SetPreserveAspect(true);
  parts.portrait->SetRaycastTarget(false);
  // Matches the frame's 230 x 270 size, which makes the whole portrait a press area for editing.
  // It is hidden through alpha and not by deactivating it, because an inactive button could not be
  // pressed.
  parts.invisibleEdit = Button("InvisibleEditButton", frame, "", {0.0f, 0.0f}, {230.0f, 270.0f});
  if (Engine::UI::CanvasGroup* group = parts.invisibleEdit->CanvasGroup()) group->SetAlpha(0.0f);
  // A thin strip just under the portrait: the frame ends at 15 - 135 = -120 and the strip starts
  // at -138 + 9 = -129. It begins white, ready for a colour or image to be set.
  parts.tokenPreview = Fill(Box("TokenPreview", parts.filledContainer, {-150.0f, -138.0f}, {230.0f, 18.0f}),
                            Color(1.0f, 1.0f, 1.0f));
  parts.tokenPreview->SetRaycastTarget(false);
  parts.name = Label(Box("PlayerName", parts.filledContainer, {110.0f, 100.0f}, {300.0f, 80.0f}), "", 38.0f, kHeader);
  parts.edit = TermButton(parts.filledContainer, "EditPlayerButton", {110.0f, -5.0f}, {260.0f, 84.0f},
                          "Buttons/Button/Edit", 36.0f);
  // Stands exactly where the ordinary edit button does; ControlsFor picks one or the other by
  // whether the seat is a computer player.
  parts.editAI = TermButton(parts.filledContainer, "EditAIPlayerButton", {110.0f, -5.0f}, {260.0f, 84.0f},
                            "Buttons/Button/Edit", 36.0f);
  parts.remove = TermButton(parts.filledContainer, "RemovePlayerButton", {110.0f, -105.0f}, {260.0f, 84.0f},
                            "Buttons/Button/Remove", 36.0f);
  // Overlaps the remove button's place. ControlsFor drops Remove once the seat is ready, so the
  // mark replaces the button.
  parts.ready = Box("ReadyMark", parts.filledContainer, {110.0f, -105.0f}, {260.0f, 70.0f});
  Fill(parts.ready, kReady)->SetRaycastTarget(false);
  TermLabel(parts.ready, "ReadyText", {0.0f, 0.0f}, {250.0f, 64.0f}, "GeneralFrontend/Text/LobbyReady", 36.0f,
            Color(1.0f, 1.0f, 1.0f));
  // The warning and platform badges hang from the card's root, not from the filled container, so
  // switching the containers does not hide them; the caller has to clear them itself.
  parts.warning = Box("ConflictWarning", parts.root, {240.0f, 130.0f}, {56.0f, 56.0f});
  Fill(parts.warning, kWarning)->SetRaycastTarget(false);
  Label(parts.warning, "!", 44.0f, Color(1.0f, 1.0f, 1.0f));
  parts.platform = Box("PlatformImage", parts.root, {-240.0f, 130.0f}, {48.0f, 48.0f});
  Fill(parts.platform, kSubtle)->SetRaycastTarget(false);
  // State-dependent pieces start hidden so that a new card does not flash a ready mark, warning or
  // second edit button before its first update.
  parts.ready->SetActive(false);
  parts.warning->SetActive(false);
  parts.platform->SetActive(false);
  parts.editAI->sceneObject()->SetActive(false);
  parts.waiting->SetActive(false);
  return parts;
}

// Objects are created from back to front, and the returned placeholders are in visual-position
// order, which is the index the caller must use to place a slot.
LobbyParts BuildLobby(SceneObject* root) {
  LobbyParts parts;
  parts.wrapper = Stretched("Wrapper", root)->sceneObject();
  SceneObject* w = parts.wrapper;
  // The header.
  SceneObject* header = Box("Header", w, {0.0f, 455.0f}, {1860.0f, 140.0f});
  Fill(header, kBand)->SetRaycastTarget(false);
  parts.gameType = Label(Box("GameTypeLabel", header, {-620.0f, 28.0f}, {560.0f, 70.0f}), "", 52.0f, kHeader);
  parts.theme = Label(Box("ThemeLabel", header, {0.0f, 28.0f}, {600.0f, 70.0f}), "", 52.0f, kHeader);
  parts.gameMode = Label(Box("GameModeLabel", header, {620.0f, 28.0f}, {560.0f, 70.0f}), "", 52.0f, kHeader);
  parts.difficultyContainer = Box("DifficultyContainer", header, {-620.0f, -38.0f}, {600.0f, 60.0f});
  parts.decreaseDifficulty = Button("DecreaseDifficultyButton", parts.difficultyContainer, "<", {-260.0f, 0.0f},
                                    {70.0f, 56.0f});
  parts.difficulty = Label(Box("DifficultyLabel", parts.difficultyContainer, {0.0f, 0.0f}, {440.0f, 56.0f}), "",
                           32.0f, kSubtle);
  parts.increaseDifficulty = Button("IncreaseDifficultyButton", parts.difficultyContainer, ">", {260.0f, 0.0f},
                                    {70.0f, 56.0f});
  parts.assistantMode = Button("AssistantModeButton", header, "", {0.0f, -38.0f}, {500.0f, 56.0f});
  parts.assistantMode->sceneObject()->SetActive(false);
  parts.profile = Button("ProfileButton", header, "", {620.0f, -38.0f}, {0.0f, 0.0f});
  parts.profile->sceneObject()->SetActive(false);
  // Hidden until the caller has a code to show; the title, code and share button are its children,
  // so one toggle covers them.
  parts.roomCodeContainer = Box("RoomCodeContainer", header, {620.0f, -38.0f}, {600.0f, 60.0f});
  TermLabel(parts.roomCodeContainer, "RoomCodeTitle", {-170.0f, 0.0f}, {250.0f, 56.0f}, "GeneralFrontend/Text/RoomCode",
            30.0f, kSubtle);
  parts.roomCode = Label(Box("RoomCodeLabel", parts.roomCodeContainer, {60.0f, 0.0f}, {220.0f, 56.0f}), "", 40.0f,
                         kHeader);
  parts.shareRoomCode = Button("ShareRoomCodeButton", parts.roomCodeContainer, "+", {240.0f, 0.0f}, {70.0f, 56.0f});
  parts.roomCodeContainer->SetActive(false);

  // The seats.
  SceneObject* slots = Box("Slots", w, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  // The slots parent is centred and as large as the canvas, so PlaceholderPosition's values are
  // also offsets from the screen's centre.
  for (int i = 0; i < kSlotCount; ++i) {
    const std::string name = "Placeholder" + std::to_string(i);
    parts.placeholders.push_back(Box(name.c_str(), slots, PlaceholderPosition(i), kCardSize));
  }

  // The footer.
  parts.back = TermButton(w, "BackButton", {-760.0f, -470.0f}, {300.0f, 100.0f}, "Buttons/Button/Back");
  // The term is empty because the word depends on the caller, which sets it on the Localize that
  // TermButton attaches.
  parts.startOrReady = TermButton(w, "StartOrReadyButton", {740.0f, -470.0f}, {360.0f, 100.0f}, "", 44.0f);
  parts.startOrReadyGroup = parts.startOrReady->CanvasGroup();
  // Shares the start button's place and size, so the caller must hide one when showing the other.
  parts.cancelReady = TermButton(w, "CancelReadyButton", {740.0f, -470.0f}, {360.0f, 100.0f},
                                 "Buttons/Button/CancelReady", 44.0f);
  parts.cancelReady->sceneObject()->SetActive(false);
  // The colour warning, the issue message and the countdown are all centred at (0, -470). They
  // start hidden, and showing two together would draw one over the other.
  parts.warningContainer = Box("WarningContainer", w, {0.0f, -470.0f}, {1000.0f, 90.0f});
  Fill(parts.warningContainer, kBand)->SetRaycastTarget(false);
  TermLabel(parts.warningContainer, "WarningText", {0.0f, 0.0f}, {980.0f, 84.0f}, "GeneralFrontend/Text/ColourConflict",
            32.0f, kWarning);
  parts.warningContainer->SetActive(false);
  parts.issueMessage = Box("LobbyIssueMessage", w, {0.0f, -470.0f}, {1000.0f, 90.0f});
  Fill(parts.issueMessage, kBand)->SetRaycastTarget(false);
  parts.issueText = TermLabel(parts.issueMessage, "IssueText", {0.0f, 0.0f}, {980.0f, 84.0f},
                              "GeneralFrontend/Text/InsufficientPlayers", 34.0f, kSubtle);
  parts.issueMessage->SetActive(false);
  parts.countdownContainer = Box("CountdownContainer", w, {0.0f, -470.0f}, {200.0f, 110.0f});
  parts.countdown = Label(parts.countdownContainer, "", 96.0f, kHeader);
  parts.countdownContainer->SetActive(false);

  // Over everything while the room is being found.
  parts.searchingOverlay = Stretched("SearchingOverlay", root)->sceneObject();
  // The overlay is a child of root and not of the wrapper, so hiding the wrapper leaves it
  // visible. It must stay the last child created to cover the lobby.
  Shade(parts.searchingOverlay);
  LoadingIndicator(parts.searchingOverlay, {0.0f, 60.0f}, 180.0f);
  TermLabel(parts.searchingOverlay, "SearchingText", {0.0f, -110.0f}, {1000.0f, 80.0f},
            "GeneralFrontend/Text/Searching", 44.0f, kHeader);
  parts.searchingOverlay->SetActive(false);
  return parts;
}

}  // namespace Vesko::Lobby::Layout
