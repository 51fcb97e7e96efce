/*
 * Turns a parsed dialog template into live Qt widgets inside a dialog the caller supplies. The
 * font is settled before any geometry, because the base units measured from it convert the
 * dialog's rectangle and then each item's to pixels. Items become push buttons or static controls
 * in template order, parented to the dialog, which therefore owns them. The result hands back the
 * units, the pixel position and the control list; moving the dialog is left to the caller.
 */
#include "platform/qt/dialog_builder.h"

#include "platform/core/ascii.h"

#include "platform/qt/window_flags.h"

#include <QPushButton>
#include <QString>

#include "platform/qt/fixed_frame.h"
#include "platform/qt/icon.h"
#include "platform/qt/motif_hints.h"
#include "platform/qt/static_control.h"

namespace {

// Icons of static controls are shown at the system's standard icon size.
constexpr int kIconSize = 32;

// A template names a predefined class either by its atom or by its name.
bool IsClass(const TemplateName& name, ControlClassAtom atom, const char* className) {
  // An ordinal settles the match alone; the text is compared only when there is none.
  if (name.ordinal) return *name.ordinal == atom;
  return SameAsciiName(name.text, className);
}

QWidget* MakeButton(QDialog& dialog, const DialogItemTemplate& item,
                    const std::function<void(int)>& command, int id) {
  auto* button = new QPushButton(QString::fromStdString(item.text.text), &dialog);
  button->setAutoDefault(true);
  // The button type is a value inside BS_TYPEMASK, not a single flag, so the masked bits are
  // compared whole.
  button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
  // Without WS_TABSTOP, Tab skips the button but a click still focuses it.
  button->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  // The lambda keeps its own copy of the command, since a click comes long after this call has
  // returned.
  QObject::connect(button, &QPushButton::clicked, &dialog, [command, id] { command(id); });
  return button;
}

QWidget* MakeStatic(QDialog& dialog, const DialogItemTemplate& item,
                    const TResourceFinder& module) {
  const bool mnemonics = !(item.style & SS_NOPREFIX);
  StaticControl* control = nullptr;
  switch (item.style & SS_TYPEMASK) {
    case SS_ICON:
      control = new StaticControl(&dialog, StaticControl::Kind::Icon, Qt::AlignLeft, false);
      if (item.text.ordinal) {
        const QImage image = LoadIconImage(module, *item.text.ordinal, QSize(kIconSize, kIconSize));
        control->SetIcon(QPixmap::fromImage(image));
      }
      // Returns before SetText, because an icon item's text field names the icon resource.
      return control;
    case SS_ETCHEDFRAME:
      control = new StaticControl(&dialog, StaticControl::Kind::EtchedFrame, Qt::AlignLeft, false);
      break;
    case SS_CENTER:
      control = new StaticControl(&dialog, StaticControl::Kind::Text, Qt::AlignHCenter, mnemonics);
      break;
    case SS_RIGHT:
      control = new StaticControl(&dialog, StaticControl::Kind::Text, Qt::AlignRight, mnemonics);
      break;
    default:
      control = new StaticControl(&dialog, StaticControl::Kind::Text, Qt::AlignLeft, mnemonics);
      break;
  }
  // An etched frame keeps its text too, though it never draws it.
  control->SetText(QString::fromStdString(item.text.text));
  return control;
}

}  // namespace

BuiltDialog BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate,
                        const TResourceFinder& module, const std::function<void(int)>& command) {
  dialog.setWindowFlags(WindowFlagsOf(dialogTemplate.style, Qt::Dialog));
  KeepMotifHints(dialog, dialogTemplate.style);
  KeepFrameFixed(dialog, dialogTemplate.style & WS_MAXIMIZEBOX,
                 dialogTemplate.style & WS_MINIMIZEBOX);
  dialog.setWindowTitle(QString::fromStdString(dialogTemplate.caption));
  // Without a font of its own a template uses the system's dialog font, which is 8-point
  // MS Sans Serif as well.
  const QFont font = dialogTemplate.pointSize
                         ? DialogFont(dialogTemplate.fontName, *dialogTemplate.pointSize)
                         : DialogFont("MS Sans Serif", 8);
  dialog.setFont(font);

  BuiltDialog built{BaseUnitsOf(font), {}, {}};
  const QRect frame = DialogRectToPixels(dialogTemplate.x, dialogTemplate.y, dialogTemplate.width,
                                         dialogTemplate.height, built.units);
  built.position = frame.topLeft();
  // With base units 7 and 13, a 200 by 100 template gives 200 * 7 / 4 = 350 by 100 * 13 / 8 =
  // 162.5, rounded to 163 pixels.
  dialog.setFixedSize(frame.size());

  QWidget* previous = nullptr;
  for (const DialogItemTemplate& item : dialogTemplate.items) {
    // The signed 16-bit cast turns 65535 into -1, the id that means none.
    const int id = static_cast<std::int16_t>(item.id);
    QWidget* widget = nullptr;
    if (IsClass(item.className, kButtonAtom, "Button")) {
      widget = MakeButton(dialog, item, command, id);
    } else if (IsClass(item.className, kStaticAtom, "Static")) {
      widget = MakeStatic(dialog, item, module);
    } else {
      continue;  // no other class appears in the program's dialogs
    }
    widget->setGeometry(DialogRectToPixels(item.x, item.y, item.width, item.height, built.units));
    // Hiding a control explicitly keeps it hidden when the dialog itself is shown.
    widget->setVisible(item.style & WS_VISIBLE);
    // The tab order is the template order.
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
    // The style goes along because DialogWidget reads WS_GROUP and WS_TABSTOP from it to move and
    // place the focus.
    built.controls.push_back({id, item.style, widget});
  }
  return built;
}
