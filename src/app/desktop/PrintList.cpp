/*
 * Collects the prints that the modules define, lists them by group, and sends the chosen one to a
 * preview, a printer or a PDF file. Filling the list prepares the items and records the selectable
 * rows in printable_, from which chosen() finds the item of the current row. send() fills that
 * item with data and calls the output function only when the engine has no fault and there is
 * something to print.
 */
#include "app/desktop/PrintList.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/common/Files.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/Registry.h"
#include "platform/print/CAusgabeItem.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/UserAction.h"

namespace ravo {
namespace {

constexpr QSize kListSize(480, 280);
constexpr QSize kPreviewSize(900, 950);

// The wait cursor lasts until the result is returned, so a failure reported from that result
// appears with the normal cursor.
template <class Work>
auto whileWaiting(const Work& work) {
  const WaitCursor waiting;
  return work();
}

void report(const Status& status) {
  if (!status) showFailure(status.reason());
}

// Called before a dialog opens, so that the preview and the print dialog start with the paper the
// engine asks for.
void setUp(QPrinter& printer, const CAusgabeItem& item) {
  printer.setDocName(toQt(item.caption));
  // The layouts bring their own margins.
  printer.setFullPage(true);
  item.engine->setUpPaper(printer);
}

void printOn(QPrinter& printer, const CAusgabeItem& item) {
  report(whileWaiting([&] { return item.engine->print(printer); }));
}

void toPreview(const CAusgabeItem& item) {
  QPrinter printer(QPrinter::HighResolution);
  setUp(printer, item);
  QPrintPreviewDialog preview(&printer);
  preview.setWindowTitle(toQt(item.caption));
  preview.resize(kPreviewSize.boundedTo(preview.screen()->availableSize()));
  // The preview may ask more than once, for instance after a change of the page setup, and the
  // item is printed anew for each request.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* to) { printOn(*to, item); });
  runModal(preview);
}

void toPrinter(const CAusgabeItem& item) {
  QPrinter printer(QPrinter::HighResolution);
  setUp(printer, item);
  QPrintDialog dialog(&printer);
  if (runModal(dialog) == QDialog::Accepted) printOn(printer, item);
}

void toPdf(const CAusgabeItem& item) {
  const CFileDialog dialog{.mode = CFileDialog::Mode::Save,
                           .title = tr("Als PDF speichern"),
                           .initialName = safeFileName(item.caption) + ".pdf",
                           .filter = tr("PDF-Dateien") + " (*.pdf)",
                           .defaultExtension = "pdf"};
  if (const auto path = dialog.DoModal()) report(whileWaiting([&] { return item.engine->writePdf(*path); }));
}

}  // namespace

PrintList::PrintList() : list_(makeChild<QTreeWidget>()) {
  setWindowTitle(translated("Drucken"));
  resize(kListSize);
  list_->setHeaderHidden(true);
  // Comes before the buttons, which take their first enabled state from chosen().
  fillList();

  auto* buttons = makeChild<QDialogButtonBox>(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  const auto addButton = [&](std::string_view caption, Output output) {
    QPushButton* button = buttons->addButton(translated(caption), QDialogButtonBox::ActionRole);
    button->setEnabled(chosen() != nullptr);
    connect(list_, &QTreeWidget::currentItemChanged, button,
            [this, button] { button->setEnabled(chosen() != nullptr); });
    connect(button, &QPushButton::clicked, this, [this, output] { send(output); });
    return button;
  };
  QPushButton* preview = addButton("&Vorschau…", toPreview);
  addButton("&Drucken…", toPrinter);
  addButton("&PDF…", toPdf);
  // Going through the button means that a double click on a heading or a greyed row does nothing,
  // because a disabled button ignores click().
  connect(list_, &QTreeWidget::itemDoubleClicked, preview, &QPushButton::click);

  auto* layout = makeChild<QVBoxLayout>(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);
  preview->setDefault(true);
}

void PrintList::fillList() {
  // The modules define their prints whenever the dialog is made, and the groups are read
  // afterwards.
  for (const CRkModuleItem& entry : rkGetModules()) entry.module->definiereDruckausgaben();
  for (const CAusgabeItem* group : rkGetAusgaben()) {
    auto* groupRow = makeChild<QTreeWidgetItem>(list_, QStringList(toQt(group->caption)));
    for (const CAusgabeItem& item : group->items) {
      auto* row = makeChild<QTreeWidgetItem>(groupRow, QStringList(toQt(item.caption)));
      // A print whose layout is missing stays in reach, so that choosing it says why it cannot be printed.
      row->setDisabled(!item.prepare() && item.engine->fault());
      // A Status is true without a fault, so a row is greyed when its item cannot be prepared
      // although the engine is fine. Greyed rows stay out of printable_.
      if (row->isDisabled()) continue;
      if (printable_.empty()) list_->setCurrentItem(row);
      // The pointer leads into the group's own items, so these must stay in place while the dialog
      // is open.
      printable_[row] = &item;
    }
    groupRow->setExpanded(group->expanded);
  }
}

// Null for a group heading, a greyed row or no current row.
const CAusgabeItem* PrintList::chosen() const {
  const auto found = printable_.find(list_->currentItem());
  return found != printable_.end() ? found->second : nullptr;
}

void PrintList::send(Output output) const {
  // Needs a chosen item; the buttons are disabled without one.
  const CAusgabeItem& item = *chosen();
  const bool filled = whileWaiting([&] { return item.fill(); });
  // A fault outranks an empty result, so the user reads the engine's reason and not that there is
  // nothing to print.
  if (const Status& fault = item.engine->fault(); !fault) {
    showFailure(fault.reason());
  } else if (filled) {
    output(item);
  } else {
    showNotice(ravo::tr("Es gibt nichts zu drucken."));
  }
}

}  // namespace ravo
