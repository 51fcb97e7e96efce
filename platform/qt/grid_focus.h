#pragma once
// The keyboard and the assistive tools' view of a window that is a grid of cells (TCellGrid):
// the focus cell, moved by the arrow keys, Home and End and pressed by Space or Return, drawn
// as a focus rectangle inside the cell only once a key has been used and hidden again by a
// mouse click; and the events that tell assistive tools where the focus is and what changed.
// It lives as a child object of the window's element, so it goes with it.

#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QPainter;
class TCellGrid;

class GridFocus : public QObject {
 public:
  GridFocus(QWidget& widget, TCellGrid& grid);

  // The grid object is going away; from now on the grid has no cells.
  void Detach() { grid_ = nullptr; }
  TCellGrid* Grid() const { return grid_; }
  QWidget* Widget() const { return widget_; }

  int Columns() const;
  int Rows() const;
  int Column() const { return column_; }
  int Row() const { return row_; }
  bool Shown() const { return shown_; }
  // The cell's rectangle in the element's coordinates.
  QRect CellRect(int column, int row) const;

  // A key on the element; true when it was one of the grid's keys.
  bool KeyPress(const QKeyEvent& event);
  // A mouse press on the element hides the focus cell.
  void MousePress();
  // Draws the focus rectangle, when it shows, after the window has painted.
  void Paint(QPainter& painter);
  void FocusIn();
  void FocusOut();

  // Moves the focus cell, as an arrow key does, without showing it.
  void MoveTo(int column, int row);
  // Presses a cell later, from the message loop: an assistive tool that asks for the press
  // gets its answer before the move runs (which may show a modal box).
  void PressLater(int column, int row);
  // The cell's text changed.
  void CellChanged(int column, int row);

  // The child index assistive tools know the cell by: row by row, as a table is read.
  int IndexOf(int column, int row) const { return row * Columns() + column; }

 private:
  void Move(int column, int row);
  void UpdateCell();
  void TellFocus();

  QPointer<QWidget> widget_;
  TCellGrid* grid_;
  int column_;
  int row_;
  bool shown_ = false;
};

// The grid helper of `widget`, if it has one.
GridFocus* GridFocusOf(const QObject* widget);
