#include "platform/qt/static_control.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <map>

#include "platform/qt/accessible_factory.h"
#include "platform/qt/palette_image.h"

namespace {

// A message box's picture, made once for each kind, so a box costs no picture of its own.
const QPixmap& BoxPicture(TBoxIcon icon) {
  static std::map<TBoxIcon, QPixmap> pictures;
  auto found = pictures.find(icon);
  if (found == pictures.end()) {
    const QStyle::StandardPixmap standard =
        icon == TBoxIcon::Question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxWarning;
    const int size = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    found =
        pictures.emplace(icon, QApplication::style()->standardIcon(standard).pixmap(size)).first;
  }
  return found->second;
}

}  // namespace

StaticControl::StaticControl(QWidget* parent, const TControlAttr& attr)
    : QWidget(parent),
      kind_(attr.kind),
      align_(attr.align),
      mnemonics_(attr.mnemonics && attr.kind == TControlKind::Text),
      label_(attr.label),
      labels_(attr.labels),
      text_(QString::fromStdString(attr.text)) {
  setFocusPolicy(Qt::NoFocus);
  InstallAccessibleFactory();
  if (kind_ == TControlKind::Icon && attr.image)
    picture_ = QPixmap::fromImage(QImageOf(*attr.image));
  if (kind_ == TControlKind::BoxIcon && attr.boxIcon != TBoxIcon::None)
    picture_ = BoxPicture(attr.boxIcon);
}

void StaticControl::SetText(const QString& text) {
  text_ = text;
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  update();
}

void StaticControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  switch (kind_) {
    case TControlKind::Text: {
      // Windows statics wrap at word boundaries and start at the top; tabs expand.
      static constexpr Qt::AlignmentFlag kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter,
                                                     Qt::AlignRight};
      int flags =
          kAlign[static_cast<int>(align_)] | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
      if (mnemonics_) flags |= Qt::TextShowMnemonic;
      style()->drawItemText(&painter, rect(), flags, palette(), isEnabled(), text_,
                            QPalette::WindowText);
      break;
    }
    case TControlKind::Icon:
    case TControlKind::BoxIcon:
      painter.drawPixmap(0, 0, picture_);
      break;
    default:
      // A sunken one-pixel outline: shadow above and left, highlight below and right, which
      // on a control two pixels high is a shadow line over a highlight line.
      qDrawShadeRect(&painter, rect(), palette(), true, 1);
      break;
  }
}
