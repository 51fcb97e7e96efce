// The parts of a frame that come from resources: its icons, its menu bar (from the menu
// descriptor, or from the menu resource alone), its accelerator table and the system menu's
// close key. They are put on the frame's element when it is set up.
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

#include "accelerators.h"
#include "frame_window.h"
#include "icon.h"
#include "system_metrics.h"
#include "window_styles.h"

namespace {

// Keeps a frame without a maximize button out of the maximized state, whoever asks for it (a
// double click on the caption, a window manager's key).
class TNoMaximize : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && event->type() == QEvent::WindowStateChange && window->isMaximized())
      window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    return false;
  }
};

}  // namespace

void TFrameWindow::SetIcon(TModule* module, unsigned resId) {
  iconModule_ = module;
  iconResId_ = resId;
}

void TFrameWindow::SetIconSm(TModule* module, unsigned resId) {
  iconSmModule_ = module;
  iconSmResId_ = resId;
}

void TFrameWindow::AssignMenu(unsigned menuResId) {
  menuResId_ = menuResId;
}

void TFrameWindow::SetMenuDescr(const TMenuDescr& menuDescr) {
  menuDescr_ = menuDescr;
}

void TFrameWindow::SetupFrameParts() {
  auto* frame = qobject_cast<QMainWindow*>(GetHandle());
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
    menuDescr_->FillMenuBar(*bar, commands);
  else if (menuResId_ && module)
    TMenuDescr(static_cast<std::uint16_t>(menuResId_), module).FillMenuBar(*bar, commands);

  if (Attr.AccelTable && module)
    InstallAccelerators(*frame, static_cast<std::uint16_t>(Attr.AccelTable), *module,
                        [this](unsigned id) { RouteCommand(id); });

  if (!(Attr.Style & WS_MAXIMIZEBOX)) frame->installEventFilter(new TNoMaximize(frame));

  // Alt+F4 closes the frame as the system menu's Close does, also where no window manager
  // takes the key first.
  if (!(Attr.Style & WS_SYSMENU)) return;
  auto* close = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_F4), frame);
  QObject::connect(close, &QShortcut::activated, frame, &QWidget::close);
}
