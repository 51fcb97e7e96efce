// The Qt 6 Widgets driver: the window layer's entry points on Qt.
#include "platform/windowing/driver.h"

#include <QApplication>
#include <QDirIterator>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QShortcut>
#include <QStyle>
#include <memory>

#include "platform/qt/accelerators.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/accessible_factory.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/display_loss.h"
#include "platform/qt/element.h"
#include "platform/qt/fixed_frame.h"
#include "platform/qt/frame_activation.h"
#include "platform/qt/handles.h"
#include "platform/qt/icon.h"
#include "platform/qt/icon_name.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/menu_item_enabler.h"
#include "platform/qt/message_box_window.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/motif_hints.h"
#include "platform/qt/palette_image.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/window_cursor.h"
#include "platform/qt/window_flags.h"
#include "platform/qt/window_text.h"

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
  bar.addAction(QStringLiteral("&Game"));
  return bar.heightForWidth(bar.sizeHint().width());
}

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & 0xF0u) {
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

// The widget whose upper-left corner a dialog's position counts from: the client area of a
// frame, or the parent window itself.
QWidget* ClientAreaOf(QWidget* parentWidget) {
  if (auto* frame = qobject_cast<QMainWindow*>(parentWidget)) {
    if (frame->centralWidget()) return frame->centralWidget();
  }
  return parentWidget;
}

// When a box or a dialog has closed, its owner's frame gets the keyboard back, on its client.
void ReturnKeysToOwner(QWidget* owner) {
  if (!owner) return;
  QWidget* frame = owner->window();
  auto* main = qobject_cast<QMainWindow*>(frame);
  ActivateFrame(*frame,
                main && main->centralWidget() ? main->centralWidget() : frame->focusWidget());
}

QWidget* MakeFrame(const TElementAttr& attr, TElementEvents& events) {
  auto* frame = new FrameWidget(events, WidgetOf(attr.parent), WindowFlagsOf(attr.style));
  // Without a sizing border the frame keeps the size it is created with.
  if ((attr.style & WS_THICKFRAME) == 0 && attr.width > 0 && attr.height > 0)
    frame->setFixedSize(attr.width, attr.height);
  // The window manager draws the buttons and allows the functions the style names, no others.
  KeepMotifHints(*frame, attr.style);
  KeepFrameFixed(*frame, attr.style & WS_MAXIMIZEBOX);
  KeepIconNameAsTitle(*frame);
  // Alt+F4 closes the frame as the system menu's Close does, also where no window manager
  // takes the key first.
  if (attr.style & WS_SYSMENU) {
    auto* close = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_F4), frame);
    QObject::connect(close, &QShortcut::activated, frame, &QWidget::close);
  }
  return frame;
}

class QtDriver final : public TDriver {
 public:
  // Reached among the exit handlers only when the toolkit was never stopped: the toolkit itself
  // ended the process (its display went away) with windows still up. The application object is
  // then left to the system, which takes the process's memory back; taking it down here would
  // touch the display that is gone and crash.
  ~QtDriver() { (void)toolkit_.release(); }
  bool StartToolkit() override {
    const bool start = !QApplication::instance();
    if (start) {
      toolkit_ = MakeQApplication("brisol");
      // The desktop entry's name, which Wayland takes as the app id; on X the entry names the
      // WM_CLASS that the name above gives ("brisol") as its StartupWMClass.
      QGuiApplication::setDesktopFileName(QStringLiteral("org.brisol.Brisol"));
      SayWhenTheDisplayGoes();
    }
    // The run ends when the main window closes, not when the last window of any kind does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return start;
  }
  void StopToolkit() override { toolkit_.reset(); }

  THandle CreateElement(const TElementAttr& attr, TElementEvents& events) override {
    QWidget* widget = attr.kind == TElementAttr::Kind::Frame
                          ? MakeFrame(attr, events)
                          : new ElementWidget(events, WidgetOf(attr.parent), attr.takesKeys);
    if (!attr.title.empty()) widget->setWindowTitle(QString::fromStdString(attr.title));
    if (attr.width > 0 && attr.height > 0) widget->resize(attr.width, attr.height);
    // A child shows with its parent, or at once when the parent is up already.
    if (attr.parent) widget->show();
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

  void Show(THandle element, int cmdShow) override {
    QWidget* widget = WidgetOf(element);
    switch (cmdShow) {
      case SW_HIDE:
        widget->hide();
        break;
      case SW_SHOWMINIMIZED:
      case SW_SHOWMINNOACTIVE:
        widget->showMinimized();
        break;
      case SW_SHOWMAXIMIZED:
        widget->showMaximized();
        break;
      case SW_SHOWNOACTIVATE:
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
        widget->show();
        break;
      default:
        widget->showNormal();
        break;
    }
  }

  void Invalidate(THandle element, const TRect* rect) override {
    if (rect)
      WidgetOf(element)->update(QRectOf(*rect));
    else
      WidgetOf(element)->update();
  }

  bool SetCursor(THandle element, unsigned cursorId) override {
    switch (cursorId) {
      case IDC_ARROW:
        SetClientCursor(*WidgetOf(element), Qt::ArrowCursor);
        return true;
      case IDC_WAIT:
        SetClientCursor(*WidgetOf(element), Qt::WaitCursor);
        return true;
      default:
        return false;
    }
  }

  void Close(THandle element) override { WidgetOf(element)->close(); }

  std::string Text(THandle element) override { return WidgetText(*WidgetOf(element)); }
  void SetText(THandle element, const std::string& text) override {
    SetWidgetText(*WidgetOf(element), text);
  }

  void SetFrameParts(THandle element, const TFrameParts& parts) override {
    auto* frame = dynamic_cast<FrameWidget*>(WidgetOf(element));
    if (!frame) return;
    QIcon icon;
    const auto addIcon = [&icon](const TIconSource& source, QSize size) {
      if (source.id)
        icon.addPixmap(QPixmap::fromImage(LoadIconImage(source.resources, source.id, size)));
    };
    addIcon(parts.bigIcon, QSize(32, 32));
    const int small = SystemMetric(SM_CXSMICON);
    addIcon(parts.smallIcon, QSize(small, SystemMetric(SM_CYSMICON)));
    // Sizes drawn for the desktop's menus and panels, which the executable may carry as the files
    // under :/icons/<id>/, take the place of scaled ones.
    for (QDirIterator sizes(QStringLiteral(":/icons/%1").arg(parts.bigIcon.id)); sizes.hasNext();)
      icon.addPixmap(QPixmap(sizes.next()));
    if (!icon.isNull()) frame->setWindowIcon(icon);

    // The menu bar always sits inside the frame, where the frame's size allows for it.
    QMenuBar* bar = frame->menuBar();
    bar->setNativeMenuBar(false);
    const auto command = [frame](unsigned id) {
      if (TElementEvents* events = frame->Events()) events->Command(id);
    };
    const TMenuCommands commands{command, [frame](unsigned id, QAction& item) {
                                   TMenuItemEnabler ce(id, item);
                                   if (TElementEvents* events = frame->Events())
                                     events->CommandEnable(ce);
                                 }};
    if (parts.menu) {
      FillMenuBar(*parts.menu, *bar, commands);
      ReturnKeysWhenMenuBarCloses(*bar, *frame);
      OpenFirstMenuOnF10(*bar, *frame);
    }
    InstallAccelerators(*frame, parts.accelerators, command);
  }

  void SetFrameClient(THandle frame, THandle client) override {
    auto* main = qobject_cast<QMainWindow*>(WidgetOf(frame));
    if (!main) return;
    main->setCentralWidget(WidgetOf(client));
    KeepClientAtItsSize(*main);
  }

  int RunLoop() override { return RunMessageLoop(); }
  // Paint requests are posted events, so this repaints whatever was invalidated.
  void Pump() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
  void PostQuit(int exitCode) override { ::PostQuit(exitCode); }
  void DiscardQuit() override { DiscardPendingQuit(); }

  int RunMessageBox(THandle ownerHandle, const std::string& text, const std::string& caption,
                    unsigned type) override {
    QWidget* owner = WidgetOf(ownerHandle);
    const bool yesNo = (type & 0x0Fu) == MB_YESNO;
    QMessageBox box(IconOf(type), QString::fromStdString(caption), QString::fromStdString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    owner ? owner->window() : nullptr);
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    MarkAsProgramBox(box, box.text());
    // A message box can be moved and closed; it has no other button and no sizing border. With
    // an owner only the owner's window is blocked; without one, every window is.
    HoldMessageBox(box, owner, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    const int answer = box.exec();
    ReturnKeysToOwner(owner);
    return answer == QMessageBox::Yes ? IDYES : IDOK;
  }

  // The desktop's 3-D colours as Qt names them: the face of a raised control is Button and its
  // text ButtonText; Dark is the shadow on its lower and right edges and Light the highlight on
  // its upper and left ones; Shadow, the darkest shade (black by default), stands for the
  // window frame colour.
  DibColour SystemColour(TSystemColour colour) override {
    QPalette::ColorRole role = QPalette::Window;
    switch (colour) {
      case TSystemColour::Face:
        role = QPalette::Button;
        break;
      case TSystemColour::Text:
        role = QPalette::ButtonText;
        break;
      case TSystemColour::Shadow:
        role = QPalette::Dark;
        break;
      case TSystemColour::Highlight:
        role = QPalette::Light;
        break;
      case TSystemColour::Frame:
        role = QPalette::Shadow;
        break;
      case TSystemColour::Background:
        break;
    }
    const QColor shade = QApplication::palette().color(QPalette::Active, role);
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

  THandle CreateDialogElement(THandle owner, const TDialogSource& source,
                              TElementEvents& events) override {
    QWidget* parentWidget = WidgetOf(owner);
    // Buttons and dialog keys send their commands to the dialog's response table first.
    const auto command = [&events](int id) { events.Command(static_cast<unsigned>(id)); };
    auto* widget = new DialogWidget(parentWidget, command);
    BuiltDialog built = BuildDialog(*widget, source.parsed, source.resources, command);
    // The dialog is modal to its parent's window, as a dialog box disables its owner.
    if (parentWidget) widget->setWindowModality(Qt::WindowModal);
    const QPoint origin =
        parentWidget ? ClientAreaOf(parentWidget)->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    // The template's position is where the dialog's whole window goes, its frame and caption
    // included; the window manager is asked to put the frame's corner there.
    widget->move(origin + built.position);
    widget->SetControls(std::move(built.controls));
    widget->SetClosable(source.parsed.style & WS_SYSMENU);
    events.Created(HandleOf(widget));
    return HandleOf(widget);
  }

  int RunDialog(THandle owner, const TDialogSource& source, TElementEvents& events) override {
    auto* widget = static_cast<DialogWidget*>(WidgetOf(CreateDialogElement(owner, source, events)));
    widget->AllowShow();
    const int result = widget->exec();
    ReturnKeysToOwner(WidgetOf(owner));
    return result;
  }

  void EndDialog(THandle dialog, int result) override {
    static_cast<DialogWidget*>(WidgetOf(dialog))->done(result);
  }

  THandle DialogItem(THandle dialog, int id) override {
    auto* widget = dynamic_cast<DialogWidget*>(WidgetOf(dialog));
    return widget ? HandleOf(widget->Control(id)) : nullptr;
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
