// The static controls of dialogs as assistive tools see them. A text is a label carrying its
// text as shown (mnemonic marks and line breaks left out). A text with another text directly
// to its left on the same line belongs to that one: a number beside "You won:" is related to it
// as labelled and label. An icon is an image named for the application, an etched line a
// separator. A dialog's description is what its texts say, in reading order, each label with
// what it labels ("This session. You won: 2. Drawn: 0. ..."): a screen reader reads it when the
// dialog opens, where it would read only the texts of three words or more that label nothing.
#include <QAccessibleWidget>
#include <algorithm>
#include <vector>

#include "platform/application.h"
#include "platform/qt/accessible_factory.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/static_control.h"

namespace {

// The text as a person reads it: "&&" is "&", a single "&" only marks the next character.
QString ShownText(const StaticControl& control) {
  QString text = control.Text();
  if (control.HasMnemonics()) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == u'&' && i + 1 < text.size()) ++i;
      shown += text[i];
    }
    text = shown;
  }
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text.simplified();
}

bool IsText(const QObject* object) {
  const auto* control = dynamic_cast<const StaticControl*>(object);
  return control && control->ControlKind() == StaticControl::Kind::Text;
}

// The text control directly to the left of `control` on its line, if any.
const StaticControl* LabelOf(const StaticControl& control) {
  if (!IsText(&control) || !control.parentWidget()) return nullptr;
  const QRect own = control.geometry();
  const int middle = own.center().y();
  const StaticControl* label = nullptr;
  for (const QObject* sibling : control.parentWidget()->children()) {
    if (sibling == &control || !IsText(sibling)) continue;
    const auto* other = static_cast<const StaticControl*>(sibling);
    const QRect rect = other->geometry();
    if (rect.right() >= own.left() || middle < rect.top() || middle > rect.bottom()) continue;
    if (!label || rect.right() > label->geometry().right()) label = other;
  }
  return label;
}

// The control `label` is the label of, if any.
const StaticControl* LabelledBy(const StaticControl& label) {
  if (!label.parentWidget()) return nullptr;
  for (const QObject* sibling : label.parentWidget()->children()) {
    const auto* other = dynamic_cast<const StaticControl*>(sibling);
    if (other && other != &label && LabelOf(*other) == &label) return other;
  }
  return nullptr;
}

class StaticAccessible : public QAccessibleWidget {
 public:
  explicit StaticAccessible(StaticControl* control)
      : QAccessibleWidget(control, RoleOf(*control)) {}

  QString text(QAccessible::Text type) const override {
    if (type != QAccessible::Name) return QAccessibleWidget::text(type);
    const StaticControl& control = Control();
    switch (control.ControlKind()) {
      case StaticControl::Kind::Text:
        return ShownText(control);
      case StaticControl::Kind::Icon:
        if (const TApplication* application = GetApplicationObject())
          return QString::fromStdString(application->GetName());
        return {};
      case StaticControl::Kind::EtchedFrame:
        return {};
    }
    return {};
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    const StaticControl& control = Control();
    const auto add = [&](const StaticControl* other, QAccessible::Relation relation) {
      if (!other || !(match & relation)) return;
      if (QAccessibleInterface* iface =
              QAccessible::queryAccessibleInterface(const_cast<StaticControl*>(other)))
        found.append({iface, relation});
    };
    add(LabelOf(control), QAccessible::Label);
    add(LabelledBy(control), QAccessible::Labelled);
    return found;
  }

 private:
  static QAccessible::Role RoleOf(const StaticControl& control) {
    switch (control.ControlKind()) {
      case StaticControl::Kind::Icon:
        return QAccessible::Graphic;
      case StaticControl::Kind::EtchedFrame:
        return QAccessible::Separator;
      case StaticControl::Kind::Text:
        break;
    }
    return QAccessible::StaticText;
  }

  const StaticControl& Control() const { return *static_cast<const StaticControl*>(object()); }
};

// "This session. You won: 2. Drawn: 0. I won: 1. Total. ..." for the texts of `dialog`.
QString TextsOf(const QWidget& dialog) {
  std::vector<const StaticControl*> texts;
  for (const QObject* child : dialog.children())
    if (IsText(child) && !LabelOf(*static_cast<const StaticControl*>(child)))
      texts.push_back(static_cast<const StaticControl*>(child));
  std::stable_sort(texts.begin(), texts.end(), [](const StaticControl* a, const StaticControl* b) {
    const QRect first = a->geometry();
    const QRect second = b->geometry();
    return first.top() != second.top() ? first.top() < second.top() : first.left() < second.left();
  });
  QStringList lines;
  for (const StaticControl* text : texts) {
    QString line = ShownText(*text);
    if (const StaticControl* labelled = LabelledBy(*text)) line += u' ' + ShownText(*labelled);
    if (line.isEmpty()) continue;
    if (line.back() != u'.' && line.back() != u'!' && line.back() != u'?') line += u'.';
    lines.append(line);
  }
  return lines.join(u' ');
}

class DialogAccessible : public QAccessibleWidget {
 public:
  explicit DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Description) return TextsOf(*widget());
    return QAccessibleWidget::text(type);
  }
};

}  // namespace

QAccessibleInterface* DialogAccessibleFor(QObject* object) {
  auto* dialog = dynamic_cast<DialogWidget*>(object);
  return dialog ? new DialogAccessible(dialog) : nullptr;
}

QAccessibleInterface* StaticAccessibleFor(QObject* object) {
  auto* control = dynamic_cast<StaticControl*>(object);
  return control ? new StaticAccessible(control) : nullptr;
}
