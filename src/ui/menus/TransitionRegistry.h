#pragma once
// Custom transitions between two given menu classes: when a default
// transition is built, a generator registered for the exact classes of the
// hiding and the showing menu makes the step in its place (given the step
// that activates the showing menu, which it must play). Keys compare exact
// run-time classes: a registration for (A, B) is not used when a subclass
// of A hides. Registrations take effect for every transition built after
// them. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "game/feedback/IFeedback.h"

namespace Vesko::UI::MenuSystem {

class Menu;

class TransitionRegistry {
public:
  static constexpr const char* kChannel = "TransitionRegistry";

  struct Key {
    std::type_index m_HidingType;
    std::type_index m_ShowingType;
    bool operator==(const Key& other) const = default;
  };
  // The hiding class's hash shifted left by one bit, exclusive-or the
  // showing class's hash shifted right by one bit, as 32-bit integers.
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  class ITransitionEntry {
  public:
    virtual ~ITransitionEntry() = default;
    virtual Feedback::FeedbackPtr Call(const std::shared_ptr<Menu>& hidingMenu, const std::shared_ptr<Menu>& showingMenu,
                                       Feedback::FeedbackPtr activateShowingMenu) = 0;
  };

  template <class T, class U>
  using TransitionFeedbackGenerator =
      std::function<Feedback::FeedbackPtr(std::shared_ptr<T>, std::shared_ptr<U>, Feedback::FeedbackPtr)>;
  using DefaultTransitionFeedbackGenerator = TransitionFeedbackGenerator<Menu, Menu>;

  // Passes each menu on as its class (none when it is not one).
  template <class T, class U>
  class Entry final : public ITransitionEntry {
  public:
    explicit Entry(TransitionFeedbackGenerator<T, U> generator) : m_Generator(std::move(generator)) {}
    Feedback::FeedbackPtr Call(const std::shared_ptr<Menu>& hidingMenu, const std::shared_ptr<Menu>& showingMenu,
                               Feedback::FeedbackPtr activateShowingMenu) override {
      return m_Generator(std::dynamic_pointer_cast<T>(hidingMenu), std::dynamic_pointer_cast<U>(showingMenu),
                         std::move(activateShowingMenu));
    }

  private:
    TransitionFeedbackGenerator<T, U> m_Generator;
  };

  class DefaultEntry final : public ITransitionEntry {
  public:
    explicit DefaultEntry(DefaultTransitionFeedbackGenerator generator) : m_Generator(std::move(generator)) {}
    Feedback::FeedbackPtr Call(const std::shared_ptr<Menu>& hidingMenu, const std::shared_ptr<Menu>& showingMenu,
                               Feedback::FeedbackPtr activateShowingMenu) override {
      return m_Generator(hidingMenu, showingMenu, std::move(activateShowingMenu));
    }

  private:
    DefaultTransitionFeedbackGenerator m_Generator;
  };

  // Nothing to do: the map is ready from the first use.
  static void Init() {}

  // A key registered before is replaced only with allowOverride; otherwise
  // the error is logged and the old entry kept. A null generator is refused.
  template <class T, class U>
  static void Register(TransitionFeedbackGenerator<T, U> generator, bool allowOverride) {
    if (!generator) return _RefuseNullGenerator(typeid(T), typeid(U));
    _Register(typeid(T), typeid(U), std::make_shared<Entry<T, U>>(std::move(generator)), allowOverride);
  }
  static void Register(const std::type_info& hidingType, const std::type_info& showingType,
                       DefaultTransitionFeedbackGenerator generator, bool allowOverride);

  // Both menus exist and an entry is registered for their exact classes.
  static bool Contains(const Menu& hiding, const Menu& showing);
  static bool Contains(const std::shared_ptr<Menu>& hiding, const std::shared_ptr<Menu>& showing);
  // The registered entry's step for the pair; none when either menu is
  // missing or nothing is registered.
  static Feedback::FeedbackPtr Invoke(const std::shared_ptr<Menu>& hiding, const std::shared_ptr<Menu>& showing,
                                      Feedback::FeedbackPtr activateShowingMenu);

  static void ResetForTests();

private:
  static void _Register(const std::type_info& hidingType, const std::type_info& showingType,
                        std::shared_ptr<ITransitionEntry> entry, bool allowOverride);
  static void _RefuseNullGenerator(const std::type_info& hidingType, const std::type_info& showingType);
};

}  // namespace Vesko::UI::MenuSystem
