// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// KVTML read through expat (see kvtml_reader.h).
#include "platform/lists/kvtml_reader.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <utility>
#include <vector>

#include "console/shown_text.h"
#include "platform/shared_library.h"

namespace orthix {
namespace {

// Parses the bytes of a KVTML word list with expat's callbacks and keeps the words of one
// language. read_kvtml hands the whole buffer over in one call; the handlers share a Reading,
// reached through expat's user data, whose stack of open elements tells each of them where in the
// file it is. The nested form (entry, translation, text) and the older flat one (e, o, t) end in
// the same RawEntry. The language is chosen once the parse is over, so entries hold all their
// translations until then. A handler that refuses the file leaves its reason and position in the
// Reading and stops the parser.
struct Expat : EntryPoints {
  Expat() : EntryPoints(kExpatLibrary) {}
  EntryPoint<decltype(&XML_ParserCreate)> parser_create{*this, "XML_ParserCreate"};
  EntryPoint<decltype(&XML_ParserFree)> parser_free{*this, "XML_ParserFree"};
  EntryPoint<decltype(&XML_SetUserData)> set_user_data{*this, "XML_SetUserData"};
  EntryPoint<decltype(&XML_SetElementHandler)> set_element_handler{*this, "XML_SetElementHandler"};
  EntryPoint<decltype(&XML_SetCharacterDataHandler)> set_character_data_handler{*this, "XML_SetCharacterDataHandler"};
  EntryPoint<decltype(&XML_SetEntityDeclHandler)> set_entity_decl_handler{*this, "XML_SetEntityDeclHandler"};
  EntryPoint<decltype(&XML_SetSkippedEntityHandler)> set_skipped_entity_handler{*this, "XML_SetSkippedEntityHandler"};
  EntryPoint<decltype(&XML_SetParamEntityParsing)> set_param_entity_parsing{*this, "XML_SetParamEntityParsing"};
  EntryPoint<decltype(&XML_Parse)> parse{*this, "XML_Parse"};
  EntryPoint<decltype(&XML_StopParser)> stop_parser{*this, "XML_StopParser"};
  EntryPoint<decltype(&XML_GetErrorCode)> get_error_code{*this, "XML_GetErrorCode"};
  EntryPoint<decltype(&XML_ErrorString)> error_string{*this, "XML_ErrorString"};
  EntryPoint<decltype(&XML_GetCurrentLineNumber)> current_line{*this, "XML_GetCurrentLineNumber"};
  EntryPoint<decltype(&XML_GetCurrentColumnNumber)> current_column{*this, "XML_GetCurrentColumnNumber"};
};

bool is_xml_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string trimmed(std::string_view text) {
  while (!text.empty() && is_xml_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_xml_blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// One line for the voice: every run of blanks and line ends one blank, no
// control character.
std::string one_line(std::string_view text) {
  std::string line;
  for (const char c : text) {
    // Bytes from 0x80 up must pass, as they are parts of UTF-8 characters; in a signed char they
    // would be negative and fail the test against 0x20.
    const auto code = static_cast<unsigned char>(c);
    if (is_xml_blank(c)) {
      // A blank is added only after something else, so " a \n b " gives "a b ", and the last step
      // takes off the one blank left at the end.
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else if (code >= 0x20 && code != 0x7F) {
      line += c;
    }
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// A language code as compared: lower case, "_" for "-".
std::string code_key(std::string_view code) {
  std::string key;
  // "pt-BR" and "PT_br" both become "pt_br". std::tolower is undefined for negative values, hence
  // the cast to unsigned char.
  for (const char c : code) key += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// expat passes names and values in turn, ended by a null pointer. A missing attribute and an empty
// one both come back as "".
std::string attribute(const XML_Char** attributes, std::string_view name) {
  for (const XML_Char** a = attributes; a[0] != nullptr; a += 2) {
    if (name == a[0]) return a[1];
  }
  return "";
}

struct Translation {
  std::string id;
  std::string text;
  std::string comment;
};

// One entry in all its languages. The inactive mark may come before or after the translations, so
// it is acted on only when the entry ends.
struct RawEntry {
  bool inactive = false;
  std::vector<Translation> translations;
};

// Ties a language to the translations with the same id. In the older form the ids are made up
// here: "0" for <o>, then "1", "2" and so on for each <t>.
struct Identifier {
  std::string id;
  std::string locale;
};

// What the handlers gather as the file is parsed.
struct Reading {
  explicit Reading(const Expat& x) : expat(x) {}
  const Expat& expat;
  // Set before the parse begins, since stop() needs it from inside the handlers.
  XML_Parser parser = nullptr;
  std::vector<std::string> open;  // the elements from the root to the one being read
  std::size_t collect_depth = 0;  // the element whose text is gathered into `chars`, 0: none
  std::string chars;
  std::string title;
  std::vector<Identifier> identifiers;
  RawEntry entry;
  Translation translation;
  std::size_t older_translations = 0;  // the <t> of the older form seen in this entry
  std::vector<RawEntry> entries;
  std::size_t inactive = 0;
  std::string refusal;        // why the parse was stopped
  XML_Size refusal_line = 0;  // and where: the start of what was refused
  XML_Size refusal_column = 0;

  // True only for the whole path from the root: a <text> under any other parent does not match.
  bool at(std::initializer_list<std::string_view> path) const {
    return std::equal(open.begin(), open.end(), path.begin(), path.end());
  }
  // The first refusal stands, as expat may still call some handlers after it is told to stop.
  // XML_FALSE makes the stop final, so the parse call returns an error.
  void stop(std::string why) {
    if (refusal.empty()) {
      refusal = std::move(why);
      refusal_line = expat.current_line(parser);
      refusal_column = expat.current_column(parser);
    }
    expat.stop_parser(parser, XML_FALSE);
  }
  // To be called once the element is on the stack, whose depth marks whose text is wanted.
  void collect() {
    collect_depth = open.size();
    chars.clear();
  }
  // An identifier the older form gives in an attribute, the first time.
  void older_identifier(const std::string& id, const std::string& locale) {
    // Without a locale nothing is noted, so a later entry can still name the language of this id.
    if (locale.empty()) return;
    const bool known = std::ranges::any_of(identifiers, [&id](const Identifier& i) { return i.id == id; });
    if (!known) identifiers.push_back({id, locale});
  }
};

Reading& reading_of(void* data) { return *static_cast<Reading*>(data); }

// The ids follow from position: <o>, <t>, <t> become "0", "1", "2" in each entry, so an id means
// the same language only if the entries keep the same order.
void start_older_entry_part(Reading& r, const XML_Char** attributes) {
  const bool original = r.open.back() == "o";
  r.translation = {original ? "0" : std::to_string(++r.older_translations), "", ""};
  r.older_identifier(r.translation.id, attribute(attributes, "l"));
  r.collect();
}

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
  Reading& r = reading_of(data);
  // Pushed before the tests, so that at() and collect() count the element itself.
  r.open.emplace_back(name);
  if (r.open.size() == 1) {
    if (r.open.front() != "kvtml") return r.stop("is XML, but not a KVTML word list");
    r.title = attribute(attributes, "title");
  } else if (r.at({"kvtml", "information", "title"}) || r.at({"kvtml", "identifiers", "identifier", "locale"}) ||
             r.at({"kvtml", "entries", "entry", "inactive"}) ||
             r.at({"kvtml", "entries", "entry", "translation", "text"}) ||
             r.at({"kvtml", "entries", "entry", "translation", "comment"})) {
    r.collect();
  } else if (r.at({"kvtml", "identifiers", "identifier"})) {
    r.identifiers.push_back({attribute(attributes, "id"), ""});
  } else if (r.at({"kvtml", "entries", "entry"}) || r.at({"kvtml", "e"})) {
    // The last entry was moved from or left out as inactive; either way nothing of it may reach
    // this one.
    r.entry = {};
    r.older_translations = 0;
  } else if (r.at({"kvtml", "entries", "entry", "translation"})) {
    r.translation = {attribute(attributes, "id"), "", ""};
  } else if (r.at({"kvtml", "e", "o"}) || r.at({"kvtml", "e", "t"})) {
    start_older_entry_part(r, attributes);
  }
}

// The gathered text goes where the element that ends says.
void store_text(Reading& r) {
  // The name alone is enough here: on_end calls this only for an element that on_start chose by
  // its full path.
  const std::string_view name = r.open.back();
  if (name == "title") {
    r.title = one_line(r.chars);
  } else if (name == "locale" && !r.identifiers.empty()) {
    r.identifiers.back().locale = trimmed(r.chars);
  } else if (name == "inactive") {
    // Anything but "true" in lower case, such as "1", leaves the entry active.
    r.entry.inactive = trimmed(r.chars) == "true";
  } else if (name == "text") {
    // Only the ends are trimmed: line breaks inside the text stay, unlike in a title or comment.
    r.translation.text = trimmed(r.chars);
  } else if (name == "comment") {
    r.translation.comment = one_line(r.chars);
  } else {  // <o> or <t>
    // The older form has its text directly in the element, so the translation is complete here;
    // the nested form waits for </translation>.
    r.translation.text = trimmed(r.chars);
    r.entry.translations.push_back(std::move(r.translation));
  }
}

void XMLCALL on_end(void* data, const XML_Char* /*name*/) {
  Reading& r = reading_of(data);
  // The ending element is still on the stack until the last line, so its depth is at least 1 and
  // never equals the 0 of "none".
  if (r.collect_depth == r.open.size()) {
    store_text(r);
    r.collect_depth = 0;
  } else if (r.at({"kvtml", "entries", "entry", "translation"})) {
    r.entry.translations.push_back(std::move(r.translation));
  } else if (r.at({"kvtml", "entries", "entry"}) || r.at({"kvtml", "e"})) {
    // Inactive entries do not count towards the limit, but once it is reached even an inactive one
    // more stops the parse.
    if (r.entries.size() == kMostEntries) return r.stop("more than 10000 entries");
    if (r.entry.inactive) {
      ++r.inactive;
    } else {
      r.entries.push_back(std::move(r.entry));
    }
  }
  r.open.pop_back();
}

void XMLCALL on_characters(void* data, const XML_Char* text, int length) {
  Reading& r = reading_of(data);
  // expat may deliver one text in several pieces, so they are appended. Text in a nested element
  // is left out: "a<b>x</b>c" inside <text> gives "ac".
  if (r.collect_depth == r.open.size() && length > 0) r.chars.append(text, static_cast<std::size_t>(length));
}

// Stops at the declaration, before any reference could be expanded. Built-in ones such as &amp;
// need no declaration and still work.
void XMLCALL on_entity_declaration(void* data, const XML_Char* /*name*/, int /*parameter*/, const XML_Char* /*value*/,
                                   int /*length*/, const XML_Char* /*base*/, const XML_Char* /*system*/,
                                   const XML_Char* /*public_id*/, const XML_Char* /*notation*/) {
  reading_of(data).stop("declares an entity, which a word list has no use for");
}

void XMLCALL on_skipped_entity(void* data, const XML_Char* name, int /*parameter*/) {
  reading_of(data).stop("refers to the entity \"" + shown_text(name) + "\", which it does not declare");
}

// The identifier the words are read in: the one `language` names, else the
// file's first.
std::variant<Identifier, WordListProblem> chosen_identifier(const std::vector<Identifier>& identifiers,
                                                            const std::optional<std::string>& language) {
  // A file that names no languages falls back to id "0", which is the <o> of the older form.
  if (!language) return identifiers.empty() ? Identifier{"0", ""} : identifiers.front();
  const auto found = std::ranges::find_if(
      identifiers, [&language](const Identifier& i) { return code_key(i.locale) == code_key(*language); });
  if (found != identifiers.end()) return *found;
  std::string has;
  // The file's locales are outside text: shown safely, each shortened.
  constexpr std::size_t kLongestLocale = 20;
  for (const Identifier& i : identifiers) has += (has.empty() ? "" : ", ") + shown_text(i.locale, kLongestLocale);
  return WordListProblem{0, "has no language \"" + shown_text(*language, kLongestLocale) + "\" (" +
                                (has.empty() ? std::string("it names none") : "it has " + has) + ")"};
}

std::variant<ListEntries, WordListProblem> gathered(const Reading& r, const std::optional<std::string>& language) {
  auto chosen = chosen_identifier(r.identifiers, language);
  if (const auto* problem = std::get_if<WordListProblem>(&chosen)) return *problem;
  const Identifier& identifier = std::get<Identifier>(chosen);
  ListEntries list{r.title, identifier.locale, {}, r.inactive};
  for (const RawEntry& entry : r.entries) {
    // An entry without the chosen language becomes an empty one instead of being dropped, so the
    // list keeps its length and order.
    const auto t = std::ranges::find_if(entry.translations,
                                        [&identifier](const Translation& x) { return x.id == identifier.id; });
    list.entries.push_back(t == entry.translations.end() ? ListEntry{} : ListEntry{t->text, t->comment});
  }
  return list;
}

// The parser with every handler, entities off.
XML_Parser parser_for(const Expat& x, Reading& r) {
  XML_Parser parser = x.parser_create(nullptr);
  if (parser == nullptr) return nullptr;
  // The parser keeps this address, so the Reading must stay where it is until the parse is over.
  x.set_user_data(parser, &r);
  x.set_element_handler(parser, on_start, on_end);
  x.set_character_data_handler(parser, on_characters);
  x.set_entity_decl_handler(parser, on_entity_declaration);
  x.set_skipped_entity_handler(parser, on_skipped_entity);
  x.set_param_entity_parsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  return parser;
}

}  // namespace

std::variant<ListEntries, WordListProblem> read_kvtml(std::string_view bytes,
                                                      const std::optional<std::string>& language) {
  // Comes first, so an oversized file is turned down before expat is loaded, and the size fits the
  // int that the parse call takes.
  if (bytes.size() > kLargestWordFile) return WordListProblem{0, "larger than 1 MiB"};
  const auto& x = entry_points_once<Expat>();
  if (!x.complete()) return WordListProblem{0, "reading KVTML needs expat (libexpat1): " + x.problem()};
  Reading r(x);
  r.parser = parser_for(x, r);
  if (r.parser == nullptr) return WordListProblem{0, "expat cannot start a parser"};
  // XML_TRUE marks this as the last piece, so a file cut off in the middle, or an empty one, is an
  // error.
  const bool parsed = x.parse(r.parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK;
  WordListProblem problem;
  if (!parsed) {
    // After a stop, expat itself would report only that parsing was aborted, so the handler's
    // reason and position take its place.
    const bool ours = !r.refusal.empty();
    problem.line = ours ? r.refusal_line : x.current_line(r.parser);
    problem.column = ours ? r.refusal_column : x.current_column(r.parser);
    problem.message = ours ? r.refusal : x.error_string(x.get_error_code(r.parser));
  }
  // Freed on both paths, but only after the error's position and message have been read from it.
  x.parser_free(r.parser);
  if (!parsed) return problem;
  return gathered(r, language);
}

}  // namespace orthix
