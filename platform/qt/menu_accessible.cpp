// The popups of the program's menu bars as assistive tools see them: a menu of items named by
// their texts, one of them focused as the menu's keys move, each pressable. An item that is one of
// a group of choices (TCommandEnabler::SetRadioCheck) is a radio item, checked when it is the
// chosen one. Such an item is checkable only while it is checked, so that the menu draws no
// empty box in front of the others; what assistive tools read does not follow that. The toolkit's
// own menus know no radio items, nor an item other than theirs among their children.
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "platform/qt/accessible_factory.h"

namespace {

constexpr char kProgramMenu[] = "brisolMenu";
constexpr char kRadioItem[] = "brisolRadioItem";

// The text as a person reads it: "&&" is "&", a single "&" only marks the next character.
QString ShownText(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

class MenuItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QMenu* menu, QAction* action) : QAccessibleObject(action), menu_(menu) {}

  QAccessibleInterface* parent() const override {
    return menu_ ? QAccessible::queryAccessibleInterface(menu_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? ShownText(Action().text()) : QString();
  }
  QRect rect() const override {
    if (!menu_) return {};
    const QRect item = menu_->actionGeometry(&Action());
    return QRect(menu_->mapToGlobal(item.topLeft()), item.size());
  }
  QAccessible::Role role() const override {
    if (Action().isSeparator()) return QAccessible::Separator;
    return IsRadioItem() ? QAccessible::RadioButton : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !menu_ || !menu_->isVisible();
    if (Action().isSeparator()) return state;
    state.focusable = true;
    state.focused = menu_ && menu_->activeAction() == &Action();
    state.checkable = IsRadioItem() || Action().isCheckable();
    state.checked = Action().isChecked();
    state.disabled = !Action().isEnabled();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface && !Action().isSeparator()
               ? static_cast<QAccessibleActionInterface*>(this)
               : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && Action().isEnabled()) Action().trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QAction& Action() const { return *static_cast<QAction*>(object()); }
  bool IsRadioItem() const { return Action().property(kRadioItem).toBool(); }

  QPointer<QMenu> menu_;
};

class MenuAccessible : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name) return ShownText(Menu().title());
    return QAccessibleWidget::text(type);
  }
  // The menu bar's item for this popup, as the toolkit's own popups have it.
  QAccessibleInterface* parent() const override {
    if (QAction* opener = Menu().menuAction())
      if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(opener)) return item;
    return QAccessibleWidget::parent();
  }
  int childCount() const override { return static_cast<int>(Menu().actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> actions = Menu().actions();
    if (index < 0 || index >= actions.size()) return nullptr;
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(actions[index]))
      return known;
    // The toolkit's cache owns the item's interface from now on and drops it with the item.
    return QAccessible::accessibleInterface(QAccessible::registerAccessibleInterface(
        new MenuItemAccessible(const_cast<QMenu*>(&Menu()), actions[index])));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* action = child ? qobject_cast<QAction*>(child->object()) : nullptr;
    return action ? static_cast<int>(Menu().actions().indexOf(action)) : -1;
  }
  QAccessibleInterface* focusChild() const override {
    QAction* active = Menu().activeAction();
    return active ? child(static_cast<int>(Menu().actions().indexOf(active))) : nullptr;
  }

 private:
  const QMenu& Menu() const { return *static_cast<const QMenu*>(object()); }
};

}  // namespace

void MarkAsProgramMenu(QMenu& menu) {
  InstallAccessibleFactory();
  menu.setProperty(kProgramMenu, true);
}

void MarkAsRadioItem(QAction& item) {
  item.setProperty(kRadioItem, true);
}

QAccessibleInterface* MenuAccessibleFor(QObject* object) {
  auto* menu = qobject_cast<QMenu*>(object);
  if (!menu || !menu->property(kProgramMenu).toBool()) return nullptr;
  return new MenuAccessible(menu);
}
