// The static controls of dialogs as assistive tools see them. A text is a label carrying its
// text as shown (mnemonic marks and line breaks left out). A text with another text directly
// to its left on the same line belongs to that one: a number beside "You won:" is related to it
// as labelled and label. An icon is an image and an etched line a separator, neither named:
// they picture nothing a reader needs to hear. A dialog whose texts label one another is
// described by what they say, in reading order, each label with what it labels ("This session.
// You won: 2. Drawn: 0. ..."): a screen reader reads it when the dialog opens, where it would
// read only the texts of three words or more that label nothing. Which text labels which, and
// the description, are the window layer's (TDialogTexts).
#include <QAccessibleWidget>
#include <vector>

#include "platform/qt/accessible_factory.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/static_control.h"
#include "platform/windowing/dialog_texts.h"

namespace {

QString ShownTextOf(const StaticControl& control) {
  return QString::fromStdString(ShownText(control.Text().toStdString(), control.HasMnemonics()));
}

bool IsText(const QObject* object) {
  const auto* control = dynamic_cast<const StaticControl*>(object);
  return control && control->ControlKind() == StaticControl::Kind::Text;
}

// The text controls of a dialog, in the order it made them, and which labels which.
class DialogTexts {
 public:
  explicit DialogTexts(const QWidget* dialog) : texts_(TextsOf(dialog)), model_(PlacesOf(texts_)) {}

  const StaticControl* LabelOf(const StaticControl& control) const {
    return At(model_.LabelOf(IndexOf(control)));
  }
  const StaticControl* LabelledBy(const StaticControl& control) const {
    return At(model_.LabelledBy(IndexOf(control)));
  }
  QString Description() const {
    std::vector<std::string> shown;
    for (const StaticControl* text : texts_) shown.push_back(ShownTextOf(*text).toStdString());
    return QString::fromStdString(model_.Description(shown));
  }

 private:
  static std::vector<const StaticControl*> TextsOf(const QWidget* dialog) {
    std::vector<const StaticControl*> texts;
    if (dialog)
      for (const QObject* child : dialog->children())
        if (IsText(child)) texts.push_back(static_cast<const StaticControl*>(child));
    return texts;
  }
  static std::vector<TRect> PlacesOf(const std::vector<const StaticControl*>& texts) {
    std::vector<TRect> places;
    for (const StaticControl* text : texts) {
      const QRect rect = text->geometry();
      places.emplace_back(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height());
    }
    return places;
  }
  int IndexOf(const StaticControl& control) const {
    for (std::size_t i = 0; i < texts_.size(); ++i)
      if (texts_[i] == &control) return static_cast<int>(i);
    return -1;
  }
  const StaticControl* At(int index) const {
    return index < 0 ? nullptr : texts_[static_cast<std::size_t>(index)];
  }

  std::vector<const StaticControl*> texts_;
  TDialogTexts model_;
};

class StaticAccessible : public QAccessibleWidget {
 public:
  explicit StaticAccessible(StaticControl* control)
      : QAccessibleWidget(control, RoleOf(*control)) {}

  QString text(QAccessible::Text type) const override {
    if (type != QAccessible::Name) return QAccessibleWidget::text(type);
    const StaticControl& control = Control();
    switch (control.ControlKind()) {
      case StaticControl::Kind::Text:
        return ShownTextOf(control);
      case StaticControl::Kind::Icon:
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
    if (IsText(&control)) {
      const DialogTexts texts(control.parentWidget());
      add(texts.LabelOf(control), QAccessible::Label);
      add(texts.LabelledBy(control), QAccessible::Labelled);
    }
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

class DialogAccessible : public QAccessibleWidget {
 public:
  explicit DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Description) return DialogTexts(widget()).Description();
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
