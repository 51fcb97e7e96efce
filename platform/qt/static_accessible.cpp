// The static controls of dialogs as assistive tools see them. A text is a label carrying its
// text as shown (mnemonic marks and line breaks left out). A text with another text directly
// to its left on the same line belongs to that one: a number beside "You won:" is related to it
// as labelled and label. An icon is an image and an etched line a separator, neither named:
// they picture nothing a reader needs to hear. A dialog whose texts label one another is
// described by what they say, in reading order, each label with what it labels ("This session.
// You won: 2. Drawn: 0. ..."): a screen reader reads it when the dialog opens, where it would
// read only the texts of three words or more that label nothing. Which text labels which, and
// the description, are the window layer's, worked out once from the dialog's template; a
// message box is the box's own (box_accessible.cpp).
#include <QAccessibleWidget>

#include "platform/qt/accessible_factory.h"
#include "platform/qt/controls.h"
#include "platform/qt/element.h"
#include "platform/qt/static_control.h"
#include "platform/windowing/dialog_texts.h"

namespace {

bool IsText(const StaticControl& control) {
  return control.Kind() == TControlKind::Text;
}

class StaticAccessible : public QAccessibleWidget {
 public:
  explicit StaticAccessible(StaticControl* control)
      : QAccessibleWidget(control, RoleOf(*control)) {}

  QString text(QAccessible::Text type) const override {
    if (type != QAccessible::Name) return QAccessibleWidget::text(type);
    const StaticControl& control = Control();
    if (control.Kind() != TControlKind::Text) return {};
    return QString::fromStdString(ShownText(control.Text().toStdString(), control.HasMnemonics()));
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    const StaticControl& control = Control();
    const auto add = [&](int index, QAccessible::Relation relation) {
      QWidget* other = control.parentWidget() ? ControlAt(*control.parentWidget(), index) : nullptr;
      if (!other || !(match & relation)) return;
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(other))
        found.append({iface, relation});
    };
    if (IsText(control)) {
      add(control.Label(), QAccessible::Label);
      add(control.Labels(), QAccessible::Labelled);
    }
    return found;
  }

 private:
  static QAccessible::Role RoleOf(const StaticControl& control) {
    switch (control.Kind()) {
      case TControlKind::Icon:
      case TControlKind::BoxIcon:
        return QAccessible::Graphic;
      case TControlKind::Text:
        return QAccessible::StaticText;
      default:
        return QAccessible::Separator;
    }
  }

  const StaticControl& Control() const { return *static_cast<const StaticControl*>(object()); }
};

class DialogAccessible : public QAccessibleWidget {
 public:
  explicit DialogAccessible(DialogWindow* dialog)
      : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Description) {
      const ElementLink* link = LinkOf(widget());
      if (link && link->Events()) return QString::fromStdString(link->Events()->Description());
    }
    return QAccessibleWidget::text(type);
  }
};

}  // namespace

QAccessibleInterface* DialogAccessibleFor(QObject* object) {
  auto* dialog = dynamic_cast<DialogWindow*>(object);
  return dialog && dialog->Kind() == TElementAttr::Kind::Dialog ? new DialogAccessible(dialog)
                                                                : nullptr;
}

QAccessibleInterface* StaticAccessibleFor(QObject* object) {
  auto* control = dynamic_cast<StaticControl*>(object);
  return control ? new StaticAccessible(control) : nullptr;
}
