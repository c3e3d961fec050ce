#pragma once
// A personal score sheet built in code as its scene is: the view with its
// buttons and shadow over the content (a rotation wrapper holding the
// paper with the three solution cards, stamp, marker and score numbers,
// the scale point and the polaroid with its photograph and caption), and
// a photographer that publishes pictures when told.

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RawImage.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "views/board/PhotographerController.h"
#include "views/match/score/MurderCardView.h"
#include "views/match/score/PlayerScoreContentView.h"
#include "views/match/score/PlayerScoreView.h"

namespace ScoreTesting {

class FakePhotographer : public Vesko::View::PhotographerController {
public:
  void Init(Vesko::Logic::GameContext&) override {}
  void TakeTheShot() override { OnPhotographTaken().Invoke(picture); }
  Engine::TextureRef picture;
};

struct ScoreSheet {
  static Engine::UI::RectTransform* Box(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 size,
                                        Engine::Vector2 position = {0.0f, 0.0f}) {
    auto* object = Engine::SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }
  static Engine::UI::Image* Paint(Engine::UI::RectTransform* rect, Engine::Color colour) {
    auto* image = rect->sceneObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    return image;
  }
  static Engine::UI::TextLabel* Text(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 size,
                                     Engine::Vector2 position, float fontSize) {
    auto* label = Box(parent, name, size, position)->sceneObject()->AddComponent<Engine::UI::TextLabel>();
    label->SetFontSize(fontSize);
    label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
    label->SetColor(Engine::Color(0.15f, 0.12f, 0.1f, 1.0f));
    label->SetRichText(true);
    return label;
  }
  static Vesko::UI::VeskoButton* Button(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 position) {
    Engine::UI::RectTransform* rect = Box(parent, name, {200.0f, 56.0f}, position);
    Paint(rect, Engine::Color(0.2f, 0.3f, 0.45f, 1.0f));
    auto* button = rect->sceneObject()->AddComponent<Vesko::UI::VeskoButton>();
    Engine::UI::TextLabel* label = Text(rect->sceneObject(), "Label", {200.0f, 56.0f}, {0.0f, 0.0f}, 24.0f);
    label->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    label->SetText(name);
    button->SetLabel(label);
    return button;
  }

  explicit ScoreSheet(Engine::SceneObject* parent = nullptr) {
    using Engine::Color;
    root = Box(parent, "PlayerScore", {1280.0f, 720.0f})->sceneObject();
    Engine::SceneObject* contentObject = Box(root, "Content", {1280.0f, 720.0f})->sceneObject();
    content = contentObject->AddComponent<Vesko::View::PlayerScoreContentView>();
    Engine::UI::RectTransform* rotation = Box(contentObject, "Rotation", {1280.0f, 720.0f});
    content->m_RotationWrapper = rotation;
    Engine::UI::RectTransform* paper = Box(rotation->sceneObject(), "Background", {700.0f, 560.0f}, {260.0f, 0.0f});
    Paint(paper, Color(0.93f, 0.9f, 0.82f, 1.0f));
    content->m_WrapperBackground = paper;
    Engine::SceneObject* sheet = paper->sceneObject();
    for (int i = 0; i < 3; ++i) {
      Engine::UI::RectTransform* cardRect = Box(sheet, "MurderCard" + std::to_string(i), {150.0f, 210.0f},
                                                {-200.0f + 200.0f * static_cast<float>(i), 110.0f});
      Paint(cardRect, Color(0.35f + 0.15f * static_cast<float>(i), 0.25f, 0.3f, 1.0f));
      auto* murder = cardRect->sceneObject()->AddComponent<Vesko::View::MurderCardView>();
      Engine::UI::RectTransform* tick = Box(cardRect->sceneObject(), "Tick", {60.0f, 60.0f}, {0.0f, -70.0f});
      Paint(tick, Color(0.2f, 0.65f, 0.3f, 1.0f));
      Engine::UI::RectTransform* cross = Box(cardRect->sceneObject(), "Cross", {60.0f, 60.0f}, {0.0f, -70.0f});
      Paint(cross, Color(0.8f, 0.15f, 0.15f, 1.0f));
      murder->m_Tick = tick->sceneObject();
      murder->m_Cross = cross->sceneObject();
      tick->sceneObject()->SetActive(false);
      cross->sceneObject()->SetActive(false);
      content->m_MurderCardViews.emplace_back(murder);
    }
    content->m_MurderCardsLabel = Text(sheet, "MurderCardsLabel", {600.0f, 40.0f}, {0.0f, -30.0f}, 26.0f);
    // A rubber stamp: a frame in the stamp colour round its word.
    Engine::UI::RectTransform* stamp = Box(sheet, "Stamp", {250.0f, 80.0f}, {-170.0f, -160.0f});
    content->m_Stamp = Paint(stamp, Color(0, 0, 0, 0));
    Paint(Box(stamp->sceneObject(), "Inside", {234.0f, 64.0f}), Color(0.93f, 0.9f, 0.82f, 1.0f));
    content->m_StampText = Text(stamp->sceneObject(), "StampText", {234.0f, 64.0f}, {0.0f, 0.0f}, 34.0f);
    content->m_ScoreMarker = Paint(Box(sheet, "ScoreMarker", {24.0f, 24.0f}, {90.0f, -130.0f}), Color(1, 1, 1, 1));
    content->m_MurderCardsScore = Text(sheet, "MurderCardsScore", {120.0f, 40.0f}, {190.0f, -110.0f}, 28.0f);
    content->m_AccusationScore = Text(sheet, "AccusationScore", {120.0f, 40.0f}, {190.0f, -160.0f}, 28.0f);
    content->m_FinalScore = Text(sheet, "FinalScore", {120.0f, 48.0f}, {190.0f, -220.0f}, 40.0f);
    content->m_ScalePoint = Box(contentObject, "ScalePoint", {10.0f, 10.0f}, {0.0f, 0.0f});
    Engine::UI::RectTransform* polaroid = Box(contentObject, "Polaroid", {340.0f, 400.0f}, {-400.0f, 20.0f});
    Paint(polaroid, Color(0.98f, 0.98f, 0.96f, 1.0f));
    content->m_WrapperPolaroid = polaroid;
    content->m_PolaroidScenode = polaroid->sceneObject();
    content->m_Polaroid =
        Box(polaroid->sceneObject(), "Photo", {300.0f, 280.0f}, {0.0f, 40.0f})->sceneObject()->AddComponent<Engine::UI::RawImage>();
    content->m_PolaroidLabel = Text(polaroid->sceneObject(), "Caption", {320.0f, 60.0f}, {0.0f, -150.0f}, 20.0f);

    shadow = Paint(Box(root, "Shadow", {1280.0f, 720.0f}), Color(0.0f, 0.0f, 0.0f, 0.0f));
    exit = Button(root, "Exit", {480.0f, -310.0f});
    next = Button(root, "Continue", {480.0f, -310.0f});
    back = Button(root, "Back", {-480.0f, -310.0f});

    view = root->AddComponent<Vesko::View::PlayerScoreView>();
    view->m_InstantiatedContent = content;
    view->m_ExitButton = exit;
    view->m_ContinueButton = next;
    view->m_LocalPlayBackButton = back;
    view->m_Shadow = shadow;
  }
  ~ScoreSheet() {
    if (view && view->GameContext()) view->Cleanup();
    Engine::DestroyImmediate(root);
  }
  ScoreSheet(const ScoreSheet&) = delete;
  ScoreSheet& operator=(const ScoreSheet&) = delete;

  // "T" for a tick, "X" for a cross, "-" for neither, per solution card.
  std::string Marks() const {
    std::string marks;
    for (const auto& card : content->m_MurderCardViews)
      marks += card->TickShown() ? "T" : card->CrossShown() ? "X" : "-";
    return marks;
  }

  FakePhotographer photographer;
  Engine::SceneObject* root = nullptr;
  Vesko::View::PlayerScoreContentView* content = nullptr;
  Engine::UI::Image* shadow = nullptr;
  Vesko::UI::VeskoButton* exit = nullptr;
  Vesko::UI::VeskoButton* next = nullptr;
  Vesko::UI::VeskoButton* back = nullptr;
  Vesko::View::PlayerScoreView* view = nullptr;
};

}  // namespace ScoreTesting
