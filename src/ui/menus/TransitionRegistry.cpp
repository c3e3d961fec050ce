/*
 * Maps a pair of menu classes, hiding and showing, to an entry that makes the transition step
 * between them. The Register overloads wrap a generator in an entry and hand it to _Register,
 * which settles duplicates; Contains and Invoke build the same key from live menus. All of them
 * share one process-wide map.
 */
#include "ui/menus/TransitionRegistry.h"

#include <cstdint>
#include <unordered_map>

#include "core/logging/M.h"
#include "engine/scene/Object.h"
#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

namespace {

using Map = std::unordered_map<TransitionRegistry::Key, std::shared_ptr<TransitionRegistry::ITransitionEntry>,
                               TransitionRegistry::KeyHash>;

// Built on first call, so code that registers during static initialisation finds the map ready.
Map& Entries() {
  static Map s_Entries;
  return s_Entries;
}

TransitionRegistry::Key KeyOf(const Menu& hiding, const Menu& showing) {
  return TransitionRegistry::Key{typeid(hiding), typeid(showing)};
}

}  // namespace

// The opposite shifts make the order of the pair count: hashes 4 and 2 give 8 ^ 1 = 9, swapped
// they give 4 ^ 2 = 6. Collisions cost only lookup time, since Key's == decides.
std::size_t TransitionRegistry::KeyHash::operator()(const Key& key) const {
  const auto hiding = static_cast<std::int32_t>(key.m_HidingType.hash_code());
  const auto showing = static_cast<std::int32_t>(key.m_ShowingType.hash_code());
  return static_cast<std::size_t>(static_cast<std::uint32_t>((hiding << 1) ^ (showing >> 1)));
}

void TransitionRegistry::Register(const std::type_info& hidingType, const std::type_info& showingType,
                                  DefaultTransitionFeedbackGenerator generator, bool allowOverride) {
  // Must come before the wrapping: an entry around an empty function is itself not null, and would
  // throw only when called.
  if (!generator) return _RefuseNullGenerator(hidingType, showingType);
  _Register(hidingType, showingType, std::make_shared<DefaultEntry>(std::move(generator)), allowOverride);
}

void TransitionRegistry::_Register(const std::type_info& hidingType, const std::type_info& showingType,
                                   std::shared_ptr<ITransitionEntry> entry, bool allowOverride) {
  // The entry is passed as a copy, so it is still there to move in when an existing key is
  // overridden.
  auto [it, added] = Entries().try_emplace(Key{hidingType, showingType}, entry);
  if (added) return;
  if (allowOverride) {
    it->second = std::move(entry);
    return;
  }
  QztLogger::M::LogErrorF(kChannel, "Transition for key:[hidingMenu:{0} showingMenu:{1}] already exists",
                          std::string(Engine::BareTypeName(hidingType)), std::string(Engine::BareTypeName(showingType)));
}

void TransitionRegistry::_RefuseNullGenerator(const std::type_info& hidingType, const std::type_info& showingType) {
  QztLogger::M::LogErrorF(kChannel, "Transition for key:[hidingMenu:{0} showingMenu:{1}] has no generator; not registered",
                          std::string(Engine::BareTypeName(hidingType)), std::string(Engine::BareTypeName(showingType)));
}

bool TransitionRegistry::Contains(const Menu& hiding, const Menu& showing) {
  return Entries().count(KeyOf(hiding, showing)) != 0;
}

bool TransitionRegistry::Contains(const std::shared_ptr<Menu>& hiding, const std::shared_ptr<Menu>& showing) {
  return hiding && showing && Contains(*hiding, *showing);
}

Feedback::FeedbackPtr TransitionRegistry::Invoke(const std::shared_ptr<Menu>& hiding,
                                                 const std::shared_ptr<Menu>& showing,
                                                 Feedback::FeedbackPtr activateShowingMenu) {
  // The activation step is taken by value and released when null is returned, so a caller that may
  // still need it keeps its own copy.
  if (!hiding || !showing) return nullptr;
  auto it = Entries().find(KeyOf(*hiding, *showing));
  return it == Entries().end() ? nullptr : it->second->Call(hiding, showing, std::move(activateShowingMenu));
}

void TransitionRegistry::ResetForTests() { Entries().clear(); }

}  // namespace Vesko::UI::MenuSystem
