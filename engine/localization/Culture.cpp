/*
 * Formats dates and times in a culture's own words and field order, from a fixed set of cultures
 * built into the code. Name tables and patterns are joined into a list constructed on first use,
 * and lookups hand out pointers or references into it, falling back from the exact code to the
 * bare language and then to the invariant culture. To format, a one-letter pattern is first
 * expanded to the culture's full one; month names, day names and AM/PM texts then go in as escaped
 * literals, and DateTime::Format gets the rewritten pattern for the numbers.
 */
#include "engine/localization/Culture.h"

#include <vector>

#include "engine/localization/LanguageMatching.h"
#include "engine/time/DateTime.h"

namespace Engine::Localization {

namespace {

// [SECTION] Names per language

struct Names {
  // January first: Localize indexes both month tables with Month() - 1.
  std::array<std::string, 12> months;
  std::array<std::string, 12> monthsShort;
  // Sunday first in both day tables, since Localize uses DayOfWeek() as the index directly; a
  // table starting on Monday would shift every name by one.
  std::array<std::string, 7> days;
  std::array<std::string, 7> daysShort;
};

const Names kEnglish{
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
};

const Names kFrench{
    {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
     "décembre"},
    {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."},
    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
};

const Names kGerman{
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
     "Dezember"},
    {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
};

const Names kSpanish{
    {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
     "diciembre"},
    {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sept.", "oct.", "nov.", "dic."},
    {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
    {"dom.", "lun.", "mar.", "mié.", "jue.", "vie.", "sáb."},
};

const Names kItalian{
    {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
     "novembre", "dicembre"},
    {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"},
    {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
    {"dom", "lun", "mar", "mer", "gio", "ven", "sab"},
};

const Names kPortuguese{
    {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro",
     "dezembro"},
    {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.", "jul.", "ago.", "set.", "out.", "nov.", "dez."},
    {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"},
    {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "sáb."},
};

// [SECTION] Cultures

struct Patterns {
  // Literal words inside a pattern must stand in quotes, or Localize treats their letters as
  // pattern letters.
  const char* shortDate;
  const char* longDate;
  const char* shortTime;
  const char* longTime;
  const char* monthDay;
  const char* yearMonth;
};

// Copies the names and patterns into the culture, so cultures that share a table do not share
// storage afterwards.
Culture Make(const char* code, const char* englishName, const Names& names, const char* am, const char* pm,
             const Patterns& p) {
  Culture c;
  c.code = code;
  c.englishName = englishName;
  c.monthNames = names.months;
  c.abbreviatedMonthNames = names.monthsShort;
  c.dayNames = names.days;
  c.abbreviatedDayNames = names.daysShort;
  c.amDesignator = am;
  c.pmDesignator = pm;
  c.shortDatePattern = p.shortDate;
  c.longDatePattern = p.longDate;
  c.shortTimePattern = p.shortTime;
  c.longTimePattern = p.longTime;
  c.monthDayPattern = p.monthDay;
  c.yearMonthPattern = p.yearMonth;
  return c;
}

const Patterns kUs{"M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "MMMM d", "MMMM yyyy"};
const Patterns kGb{"dd/MM/yyyy", "dd MMMM yyyy", "HH:mm", "HH:mm:ss", "d MMMM", "MMMM yyyy"};
const Patterns kCa{"yyyy-MM-dd", "MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "MMMM d", "MMMM yyyy"};
const Patterns kFr{"dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "d MMMM", "MMMM yyyy"};
// The quotes keep the h, min and s unit texts apart from the hour, minute and second fields beside
// them.
const Patterns kFrCa{"yyyy-MM-dd", "d MMMM yyyy", "HH 'h' mm", "HH 'h' mm 'min' ss 's'", "d MMMM", "MMMM yyyy"};
const Patterns kDe{"dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss", "d. MMMM", "MMMM yyyy"};
// Unquoted, the d of "de" would be taken for a day field. The single H asks for an hour without a
// leading zero.
const Patterns kEs{"dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "H:mm", "H:mm:ss", "d 'de' MMMM", "MMMM 'de' yyyy"};
const Patterns kEsMx{"dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "hh:mm tt", "hh:mm:ss tt", "d 'de' MMMM",
                     "MMMM 'de' yyyy"};
const Patterns kIt{"dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "d MMMM", "MMMM yyyy"};
const Patterns kPt{"dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "HH:mm", "HH:mm:ss", "d 'de' MMMM", "MMMM 'de' yyyy"};
const Patterns kInvariant{"MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss", "MMMM dd", "yyyy MMMM"};

// The bare-language rows ("en", "fr") are what Get falls back on when a regional code has no row.
// The first call must come after this file's name tables are initialised, so not from another
// file's static initialiser. The list never changes after that, which keeps pointers from Find
// valid.
const std::vector<Culture>& Cultures() {
  static const std::vector<Culture> cultures = {
      Make("en", "English", kEnglish, "AM", "PM", kUs),
      Make("en-US", "English (United States)", kEnglish, "AM", "PM", kUs),
      Make("en-GB", "English (United Kingdom)", kEnglish, "am", "pm", kGb),
      Make("en-CA", "English (Canada)", kEnglish, "a.m.", "p.m.", kCa),
      Make("fr", "French", kFrench, "", "", kFr),
      Make("fr-FR", "French (France)", kFrench, "", "", kFr),
      Make("fr-CA", "French (Canada)", kFrench, "", "", kFrCa),
      Make("de", "German", kGerman, "", "", kDe),
      Make("de-DE", "German (Germany)", kGerman, "", "", kDe),
      Make("es", "Spanish", kSpanish, "", "", kEs),
      Make("es-ES", "Spanish (Spain)", kSpanish, "", "", kEs),
      Make("es-MX", "Spanish (Mexico)", kSpanish, "a. m.", "p. m.", kEsMx),
      Make("it", "Italian", kItalian, "", "", kIt),
      Make("it-IT", "Italian (Italy)", kItalian, "", "", kIt),
      Make("pt", "Portuguese", kPortuguese, "", "", kPt),
      Make("pt-BR", "Portuguese (Brazil)", kPortuguese, "", "", kPt),
      Make("pt-PT", "Portuguese (Portugal)", kPortuguese, "", "", kPt),
  };
  return cultures;
}

// [SECTION] Formatting

// Every byte escaped, so DateTime::Format copies the text whatever it holds.
void AppendLiteral(std::string& out, std::string_view text) {
  // "mai" becomes \m\a\i; left bare, its m would be read as a minute field. A multi-byte character
  // gets a backslash before each of its bytes.
  for (char c : text) {
    out.push_back('\\');
    out.push_back(c);
  }
}

// The first UTF-8 character, not the first byte: continuation bytes have the form 10xxxxxx and
// stay with their lead byte, so a two-byte "é" is returned whole. Empty text gives an empty view.
std::string_view FirstCharacter(std::string_view text) {
  if (text.empty()) return text;
  std::size_t n = 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return text.substr(0, n);
}

// Expands a one-letter pattern. Case picks short or long for d, t, f and g but makes no difference
// for m and y. With kUs, 'g' gives "M/d/yyyy h:mm tt".
std::string StandardPattern(const Culture& c, char letter) {
  switch (letter) {
    case 'd': return c.shortDatePattern;
    case 'D': return c.longDatePattern;
    case 't': return c.shortTimePattern;
    case 'T': return c.longTimePattern;
    case 'm':
    case 'M': return c.monthDayPattern;
    case 'y':
    case 'Y': return c.yearMonthPattern;
    case 'f': return c.longDatePattern + " " + c.shortTimePattern;
    case 'F': return c.longDatePattern + " " + c.longTimePattern;
    case 'g': return c.shortDatePattern + " " + c.shortTimePattern;
    case 'G': return c.shortDatePattern + " " + c.longTimePattern;
    // Any other letter is handed back as a custom pattern of one letter.
    default: return std::string(1, letter);
  }
}

// Rewrites a custom pattern so that the culture's words go in as literals
// and DateTime::Format does the numbers.
std::string Localize(const Culture& c, const DateTime& value, std::string_view pattern) {
  std::string out;
  out.reserve(pattern.size() * 2);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char ch = pattern[i];
    if (ch == '\'' || ch == '"') {
      std::size_t end = pattern.find(ch, i + 1);
      // Quoted text is copied with its quotes, so DateTime::Format still sees a literal. An
      // unclosed quote takes in the rest of the pattern.
      end = end == std::string_view::npos ? pattern.size() : end + 1;
      out.append(pattern.substr(i, end - i));
      i = end;
      continue;
    }
    if (ch == '\\') {
      // The backslash and the character it escapes stay together. For a backslash at the very end,
      // substr yields just that one, and i steps past the end, which stops the loop.
      out.append(pattern.substr(i, 2));
      i += 2;
      continue;
    }
    // "%d" is the one-letter custom pattern "d".
    if (ch == '%') {
      ++i;
      continue;
    }
    // The length of a run of one character selects the form: "ddd" is the short day name, "dddd"
    // or longer the full one, while "d" and "dd" remain numbers.
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
    if (ch == 'M' && run >= 3) {
      const auto& names = run == 3 ? c.abbreviatedMonthNames : c.monthNames;
      AppendLiteral(out, names[static_cast<std::size_t>(value.Month() - 1)]);
    } else if (ch == 'd' && run >= 3) {
      const auto& names = run == 3 ? c.abbreviatedDayNames : c.dayNames;
      AppendLiteral(out, names[static_cast<std::size_t>(value.DayOfWeek())]);
    } else if (ch == 't') {
      // Hours 0 to 11 take the AM text, 12 to 23 the PM text. Cultures with empty designators add
      // nothing here.
      const std::string& designator = value.Hour() < 12 ? c.amDesignator : c.pmDesignator;
      AppendLiteral(out, run == 1 ? FirstCharacter(designator) : std::string_view(designator));
    } else {
      // Numeric fields, separators and spaces pass through unchanged.
      out.append(run, ch);
    }
    i += run;
  }
  return out;
}

}  // namespace

std::string Culture::TwoLetterISORegionName() const {
  const std::string_view region = RegionOfCode(code);
  // A code whose region is missing or not two characters long yields an empty string.
  if (region.size() != 2) return std::string();
  std::string out(region);
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return out;
}

std::string Culture::Format(const DateTime& value, std::string_view pattern) const {
  // Only a pattern of exactly one character is looked up: "d" means the short date, while "%d" has
  // two characters and so stays custom.
  const std::string expanded = pattern.size() == 1 ? StandardPattern(*this, pattern[0]) : std::string(pattern);
  return value.Format(Localize(*this, value, expanded));
}

// Null when no row matches. The invariant culture is not in the list, so it is never the result.
const Culture* Culture::Find(std::string_view code) {
  for (const Culture& c : Cultures())
    if (CodesEqual(c.code, code)) return &c;
  return nullptr;
}

// Reads the order from where each letter first occurs in the short date: "M/d/yyyy" has M at 0, d
// at 2 and y at 6 minus 2, that is 4, giving MonthDayYear. A letter that is absent gives npos and
// so counts as last.
DateFieldOrder Culture::DateOrder() const {
  const std::size_t day = shortDatePattern.find('d');
  const std::size_t month = shortDatePattern.find('M');
  const std::size_t year = shortDatePattern.find('y');
  if (year < day && year < month) return DateFieldOrder::YearMonthDay;
  return month < day ? DateFieldOrder::MonthDayYear : DateFieldOrder::DayMonthYear;
}

// Always yields a usable culture; callers that must know whether a code is listed need Find.
const Culture& Culture::Get(std::string_view code) {
  if (const Culture* c = Find(code)) return *c;
  if (const Culture* c = Find(CodeWithoutRegion(code))) return *c;
  return Invariant();
}

const Culture& Culture::Invariant() {
  static const Culture invariant =
      Make("", "Invariant Language (Invariant Country)", kEnglish, "AM", "PM", kInvariant);
  return invariant;
}

}  // namespace Engine::Localization
