/*
 * Turns a frame style into bit masks and stores them as a window property through xcb.
 * KeepMotifHints works the hints out once, gives a copy to an event filter and writes them at
 * once; the filter writes that same copy again on later events. A style changed afterwards is
 * therefore not picked up by a filter already installed.
 */
#include "platform/qt/motif_hints.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <cstdlib>

namespace {

// The property's bits, as the Motif window manager defined them.
constexpr std::uint32_t kHasFunctions = 0x1;
constexpr std::uint32_t kHasDecorations = 0x2;
constexpr std::uint32_t kFunctionResize = 0x02;
constexpr std::uint32_t kFunctionMove = 0x04;
constexpr std::uint32_t kFunctionMinimize = 0x08;
constexpr std::uint32_t kFunctionMaximize = 0x10;
constexpr std::uint32_t kFunctionClose = 0x20;
constexpr std::uint32_t kDecorBorder = 0x02;
constexpr std::uint32_t kDecorResizeHandle = 0x04;
constexpr std::uint32_t kDecorTitle = 0x08;
constexpr std::uint32_t kDecorMenu = 0x10;
constexpr std::uint32_t kDecorMinimize = 0x20;
constexpr std::uint32_t kDecorMaximize = 0x40;

xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t MotifHintsAtom(xcb_connection_t* connection) {
  static const char kName[] = "_MOTIF_WM_HINTS";
  // Waits for the server's answer on each call. The 0 has the server create the atom if it does
  // not exist yet, and the length leaves out the terminating null: 15 of 16 bytes. The caller owns
  // the reply, hence the free.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

void WriteMotifHints(QWidget& window, const MotifHints& hints) {
  xcb_connection_t* connection = X11Connection();
  // This test must come before winId(), which would otherwise create the native window.
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return;
  const xcb_atom_t atom = MotifHintsAtom(connection);
  if (atom == XCB_ATOM_NONE) return;
  const std::uint32_t data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      atom, atom, 32, 5, data);
  // Requests are buffered by xcb; without the flush this one could wait there unsent.
  xcb_flush(connection);
}

// Writes the hints again after the toolkit has: it writes its own whenever it creates the
// native window or sets the window's flags, both of which come before the window is shown.
class MotifHintsKeeper : public QObject {
 public:
  MotifHintsKeeper(QWidget& window, MotifHints hints) : QObject(&window), hints_(hints) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
      WriteMotifHints(*static_cast<QWidget*>(watched), hints_);
    return false;
  }

 private:
  MotifHints hints_;
};

}  // namespace

MotifHints MotifHintsOf(const TFrameStyle& style) {
  // Both flag bits are set whatever the style, so a mask left at 0 still counts as stated. A
  // caption, border, system menu and minimize box give functions 0x04 | 0x20 | 0x08 = 0x2C and
  // decorations 0x08 | 0x02 | 0x10 | 0x20 = 0x3A.
  MotifHints hints{kHasFunctions | kHasDecorations, 0, 0};
  const bool sysMenu = style.caption && style.systemMenu;
  if (style.caption) hints.functions |= kFunctionMove, hints.decorations |= kDecorTitle;
  if (style.border) hints.decorations |= kDecorBorder;
  if (style.sizingBorder)
    hints.functions |= kFunctionResize, hints.decorations |= kDecorResizeHandle;
  if (sysMenu) hints.functions |= kFunctionClose, hints.decorations |= kDecorMenu;
  if (sysMenu && style.minimizeBox)
    hints.functions |= kFunctionMinimize, hints.decorations |= kDecorMinimize;
  if (sysMenu && style.maximizeBox)
    hints.functions |= kFunctionMaximize, hints.decorations |= kDecorMaximize;
  return hints;
}

void KeepMotifHints(QWidget& window, const TFrameStyle& style) {
  const MotifHints hints = MotifHintsOf(style);
  // The window owns the keeper as its parent, so both go together.
  window.installEventFilter(new MotifHintsKeeper(window, hints));
  WriteMotifHints(window, hints);
}
