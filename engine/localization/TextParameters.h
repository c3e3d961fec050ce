#pragma once
// The two kinds of parameters inside translated texts.
//
// Positional, composite-format style: "{0}", "{1}" ... take the arguments'
// texts, "{{" and "}}" are literal braces, ",width" pads (negative: on the
// right) and a ":format" part is accepted and ignored. A placeholder that
// names no argument stays in the text as written, so a bad translation still
// shows everything it has.
//
// Named: "{[NAME]}" takes the value the resolver gives for NAME; a name it
// does not know stays as written. Positional formatting leaves named
// parameters alone, so a text may hold both.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Localization {

// wellFormed (when given) is set to false when a placeholder names no
// argument or is not one ("{x}", an unclosed "{"), or a lone "}" appears.
std::string FormatPositional(std::string_view format, const std::vector<std::string>& args,
                             bool* wellFormed = nullptr);

using ParameterResolver = std::function<std::optional<std::string>(std::string_view name)>;
std::string ApplyNamedParameters(std::string_view text, const ParameterResolver& resolve);

}  // namespace Engine::Localization
