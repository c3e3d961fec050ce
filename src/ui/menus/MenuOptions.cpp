/*
 * Merges the options of one showing and supplies the shared marker for the default transition.
 * Stored fields may stay Default; Resolve works on those raw values, while the accessors map
 * Default to a concrete choice only when read.
 */
#include "ui/menus/MenuOptions.h"

#include <stdexcept>

#include "game/feedback/ParallelFeedback.h"
#include "ui/menus/IMenuTransition.h"

namespace Vesko::UI::MenuSystem {

// The sentinel behind DEFAULT(): never initialised, never played.
class MenuOptions::DefaultMenuTransition final : public Feedback::ParallelFeedback, public IMenuTransition {
public:
  // Callers must compare with DEFAULT() before using a transition, since Init and Reset both throw
  // on the sentinel.
  void Init(const std::shared_ptr<Menu>&, const std::shared_ptr<Menu>&, Vesko::Feedback::FeedbackPtr) override {
    throw std::logic_error("MenuOptions.DefaultMenuTransition.Init is not implemented");
  }
  void Reset() override { throw std::logic_error("MenuOptions.DefaultMenuTransition.Reset is not implemented"); }
  std::string ToString() const override { return "MenuOptions.DefaultMenuTransition"; }
};

// The overlay transition and destroy options stay Default, so as an override in Resolve this lets
// the base's values through.
MenuOptions MenuOptions::Overlay(const std::shared_ptr<Menu>& parent) {
  MenuOptions options(EMenuType::Overlay);
  options.SetOverlayParentMenu(parent);
  return options;
}

EMenuType MenuOptions::MenuType() const {
  return m_MenuType == EMenuType::Default ? EMenuType::Menu : m_MenuType;
}

EOverlayTransitionOptions MenuOptions::OverlayTransitionOptions() const {
  return m_OverlayTransitionOptions == EOverlayTransitionOptions::Default ? EOverlayTransitionOptions::TransitionSeperate
                                                                          : m_OverlayTransitionOptions;
}

EDestroyOptions MenuOptions::DestroyOptions() const {
  return m_DestroyOptions == EDestroyOptions::Default ? EDestroyOptions::DontDestroyOnHide : m_DestroyOptions;
}

// Default in the override means "not set": base DestroyOnHide with override Default gives
// DestroyOnHide, with DontDestroyOnHide it gives DontDestroyOnHide. Default on both sides stays
// Default, so an override cannot reset a base value to Default.
MenuOptions MenuOptions::Resolve(const MenuOptions& base, const MenuOptions& override_) {
  MenuOptions resolved;
  resolved.m_MenuType = override_.m_MenuType != EMenuType::Default ? override_.m_MenuType : base.m_MenuType;
  resolved.m_OverlayTransitionOptions = override_.m_OverlayTransitionOptions != EOverlayTransitionOptions::Default
                                            ? override_.m_OverlayTransitionOptions
                                            : base.m_OverlayTransitionOptions;
  resolved.m_DestroyOptions =
      override_.m_DestroyOptions != EDestroyOptions::Default ? override_.m_DestroyOptions : base.m_DestroyOptions;
  resolved.m_OverlayParentMenu = override_.m_OverlayParentMenu;
  return resolved;
}

const std::shared_ptr<IMenuTransition>& MenuOptions::DEFAULT() {
  // Created on the first call and kept for the whole run, so each call returns the same pointer
  // and comparison by identity holds.
  static const std::shared_ptr<IMenuTransition> s_Default = std::make_shared<DefaultMenuTransition>();
  return s_Default;
}

}  // namespace Vesko::UI::MenuSystem
