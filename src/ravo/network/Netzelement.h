#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/CProElement.h"
#include "ravo/module/Kennungen.h"
#include "ravo/settings/Ortsverweis.h"

namespace ravo {

class CLDrosselelement;
class CLDurchlass;
class DatensatzLeser;
class DatensatzSchreiber;

/// Offsets into the module's strip of tree images.
enum class Baumbild {
  Zentralgeraet = 0,
  Verteiler = 2,
  Durchlass = 4,
  Aussenluft = 6,
  Fortluft = 8,
  Zuluft = 10,
  Abluft = 12,
  TStueck = 14,
  Einlass = 16,
  Auslass = 18,
};

/// What a value that is kept for a calculation stage rests on, besides the networks' tree, their sets and the
/// rooms' flows.
enum class Stufenumfang {
  Netz,      ///< Nothing more: flows, connection lists, strand paths.
  Verluste,  ///< Also the throttle lists and the components of the losses: strand throttles and components.
};

/// A stage of the calculation during which the networks' tree, sets and room flows stand still: the loss
/// calculation, in which only losses and throttles are made, and the balancing with the files that document
/// it, in which only throttle settings and strand sums change. While one is open, network elements keep what
/// they work out from the tree in `Stufenwert`s and answer every later question from them, so a question
/// costs the same however large the network is.
///
/// What is kept is built on the first question after the stage opens. It is all dropped at once when the
/// stage opens, when it closes, and whenever a network's tree changes, by moving the stage's stamp on; values
/// of `Stufenumfang::Verluste` also whenever a throttle list changes, and are kept only in a stage of that
/// scope. Outside a stage nothing is kept and every question walks the tree.
class [[nodiscard]] Rechenstufe {
 public:
  explicit Rechenstufe(Stufenumfang umfang);
  ~Rechenstufe();
  Rechenstufe(const Rechenstufe&) = delete;
  Rechenstufe& operator=(const Rechenstufe&) = delete;

  /// The stamp of the values of that scope that hold now; 0 while they are not kept.
  static std::uint64_t stempel(Stufenumfang umfang);
  /// Drops every kept value. Tree changes call it.
  static void verwirf();
  /// Drops the values of `Stufenumfang::Verluste`. A new or deleted throttle list calls it.
  static void verwirfVerluste();

  // While values of `Stufenumfang::Verluste` are kept, what changed since they were built is listed, so that
  // the balancing can sum again only the strands that a step has touched.

  /// A throttle whose setting or use has changed.
  static void meldeDrossel(const CLDrosselelement& drossel);
  static std::span<const CLDrosselelement* const> geaenderteDrosseln();
  /// A terminal whose strand loss has changed.
  static void meldeStrang(CLDurchlass& strang);
  static std::span<CLDurchlass* const> geaenderteStraenge();

 private:
  Stufenumfang vorher_;
};

/// A value that an element keeps for one stage of the calculation.
template <class T, Stufenumfang kUmfang = Stufenumfang::Netz>
class Stufenwert {
 public:
  Stufenwert() = default;
  // A copy belongs to another element, so it keeps nothing.
  Stufenwert(const Stufenwert& /*anderer*/) {}
  Stufenwert& operator=(const Stufenwert& /*anderer*/) {
    stempel_ = 0;
    return *this;
  }
  ~Stufenwert() = default;

  /// Kept from an earlier question in this stage, or worked out by `berechne` now.
  T hole(auto berechne) const {
    const std::uint64_t stempel = Rechenstufe::stempel(kUmfang);
    if (stempel == 0) return berechne();
    if (stempel_ != stempel) {
      wert_ = berechne();
      stempel_ = stempel;
    }
    return wert_;
  }

 private:
  mutable T wert_{};
  mutable std::uint64_t stempel_ = 0;
};

/// What the six element classes of a duct network share: one record, a tree image, a location in the
/// building and the messages of the last check.
/// A derived class names its type code as `kType` and the key of its record as `kKey`.
class Netzelement : public CProElement {
 public:
  std::string_view GetKey() const final { return key_; }
  bool readAttribute(std::string_view key, CProAttBase& record) final;
  int getImageIndex() const final;

  /// The building part to which the element and its parts-list rows belong: a unit's zone, a terminal's
  /// room. 0 when unset.
  ElementId getOrtId() const { return ort_.id(); }
  void setOrtId(ElementId ort) {
    ort_.setze(ort);
    Rechenstufe::verwirf();
  }

  /// What the checks have found since the last reset, as pages and dialogs show it.
  const std::vector<std::string>& getMeldungen() const { return meldungen_; }
  bool hatMeldungen() const { return getErrorCount() > 0 || !meldungen_.empty(); }

  // Each counts the message, lists it here after "Fehler: " or "Warnung: ", and hands it to the host.
  // The text is translated already. `hostPraefix` stands before it in the host's list only.
  void meldeFehler(const std::string& text, std::string_view hostPraefix = {});
  void meldeWarnung(const std::string& text, std::string_view hostPraefix = {});

  // The single steps, for a message that does not take all three.
  void zaehleFehler() { setErrorCount(getErrorCount() + 1); }
  void merkeMeldung(std::string text) { meldungen_.push_back(std::move(text)); }
  static std::string alsFehler(std::string_view text);
  static std::string alsWarnung(std::string_view text);

  /// Empties the list and sets the error count to 0.
  void loescheMeldungen();

 protected:
  Netzelement(enProType type, std::string_view key, std::string name = {})
      : CProElement(type, std::move(name)), key_(key) {}

  /// Reads the fields of the element's own record, in the order of writeAttribute().
  virtual void leseDatensatz(CProAttBase& record) = 0;
  virtual Baumbild getBaumbild() const = 0;

  // For a class that lists its fields once for both directions; see Datensatzfelder.h.
  void namensFeld(DatensatzSchreiber& satz) const;
  void namensFeld(DatensatzLeser& satz);
  void ortsFeld(DatensatzSchreiber& satz) const;
  void ortsFeld(DatensatzLeser& satz);

  /// CanDelete() of the elements that go only together with their parent: outlet, T-piece and component.
  bool darfMitgeloeschtWerden(const CProElement* deletionRoot) const;

 private:
  std::string_view key_;
  Ortsverweis ort_{*this};
  std::vector<std::string> meldungen_;
};

}  // namespace ravo
