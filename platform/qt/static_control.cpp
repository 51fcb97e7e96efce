#include "platform/qt/static_control.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QEvent>
#include <QKeySequence>
#include <QPainter>
#include <QStyle>

#include "platform/qt/accessible_factory.h"

StaticControl::StaticControl(QWidget* parent, Kind kind, Qt::Alignment alignment, bool mnemonics)
    : QWidget(parent), kind_(kind), alignment_(alignment), mnemonics_(mnemonics) {
  setFocusPolicy(Qt::NoFocus);
  InstallAccessibleFactory();
}

void StaticControl::SetText(const QString& text) {
  text_ = text;
  if (mnemonics_ && kind_ == Kind::Text) {
    if (shortcutId_ != 0) releaseShortcut(shortcutId_);
    const QKeySequence key = QKeySequence::mnemonic(text_);
    shortcutId_ = key.isEmpty() ? 0 : grabShortcut(key);
  }
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  update();
}

void StaticControl::SetIcon(const QPixmap& icon) {
  icon_ = icon;
  update();
}

void StaticControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  switch (kind_) {
    case Kind::Text: {
      // Windows statics wrap at word boundaries and start at the top; tabs expand.
      int flags =
          static_cast<int>(alignment_) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
      if (mnemonics_) flags |= Qt::TextShowMnemonic;
      style()->drawItemText(&painter, rect(), flags, palette(), isEnabled(), text_,
                            QPalette::WindowText);
      break;
    }
    case Kind::Icon:
      painter.drawPixmap(0, 0, icon_);
      break;
    case Kind::EtchedFrame:
      // A sunken one-pixel outline: shadow above and left, highlight below and right, which
      // on a control two pixels high is a shadow line over a highlight line.
      qDrawShadeRect(&painter, rect(), palette(), true, 1);
      break;
  }
}

bool StaticControl::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    // A static takes no focus itself: its mnemonic goes to the next control that does.
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
      if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()) {
        next->setFocus(Qt::ShortcutFocusReason);
        break;
      }
    }
    return true;
  }
  return QWidget::event(event);
}
