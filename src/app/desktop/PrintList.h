#pragma once

#include <QDialog>
#include <map>

class QTreeWidget;
class QTreeWidgetItem;

namespace ravo {

struct CAusgabeItem;

/// Lists the prints of all modules, and sends the chosen one to the preview, a printer or a PDF file. Prints
/// that the project does not have are greyed.
class PrintList : public QDialog {
 public:
  PrintList();

 private:
  using Output = void (*)(const CAusgabeItem& item);

  void fillList();
  const CAusgabeItem* chosen() const;
  void send(Output output) const;

  QTreeWidget* list_;
  std::map<const QTreeWidgetItem*, const CAusgabeItem*> printable_;
};

}  // namespace ravo
