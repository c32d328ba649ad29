/*
 * Checks how a TextList sizes its columns and how much it repaints when its rows are replaced. The
 * fixture shows a list of three columns, and the tests refill it through one helper that returns
 * the painted region.
 */
#include "app/desktop/TextList.h"

#include <gmock/gmock.h>

#include "support/ui/Driver.h"
#include "support/ui/PaintedRegion.h"

namespace ravo {
namespace {

using Rows = std::vector<TextList::Row>;

// Fills two of the three columns; bold applies to the second cell alone.
TextList::Row row(const QString& first, const QString& second, bool bold = false) {
  return {{first}, {second, bold}};
}

class TextListFill : public testing::Test {
 protected:
  TextListFill() {
    list.resize(600, 300);
    list.show();
    list.grab();
  }

  int width(int column) const { return list.columnWidth(column); }

  /// The part of the list painted by the refill.
  QRegion refill(Rows rows) {
    // The recorder must exist before the rows change, and the events must run before it is read,
    // since Qt queues repaints.
    const PaintedRegion painted(*list.viewport());
    list.setRows(std::move(rows));
    processEvents();
    return painted.region;
  }

  TextList list{{{"Ort"}, {"Meldung"}, {"Art"}}};
};

TEST_F(TextListFill, ColumnsFitTheWidestCellOfTheRowsShown) {
  refill({row("EG", "kurz"), row("OG", "kurz")});
  const int narrow = width(1);
  refill({row("EG", "kurz"), row("OG", "eine viel längere Meldung")});
  const int wide = width(1);
  EXPECT_GT(wide, narrow);
  refill({row("EG", "eine viel längere Meldung", true), row("OG", "kurz")});
  EXPECT_GT(width(1), wide) << "bold is wider";
  // The width has to shrink back too: it follows the present rows, not the widest ever shown.
  refill({row("EG", "kurz"), row("OG", "kurz")});
  EXPECT_EQ(width(1), narrow);
}

TEST_F(TextListFill, ARefillWithTheSameNumberOfRowsPaintsOnlyTheRowsThatChanged) {
  Rows rows;
  for (int index = 0; index < 8; ++index) rows.push_back(row(QString("Raum %1").arg(index), "1,5 Pa"));
  refill(rows);
  list.setCurrentIndex(list.model()->index(6, 0));
  // Paints the new selection now, so that the next refill does not count it.
  processEvents();

  rows[3] = row("Raum 3", "2,5 Pa");
  const QRegion painted = refill(rows);
  EXPECT_TRUE(painted.contains(list.visualRect(list.model()->index(3, 1))));
  EXPECT_FALSE(painted.intersects(list.visualRect(list.model()->index(1, 1))));
  EXPECT_EQ(list.currentIndex().row(), 6);

  // Seven rows instead of eight: now even the unchanged row 1 is painted.
  rows.pop_back();
  EXPECT_TRUE(refill(rows).contains(list.visualRect(list.model()->index(1, 1))));
  EXPECT_EQ(list.model()->index(3, 1).data().toString(), "2,5 Pa");
}

}  // namespace
}  // namespace ravo
