/*
 * Builds child controls inside a parent widget and lets them be found again by number. Each
 * control carries its index as a dynamic property, so the parent's child list is the only record
 * and a destroyed control drops out by itself. Clicks and key presses both go to the parent:
 * clicks through its element link, keys through one event filter that its controls share.
 */
#include "platform/qt/controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/qt/element.h"
#include "platform/qt/static_control.h"

namespace {

constexpr char kIndex[] = "brisolControlIndex";

// Hands the keys of a parent's controls to the parent's element first.
class ControlKeys : public QObject {
 public:
  explicit ControlKeys(QObject* parent) : QObject(parent) {}

 protected:
  // Returning true stops the event here, so a key that OfferKey takes never reaches the control.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    return OfferKey(*static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
  }
};

// Finds the parent's filter or creates it on first use; the parent owns it as a child object.
ControlKeys& KeysOf(QWidget& parent) {
  for (QObject* child : parent.children())
    if (auto* keys = dynamic_cast<ControlKeys*>(child)) return *keys;
  return *new ControlKeys(&parent);
}

QWidget* MakeButton(QWidget& parent, const TControlAttr& attr) {
  auto* button = new QPushButton(QString::fromStdString(attr.text), &parent);
  // Enter and Space are the window layer's, which presses the button.
  button->setAutoDefault(false);
  button->setDefault(attr.isDefault);
  button->setFocusPolicy(attr.focusable ? Qt::StrongFocus : Qt::NoFocus);
  const unsigned id = static_cast<unsigned>(attr.id);
  // The link is looked up at each click, and a click without a link or events does nothing.
  QObject::connect(button, &QPushButton::clicked, &parent, [&parent, id] {
    if (ElementLink* link = LinkOf(&parent); link && link->Events()) link->Events()->Command(id);
  });
  return button;
}

}  // namespace

QWidget* MakeControl(QWidget& parent, const TControlAttr& attr) {
  QWidget* control = attr.kind == TControlKind::PushButton ? MakeButton(parent, attr)
                                                           : new StaticControl(&parent, attr);
  // Takes the lowest free index: with 0 and 2 in use, the new control gets 1.
  int index = 0;
  while (ControlAt(parent, index)) ++index;
  control->setProperty(kIndex, index);
  control->setGeometry(attr.rect.left, attr.rect.top, attr.rect.Width(), attr.rect.Height());
  control->setVisible(attr.visible);
  control->installEventFilter(&KeysOf(parent));
  return control;
}

QWidget* ControlAt(const QWidget& parent, int index) {
  if (index < 0) return nullptr;
  for (QObject* child : parent.children()) {
    const QVariant at = child->property(kIndex);
    // An invalid property converts to 0, so without the validity check an unnumbered child would
    // match index 0.
    if (at.isValid() && at.toInt() == index) return static_cast<QWidget*>(child);
  }
  return nullptr;
}

std::string WidgetText(const QWidget& widget) {
  if (const auto* label = dynamic_cast<const StaticControl*>(&widget))
    return label->Text().toStdString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    return button->text().toStdString();
  return widget.windowTitle().toStdString();
}

void SetWidgetText(QWidget& widget, const std::string& text) {
  const QString qtext = QString::fromStdString(text);
  if (auto* label = dynamic_cast<StaticControl*>(&widget))
    label->SetText(qtext);
  else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
    button->setText(qtext);
  else
    widget.setWindowTitle(qtext);
}
