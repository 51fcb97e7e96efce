#include "window.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "application.h"

// The interface element of a plain window: it hands its paint events and left-button
// presses to the window object, as long as that object is attached.
class TWindowWidget : public QWidget {
 public:
  TWindowWidget(TWindow* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    // Paint covers what it is asked to draw; the background is cleared only on request.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  void Detach() { owner_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (owner_) owner_->DispatchPaint(*this, TRect(event->rect()));
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (!owner_ || event->button() != Qt::LeftButton) {
      QWidget::mousePressEvent(event);
      return;
    }
    event->accept();
    const QPointF position = event->position();
    const TPoint point{static_cast<int>(std::floor(position.x())),
                       static_cast<int>(std::floor(position.y()))};
    // No window of the program reads the keys held with a press, so the key state given is
    // the pressed left button alone.
    owner_->EvLButtonDown(MK_LBUTTON, point);
  }

 private:
  TWindow* owner_;
};

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : parent_(nullptr), title_(title ? title : ""), module_(module) {
  SetParent(parent);
}

TWindow::~TWindow() {
  // Children go first, each taking its element with it; the copy survives their leaving.
  const std::vector<TWindow*> children = children_;
  for (TWindow* child : children) delete child;
  Destroy(0);
  SetParent(nullptr);
}

bool TWindow::Create() {
  if (handle_) return true;
  QWidget* parentWidget = parent_ ? parent_->GetHandle() : nullptr;
  if (parent_ && !parentWidget) return false;
  handle_ = CreateHandle(parentWidget);
  if (!title_.empty()) handle_->setWindowTitle(QString::fromStdString(title_));
  if (Attr.W > 0 && Attr.H > 0) handle_->resize(Attr.W, Attr.H);
  // A new element is painted whole, on a cleared background.
  eraseRequested_ = true;
  // A child shows with its parent, or at once when the parent is up already.
  if (parentWidget) handle_->show();
  SetupWindow();
  return true;
}

QWidget* TWindow::CreateHandle(QWidget* parentWidget) {
  return new TWindowWidget(this, parentWidget);
}

void TWindow::Destroy(int retVal) {
  for (TWindow* child : children_) child->Destroy(retVal);
  if (!handle_) return;
  if (auto* widget = dynamic_cast<TWindowWidget*>(handle_)) widget->Detach();
  QWidget* handle = handle_;
  handle_ = nullptr;
  delete handle;
}

void TWindow::Show(int cmdShow) {
  if (!handle_) return;
  switch (cmdShow) {
    case SW_HIDE:
      handle_->hide();
      break;
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      handle_->showMinimized();
      break;
    case SW_SHOWMAXIMIZED:
      handle_->showMaximized();
      break;
    case SW_SHOWNOACTIVATE:
      handle_->setAttribute(Qt::WA_ShowWithoutActivating);
      handle_->show();
      break;
    default:
      handle_->showNormal();
      break;
  }
}

void TWindow::SetParent(TWindow* newParent) {
  if (parent_) {
    std::vector<TWindow*>& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = newParent;
  if (!parent_) return;
  parent_->children_.push_back(this);
  if (handle_ && parent_->GetHandle()) handle_->setParent(parent_->GetHandle());
}

TApplication* TWindow::GetApplication() const {
  return GetApplicationObject();
}

TModule* TWindow::GetModule() const {
  return module_ ? module_ : GetApplication();
}

void TWindow::SetupWindow() {
  for (TWindow* child : children_) child->Create();
}

void TWindow::Paint(TDC&, bool, TRect&) {}

void TWindow::EvLButtonDown(unsigned, const TPoint&) {}

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
  if (!handle_) return;
  if (erase) eraseRequested_ = true;
  handle_->update(rect.ToQRect());
}

void TWindow::Invalidate(bool erase) {
  if (!handle_) return;
  if (erase) eraseRequested_ = true;
  handle_->update();
}

bool TWindow::SetCursor(TModule* module, unsigned resId) {
  if (!handle_ || module) return false;
  switch (resId) {
    case IDC_ARROW:
      handle_->setCursor(Qt::ArrowCursor);
      return true;
    case IDC_WAIT:
      handle_->setCursor(Qt::WaitCursor);
      return true;
    default:
      return false;
  }
}

void TWindow::DispatchPaint(QWidget& widget, const TRect& rect) {
  QPainter painter(&widget);
  const bool erase = eraseRequested_;
  eraseRequested_ = false;
  if (erase) painter.fillRect(rect.ToQRect(), widget.palette().window());
  TDC dc(painter);
  TRect updateRect = rect;
  Paint(dc, erase, updateRect);
}
