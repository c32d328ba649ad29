/*
 * Builds the projects and the large catalog for the benchmarks, and writes out what the design
 * makes of each building. All of it works on one shared current project: a builder starts it
 * afresh, legeAus designs it, and schreibeAuslegung then reads zones, plans and parts from it, so
 * the calls must come in that order. A step that reports failure through a Status goes to
 * verlange, which ends the program, so later steps can count on earlier ones.
 */
#include "Gebaeude.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Json.h"
#include "platform/common/Prompts.h"
#include "platform/host/PartsList.h"
#include "platform/host/ProjectFile.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/plan/model/Plandokument.h"
#include "support/EngineTest.h"

namespace ravo {
namespace {

// Lets callers go on without an error path of their own. std::exit does not unwind the stack, so
// destructors of the callers' local objects do not run.
void verlange(const Status& status) {
  if (status) return;
  std::cerr << status.reason() << '\n';
  std::exit(EXIT_FAILURE);
}

/// The members of both objects; those that both have are joined in turn.
Json vereinige(const Json& basis, const Json& zusatz) {
  Json summe = Json::object();
  // Keys of basis come first and keep their order; those found only in zusatz follow. For example,
  // {"a": {"x": 1}} and {"a": {"y": 2}, "b": {}} give {"a": {"x": 1, "y": 2}, "b": {}}.
  for (const Json& glied : basis.members()) {
    const Json* weiteres = zusatz.find(glied.key());
    // The result of a join is always an object, so a key that both sides have must hold an object
    // in each.
    summe.add(glied.key(), weiteres ? vereinige(glied, *weiteres) : glied);
  }
  for (const Json& glied : zusatz.members()) {
    if (!basis.find(glied.key())) summe.add(glied.key(), glied);
  }
  return summe;
}

/// Keeps the files that the module opens for the user to see, under their own names.
class Dateisammler : public Prompts {
 public:
  explicit Dateisammler(std::string ordner) : ordner_(std::move(ordner)) {}
  void openFile(std::string_view pfad, WhenUnopened /*wennNicht*/) override {
    // Only the file name is kept, so equal names from two zones would land on the same path. That
    // is why each zone gets a folder and a collector of its own.
    verlange(writeFile(joinPath(ordner_, fileNameOf(pfad)), fileContent(std::string(pfad))));
  }

 private:
  std::string ordner_;
};

void schreibeAuslegung(const std::string& ordner) {
  verlange(createFolders(ordner));
  int nummer = 0;
  for (CProElement* zone : sammleLueftungszonen()) {
    CRAVOZentralgeraetSettingsElex* settings = getZentralgeraetSettings(zone, Uebernahme::Ausfuehren);
    // Zones without settings are passed over before the number is raised, so the folders run from
    // zone-001 without gaps.
    if (!settings) continue;
    const std::string zonenordner = joinPath(ordner, formatText("zone-%03d", ++nummer));
    verlange(createFolders(zonenordner));
    Dateisammler sammler(zonenordner);
    // Must be declared after the collector it refers to: it is destroyed first, at the end of each
    // turn, while the collector still exists.
    const ScopedPrompts gesammelt(sammler);
    settings->berechneDruckverlusteUndAbgleich(/*csv=*/true);

    const auto plan = erzeugePlandokument(globalSettings().getLuftmengenplanVersion());
    plan->init(zone);
    plan->erstelle();
    verlange(writeFile(joinPath(zonenordner, "plan.svg"), plan->getSVG()));
  }
  // The parts list and the project file cover all zones, so they are written once, after the loop.
  verlange(writeFile(joinPath(ordner, "parts-list.csv"), partsListCsv(summarise(rkBuildPartsList()))));
  verlange(rkSaveProject(joinPath(ordner, "project.json")));
}

}  // namespace

void baueWohnanlage(int wohnungen) {
  constexpr int kJeGeschoss = 5;
  rkNewProject();
  setZoneLevel(Zonenebene::Wohnung);
  rkGetAktProjekt()->setMitNutzungseinheiten(true);
  for (int i = 0; i < wohnungen; ++i) {
    // Dwellings 0 to 4 share floor 0, and dwelling 5 opens floor 1; 250 dwellings give 50 floors.
    // The floor must be added before its dwelling and the dwelling before its rooms, as none of
    // these calls names a parent.
    if (i % kJeGeschoss == 0) addFloor(formatText("Geschoss %d", i / kJeGeschoss));
    addDwelling(formatText("Wohnung %d", i + 1));
    addRoom("Wohnen", RoomUse::Living, 45);
    addRoom("Schlafen", RoomUse::Bedroom, 30);
    addRoom("Kind", RoomUse::Bedroom, 20);
    addRoom("Arbeiten", RoomUse::Living, 20);
    addRoom("Küche", RoomUse::Kitchen, 45);
    addRoom("Bad", RoomUse::Bath, 45);
    addRoom("WC", RoomUse::Wc, 25);
    addRoom("Flur", RoomUse::Hall);
  }
}

namespace {

// Even rooms are living rooms and odd ones baths, so an odd count has one living room more.
void baueZoneKleinerRaeume(int raeume, int jeGeschoss) {
  rkNewProject();
  for (int i = 0; i < raeume; ++i) {
    if (i % jeGeschoss == 0) addFloor(formatText("Geschoss %d", i / jeGeschoss));
    Raum& raum = addRoom(formatText("Raum %d", i + 1), i % 2 == 0 ? RoomUse::Living : RoomUse::Bath, 14);
    // Lengths run from 3 to 9 and start over every seven rooms: room 6 gets 9, room 7 gets 3
    // again. Since the use alternates every two rooms, both uses meet each length within fourteen
    // rooms.
    getRaumdaten(&raum)->setKanallaenge(3 + i % 7);
  }
}

}  // namespace

void baueGrosseZone(int raeume) {
  constexpr int kJeGeschoss = 10;
  baueZoneKleinerRaeume(raeume, kJeGeschoss);
}

// With as many rooms to a floor as there are rooms, only the first one opens a floor. For zero
// rooms the loop does not run, so there is no division by zero.
void baueGrosseWohnung(int raeume) { baueZoneKleinerRaeume(raeume, raeume); }

void legeAus(const std::string& preset) { verlange(legeProjektAus({.preset = preset})); }

void schreibeGebaeude(const std::string& ordner) {
  baueWohnanlage(250);
  legeAus();
  schreibeAuslegung(joinPath(ordner, "wohnanlage-250"));
  // The element type is spelled out as std::string so that the preset can be appended to the
  // folder name below.
  for (const std::string preset : {"ZENTRAL", "UNTERVERTEILT", "DEZENTRAL"}) {
    baueGrosseZone(60);
    legeAus(preset);
    schreibeAuslegung(joinPath(ordner, "zone-60-" + preset));
  }
  for (const int raeume : {250, 1000}) {
    baueGrosseZone(raeume);
    legeAus();
    schreibeAuslegung(joinPath(ordner, formatText("zone-%d", raeume)));
  }
  rkNewProject();
}

std::string schreibeGrossenKatalog(int artikel, Kurztexte kurztexte) {
  // Set XS0 holds X0 to X19, XS20 the next twenty. The last set may be smaller: 50 articles give
  // sets of 20, 20 and 10.
  constexpr int kJeSet = 20;
  std::string artikelliste;
  std::string sets;
  std::string inhalte;
  std::string verluste;
  for (int i = 0; i < artikel; ++i) {
    const char* komma = i == 0 ? "" : ",";
    const std::string text = kurztexte == Kurztexte::Mit ? formatText("Formteil %d", i) : std::string();
    artikelliste += formatText(R"(%s"X%d": {"text": "%s", "picture": "Bogen90.png"})", komma, i, text);
    // The factor runs from 1 to 9 and repeats: article 8 gets 9, article 9 gets 1.
    verluste += formatText(R"json(%s"X%d": ["%d*(V/100)^2"])json", komma, i, i % 9 + 1);
    if (i % kJeSet == 0) {
      sets += formatText(R"(%s"XS%d": {"0": "Set %d", "8": "0x8"})", komma, i, i);
      // Opening a set also closes the rows and the object of the one before. The last set is
      // closed by the braces of the template below, so the text is well formed only with at least
      // one article.
      inhalte += formatText(R"(%s"XS%d": {"rows": {)", i == 0 ? "" : "}},", i);
    }
    inhalte +=
        formatText(R"(%s"X%d": [0, null, 0, 9, 1, 0, 0, 0, 0, "0x802D"])", i % kJeSet == 0 ? "" : ",", i);
  }
  const Json zusatz = Json::parse(formatText(
      R"({"articles": {%s}, "nodes": {"Lueftung": {"nodes": {
            "WoLuft": {"nodes": {"Sets_Luftkanaele": {"rows": {%s}, "nodes": {%s}}}}}},
            "Druckverluste": {"nodes": {"einfach": {"nodes": {
              "Zuluft": {"rows": {%s}}, "Abluft": {"rows": {%s}}}}}}}}}})",
      artikelliste, sets, inhalte, verluste, verluste));

  const std::string muster = dataFolder() + "Lueftung/Kataloge/Musterluft/";
  const std::string ordner = scratchFolder() + "Gross/";
  verlange(createFolders(ordner));
  // The picture folder is linked, not copied, so the new catalog finds it beside itself as
  // Musterluft does.
  std::filesystem::create_directory_symlink(muster + "BMP", ordner + "BMP");
  const Json katalog = vereinige(Json::parse(fileContent(muster + "catalog.json")), zusatz);
  verlange(writeFile(ordner + "catalog.json", katalog.write()));
  return ordner + "catalog.json";
}

}  // namespace ravo
