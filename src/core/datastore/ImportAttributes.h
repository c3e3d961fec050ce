#pragma once
// The annotations the content import reads from record fields. They are
// plain immutable values; at run time only the jagged-array preservation of
// MetadataMultidimensionalArrays asks one question of them: whether a field
// carries an annotation of the SimpleImportAttribute family.

#include <string>
#include <utility>
#include <vector>

#include "core/datastore/StringUtils.h"
#include "engine/json/EnumInfo.h"

namespace Qzt::DataStore {

// The root of every annotation.
class DataImportAttribute {
public:
  virtual ~DataImportAttribute() = default;
};

// The field is imported from the column of its name, or ColumnNameOverride.
class SimpleImportAttribute : public DataImportAttribute {
public:
  explicit SimpleImportAttribute(bool appendToName = false, std::string columnNameOverride = "")
      : m_AppendToName(appendToName), m_ColumnNameOverride(std::move(columnNameOverride)) {}
  bool AppendToName() const { return m_AppendToName; }
  const std::string& ColumnNameOverride() const { return m_ColumnNameOverride; }

private:
  bool m_AppendToName;
  std::string m_ColumnNameOverride;
};

class ColorImportAttribute : public SimpleImportAttribute {
public:
  ColorImportAttribute() : SimpleImportAttribute(false, "") {}
};

// The column names an asset of class AssetType; with SerializeAsString the
// field keeps the asset's name as text.
class AssetImportAttribute : public SimpleImportAttribute {
public:
  explicit AssetImportAttribute(bool serializeAsString = false, std::string assetType = "",
                                std::string columnNameOverride = "")
      : SimpleImportAttribute(false, std::move(columnNameOverride)),
        SerializeAsString(serializeAsString),
        AssetType(std::move(assetType)) {}
  bool SerializeAsString;
  std::string AssetType;  // the asset class's name; empty for none
};

class FileImportAttribute : public SimpleImportAttribute {
public:
  explicit FileImportAttribute(std::string columnNameOverride = "")
      : SimpleImportAttribute(false, std::move(columnNameOverride)) {}
};

class LocalisationKeyImportAttribute : public SimpleImportAttribute {
public:
  explicit LocalisationKeyImportAttribute(std::string columnNameOverride = "")
      : SimpleImportAttribute(false, std::move(columnNameOverride)) {}
};

// The column holds calls written as a name with parameters; the field gets
// one portion of them.
class MethodImportAttribute : public SimpleImportAttribute {
public:
  enum class EMethodPortion { Name = 0, Parameters = 1 };
  explicit MethodImportAttribute(EMethodPortion methodPortion, std::string columnNameOverride = "")
      : SimpleImportAttribute(false, std::move(columnNameOverride)), m_MethodPortion(methodPortion) {}
  EMethodPortion MethodPortion() const { return m_MethodPortion; }

private:
  EMethodPortion m_MethodPortion;
};

class RangedImportAttribute : public SimpleImportAttribute {
public:
  RangedImportAttribute() : SimpleImportAttribute(false, "") {}
};

// The field receives the asset's type.
class MetadataTypeAttribute : public SimpleImportAttribute {
public:
  MetadataTypeAttribute() : SimpleImportAttribute(false, "") {}
};

class ClampImportAttribute : public DataImportAttribute {
public:
  enum class EClampRules { MustDiffer = 1, MustSpanZero = 2 };
  explicit ClampImportAttribute(EClampRules rules) : ClampRules(rules) {}
  EClampRules ClampRules;
};

// The field's value names the record (its unique id is that value).
class NameOverrideAttribute : public DataImportAttribute {};

// The field is an array filled from a column.
class ArrayImportAttribute : public DataImportAttribute {};

// The base of the code generators. FilePath is the project-relative file
// that receives the generated code.
class GeneratorAttribute : public DataImportAttribute {
public:
  std::string FilePath;
  int CallerLineNumber = 0;
  bool SkipNullOrEmptyEntries = false;
  const std::string& CallerFilename() const { return m_CallerFilename; }

protected:
  GeneratorAttribute(std::string filePath, bool skipNullOrEmptyEntries, std::string callerFilename,
                     int callerLineNumber)
      : FilePath(std::move(filePath)),
        CallerLineNumber(callerLineNumber),
        SkipNullOrEmptyEntries(skipNullOrEmptyEntries),
        m_CallerFilename(std::move(callerFilename)) {}

private:
  std::string m_CallerFilename;
};

// A class ClassName in ClassNamespace with one text constant per entry.
class CreateConstantsAttribute : public GeneratorAttribute {
public:
  CreateConstantsAttribute(std::string filePath, std::string classNamespace, std::string className = "",
                           bool skipNullOrEmptyEntries = false, std::string callerFilename = "",
                           int callerLineNumber = 0)
      : GeneratorAttribute(std::move(filePath), skipNullOrEmptyEntries, std::move(callerFilename), callerLineNumber),
        ClassNamespace(std::move(classNamespace)),
        ClassName(std::move(className)) {}
  std::string ClassNamespace;
  std::string ClassName;
};

class CreateLocalizationKeyConstantsAttribute : public CreateConstantsAttribute {
public:
  CreateLocalizationKeyConstantsAttribute(std::string filePath, std::string classNamespace,
                                          std::string className = "", bool skipNullOrEmptyEntries = false,
                                          std::string callerFilename = "", int callerLineNumber = 0,
                                          std::vector<char> charsToReplaceWithUnderscores = {},
                                          std::vector<char> charsToStripFromClassNames = {})
      : CreateConstantsAttribute(std::move(filePath), std::move(classNamespace), std::move(className),
                                 skipNullOrEmptyEntries, std::move(callerFilename), callerLineNumber),
        m_CharsToReplaceWithUnderscores(std::move(charsToReplaceWithUnderscores)),
        m_CharsToStripFromClassNames(std::move(charsToStripFromClassNames)) {}
  const std::vector<char>& CharsToReplaceWithUnderscores() const { return m_CharsToReplaceWithUnderscores; }
  const std::vector<char>& CharsToStripFromClassNames() const { return m_CharsToStripFromClassNames; }

private:
  std::vector<char> m_CharsToReplaceWithUnderscores;
  std::vector<char> m_CharsToStripFromClassNames;
};

// An enum EnumName in EnumNamespace with one member per entry.
class CreateEnumAttribute : public GeneratorAttribute {
public:
  CreateEnumAttribute(std::string filePath, std::string enumNamespace, std::string enumName, bool addCount,
                      StringUtils::EStringCase enumTextCase, StringUtils::EStringStyle enumTextStyle,
                      bool flags = false, bool ignoreDuplicates = false, bool stringEnumConverter = false,
                      std::string defaultValueKey = "", bool skipNullOrEmptyEntries = false,
                      std::string callerFilename = "", int callerLineNumber = 0)
      : GeneratorAttribute(std::move(filePath), skipNullOrEmptyEntries, std::move(callerFilename), callerLineNumber),
        EnumNamespace(std::move(enumNamespace)),
        EnumName(std::move(enumName)),
        AddCount(addCount),
        IgnoreDuplicates(ignoreDuplicates),
        StringEnumConverter(stringEnumConverter),
        DefaultValueKey(std::move(defaultValueKey)),
        EnumTextStyle(enumTextStyle),
        Flags(flags),
        m_EnumTextCase(enumTextCase) {}
  std::string EnumNamespace;
  std::string EnumName;
  bool AddCount;
  bool IgnoreDuplicates;
  bool StringEnumConverter;
  std::string DefaultValueKey;
  StringUtils::EStringStyle EnumTextStyle;
  bool Flags;
  StringUtils::EStringCase EnumTextCase() const { return m_EnumTextCase; }

private:
  StringUtils::EStringCase m_EnumTextCase;
};

ENGINE_ENUM(MethodImportAttribute::EMethodPortion, ByNumber,
            "Qzt.DataStore.MethodImportAttribute+EMethodPortion, Qzt.DataStore", Name, Parameters)
ENGINE_ENUM(ClampImportAttribute::EClampRules, ByNumber,
            "Qzt.DataStore.ClampImportAttribute+EClampRules, Qzt.DataStore", MustDiffer, MustSpanZero)

}  // namespace Qzt::DataStore
