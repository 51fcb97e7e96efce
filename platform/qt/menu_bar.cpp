/*
 * Builds Qt menus from a tree of menu items, and handles the bar's keyboard focus and item states.
 * FillMenuBar starts the tree; MakePopup and FillMenu call each other for nested popups, and
 * MakeItem makes the leaves. A leaf keeps its command id as the action's data, by which the
 * opening callback and SetMenuItemState know it later. The objects made here have the bar, a menu
 * or the frame as parent, which deletes them.
 */
#include "platform/qt/menu_bar.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

#include "platform/qt/accessible_factory.h"

namespace {

QAction* MakeItem(QWidget& owner, const TMenuItem& item, const TMenuCommands& commands) {
  auto* action = new QAction(QString::fromStdString(item.text), &owner);
  const unsigned id = item.id;
  action->setData(id);
  if (item.IsChecked()) action->setCheckable(true), action->setChecked(true);
  if (item.IsGrayed()) action->setEnabled(false);
  // The connection holds its own copies of the function and the id, so `commands` and `item` need
  // not outlive this call. With an empty function, choosing the item does nothing.
  QObject::connect(action, &QAction::triggered, &owner, [command = commands.command, id] {
    if (command) command(id);
  });
  return action;
}

void FillMenu(QMenu& menu, const std::vector<TMenuItem>& items, const TMenuCommands& commands);

QMenu* MakePopup(QWidget& parent, const TMenuItem& popup, const TMenuCommands& commands) {
  auto* menu = new QMenu(QString::fromStdString(popup.text), &parent);
  MarkAsProgramMenu(*menu);
  FillMenu(*menu, popup.items, commands);
  // The items' state is asked for each time the popup opens, so it follows the program's state.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, opening = commands.opening] {
    if (!opening) return;
    std::vector<unsigned> ids;
    // Separators and submenu entries are given no id; their data would read as 0 and be reported
    // as a command.
    for (QAction* action : menu->actions())
      if (!action->isSeparator() && !action->menu()) ids.push_back(action->data().toUInt());
    opening(ids);
  });
  return menu;
}

void FillMenu(QMenu& menu, const std::vector<TMenuItem>& items, const TMenuCommands& commands) {
  for (const TMenuItem& item : items) {
    if (item.IsPopup())
      menu.addMenu(MakePopup(menu, item, commands));
    else if (item.IsSeparator())
      menu.addSeparator();
    else
      menu.addAction(MakeItem(menu, item, commands));
  }
}

// Watches a frame's menu bar for ReturnKeysWhenMenuBarCloses; it goes with the bar.
class KeysReturn : public QObject {
 public:
  KeysReturn(QMenuBar& bar, QMainWindow& frame) : QObject(&bar), bar_(&bar), frame_(&frame) {
    bar.installEventFilter(this);
  }

 protected:
  // Checked once the bar has handled the event itself.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
        // A filter runs before the bar handles the event, so the check is queued until after it.
        // With `this` as context, the call is dropped if this object is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { Check(); }, Qt::QueuedConnection);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Check() {
    // A highlighted entry or an open popup means the menus are still in use, and moving the focus
    // then would interrupt them.
    if (!bar_ || !frame_ || !bar_->hasFocus() || bar_->activeAction() ||
        QApplication::activePopupWidget())
      return;
    QWidget* client = frame_->centralWidget();
    if (client && client->focusPolicy() != Qt::NoFocus) client->setFocus(Qt::MenuBarFocusReason);
  }

  QPointer<QMenuBar> bar_;
  QPointer<QMainWindow> frame_;
};

}  // namespace

void ReturnKeysWhenMenuBarCloses(QMenuBar& bar, QMainWindow& frame) {
  new KeysReturn(bar, frame);
}

void OpenFirstMenuOnF10(QMenuBar& bar, QMainWindow& frame) {
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &frame);
  // With the bar as context, the connection ends when the bar is destroyed, so `menuBar` never
  // dangles here.
  QObject::connect(f10, &QShortcut::activated, &bar, [menuBar = &bar] {
    for (QAction* entry : menuBar->actions())
      if (entry->menu() && entry->isVisible() && entry->isEnabled()) {
        menuBar->setActiveAction(entry);
        return;
      }
  });
}

void FillMenuBar(const std::vector<TMenuItem>& items, QMenuBar& bar,
                 const TMenuCommands& commands) {
  for (const TMenuItem& item : items) {
    if (item.IsPopup())
      bar.addMenu(MakePopup(bar, item, commands));
    else
      bar.addAction(MakeItem(bar, item, commands));
  }
}

void SetMenuItemState(QMainWindow& frame, unsigned id, const TMenuItemState& state) {
  // The search is recursive, so nested popups are reached too, and the state goes to every item
  // with this id, not just the first.
  for (QMenu* menu : frame.menuBar()->findChildren<QMenu*>())
    for (QAction* item : menu->actions()) {
      if (item->isSeparator() || item->menu() || item->data().toUInt() != id) continue;
      item->setEnabled(state.enabled);
      if (state.radio) MarkAsRadioItem(*item);
      item->setCheckable(state.checked);
      item->setChecked(state.checked);
    }
}
