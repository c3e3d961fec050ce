#pragma once
// The tutorial's presentation steps. A confirmation shows its message as a
// menu and finishes only once the player confirms, so the match's queue,
// and the match logic behind it, waits. A hint puts its message under its
// parent and finishes at once; the message stays until its step is hidden.
// A message that cannot be made never holds the match up.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "frontend/tutorials/FTUEMsgInGame.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/feedback/IFeedback.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupCommon.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class FTUESteps;

template <class T>
class FTUEFeedback : public Feedback::IFeedback {
public:
  FTUEFeedback(std::string header, std::string body, Engine::SceneObject* parent, int layer,
               Logic::GameContext* gameContext)
      : m_Header(std::move(header)), m_Body(std::move(body)), m_PopupParent(parent), m_Layer(layer),
        m_GameContext(gameContext) {}

  const std::shared_ptr<T>& Popup() const { return m_Popup; }

protected:
  // Makes the message in "ingame", under the parent when there is one.
  void _Create() {
    Engine::SceneObject* parent = m_PopupParent.get();
    m_Popup = UI::MenuSystem::MenuFactory::CreateFTUEInGame<T>(parent);
    if (!m_Popup) return;
    if (m_GameContext)
      m_Popup->Setup(*m_GameContext, m_Header, m_Body, m_Layer);
    else
      m_Popup->Setup(m_Header, m_Body, m_Layer);
  }

  std::string m_Header;
  std::string m_Body;
  std::shared_ptr<T> m_Popup;
  Engine::Ref<Engine::SceneObject> m_PopupParent;
  int m_Layer;
  Logic::GameContext* m_GameContext;
};

template <class T>
class ConfirmationFTUEFeedback final : public FTUEFeedback<T> {
public:
  using FTUEFeedback<T>::FTUEFeedback;

  void OnStart() override {
    this->_Create();
    UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
    if (!this->m_Popup || !manager) {
      m_PressedConfirm = true;
      return;
    }
    this->m_Popup->SetConfirmCallback([this] { m_PressedConfirm = true; });
    UI::MenuSystem::PlayPopupSound();
    manager->Show(this->m_Popup, UI::MenuSystem::MenuOptions(UI::MenuSystem::EMenuType::Menu,
                                                             UI::MenuSystem::EOverlayTransitionOptions::Default,
                                                             UI::MenuSystem::EDestroyOptions::DestroyOnHide));
  }
  void OnUpdate() override {}
  void OnEnd() override {
    if (!this->m_Popup) return;
    this->m_Popup->ClearCallbacks();
    if (UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance())
      manager->CloseMenu(this->m_Popup, false);
  }
  bool IsFinished() override { return m_PressedConfirm; }
  // The player pressed the message's button (tests press it).
  bool PressedConfirm() const { return m_PressedConfirm; }

private:
  bool m_PressedConfirm = false;
};

// Records its message as the step's active one (FTUESteps.cpp).
void RecordActiveFTUEMessage(FTUESteps& steps, EFTUEStep step, std::shared_ptr<FTUEMsgInGame> message);

template <class T>
class InputEventFTUEFeedback final : public FTUEFeedback<T> {
public:
  InputEventFTUEFeedback(FTUESteps& steps, EFTUEStep step, std::string body, Engine::SceneObject* parent, int layer,
                         Logic::GameContext* gameContext)
      : FTUEFeedback<T>("", std::move(body), parent, layer, gameContext), m_StepsManager(&steps), m_Step(step) {}

  void OnStart() override {
    this->_Create();
    if (!this->m_Popup) return;
    if (Engine::SceneObject* object = this->m_Popup->sceneObject()) object->SetActive(true);
    RecordActiveFTUEMessage(*m_StepsManager, m_Step, this->m_Popup);
  }
  void OnUpdate() override {}
  void OnEnd() override {
    if (!this->m_Popup) return;
    if (UI::VeskoButton* button = this->m_Popup->ConfirmButton()) button->onClick().RemoveAll();
  }
  bool IsFinished() override { return true; }

private:
  FTUESteps* m_StepsManager;
  EFTUEStep m_Step;
};

// Hides the step's message (when one is on screen) as it starts.
class FTUEHideFeedback final : public Feedback::IFeedback {
public:
  FTUEHideFeedback(FTUESteps& steps, EFTUEStep step) : m_Steps(&steps), m_Step(step) {}
  void OnStart() override;
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return true; }

private:
  FTUESteps* m_Steps;
  EFTUEStep m_Step;
};

}  // namespace Vesko
