/*
 * Fills and queries a QComboBox that belongs to a window. Each entry holds its shown text and,
 * under two roles of its own, a number and the exact bytes it was added with, so lookups do not
 * depend on how the text was tidied for display. Filling, clearing and selecting from code block
 * the box's signals, so handlers react only to other changes. Adding an entry also widens the list
 * and, for several lines, heightens the field.
 */
#include "platform/ui/CComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

#include "platform/ui/QtBridge.h"

namespace ravo {
namespace {

constexpr int kDataRole = Qt::UserRole;
constexpr int kExactTextRole = Qt::UserRole + 1;
/// In characters. Without a limit one long catalog text would widen the whole form.
constexpr int kLeastWidth = 14;
constexpr int kListPadding = 32;

/// Shows the whole text of the chosen entry when the field is too narrow for it. The list is wide enough.
class ClippedTextTip : public QObject {
 public:
  explicit ClippedTextTip(QComboBox& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

 private:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // A tip set on the box itself goes first: false leaves the event to Qt, which shows that one.
    if (event->type() != QEvent::ToolTip || !box_.toolTip().isEmpty()) return false;
    const QString text = box_.currentText();
    if (fits(text)) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Qt::convertFromPlainText(text), &box_);
    }
    return true;
  }

  bool fits(const QString& text) const {
    QStyleOptionComboBox option;
    option.initFrom(&box_);
    option.editable = box_.isEditable();
    const int width = box_.style()
                          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box_)
                          .width();
    // Each line is measured by itself, since the widest one decides: with 100 pixels of room,
    // lines of 80 and 90 fit, although together they would not.
    return std::ranges::all_of(text.split('\n'), [&](const QString& line) {
      return box_.fontMetrics().horizontalAdvance(line) <= width;
    });
  }

  QComboBox& box_;
};

}  // namespace

CComboBox::CComboBox(CWnd& window, int id, Order order)
    : box_(requireControl<QComboBox>(window, id)), order_(order) {
  // Text typed into an editable box does not become an entry on Enter.
  box_.setInsertPolicy(QComboBox::NoInsert);
  // A form may have the box as wide as its longest entry.
  if (box_.sizeAdjustPolicy() != QComboBox::AdjustToContents) {
    box_.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  }
  if (box_.minimumContentsLength() == 0) box_.setMinimumContentsLength(kLeastWidth);
  box_.setMaxVisibleItems(16);
  makeChild<ClippedTextTip>(box_);
}

void CComboBox::keepLineBreaks() {
  // Entries already added have had their breaks replaced, so this has to come before AddString.
  multiLine_ = true;
  box_.setItemDelegate(makeChild<QStyledItemDelegate>(&box_));
}

void CComboBox::ResetContent() {
  const QSignalBlocker silent(box_);
  box_.clear();
  // AddString only ever raises this minimum, so without the reset the list would stay as wide as
  // its longest former entry.
  box_.view()->setMinimumWidth(0);
}

int CComboBox::AddString(std::string_view text, ItemData data) {
  const QSignalBlocker silent(box_);
  QString shown = displayText(text).trimmed();
  if (!multiLine_) shown.replace('\n', ' ');

  int index = GetCount();
  // Walks back from the end past greater entries, ignoring case. Equal ones stay in the order of
  // adding: "birke" put into "Ahorn", "Birke", "Eiche" gets index 2.
  while (order_ == Order::Sorted && index > 0 &&
         QString::localeAwareCompare(box_.itemText(index - 1).toLower(), shown.toLower()) > 0) {
    --index;
  }
  // Qt may select the first entry put into an empty box. Taking that back also clears the edit
  // field, so what was typed is kept beforehand and restored.
  const bool hadSelection = GetCurSel() != kNone;
  const QString typed = box_.currentText();
  box_.insertItem(index, shown);
  box_.setItemData(index, static_cast<qlonglong>(data), kDataRole);
  box_.setItemData(index, QByteArray(text.data(), std::ssize(text)), kExactTextRole);
  if (!hadSelection) {
    box_.setCurrentIndex(kNone);
    box_.setEditText(typed);
  }

  const int width = box_.fontMetrics().size(0, shown).width() + kListPadding;
  box_.view()->setMinimumWidth(std::max(box_.view()->minimumWidth(), width));
  fitHeightTo(index);
  // A box that its form has as wide as its entries grows with them, and its window with it.
  if (box_.sizeAdjustPolicy() == QComboBox::AdjustToContents)
    box_.setMinimumWidth(std::max(box_.minimumWidth(), box_.sizeHint().width()));
  // In a sorted box a later entry may move this one, so the index holds only until the next
  // insertion.
  return index;
}

int CComboBox::GetCount() const { return box_.count(); }

int CComboBox::GetCurSel() const { return box_.currentIndex(); }

void CComboBox::SetCurSel(int index) {
  const QSignalBlocker silent(box_);
  box_.setCurrentIndex(index);
}

std::string CComboBox::GetLBText(int index) const {
  return box_.itemData(index, kExactTextRole).toByteArray().toStdString();
}

CComboBox::ItemData CComboBox::GetItemData(int index) const {
  // An index without an entry gives 0, the same as an entry whose number is 0.
  return box_.itemData(index, kDataRole).toLongLong();
}

int CComboBox::FindStringExact(std::string_view text) const {
  for (int index = 0; index < GetCount(); ++index) {
    if (GetLBText(index) == text) return index;
  }
  return kNone;
}

int CComboBox::FindItemData(ItemData data) const {
  return box_.findData(static_cast<qlonglong>(data), kDataRole);
}

void CComboBox::fitHeightTo(int index) {
  const int furtherLines = static_cast<int>(box_.itemText(index).count('\n'));
  if (furtherLines == 0) return;
  // A hint of 24 pixels and two breaks at a line spacing of 16 give 24 + 2 * 16 = 56.
  const int height = box_.sizeHint().height() + furtherLines * box_.fontMetrics().lineSpacing();
  box_.setMinimumHeight(std::max(box_.minimumHeight(), height));
}

bool selectItemInComboBoxWithItemData(CComboBox& box, CComboBox::ItemData data) {
  const int index = box.FindItemData(data);
  // Without a match the present selection stays.
  if (index != CComboBox::kNone) box.SetCurSel(index);
  return index != CComboBox::kNone;
}

}  // namespace ravo
