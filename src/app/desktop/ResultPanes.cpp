/*
 * Fills three lists below the pages: the host's messages, pairs of labels and values, and the
 * parts list. refresh() rebuilds the messages and the parts from the host's current data, while
 * showInfo() gets its lines from the caller. A refill builds the complete rows and leaves it to
 * TextList to find out what changed. A click, a double click or Enter leads from the row number
 * back to the message at the same position in rkGetMessages(), so the rows must keep that order.
 */
#include "app/desktop/ResultPanes.h"

#include <QShortcut>
#include <QStyle>
#include <algorithm>
#include <map>
#include <utility>

#include "app/desktop/TextList.h"
#include "platform/host/PartsList.h"
#include "platform/ui/QtBridge.h"

namespace ravo {
namespace {

using Columns = std::vector<TextList::Column>;

// Line breaks become blanks, since the lists give all rows the same height.
QString oneLine(std::string_view text) { return toQt(text).simplified(); }

Columns messageColumns() { return {{translated("Art")}, {translated("Ort")}, {translated("Meldung")}}; }

Columns partsColumns() {
  return {{translated("Menge"), Qt::AlignRight},
          {translated("Einheit")},
          {translated("Artikelnummer")},
          {translated("Bezeichnung")}};
}

QStyle::StandardPixmap iconOf(Severity severity) {
  if (severity == Severity::Error) return QStyle::SP_MessageBoxCritical;
  return severity == Severity::Warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation;
}

/// "label:\t value $ unit" as two cells. A line without a value is a heading.
void appendInfoLine(TextList::Row& row, std::span<const std::string> lines, std::size_t index) {
  // "Flow:\t 120 $ m³/h" becomes the cells "Flow:" and "120 m³/h"; "General" has no tab and
  // becomes a bold cell and an empty one. An index past the end still adds two cells, which keeps
  // the right half in its columns.
  const QString line = index < lines.size() ? toQt(lines[index]) : QString();
  const QString value = line.section('\t', 1).replace(" $ ", " ").simplified();
  row.push_back({.text = line.section('\t', 0, 0).simplified(), .bold = !line.contains('\t')});
  row.push_back({value});
}

}  // namespace

ResultPanes::ResultPanes(const MessageHandler& chosen, const MessageHandler& opened)
    : messages_(makeChild<TextList>(messageColumns())),
      info_(makeChild<TextList>(Columns(4))),
      parts_(makeChild<TextList>(partsColumns())) {
  messages_->setObjectName("messages");
  info_->setObjectName("info");
  parts_->setObjectName("parts");
  info_->setHeaderHidden(true);
  addTab(messages_, translated("Meldungen"));
  addTab(info_, translated("Informationen"));
  addTab(parts_, translated("Stückliste"));

  const auto withMessage = [](MessageHandler handler) {
    return [handler = std::move(handler)](const QModelIndex& index) {
      // The rows date from the last refresh, while the messages are read now, so a row may lie
      // beyond their end.
      if (!index.isValid() || index.row() >= std::ssize(rkGetMessages())) return;
      // The handler may recalculate, and so replace the list.
      const HostMessage message = rkGetMessages()[index.row()];
      handler(message);
    };
  };
  // A double click begins with a click, so `chosen` runs before `opened`.
  connect(messages_, &TextList::clicked, this, withMessage(chosen));
  connect(messages_, &TextList::doubleClicked, this, withMessage(opened));
  auto* enter = makeChild<QShortcut>(QKeySequence(Qt::Key_Return), messages_);
  // Limits Return to the focused message list, so that the key keeps its meaning in other widgets.
  enter->setContext(Qt::WidgetShortcut);
  connect(enter, &QShortcut::activated, this,
          [this, go = withMessage(chosen)] { go(messages_->currentIndex()); });
  // The parts list is skipped while hidden, so it has to be built when its tab is opened.
  connect(this, &QTabWidget::currentChanged, this, &ResultPanes::refreshPartsList);
}

void ResultPanes::refresh() {
  refreshMessages();
  refreshPartsList();
}

void ResultPanes::showInfo(std::span<const std::string> left, std::span<const std::string> right) {
  // The longer side sets the number of rows: with 3 lines left and 5 right there are 5 rows, the
  // last two empty on the left.
  std::vector<TextList::Row> rows(std::max(left.size(), right.size()));
  for (std::size_t index = 0; index < rows.size(); ++index) {
    appendInfoLine(rows[index], left, index);
    appendInfoLine(rows[index], right, index);
  }
  info_->setRows(std::move(rows));
}

void ResultPanes::refreshMessages() {
  // Asks the style for an icon once per severity in a refill, not once per message.
  std::map<Severity, QIcon> icons;
  std::vector<TextList::Row> rows;
  for (const HostMessage& message : rkGetMessages()) {
    QIcon& icon = icons[message.severity];
    if (icon.isNull()) icon = style()->standardIcon(iconOf(message.severity));
    rows.push_back({{.text = toQt(severityText(message.severity)), .icon = icon},
                    {oneLine(messageLocation(message))},
                    {oneLine(message.text)}});
  }
  const QString count = rows.empty() ? QString() : QString(" (%1)").arg(rows.size());
  const QString title = translated("Meldungen") + count;
  // Setting the same title lays out and paints the whole pane again.
  if (tabText(indexOf(messages_)) != title) setTabText(indexOf(messages_), title);
  messages_->setRows(std::move(rows));
}

void ResultPanes::refreshPartsList() {
  if (currentWidget() != parts_) return;
  std::vector<TextList::Row> rows;
  QString openHeading;
  for (const PartsListRow& part : summarise(rkBuildPartsList())) {
    const QString heading = oneLine(part.title) + " – " + oneLine(part.heading);
    // A heading row appears where the heading differs from that of the part before, so A, A, B
    // gives two. Parts without a title get none, but still replace openHeading; a titled group
    // that resumes after them is headed again.
    if (std::exchange(openHeading, heading) != heading && !part.title.empty()) {
      rows.push_back({{}, {}, {}, {.text = heading, .bold = true}});
    }
    const QString note = part.alternative ? translated("Alternative:") + ' ' : QString();
    rows.push_back({{toQt(numberText(part.quantity))},
                    {toQt(part.unit.empty() ? "m" : part.unit)},
                    {toQt(MatGetArtikelKey(part.article))},
                    {note + oneLine(MatGetArtikelText(part.article))}});
  }
  parts_->setRows(std::move(rows));
}

}  // namespace ravo
