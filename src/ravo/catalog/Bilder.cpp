/*
 * Finds pictures by trying a fixed list of extensions on a name, and lists or deletes the files of
 * a folder. The searches for legend, logo and named pictures all end in findeBild(). Those that
 * start from getKatalogBildordner() also leave the project's catalog selected in the library.
 */
#include "ravo/catalog/Bilder.h"

#include <fstream>
#include <initializer_list>

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "ravo/catalog/KatalogWahl.h"

namespace ravo {
namespace {

std::string findeBild(std::string_view ordner, std::string_view name,
                      std::initializer_list<std::string_view> endungen) {
  if (ordner.empty() || !isPlainFileName(name)) return {};
  // The order of the extensions is the precedence: Logo.png wins over Logo.bmp.
  for (const std::string_view endung : endungen) {
    std::string pfad = joinPath(ordner, name).append(endung);
    if (fileExists(pfad)) return pfad;
  }
  return {};
}

std::string findeLogo(std::string_view ordner) {
  return findeBild(ordner, "Logo", {".png", ".bmp", ".tif", ".jpg"});
}

}  // namespace

std::string getKatalogBildordner() {
  const MatNode katalog = projektKatalog();
  if (!katalog) return {};
  // The folder query names no catalog, so the project's has to be selected first.
  MatSelectCatalog(katalog);
  return MatGetCatalogFolder("BMP");
}

std::string getLegendeBild() {
  return findeBild(getKatalogBildordner(), "LMP_Legende", {".png", ".bmp", ".tif", ".jpg", ".tga"});
}

std::string getLogoBild(std::string_view ordner) { return fileNameOf(findeLogo(ordner)); }

std::string getBildPfadBMP() { return findeLogo(getKatalogBildordner()); }

std::string getBildInOrdner(std::string_view ordner, std::string_view name) {
  // The empty extension comes first, so a name that already has its extension is taken as it is.
  return findeBild(ordner, name, {"", ".png", ".bmp", ".tif", ".jpg"});
}

std::vector<std::string> listeDateienImOrdner(std::string_view ordner) {
  if (ordner.empty()) return {};
  return listFiles(ordner);
}

void loescheDateienMitEndung(std::string_view ordner, std::string_view endung) {
  if (endung.empty()) return;
  for (const std::string& pfad : listeDateienImOrdner(ordner)) {
    const bool passt = equalsIgnoreCase(telStrUtil::SubStrRightFromLastOccurence(pfad, '.'), endung);
    // The temporary stream is closed again before removeFile() runs.
    if (passt && std::ifstream(pfad).is_open()) removeFile(pfad);
  }
}

}  // namespace ravo
