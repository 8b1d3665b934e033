// TRadioGroup: a captioned box of radio buttons of which at most one is
// chosen, addressed by item index as a settings value is.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QRadioButton;

namespace zendra {

class TRadioGroup : public QGroupBox {
 public:
  explicit TRadioGroup(QWidget* Parent = nullptr);

  // Makes one button per item, named "<group>Item<i>"; the chosen index is
  // kept when it is still an item.
  void SetItems(const QStringList& Items);
  int Count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* Button(int Index) const;

  // -1 when no item is chosen.
  int ItemIndex() const;
  // An index outside the items leaves none chosen.
  void SetItemIndex(int Index);

  // The user chose an item (not called by SetItemIndex).
  std::function<void()> OnClick;

  // Pixels from the top of the box to the first item, and between items.
  static constexpr int kFirstItemTop = 20;
  static constexpr int kItemStep = 19;

 private:
  std::vector<QRadioButton*> buttons_;
};

}  // namespace zendra
