#pragma once
// What assistive tools see of the elements the toolkit cannot describe itself: a grid window as
// a table of named, pressable cells, and the static controls of dialogs as labels, images and
// separators. Installed once, by the first element that needs it.

#include <QString>

class QAccessibleInterface;
class QObject;

void InstallAccessibleFactory();

// The interfaces for one object, or null when the toolkit's own serve it.
QAccessibleInterface* GridAccessibleFor(QObject* object);
QAccessibleInterface* StaticAccessibleFor(QObject* object);
