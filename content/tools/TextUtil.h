#pragma once
// Small text helpers shared by the source readers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tools/Diagnostics.h"
#include "content/tools/RgbaColour.h"

namespace Vesko::ContentBuild {

std::string Trim(std::string_view s);
// Splits at every separator; pieces are not trimmed.
std::vector<std::string> Split(std::string_view s, char separator);
// Splits at commas outside parentheses, brackets and double quotes; pieces trimmed, empty ones dropped.
std::vector<std::string> SplitTopLevel(std::string_view s, char separator = ',');
// Splits at runs of blanks and tabs.
std::vector<std::string> SplitWords(std::string_view s);
std::optional<std::int64_t> ParseInt(std::string_view s);
std::optional<double> ParseFloat(std::string_view s);
// "#rrggbb" or "#rrggbbaa".
std::optional<RgbaColour> ParseColour(std::string_view s);
std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to);
// The whole file's bytes; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// The text without the UTF-8 byte order mark an editor may put first.
std::string_view SkipByteOrderMark(std::string_view text);
// How deep JSON brackets ("[" and "{" outside double-quoted strings) nest in
// the text, counted only up to limit + 1: a hostile value is not walked to
// its end to learn that it is too deep.
int BracketDepth(std::string_view text, int limit);

// Calls visit with each line of a line-based source file, trimmed, with its
// file and 1-based line number; blank lines and lines starting with '#' are
// skipped.
void ForEachContentLine(const std::string& text, const std::string& file,
                        const std::function<void(const std::string& line, const SourceLocation& where)>& visit);

}  // namespace Vesko::ContentBuild
