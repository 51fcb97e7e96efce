// The popups of the program's menu bars as assistive tools see them: a menu of items named by
// their texts, one of them focused as the menu's keys move, each pressable, with its letter as
// its key binding (as a toolkit's menus give it: the letter, then the path from the menu bar,
// "n;<Alt>g:n;"). An item that is one of a group of choices (TCommandEnabler::SetRadioCheck) is a
// radio item, checked when it is the chosen one, whose parent is the group of the choices next
// to it, so that a screen reader says its place among them ("2 of 3"); the menu still lists the
// items themselves, as the toolkit tells their focus by their place in the menu. Such an item is
// checkable only while it is checked, so that the menu draws no empty box in front of the
// others; what assistive tools read does not follow that. The toolkit's own menus know no radio
// items, nor an item other than theirs among their children.
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "platform/qt/accessible_factory.h"

namespace {

constexpr char kProgramMenu[] = "brisolMenu";
constexpr char kRadioItem[] = "brisolRadioItem";
constexpr char kRadioGroup[] = "brisolRadioGroup";

// The text as a person reads it: "&&" is "&", a single "&" only marks the next character.
QString ShownText(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// The letter a single "&" marks, in lower case, or nothing.
QString MnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return text[i + 1].toLower();
    ++i;
  }
  return {};
}

bool IsRadioItem(const QAction* action) {
  return action && action->property(kRadioItem).toBool();
}

// The interface of `action`, an item of `menu`, made for it on first use. The toolkit's cache
// owns it from then on and drops it with the item.
QAccessibleInterface* ItemInterface(QMenu* menu, QAction* action);

// The radio items next to each other in a menu, as one group: a pane of its own, which the
// menu does not list.
class RadioGroupAccessible : public QAccessibleInterface {
 public:
  RadioGroupAccessible(QMenu* menu, QAction* first) : menu_(menu), first_(first) {}

  bool isValid() const override { return menu_ && first_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return menu_ ? QAccessible::queryAccessibleInterface(menu_.data()) : nullptr;
  }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> items = Items();
    return index >= 0 && index < items.size() ? ItemInterface(menu_, items[index]) : nullptr;
  }
  int childCount() const override { return static_cast<int>(Items().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* action = child ? qobject_cast<QAction*>(child->object()) : nullptr;
    return action ? static_cast<int>(Items().indexOf(action)) : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !menu_ || !menu_->isVisible();
    return state;
  }

 private:
  // The radio items from the first on, up to the next item that is none.
  QList<QAction*> Items() const {
    QList<QAction*> items;
    if (!isValid()) return items;
    const QList<QAction*> actions = menu_->actions();
    for (qsizetype i = actions.indexOf(first_.data()); i >= 0 && i < actions.size(); ++i) {
      if (!IsRadioItem(actions[i])) break;
      items.append(actions[i]);
    }
    return items;
  }

  QPointer<QMenu> menu_;
  QPointer<QAction> first_;
};

// The group of radio item `action` of `menu`, registered with the toolkit on first use and kept
// with the group's first item.
QAccessibleInterface* GroupOf(QMenu* menu, QAction* action) {
  const QList<QAction*> actions = menu->actions();
  qsizetype first = actions.indexOf(action);
  if (first < 0) return nullptr;
  while (first > 0 && IsRadioItem(actions[first - 1])) --first;
  QAction* head = actions[first];
  auto id = head->property(kRadioGroup).value<QAccessible::Id>();
  if (!id || !QAccessible::accessibleInterface(id)) {
    id = QAccessible::registerAccessibleInterface(new RadioGroupAccessible(menu, head));
    head->setProperty(kRadioGroup, QVariant::fromValue(id));
  }
  return QAccessible::accessibleInterface(id);
}

class MenuItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QMenu* menu, QAction* action) : QAccessibleObject(action), menu_(menu) {}

  QAccessibleInterface* parent() const override {
    if (!menu_) return nullptr;
    if (IsRadioItem())
      if (QAccessibleInterface* group = GroupOf(menu_, &Action())) return group;
    return QAccessible::queryAccessibleInterface(menu_);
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
  // The item's letter, and the keys that reach it from the frame: "n;<Alt>g:n;".
  QStringList keyBindingsForAction(const QString& name) const override {
    const QString letter = MnemonicOf(Action().text());
    if (name != pressAction() || letter.isEmpty() || !menu_) return {};
    const QString menuLetter = MnemonicOf(menu_->title());
    const QString path = menuLetter.isEmpty() ? letter : "<Alt>" + menuLetter + ':' + letter;
    return {letter + ';' + path + ';'};
  }

 private:
  QAction& Action() const { return *static_cast<QAction*>(object()); }
  bool IsRadioItem() const { return ::IsRadioItem(&Action()); }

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
    return ItemInterface(const_cast<QMenu*>(&Menu()), actions[index]);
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

QAccessibleInterface* ItemInterface(QMenu* menu, QAction* action) {
  if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(action)) return known;
  return QAccessible::accessibleInterface(
      QAccessible::registerAccessibleInterface(new MenuItemAccessible(menu, action)));
}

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
