#include "platform/qt/grid_accessible.h"

#include <QPointer>

#include "platform/qt/accessibility.h"
#include "platform/qt/accessible_factory.h"
#include "platform/qt/element.h"
#include "platform/qt/handles.h"

namespace {

// The grid `widget` is, looked up each time: the grid goes with its window object, perhaps
// before the interfaces that show it.
TAccessibleGrid* GridOf(QObject* widget) {
  ElementLink* link = widget ? LinkOf(widget) : nullptr;
  return link ? link->Grid() : nullptr;
}

}  // namespace

namespace {

// A cell is a list item, not a table cell: a screen reader reads a table's whole row whenever
// the focus enters a new row (Orca does, its cells' rows being known through the table-cell
// interface), which on a board is eight cells per step up or down. The cell's name says where
// it is.
class CellAccessible : public LeafAccessible, public QAccessibleActionInterface {
 public:
  CellAccessible(QWidget* widget, int column, int row)
      : LeafAccessible(widget), column_(column), row_(row) {}

  bool isValid() const override { return Grid() != nullptr; }

  QString text(QAccessible::Text type) const override {
    TAccessibleGrid* grid = Grid();
    if (type != QAccessible::Name || !grid) return {};
    return QString::fromStdString(grid->CellText(column_, row_));
  }
  QRect rect() const override {
    TAccessibleGrid* grid = Grid();
    if (!grid) return {};
    const QRect cell = QRectOf(grid->CellRect(column_, row_));
    return QRect(widget_->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    TAccessibleGrid* grid = Grid();
    if (!grid) {
      state.invisible = true;
      return state;
    }
    state.focusable = true;
    state.invisible = !widget_->isVisible();
    state.focused =
        widget_->hasFocus() && grid->FocusColumn() == column_ && grid->FocusRow() == row_;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // Actions.
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& name) override {
    TAccessibleGrid* grid = Grid();
    if (!grid) return;
    if (name == pressAction()) {
      // The tool that asks for the press gets its answer before the move runs (which may show
      // a modal box): the press waits for the message loop.
      QMetaObject::invokeMethod(
          widget_.data(),
          [widget = widget_, column = column_, row = row_] {
            if (TAccessibleGrid* later = GridOf(widget.data())) later->Press(column, row);
          },
          Qt::QueuedConnection);
    } else if (name == setFocusAction()) {
      grid->MoveFocus(column_, row_);
      widget_->setFocus(Qt::OtherFocusReason);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  TAccessibleGrid* Grid() const { return GridOf(widget_.data()); }

  int column_;
  int row_;
};

}  // namespace

QAccessibleInterface* GridAccessibleFor(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  return GridOf(widget) ? new GridAccessible(widget) : nullptr;
}

// A pane of items, which screen readers read item by item, as they do an icon view; its table
// interface lets a tool find a cell by its row and column.
GridAccessible::GridAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::LayeredPane) {}

QString GridAccessible::text(QAccessible::Text type) const {
  TAccessibleGrid* grid = Grid();
  if (type == QAccessible::Name && grid) return QString::fromStdString(grid->Name());
  return QAccessibleWidget::text(type);
}

TAccessibleGrid* GridAccessible::Grid() const {
  return GridOf(widget());
}

GridAccessible::~GridAccessible() {
  for (QAccessible::Id id : cells_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State GridAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.focusable = true;
  return state;
}

int GridAccessible::columnCount() const {
  TAccessibleGrid* grid = Grid();
  return grid ? grid->Columns() : 0;
}

int GridAccessible::rowCount() const {
  TAccessibleGrid* grid = Grid();
  return grid ? grid->Rows() : 0;
}

int GridAccessible::childCount() const {
  return columnCount() * rowCount();
}

QAccessibleInterface* GridAccessible::child(int index) const {
  const int count = childCount();
  if (index < 0 || index >= count) return nullptr;
  if (cells_.size() != static_cast<std::size_t>(count)) {
    for (QAccessible::Id id : cells_)
      if (id) QAccessible::deleteAccessibleInterface(id);
    cells_.assign(static_cast<std::size_t>(count), 0);
  }
  QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
  if (!id) {
    const TGridShape shape = Grid()->Shape();
    id = QAccessible::registerAccessibleInterface(
        new CellAccessible(widget(), shape.ColumnOf(index), shape.RowOf(index)));
  }
  return QAccessible::accessibleInterface(id);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child)
      return static_cast<int>(i);
  return -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  TAccessibleGrid* grid = Grid();
  if (!grid) return nullptr;
  const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
  const int cell = grid->CellAt(TPoint{point.x(), point.y()});
  return cell < 0 ? nullptr : child(cell);
}

QAccessibleInterface* GridAccessible::focusChild() const {
  TAccessibleGrid* grid = Grid();
  if (!grid || !widget()->hasFocus()) return nullptr;
  return cellAt(grid->FocusRow(), grid->FocusColumn());
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  return child(Grid()->Shape().IndexOf(column, row));
}
