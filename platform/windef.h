#pragma once
// Every system constant the program and its resource script name, with the system's numbers.
// They are plain macros so that the resource compiler, which has no system headers, reads the
// same definitions as the C++ code.

// Window styles. In a dialog template the two box bits mean the start of a group and a tab
// stop.
#define WS_POPUP 0x80000000
#define WS_CHILD 0x40000000
#define WS_VISIBLE 0x10000000
#define WS_CLIPCHILDREN 0x02000000
#define WS_BORDER 0x00800000
#define WS_DLGFRAME 0x00400000
#define WS_CAPTION 0x00C00000
#define WS_SYSMENU 0x00080000
#define WS_THICKFRAME 0x00040000
#define WS_MINIMIZEBOX 0x00020000
#define WS_MAXIMIZEBOX 0x00010000
#define WS_GROUP 0x00020000
#define WS_TABSTOP 0x00010000
// A top-level frame's usual style: caption, system menu, sizing border and both boxes.
#define WS_OVERLAPPEDWINDOW 0x00CF0000

// Dialog styles.
#define DS_3DLOOK 0x0004
#define DS_SETFONT 0x0040
#define DS_MODALFRAME 0x0080
#define DS_CONTEXTHELP 0x2000

// Button and static styles.
#define BS_TYPEMASK 0x000F
#define BS_DEFPUSHBUTTON 0x0001
#define BS_CENTER 0x0300
#define SS_TYPEMASK 0x001F
#define SS_LEFT 0x0000
#define SS_CENTER 0x0001
#define SS_RIGHT 0x0002
#define SS_ICON 0x0003
#define SS_ETCHEDFRAME 0x0012
#define SS_NOPREFIX 0x0080

// Message box buttons and icons; they combine as the program writes them.
#define MB_OK 0x0000
#define MB_YESNO 0x0004
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030

// Dialog and message box answers, and the ids of the buttons that give them.
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

// System cursors.
#define IDC_ARROW 32512
#define IDC_WAIT 32514

// Show states.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWDEFAULT 10

// Key and button state that comes with a mouse message: the left button is down.
#define MK_LBUTTON 0x0001

// Resource types.
#define RT_BITMAP 2
#define RT_ICON 3
#define RT_MENU 4
#define RT_DIALOG 5
#define RT_STRING 6
#define RT_ACCELERATOR 9
#define RT_GROUP_ICON 14
#define RT_VERSION 16

// Menu item flags as a menu template stores them.
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_END 0x0080

// Accelerator flags as an accelerator table stores them.
#define FVIRTKEY 0x01
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// Virtual-key codes of the accelerator table.
#define VK_BACK 0x08
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_F3 0x72

// System metrics.
#define SM_CYCAPTION 4
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYMENU 15
#define SM_CXSMICON 49
#define SM_CYSMICON 50

// Raster operation of BitBlt: copy the source as it is.
#define SRCCOPY 0x00CC0020

// The standard exit command: closes the main window.
#define CM_APPEXIT 24310
