#include "platform/qt/fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace {

// The screen resolution dialog templates are laid out for.
constexpr qreal kTemplateDpi = 96;

}  // namespace

QFont DialogFont(const TFontSpec& spec) {
  // "MS Sans Serif" does not exist here. The desktop's sans-serif font (fontconfig's
  // "sans-serif", DejaVu Sans on a stock Debian) takes its place at the same point size; any
  // other face is asked for by name and falls back to sans-serif when it is missing.
  const QString family = spec.face == "MS Sans Serif" ? QStringLiteral("sans-serif")
                                                      : QString::fromStdString(spec.face);
  QFont font(family, spec.pointSize);
  // A screen scaled by a whole factor above its resolution (144 dpi scaled by 2) has fewer
  // logical dots per inch than the 96 a template is drawn for; the font keeps its size in logical
  // pixels there, so the dialog is the 96-dpi dialog scaled like the rest of the program and its
  // icon still fits its control. A screen of more logical dots per inch makes the font larger.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpi = screen ? screen->logicalDotsPerInchY() : kTemplateDpi;
  if (dpi > 0 && dpi < kTemplateDpi) font.setPointSizeF(spec.pointSize * kTemplateDpi / dpi);
  font.setStyleHint(QFont::SansSerif);
  return font;
}
