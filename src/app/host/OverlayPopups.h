#pragma once
// The common popups the application shows over whatever is on screen (the
// connection popups of a match, the question before an invitation leaves
// it): made from the menu registry, their texts localised, shown as
// global overlays. Without a menu system or a registered popup nothing is
// made (a popup missing from the registry is logged, never thrown: the
// match calls these).

#include <memory>
#include <string>

namespace Vesko::UI::MenuSystem {
class GenericPopup;
class Menu;
}  // namespace Vesko::UI::MenuSystem

namespace Vesko::OverlayPopups {

// The popup with the localised text and title (no title when titleTerm is
// empty), not shown yet; null (a warning on channel) when none can be made.
std::shared_ptr<UI::MenuSystem::GenericPopup> Make(const std::string& contextTag, const std::string& textTerm,
                                                   const std::string& titleTerm, const std::string& channel);
void Show(const std::shared_ptr<UI::MenuSystem::GenericPopup>& popup);
// Through the menu manager, when the menu is still open.
void CloseIfOpen(const std::shared_ptr<UI::MenuSystem::Menu>& menu);

}  // namespace Vesko::OverlayPopups
