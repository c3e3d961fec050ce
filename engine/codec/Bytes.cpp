/*
 * Text counts as valid when the core scanner reports no invalid position.
 */
#include "engine/codec/Bytes.h"

#include "engine/core/Text.h"

namespace Engine {

bool IsValidUtf8(std::string_view text) { return !Text::InvalidUtf8At(text).has_value(); }

}  // namespace Engine
