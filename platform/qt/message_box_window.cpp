#include "platform/qt/message_box_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/qt/fixed_frame.h"
#include "platform/qt/motif_hints.h"
#include "platform/qt/window_flags.h"

namespace {

// The width a window manager's title bar needs to show `caption` whole: the text in a bold face
// of the window's font, and room for the caption's icon or menu and up to four buttons (xfwm4
// adds a shade button to the close button and the others), each about as wide as the bar is
// high.
int CaptionWidth(const QWidget& window, const QString& caption) {
  QFont font = window.font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int button = metrics.height() * 3 / 2 + 4;
  // KWin tells windows of the same title apart by a number it adds ("Brisol <2>"), as it
  // does for a box over the frame.
  return metrics.horizontalAdvance(caption + QStringLiteral(" <2>")) + 5 * button;
}

}  // namespace

void HoldMessageBox(QMessageBox& box, QWidget* owner, std::uint32_t style) {
  box.setWindowFlags(WindowFlagsOf(style, Qt::Dialog));
  // QMessageBox's own setWindowModality would make a window-modal box a sheet.
  box.QWidget::setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  KeepMotifHints(box, style);
  KeepFrameFixed(box, false, false);
  // The box sizes itself to its layout when it shows; a spacer across the layout makes the
  // layout as wide as the caption.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(CaptionWidth(box, box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
