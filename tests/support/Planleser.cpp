/*
 * Searches the SVG text line by line with plain string matching instead of parsing it. Lines that
 * hold a given tag start are kept and one attribute is cut out of each, which works only while a
 * tag and its attributes share a line. Well-formedness is left to xmllint, run on a scratch copy.
 */
#include "support/Planleser.h"

#include <stdexcept>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "support/Process.h"
#include "support/ProjectTest.h"

namespace ravo {
namespace {

std::vector<std::string> attribute(std::string_view svg, std::string_view anfang, std::string_view name) {
  // The leading space keeps a search for "d" from matching the end of "id".
  const std::string schluessel = formatText(" %s=\"", name);
  std::vector<std::string> werte;
  for (const std::string& zeile : zeilenMit(svg, anfang)) {
    if (const std::size_t stelle = zeile.find(schluessel); stelle != std::string::npos) {
      werte.push_back(telStrUtil::GetSubStr(zeile.substr(stelle), 2, '"'));
    }
  }
  return werte;
}

}  // namespace

std::vector<std::string> zeilenMit(std::string_view svg, std::string_view text) {
  std::vector<std::string> zeilen = split(svg, '\n');
  std::erase_if(zeilen, [&](const std::string& zeile) { return !contains(zeile, text); });
  return zeilen;
}

std::vector<std::string> strangpfade(std::string_view svg, std::string_view strang) {
  // The open end takes every path of the run, while "_path" keeps run 5 from matching 57.
  return attribute(svg, formatText("<path id=\"Kanallaenge_%s_path", strang), "d");
}

std::vector<std::string> gruppenlagen(std::string_view svg, std::string_view id) {
  return attribute(svg, formatText("<g id=\"%s\"", id), "transform");
}

std::string maengel(std::string_view svg) {
  const std::string pfad = scratchFolder() + "plan.svg";
  if (const Status status = writeFile(pfad, svg); !status) throw std::runtime_error(status.reason());
  const ProcessResult pruefung = runProgram({"xmllint", "--noout", pfad});
  std::string befund = pruefung.status == 0 ? "" : "not well-formed: " + pruefung.errors;
  for (const char* zahl : {"nan", "inf"}) {
    for (const char davor : std::string_view("\"(,- ML")) {
      // The character before the word tells a number from a name: ",nan" and "-inf" count, the
      // "nan" in "Finanz" doesn't.
      befund += join(zeilenMit(svg, davor + std::string(zahl)), "\n");
    }
  }
  return befund;
}

}  // namespace ravo
