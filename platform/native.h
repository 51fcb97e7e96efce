#pragma once
// The handles of the system's interface elements, as the API hands them out. They are opaque:
// only the driver that made one looks inside it (on Qt a window handle is the element's widget,
// on Win32 it is an HWND).

struct TNativeWindow;
using THandle = TNativeWindow*;

// A surface a device context draws on (on Qt the widget's painter, on Win32 an HDC).
struct TNativeDC;
using TDCHandle = TNativeDC*;
