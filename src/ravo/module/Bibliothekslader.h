#pragma once

#include <string>
#include <string_view>

// Binds the libraries that lie beside the module and are loaded only when they are first needed.

namespace ravo {

struct Bibliotheksfunktion {
  std::string bibliothek;
  const char* name = "";
  /// Stands for the function in the message about a library that lacks it.
  int nummer = 0;
};

/// The module's file. A program that has the module linked in answers the same.
std::string getModulPfad();

/// The first of the places around the folder at which the library exists; else the last of them.
std::string sucheBibliothekspfad(std::string_view ordner, std::string_view name);

/// Loads the library and gives the function's address. When either is missing it tells the user and gives
/// null; a caller keeps the result, so that the user is told once.
void* bindeFunktion(const Bibliotheksfunktion& funktion, const std::string& modulPfad = getModulPfad());

}  // namespace ravo
