#include "platform/window.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "platform/cell_grid.h"
#include "platform/core/element_parent.h"
#include "platform/frame_window.h"
#include "platform/qt/grid_focus.h"
#include "platform/qt/handles.h"
#include "platform/qt/window_cursor.h"

// The interface element of a plain window: it hands its paint events and left-button
// presses to the window object, as long as that object is attached. A window that is a grid
// of cells also takes the keyboard, which moves and presses its focus cell.
class TWindowWidget : public QWidget {
 public:
  TWindowWidget(TWindow* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    // Paint covers what it is asked to draw; the background is cleared only on request.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (auto* grid = dynamic_cast<TCellGrid*>(owner)) {
      grid_ = new GridFocus(*this, *grid);
      setFocusPolicy(Qt::StrongFocus);
      // The focus the window gives when it becomes active.
      setFocus(Qt::OtherFocusReason);
    }
  }

  void Detach() {
    owner_ = nullptr;
    if (grid_) grid_->Detach();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!owner_) return;
    QPainter painter(this);
    TDC dc(SurfaceOf(painter));
    owner_->DispatchPaint(dc, RectOf(event->rect()));
    if (grid_) grid_->Paint(painter);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (owner_ && grid_ && grid_->KeyPress(*event)) {
      event->accept();
      return;
    }
    QWidget::keyPressEvent(event);
  }

  void focusInEvent(QFocusEvent* event) override {
    if (grid_) grid_->FocusIn();
    QWidget::focusInEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    if (grid_) grid_->FocusOut();
    QWidget::focusOutEvent(event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (!owner_ || event->button() != Qt::LeftButton) {
      QWidget::mousePressEvent(event);
      return;
    }
    event->accept();
    if (grid_) grid_->MousePress();
    const QPointF position = event->position();
    const TPoint point{static_cast<int>(std::floor(position.x())),
                       static_cast<int>(std::floor(position.y()))};
    // No window of the program reads the keys held with a press, so the key state given is
    // the pressed left button alone.
    owner_->EvLButtonDown(MK_LBUTTON, point);
  }

 private:
  TWindow* owner_;
  GridFocus* grid_ = nullptr;  // a child object of this element
};

void SetElementParent(THandle element, THandle parent) {
  WidgetOf(element)->setParent(WidgetOf(parent));
}

bool TWindow::Create() {
  if (handle_) return true;
  THandle parent = parent_ ? parent_->GetHandle() : nullptr;
  if (parent_ && !parent) return false;
  handle_ = CreateHandle(parent);
  QWidget* widget = WidgetOf(handle_);
  if (!widget) return false;
  if (!title_.empty()) widget->setWindowTitle(QString::fromStdString(title_));
  if (Attr.W > 0 && Attr.H > 0) widget->resize(Attr.W, Attr.H);
  // A new element is painted whole, on a cleared background.
  eraseRequested_ = true;
  // A child shows with its parent, or at once when the parent is up already.
  if (parent) widget->show();
  SetupWindow();
  return true;
}

THandle TWindow::CreateHandle(THandle parent) {
  return HandleOf(new TWindowWidget(this, WidgetOf(parent)));
}

void TWindow::Destroy(int retVal) {
  for (TWindow* child : children_) child->Destroy(retVal);
  if (!handle_) return;
  QWidget* widget = WidgetOf(handle_);
  handle_ = nullptr;
  if (auto* plain = dynamic_cast<TWindowWidget*>(widget)) plain->Detach();
  delete widget;
}

void TWindow::Show(int cmdShow) {
  QWidget* widget = WidgetOf(handle_);
  if (!widget) return;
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

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
  if (!handle_) return;
  if (erase) eraseRequested_ = true;
  WidgetOf(handle_)->update(QRectOf(rect));
}

void TWindow::Invalidate(bool erase) {
  if (!handle_) return;
  if (erase) eraseRequested_ = true;
  WidgetOf(handle_)->update();
}

bool TWindow::SetCursor(TModule* module, unsigned resId) {
  if (!handle_ || module) return false;
  // A frame's cursor shows over its client area, which its client window fills; the menu bar
  // keeps the arrow.
  QWidget* client = WidgetOf(handle_);
  if (const auto* frame = dynamic_cast<const TFrameWindow*>(this))
    if (frame->GetClientWindow() && frame->GetClientWindow()->GetHandle())
      client = WidgetOf(frame->GetClientWindow()->GetHandle());
  switch (resId) {
    case IDC_ARROW:
      SetClientCursor(*client, Qt::ArrowCursor);
      return true;
    case IDC_WAIT:
      SetClientCursor(*client, Qt::WaitCursor);
      return true;
    default:
      return false;
  }
}

void TWindow::DispatchPaint(TDC& dc, const TRect& rect) {
  const bool erase = eraseRequested_;
  eraseRequested_ = false;
  if (erase) {
    QWidget* widget = WidgetOf(handle_);
    PainterOf(dc.GetHandle())->fillRect(QRectOf(rect), widget->palette().window());
  }
  TRect updateRect = rect;
  Paint(dc, erase, updateRect);
}
