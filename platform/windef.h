#pragma once
// Every system constant the program and its resource script name, with the system's numbers.
// They are plain macros so that the resource compiler, which has no system headers, reads the
// same definitions as the C++ code.
//
// Each is written with the very tokens MinGW-w64's headers use, so that windows.h, read after
// this header in the Win32 driver, defines nothing anew. MinGW writes a number that Windows
// takes as a LONG as __MSABI_LONG(n), a long on Windows; elsewhere, and for the resource
// compiler, it is the plain number. (The cursor and resource-type ids, the raster operation and
// FVIRTKEY are made of the system's own types there; platform/win32/win32.h keeps these apart.)
#ifndef __MSABI_LONG
#define __MSABI_LONG(x) x
#endif

// Window styles. In a dialog template the two box bits mean the start of a group and a tab
// stop.
#define WS_OVERLAPPED __MSABI_LONG(0x00000000)
#define WS_POPUP __MSABI_LONG(0x80000000)
#define WS_CHILD __MSABI_LONG(0x40000000)
#define WS_VISIBLE __MSABI_LONG(0x10000000)
#define WS_CLIPCHILDREN __MSABI_LONG(0x02000000)
#define WS_BORDER __MSABI_LONG(0x00800000)
#define WS_DLGFRAME __MSABI_LONG(0x00400000)
#define WS_CAPTION __MSABI_LONG(0x00C00000)
#define WS_SYSMENU __MSABI_LONG(0x00080000)
#define WS_THICKFRAME __MSABI_LONG(0x00040000)
#define WS_MINIMIZEBOX __MSABI_LONG(0x00020000)
#define WS_MAXIMIZEBOX __MSABI_LONG(0x00010000)
#define WS_GROUP __MSABI_LONG(0x00020000)
#define WS_TABSTOP __MSABI_LONG(0x00010000)
// A top-level frame's usual style: caption, system menu, sizing border and both boxes.
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)

// Dialog styles.
#define DS_3DLOOK __MSABI_LONG(0x0004)
#define DS_SETFONT __MSABI_LONG(0x40)
#define DS_MODALFRAME __MSABI_LONG(0x80)
#define DS_CONTEXTHELP __MSABI_LONG(0x2000)

// Button and static styles.
#define BS_TYPEMASK __MSABI_LONG(0x0000000F)
#define BS_DEFPUSHBUTTON __MSABI_LONG(0x00000001)
#define BS_CENTER __MSABI_LONG(0x00000300)
#define SS_TYPEMASK __MSABI_LONG(0x0000001F)
#define SS_LEFT __MSABI_LONG(0x00000000)
#define SS_CENTER __MSABI_LONG(0x00000001)
#define SS_RIGHT __MSABI_LONG(0x00000002)
#define SS_ICON __MSABI_LONG(0x00000003)
#define SS_ETCHEDFRAME __MSABI_LONG(0x00000012)
#define SS_NOPREFIX __MSABI_LONG(0x00000080)

// Message box buttons and icons; they combine as the program writes them.
#define MB_OK __MSABI_LONG(0x00000000)
#define MB_YESNO __MSABI_LONG(0x00000004)
#define MB_ICONQUESTION __MSABI_LONG(0x00000020)
#define MB_ICONEXCLAMATION __MSABI_LONG(0x00000030)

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
#define MF_GRAYED __MSABI_LONG(0x00000001)
#define MF_DISABLED __MSABI_LONG(0x00000002)
#define MF_CHECKED __MSABI_LONG(0x00000008)
#define MF_POPUP __MSABI_LONG(0x00000010)
#define MF_END __MSABI_LONG(0x00000080)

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
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYMENU 15
#define SM_CXSMICON 49
#define SM_CYSMICON 50

// Raster operation of BitBlt: copy the source as it is.
#define SRCCOPY 0x00CC0020

// The standard exit command: closes the main window.
#define CM_APPEXIT 24310
