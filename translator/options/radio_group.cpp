/*
 * Keeps a column of radio buttons in step with a list of texts and turns the checked button into
 * an index and back. SetItems reads the choice through ItemIndex, adds or deletes buttons at the
 * end, and puts the choice back through SetItemIndex. The buttons are children of the box, so the
 * vector holds plain pointers.
 */
#include "translator/options/radio_group.h"

#include <QRadioButton>
#include <algorithm>

namespace zendra {

TRadioGroup::TRadioGroup(QWidget* Parent) : QGroupBox(Parent) {}

void TRadioGroup::SetItems(const QStringList& Items) {
  const int chosen = ItemIndex();
  while (Count() > Items.size()) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (Count() < Items.size()) {
    auto* button = new QRadioButton(this);
    button->setObjectName(objectName() + QStringLiteral("Item%1").arg(Count()));
    // clicked is not sent by setChecked, which keeps SetItemIndex from calling OnClick.
    connect(button, &QRadioButton::clicked, this, [this] {
      if (OnClick) OnClick();
    });
    button->show();
    buttons_.push_back(button);
  }
  for (int i = 0; i < Count(); ++i) {
    QRadioButton* button = buttons_[static_cast<std::size_t>(i)];
    button->setText(Items[i]);
    // In a box 200 wide, item 2 lies at y 20 + 2 * 19 = 58 and is 184 wide.
    button->setGeometry(8, kFirstItemTop + i * kItemStep, std::max(width() - 16, 40), kItemStep);
  }
  SetItemIndex(chosen);
}

QRadioButton* TRadioGroup::Button(int Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return buttons_[static_cast<std::size_t>(Index)];
}

int TRadioGroup::ItemIndex() const {
  for (int i = 0; i < Count(); ++i) {
    if (buttons_[static_cast<std::size_t>(i)]->isChecked()) return i;
  }
  return -1;
}

void TRadioGroup::SetItemIndex(int Index) {
  // Auto-exclusive buttons refuse to leave none checked; for a moment they
  // are plain check buttons.
  for (QRadioButton* button : buttons_) button->setAutoExclusive(false);
  for (int i = 0; i < Count(); ++i) buttons_[static_cast<std::size_t>(i)]->setChecked(i == Index);
  for (QRadioButton* button : buttons_) button->setAutoExclusive(true);
}

}  // namespace zendra
