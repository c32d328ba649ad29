/*
 * Finds a function in a library that is loaded on demand. A library already in memory is used
 * first; otherwise its name decides whether it is loaded directly or looked for in the folders
 * around the module. What fails on the way is reported to the user, and the caller gets null.
 */
#include "ravo/module/Bibliothekslader.h"

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/SharedLibrary.h"
#include "platform/common/Text.h"

namespace ravo {
namespace {

/// What the names of the libraries begin with that are kept in a folder "Tools".
constexpr std::string_view kToolsPraefix = "UtilV1_";

SharedLibrary ladeBibliothekAusOrdner(const std::string& name, const std::string& modulPfad,
                                      std::string_view unterordner) {
  return SharedLibrary::load(sucheBibliothekspfad(joinPath(folderOf(modulPfad), unterordner), name));
}

SharedLibrary DelayLoadNotifyHook(const std::string& name, const std::string& modulPfad) {
  // Comes before the test of the name, so a loaded library is reused wherever it came from.
  if (const SharedLibrary geladen = SharedLibrary::findLoaded(name)) return geladen;
  // A name shorter than the prefix is compared whole and does not match. Case is ignored, so
  // "utilv1_x.so" is looked for in the Tools folders, while "x.so" is loaded by its bare name.
  if (!equalsIgnoreCase(name.substr(0, kToolsPraefix.size()), kToolsPraefix))
    return SharedLibrary::load(name);

  SharedLibrary bibliothek = ladeBibliothekAusOrdner(name, modulPfad, "Tools");
  if (!bibliothek) bibliothek = ladeBibliothekAusOrdner(name, modulPfad, "../Tools");
  // The first miss passes without a message, as the second folder is still to be tried; the error
  // shown is that of the last attempt.
  if (!bibliothek) showFailure(formatText("\nError loading module: %s\n%d", name, bibliothek.error()));
  return bibliothek;
}

void DelayLoadFehlerHook(const SharedLibrary& bibliothek, const Bibliotheksfunktion& funktion,
                         const std::string& modulPfad) {
  // An empty library means that it could not be loaded; a loaded one means that it lacks the
  // function.
  const std::string_view format =
      bibliothek
          ? "Error in %s!\nRequired program part %s is not compatible with the current program version.\n"
            "Missing function: No. %d"
          : "Error in %s!\nRequired program part %s cannot be found.";
  showFailure(formatText(format, modulPfad, funktion.bibliothek, funktion.nummer));
}

}  // namespace

std::string getModulPfad() { return libraryFolder() + "RAVO.so"; }

std::string sucheBibliothekspfad(std::string_view ordner, std::string_view name) {
  std::string pfad;
  for (const std::string_view ort :
       {"", "../Common Files/Dll", "../../Common Files/Dll", "../../../Common Files/Dll", "Tools"}) {
    pfad = joinPath(joinPath(ordner, ort), name);
    // Without a hit, pfad keeps the last place tried, under "Tools", so the result is never empty
    // and the load itself reports the failure.
    if (fileExists(pfad)) break;
  }
  return pfad;
}

void* bindeFunktion(const Bibliotheksfunktion& funktion, const std::string& modulPfad) {
  const SharedLibrary bibliothek = DelayLoadNotifyHook(funktion.bibliothek, modulPfad);
  void* adresse = bibliothek.resolve(funktion.name);
  if (!adresse) DelayLoadFehlerHook(bibliothek, funktion, modulPfad);
  return adresse;
}

}  // namespace ravo
