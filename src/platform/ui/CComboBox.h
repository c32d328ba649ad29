#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QComboBox;

namespace ravo {

class CWnd;

/// A combo box of a form; the form says whether it is editable. Every index may be out of range.
class CComboBox {
 public:
  /// Wide enough for an article handle and for an element id.
  using ItemData = std::int64_t;
  enum class Order { AsAdded, Sorted };

  static constexpr int kNone = -1;

  CComboBox(CWnd& window, int id, Order order = Order::AsAdded);

  void ResetContent();
  /// Returns the entry's index. The selection stays as it is, even when there is none.
  int AddString(std::string_view text, ItemData data = 0);

  int GetCount() const;
  int GetCurSel() const;
  void SetCurSel(int index);

  /// Exactly the text that was added; empty for a bad index.
  std::string GetLBText(int index) const;
  /// 0 for a bad index.
  ItemData GetItemData(int index) const;
  /// The data of the selected entry; 0 when there is none.
  template <class T = ItemData>
  T GetCurData() const {
    return static_cast<T>(GetItemData(GetCurSel()));
  }

  int FindStringExact(std::string_view text) const;
  int FindItemData(ItemData data) const;

 protected:
  /// Shows the line breaks of the entries; otherwise they appear as blanks.
  void keepLineBreaks();

 private:
  void fitHeightTo(int index);

  QComboBox& box_;
  Order order_;
  bool multiLine_ = false;
};

/// A combo box whose entries may have several lines. It grows to the highest of them.
class CDblComboBox : public CComboBox {
 public:
  CDblComboBox(CWnd& window, int id) : CComboBox(window, id) { keepLineBreaks(); }
};

/// False, with the selection left alone, when no entry has that data.
bool selectItemInComboBoxWithItemData(CComboBox& box, CComboBox::ItemData data);

}  // namespace ravo
