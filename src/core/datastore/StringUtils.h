#pragma once
// Text conversions of the content import: entry texts become the member
// names of generated enums and constants.

#include <string>
#include <string_view>

#include "engine/json/EnumInfo.h"

namespace Qzt::DataStore {

class StringUtils {
public:
  enum class EStringStyle { CamelCase = 0, SnakeCase = 1, Retain = 2 };
  enum class EStringCase { UpperCase = 0, LowerCase = 1, Retain = 2 };

  // Blanks removed, then the style, then the case.
  static std::string ApplyStringSettings(std::string_view content, EStringStyle stringStyle, EStringCase stringCase);
  // MyName -> My_Name (lower-cased with toLower); the first and the last
  // character are never split points.
  static std::string CamelCaseToUnderscores(std::string_view s, bool toLower = true);
  // my_name -> MyName; an underscore at either end stays.
  static std::string UnderscoresToCamelCase(std::string_view s);

  // The name of a generated text constant: "SFX_RollDice3" -> SFX_ROLL_DICE_3.
  static std::string ToConstantName(std::string_view entry);
  // A localisation key's constant name within its sheet's class:
  // "GeneralFrontend/Text/Avatar_PS4" -> TEXT_AVATAR_PS4.
  static std::string ToLocalizationKeyConstantName(std::string_view key);
  // The class of a localisation key's constant: its first "/" segment.
  static std::string ToLocalizationKeyClassName(std::string_view key);
};

ENGINE_ENUM(StringUtils::EStringStyle, ByNumber, "Qzt.DataStore.StringUtils+EStringStyle, Qzt.DataStore", CamelCase,
            SnakeCase, Retain)
ENGINE_ENUM(StringUtils::EStringCase, ByNumber, "Qzt.DataStore.StringUtils+EStringCase, Qzt.DataStore", UpperCase,
            LowerCase, Retain)

}  // namespace Qzt::DataStore
