// A frame's element is a QMainWindow. The parts that come from resources, its icons, its menu
// bar (from the menu descriptor, or from the menu resource alone), its accelerator table and
// the system menu's close key, are put on it when it is set up.
#include "platform/frame_window.h"

#include <QCloseEvent>
#include <QDirIterator>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

#include "platform/qt/accelerators.h"
#include "platform/qt/fixed_frame.h"
#include "platform/qt/handles.h"
#include "platform/qt/icon.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/menu_item_enabler.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/motif_hints.h"
#include "platform/qt/window_flags.h"
#include "platform/system_metrics.h"
#include "platform/windef.h"

namespace {

// The element of a frame. Closing it ends the application's run when it is the main window.
class TFrameWidget : public QMainWindow {
 public:
  TFrameWidget(TFrameWindow* owner, QWidget* parent, Qt::WindowFlags flags)
      : QMainWindow(parent, flags), owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!owner_->CanClose()) {
      event->ignore();
      return;
    }
    event->accept();
    if (owner_->IsMainWindow()) PostQuit(0);
  }

 private:
  TFrameWindow* owner_;
};

}  // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, TModule* module)
    : TWindow(parent, title, module), client_(clientWnd) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN;
  if (client_) client_->SetParent(this);
}

THandle TFrameWindow::CreateHandle(THandle parent) {
  auto* frame = new TFrameWidget(this, WidgetOf(parent), WindowFlagsOf(Attr.Style));
  // Without a sizing border the frame keeps the size it is created with.
  if ((Attr.Style & WS_THICKFRAME) == 0 && Attr.W > 0 && Attr.H > 0) {
    frame->setFixedSize(Attr.W, Attr.H);
  }
  // The window manager draws the buttons and allows the functions the style names, no others.
  KeepMotifHints(*frame, Attr.Style);
  return HandleOf(frame);
}

void TFrameWindow::SetupWindow() {
  // The menu bar, icons and accelerators are in place before the children are created, so the
  // client's own set-up already runs inside a finished frame.
  SetupFrameParts();
  TWindow::SetupWindow();
  // The client's element was made as a child of the frame's; now it fills the client area.
  auto* frame = qobject_cast<QMainWindow*>(WidgetOf(GetHandle()));
  if (frame && client_ && client_->GetHandle()) {
    frame->setCentralWidget(WidgetOf(client_->GetHandle()));
    KeepClientAtItsSize(*frame);
  }
}

void TFrameWindow::SetupFrameParts() {
  auto* frame = qobject_cast<QMainWindow*>(WidgetOf(GetHandle()));
  if (!frame) return;
  const TModule* module = GetModule();

  QIcon icon;
  const auto addIcon = [&icon, module](const TModule* iconModule, unsigned resId, QSize size) {
    const TModule* from = iconModule ? iconModule : module;
    if (resId && from)
      icon.addPixmap(
          QPixmap::fromImage(LoadIconImage(*from, static_cast<std::uint16_t>(resId), size)));
  };
  addIcon(iconModule_, iconResId_, QSize(32, 32));
  addIcon(iconSmModule_, iconSmResId_,
          QSize(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)));
  // Sizes drawn for the desktop's menus and panels, which the executable may carry as the files
  // under :/icons/<id>/, take the place of scaled ones.
  for (QDirIterator sizes(QStringLiteral(":/icons/%1").arg(iconResId_)); sizes.hasNext();)
    icon.addPixmap(QPixmap(sizes.next()));
  if (!icon.isNull()) frame->setWindowIcon(icon);

  // The menu bar always sits inside the frame, where the frame's size allows for it.
  QMenuBar* bar = frame->menuBar();
  bar->setNativeMenuBar(false);
  const TMenuCommands commands{[this](unsigned id) { RouteCommand(id); },
                               [this](unsigned id, QAction& item) {
                                 TMenuItemEnabler ce(id, item);
                                 RouteCommandEnable(ce);
                               }};
  if (menuDescr_)
    FillMenuBar(*menuDescr_, *bar, commands);
  else if (menuResId_ && module)
    FillMenuBar(TMenuDescr(static_cast<std::uint16_t>(menuResId_), module), *bar, commands);

  if (Attr.AccelTable && module)
    InstallAccelerators(*frame, static_cast<std::uint16_t>(Attr.AccelTable), *module,
                        [this](unsigned id) { RouteCommand(id); });

  KeepFrameFixed(*frame, Attr.Style & WS_MAXIMIZEBOX);

  // Alt+F4 closes the frame as the system menu's Close does, also where no window manager
  // takes the key first.
  if (!(Attr.Style & WS_SYSMENU)) return;
  auto* close = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_F4), frame);
  QObject::connect(close, &QShortcut::activated, frame, &QWidget::close);
}

// The program's frame carries no decorations, so menu selections are not tracked anywhere.
TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd, bool,
                                 TModule* module)
    : TFrameWindow(parent, title, clientWnd, module) {}
