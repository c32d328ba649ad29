/*
 * Draws the cells of a grid and runs their editors, both from the CellLook that the model returns
 * for an index. An edit does not go into the model: committing an editor stores the new text in
 * pending_, and deliverEdit hands it to the owner's handler once the view has closed the editor.
 * The owner may therefore rebuild the rows inside that handler. Closing is noticed by two paths,
 * the closeEditor signal and destroyEditor, and whichever comes first delivers the edit.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/ui/QtBridge.h"
#include "platform/ui/grid/GridParts.h"

namespace ravo {
namespace {

constexpr int kButtonWidth = 22;
constexpr int kListPadding = 32;
constexpr Color kWhite = 0xFFFFFF;
/// The owners' colours are strong; as a tint they leave the text legible, in a dark theme too.
constexpr int kTintAlpha = 90;

bool offersChoices(const CellLook& look) { return look.editable && !look.choices.empty(); }

/// Where the button or the arrow of a choice lies.
QRect buttonRect(const QRect& cell) {
  // A cell from x = 0 and 100 wide gives the strip from 78 on, 22 wide; one only 15 wide gives the
  // whole cell.
  return cell.adjusted(std::max(0, cell.width() - kButtonWidth), 0, 0, 0);
}

class CellDelegate : public QStyledItemDelegate, public GridDelegate {
 public:
  CellDelegate(QTableView& view, Handlers handlers) : view_(view), handlers_(std::move(handlers)) {
    view.setItemDelegate(this);
    // Connected after the view, which closes the editor first.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { deliverEdit(); });
  }

  // The view hides an editor when it closes it and deletes it later, so a widget that still exists
  // does not prove that editing goes on.
  bool isEditing() const override { return editor_ && !editor_->isHidden(); }

  void finishEditing() override {
    if (!isEditing()) return;
    QWidget* editor = editor_;
    // The view answers commitData with setModelData, which reads the editor, and closeEditor by
    // giving the editor up, so the commit has to come first.
    emit commitData(editor);
    emit closeEditor(editor);
  }

 private:
  struct Edit {
    int column;
    int row;
    std::string text;
  };

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const CellLook look = lookOf(index);
    paintBackground(*painter, option, look);

    QStyleOptionViewItem content = option;
    // The base class would draw its own highlight, hover and focus; here the selection is a tint
    // under the content and the focus a frame over it.
    content.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    content.font.setItalic(look.computed);
    if (look.locked) {
      content.palette.setBrush(QPalette::Text, option.palette.brush(QPalette::Disabled, QPalette::Text));
    }
    const bool hasSecondLine = option.rect.height() >= 2 * option.fontMetrics.lineSpacing();
    content.features.setFlag(QStyleOptionViewItem::WrapText, hasSecondLine);
    if (look.button || offersChoices(look)) content.rect.setRight(buttonRect(option.rect).left());
    QStyledItemDelegate::paint(painter, content, index);

    if (look.button) paintButton(*painter, option);
    if (offersChoices(look)) paintArrow(*painter, option);
    if (option.state & QStyle::State_HasFocus) {
      painter->save();
      painter->setPen(
          QPen(option.palette.color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
      painter->restore();
    }
  }

  static void paintBackground(QPainter& painter, const QStyleOptionViewItem& option, const CellLook& look) {
    const auto tint = [&](QColor color, int alpha) {
      color.setAlpha(alpha);
      painter.fillRect(option.rect, color);
    };
    // The tints are translucent and need an opaque base; a selected cell with a colour shows both,
    // the highlight at 90 / 2 = 45.
    painter.fillRect(option.rect, option.palette.base());
    if (look.color != kWhite) tint(toQtColor(look.color), kTintAlpha);
    if (option.state & QStyle::State_Selected)
      tint(option.palette.color(QPalette::Highlight), kTintAlpha / 2);
  }

  void paintButton(QPainter& painter, const QStyleOptionViewItem& option) const {
    QStyleOptionButton button;
    button.initFrom(&view_);
    button.state = (option.state & QStyle::State_Enabled) | QStyle::State_Raised;
    button.rect = buttonRect(option.rect).adjusted(0, 1, -1, -1);
    button.text = QStringLiteral("…");
    view_.style()->drawControl(QStyle::CE_PushButton, &button, &painter);
  }

  void paintArrow(QPainter& painter, const QStyleOptionViewItem& option) const {
    QStyleOptionViewItem arrow = option;
    arrow.rect = buttonRect(option.rect).adjusted(5, 0, -5, 0);
    view_.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter);
  }

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    const bool cutOff = index.isValid() && sizeHint(option, index).width() > option.rect.width();
    QToolTip::showText(event->globalPos(), cutOff ? toolTipText(lookOf(index).text) : QString(), view);
    return true;
  }

  bool editorEvent(QEvent* event, QAbstractItemModel* /*model*/, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    if (mouse.button() != Qt::LeftButton || !buttonRect(option.rect).contains(mouse.pos())) return false;
    // A copy, taken before the handler runs: the handler may reload the grid, and the return value
    // still has to tell what was clicked.
    const CellLook look = lookOf(index);
    if (look.button) {
      handlers_.buttonClicked(index.column(), index.row());
    } else if (offersChoices(look)) {
      view_.edit(index);
    }
    return look.button || offersChoices(look);
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                        const QModelIndex& index) const override {
    // Kept for the whole edit: setModelData looks up the chosen entry here and compares the result
    // with this text.
    edited_ = lookOf(index);
    if (edited_.choices.empty()) {
      auto* field = makeChild<QLineEdit>(ravo::displayText(edited_.text), parent);
      field->setFrame(false);
      field->setAlignment(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
      editor_ = field;
    } else {
      editor_ = createChoiceEditor(parent);
    }
    return editor_;
  }

  QComboBox* createChoiceEditor(QWidget* parent) const {
    auto* box = makeChild<QComboBox>(parent);
    box->setItemDelegate(makeChild<QStyledItemDelegate>(box));
    for (const std::string& choice : edited_.choices) box->addItem(ravo::displayText(choice));
    // A text that is not among the choices gives -1 and leaves the box without a selection;
    // setModelData then records nothing unless the user picks an entry.
    box->setCurrentIndex(box->findText(ravo::displayText(edited_.text)));
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + kListPadding);
    connect(box, &QComboBox::activated, this, [this] { const_cast<CellDelegate*>(this)->finishEditing(); });
    // The view places and shows the editor only after createEditor has returned, so the popup
    // waits for the event loop. With box as context, the call lapses if the editor is gone by
    // then.
    QTimer::singleShot(0, box, [box] {
      if (box->isVisible()) box->showPopup();
    });
    return box;
  }

  /// An editor is filled once, when it is created.
  void setEditorData(QWidget* /*editor*/, const QModelIndex& /*index*/) const override {}

  // Leaves the model alone and only records a change. isModified stays false until the user edits
  // the field, so an untouched text is not read back at all, and one typed and then restored drops
  // out in the last comparison.
  void setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const override {
    std::optional<std::string> text;
    if (const auto* box = qobject_cast<QComboBox*>(editor); box && box->currentIndex() >= 0) {
      text = edited_.choices[box->currentIndex()];
    } else if (const auto* field = qobject_cast<QLineEdit*>(editor); field && field->isModified()) {
      text = fromQt(field->text());
    }
    if (text && *text != edited_.text) pending_ = Edit{index.column(), index.row(), *text};
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt would commit later, and meanwhile pass the key on to the page or dialog.
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        finishEditing();
        return true;
      }
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Taken before finishEditing, whose handler may rebuild the rows and so move the current
        // cell.
        const QModelIndex from = view_.currentIndex();
        finishEditing();
        editNextCell(from.row(), from.column(), key == Qt::Key_Tab ? 1 : -1);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
  }

  /// Qt would go on to the neighbouring cell even where that is locked, and what is typed next would be lost.
  /// The owner has taken the edit and refreshed the table by now.
  void editNextCell(int row, int column, int step) {
    const QAbstractItemModel& model = *view_.model();
    const int columns = model.columnCount();
    // Numbers the cells row by row: with 4 columns, Tab from row 1, column 3 gives 1 * 4 + 3 + 1 =
    // 8, which is row 2, column 0. Past either end the search stops and no editor opens.
    for (int cell = row * columns + column + step; cell >= 0 && cell < model.rowCount() * columns;
         cell += step) {
      const QModelIndex next = model.index(cell / columns, cell % columns);
      // This also passes over the insert row, whose flags lack ItemIsEditable, and an index that
      // is no longer valid.
      if (!(model.flags(next) & Qt::ItemIsEditable) || view_.isColumnHidden(next.column())) continue;
      view_.setCurrentIndex(next);
      view_.scrollTo(next);
      view_.edit(next);
      return;
    }
  }

  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    QStyledItemDelegate::destroyEditor(editor, index);
    // Another editor may have been opened by now, and its pointer must stay.
    if (editor == editor_) editor_.clear();
    // The view also closes an editor by itself, when the current cell moves.
    QTimer::singleShot(0, this, [this] { deliverEdit(); });
  }

  void deliverEdit() const {
    // Emptied before the handler is called, so a handler that leads back here finds nothing to
    // deliver.
    if (const std::optional<Edit> edit = std::exchange(pending_, std::nullopt)) {
      handlers_.edited(edit->column, edit->row, edit->text);
    }
  }

  QTableView& view_;
  Handlers handlers_;
  // Qt's editing calls are const.
  mutable QPointer<QWidget> editor_;
  mutable CellLook edited_;
  mutable std::optional<Edit> pending_;
};

}  // namespace

std::unique_ptr<GridDelegate> GridDelegate::install(QTableView& view, Handlers handlers) {
  return std::make_unique<CellDelegate>(view, std::move(handlers));
}

}  // namespace ravo
