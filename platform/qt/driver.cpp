// The Qt 6 Widgets driver: the window layer's entry points on Qt. Qt has a menu bar of its own;
// dialogs, message boxes and their keys are the window layer's, built of Qt's widgets.
#include "platform/windowing/driver.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <memory>

#include "platform/qt/accessibility.h"
#include "platform/qt/accessible_factory.h"
#include "platform/qt/controls.h"
#include "platform/qt/display_loss.h"
#include "platform/qt/element.h"
#include "platform/qt/fixed_frame.h"
#include "platform/qt/fonts.h"
#include "platform/qt/frame_activation.h"
#include "platform/qt/handles.h"
#include "platform/qt/icon.h"
#include "platform/qt/icon_name.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/motif_hints.h"
#include "platform/qt/palette_image.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/window_flags.h"

struct TDriverBitmap {
  QPixmap pixmap;
};

namespace {

QColor QColorOf(DibColour colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

// The height of a one-line menu bar drawn inside a window, as the current style and font make
// it: a bar holding one item is measured, which is the height every single-line bar has. A
// window's layout gives its bar the height for the bar's width, which some styles ("Windows")
// make a pixel more than the bar's own size hint.
int MenuBarHeight() {
  QMenuBar bar;
  bar.setNativeMenuBar(false);
  bar.addAction(QStringLiteral("&M"));
  return bar.heightForWidth(bar.sizeHint().width());
}

// The width a window manager's title bar needs to show `caption` whole: the text in a bold face
// of the application's font, and room for the caption's icon or menu and up to four buttons
// (xfwm4 adds a shade button to the close button and the others), each about as wide as the bar
// is high. KWin tells windows of the same title apart by a number it adds ("Brisol <2>").
int TitleBarWidth(const QString& caption) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int button = metrics.height() * 3 / 2 + 4;
  return metrics.horizontalAdvance(caption + QStringLiteral(" <2>")) + 5 * button;
}

QWidget* MakeFrame(const TElementAttr& attr, TElementEvents& events) {
  auto* frame = new FrameWidget(events, WidgetOf(attr.parent), WindowFlagsOf(attr.frame));
  // Without a sizing border the frame keeps the size it is created with.
  if (!attr.frame.sizingBorder && attr.rect.Width() > 0 && attr.rect.Height() > 0)
    frame->setFixedSize(attr.rect.Width(), attr.rect.Height());
  // The window manager draws the buttons and allows the functions the style names, no others.
  KeepMotifHints(*frame, attr.frame);
  KeepFrameFixed(*frame, attr.frame.maximizeBox);
  KeepIconNameAsTitle(*frame);
  // Alt+F4 closes the frame as the system menu's Close does, also where no window manager
  // takes the key first.
  if (attr.frame.systemMenu) {
    auto* close = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_F4), frame);
    QObject::connect(close, &QShortcut::activated, frame, &QWidget::close);
  }
  return frame;
}

// A dialog or a box of the window layer's, over its owner's window. (The window layer's popups
// belong to its own menu bar, which it never makes here: every frame has Qt's.)
QWidget* MakeDialog(const TElementAttr& attr, TElementEvents& events) {
  QWidget* owner = WidgetOf(attr.parent);
  auto* dialog = new DialogWindow(events, owner, attr.kind);
  dialog->setWindowFlags(WindowFlagsOf(attr.frame, Qt::Dialog));
  KeepMotifHints(*dialog, attr.frame);
  KeepFrameFixed(*dialog, attr.frame.maximizeBox, attr.frame.minimizeBox);
  if (attr.font) dialog->setFont(DialogFont(*attr.font));
  dialog->setFixedSize(attr.rect.Width(), attr.rect.Height());
  // The window manager is asked to put the frame's corner there.
  if (attr.placed) dialog->move(attr.rect.left, attr.rect.top);
  // A modal dialog blocks its owner's window; without an owner, every window. Never a sheet
  // (which Wayland compositors and some window managers show without a caption).
  if (attr.modal) dialog->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  if (attr.kind == TElementAttr::Kind::Alert)
    MarkAsProgramBox(*dialog, QString::fromStdString(attr.name));
  return dialog;
}

class QtDriver final : public TDriver {
 public:
  // Reached among the exit handlers only when the toolkit was never stopped: the toolkit itself
  // ended the process (its display went away) with windows still up. The application object is
  // then left to the system, which takes the process's memory back; taking it down here would
  // touch the display that is gone and crash.
  ~QtDriver() { (void)toolkit_.release(); }
  bool StartToolkit(const TProgramIdentity& identity) override {
    const bool start = !QApplication::instance();
    if (start) {
      // Qt's X11 plugin names the windows' class after the command; Wayland takes the desktop
      // entry's name as the app id.
      toolkit_ = MakeQApplication(identity.command.c_str());
      QGuiApplication::setDesktopFileName(QString::fromStdString(identity.desktopEntry));
      SayWhenTheDisplayGoes(identity.command);
    }
    // The run ends when the main window closes, not when the last window of any kind does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return start;
  }
  void StopToolkit() override { toolkit_.reset(); }

  THandle CreateElement(const TElementAttr& attr, TElementEvents& events) override {
    QWidget* widget = nullptr;
    switch (attr.kind) {
      case TElementAttr::Kind::Frame:
        widget = MakeFrame(attr, events);
        break;
      case TElementAttr::Kind::Child:
        widget = new ElementWidget(events, WidgetOf(attr.parent), attr.takesKeys);
        widget->move(attr.rect.left, attr.rect.top);
        break;
      default:
        widget = MakeDialog(attr, events);
        break;
    }
    if (!attr.title.empty()) widget->setWindowTitle(QString::fromStdString(attr.title));
    if (attr.rect.Width() > 0 && attr.rect.Height() > 0)
      widget->resize(attr.rect.Width(), attr.rect.Height());
    // A child shows with its parent, or at once when the parent is up already.
    if (attr.kind == TElementAttr::Kind::Child && attr.parent) widget->show();
    return HandleOf(widget);
  }

  void DestroyElement(THandle element) override {
    QWidget* widget = WidgetOf(element);
    if (ElementLink* link = LinkOf(widget)) link->Detach();
    delete widget;
  }

  void SetParent(THandle element, THandle parent) override {
    WidgetOf(element)->setParent(WidgetOf(parent));
  }

  void Show(THandle element, TShowState state) override {
    QWidget* widget = WidgetOf(element);
    if (state == TShowState::NoActivate) widget->setAttribute(Qt::WA_ShowWithoutActivating);
    if (state == TShowState::Hidden)
      widget->hide();
    else if (state == TShowState::Minimized || state == TShowState::MinimizedNoActivate)
      widget->showMinimized();
    else if (state == TShowState::Maximized)
      widget->showMaximized();
    else if (state == TShowState::NoActivate)
      widget->show();
    else
      widget->showNormal();
  }

  void Invalidate(THandle element, const TRect* rect) override {
    if (rect)
      WidgetOf(element)->update(QRectOf(*rect));
    else
      WidgetOf(element)->update();
  }

  void SetCursor(THandle element, TCursor cursor) override {
    WidgetOf(element)->setCursor(cursor == TCursor::Wait ? Qt::WaitCursor : Qt::ArrowCursor);
  }

  void Close(THandle element) override { WidgetOf(element)->close(); }

  std::string Text(THandle element) override { return WidgetText(*WidgetOf(element)); }
  void SetText(THandle element, const std::string& text) override {
    SetWidgetText(*WidgetOf(element), text);
  }

  TPoint ClientOrigin(THandle element) override {
    const QPoint origin = WidgetOf(element)->mapToGlobal(QPoint(0, 0));
    return TPoint{origin.x(), origin.y()};
  }

  TRect WorkArea(THandle element) override {
    const QWidget* widget = element ? WidgetOf(element) : nullptr;
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    return RectOf(screen->availableGeometry());
  }

  void SetFocus(THandle element) override { WidgetOf(element)->setFocus(Qt::OtherFocusReason); }
  THandle Focused(THandle window) override { return HandleOf(WidgetOf(window)->focusWidget()); }
  void Activate(THandle frame, THandle focus) override {
    ActivateFrame(*WidgetOf(frame), focus ? WidgetOf(focus) : nullptr);
  }

  THandle CreateControl(THandle parent, const TControlAttr& attr) override {
    return HandleOf(MakeControl(*WidgetOf(parent), attr));
  }

  int TextWidth(const TFontSpec& font, std::string_view text) override {
    return QFontMetrics(DialogFont(font))
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  // Ascent and descent: DejaVu Sans at 8 points on a 96-dpi screen is 13 pixels high (and its
  // letters 353 / 52 pixels wide on average, so its base units are 7 by 13).
  int FontHeight(const TFontSpec& font) override { return QFontMetrics(DialogFont(font)).height(); }
  int CaptionWidth(const std::string& caption) override {
    return TitleBarWidth(QString::fromStdString(caption));
  }

  bool SetFrameParts(THandle element, const TFrameParts& parts) override {
    auto* frame = dynamic_cast<FrameWidget*>(WidgetOf(element));
    if (!frame) return false;
    QIcon icon;
    for (const TIconSource* source : {&parts.bigIcon, &parts.smallIcon})
      if (const QImage image = LoadIconImage(*source); !image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
    // Sizes drawn for the desktop's menus and panels, which the executable carries in a folder
    // of its resource bundle, take the place of scaled ones.
    if (!parts.iconPictures.empty())
      for (QDirIterator sizes(QStringLiteral(":/") + QString::fromStdString(parts.iconPictures));
           sizes.hasNext();)
        icon.addPixmap(QPixmap(sizes.next()));
    if (!icon.isNull()) frame->setWindowIcon(icon);

    // The menu bar always sits inside the frame, where the frame's size allows for it.
    QMenuBar* bar = frame->menuBar();
    bar->setNativeMenuBar(false);
    const auto command = [frame](unsigned id) {
      if (TElementEvents* events = frame->Events()) events->Command(id);
    };
    if (parts.menu) {
      FillMenuBar(*parts.menu, *bar, {command, [frame](const std::vector<unsigned>& ids) {
                                        if (TElementEvents* events = frame->Events())
                                          events->MenuOpening(ids);
                                      }});
      ReturnKeysWhenMenuBarCloses(*bar, *frame);
      OpenFirstMenuOnF10(*bar, *frame);
    }
    return true;
  }

  void SetFrameClient(THandle frame, THandle client, int) override {
    auto* main = qobject_cast<QMainWindow*>(WidgetOf(frame));
    if (!main) return;
    main->setCentralWidget(WidgetOf(client));
    KeepClientAtItsSize(*main);
  }

  void SetMenuItemState(THandle frame, unsigned id, const TMenuItemState& state) override {
    if (auto* main = qobject_cast<QMainWindow*>(WidgetOf(frame)))
      ::SetMenuItemState(*main, id, state);
  }

  int RunLoop() override { return RunMessageLoop(); }
  // Paint requests are posted events, so this repaints whatever was invalidated.
  void Pump() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
  void PostQuit(int exitCode) override { ::PostQuit(exitCode); }
  void DiscardQuit() override { DiscardPendingQuit(); }
  bool RunModalLoop() override { return ::RunModalLoop(); }
  void EndModalLoop() override { ::EndModalLoop(); }

  // The desktop's 3-D colours as Qt names them, in the order of TSystemColour: the face of a
  // raised control is Button and its text ButtonText; Dark is the shadow on its lower and right
  // edges and Light the highlight on its upper and left ones; Shadow, the darkest shade (black
  // by default), stands for the window frame colour; Window is the background.
  DibColour SystemColour(TSystemColour colour) override {
    static constexpr QPalette::ColorRole kRoles[] = {QPalette::Button, QPalette::ButtonText,
                                                     QPalette::Dark,   QPalette::Light,
                                                     QPalette::Shadow, QPalette::Window};
    const QColor shade =
        QApplication::palette().color(QPalette::Active, kRoles[static_cast<int>(colour)]);
    return DibColour{static_cast<std::uint8_t>(shade.red()),
                     static_cast<std::uint8_t>(shade.green()),
                     static_cast<std::uint8_t>(shade.blue())};
  }

  // The window manager draws the caption and the border of top-level windows itself, outside
  // the window's own geometry, so the metrics of those parts are 0 here.
  int SystemMetric(int index) override {
    switch (index) {
      case SM_CYMENU:
        return MenuBarHeight();
      case SM_CXICON:
      case SM_CYICON:
        return QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
      case SM_CXSMICON:
      case SM_CYSMICON:
        return QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
      default:
        return 0;
    }
  }

  TBitmapHandle UploadBitmap(const DibImage& image) override {
    return new TDriverBitmap{QPixmap::fromImage(QImageOf(image))};
  }
  void DestroyBitmap(TBitmapHandle bitmap) override { delete bitmap; }

  bool Blit(TDCHandle surface, const TRect& to, TBitmapHandle from, TPoint origin) override {
    QPainter* painter = PainterOf(surface);
    // Whole pixels only: a scaled painter repeats each source pixel, never blends neighbours.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(QRectOf(to), from->pixmap,
                        QRect(origin.x, origin.y, to.Width(), to.Height()));
    return true;
  }

  void FillRect(TDCHandle surface, const TRect& rect, DibColour colour) override {
    PainterOf(surface)->fillRect(QRectOf(rect), QColorOf(colour));
  }

  void TellAccessibility(THandle element, TAccessibleEvent event, int index,
                         const std::string& text) override {
    ::TellAccessibility(*WidgetOf(element), event, index, text);
  }

 private:
  std::unique_ptr<QApplication> toolkit_;
};

}  // namespace

TDriver& Driver() {
  static QtDriver driver;
  return driver;
}
