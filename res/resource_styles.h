#pragma once
// The window, dialog, button and static styles, flags and key codes that the resource script
// uses. The resource compiler has no system headers, so the script takes them from here; the
// C++ code has its own and does not include this file.

// Window styles.
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_CAPTION 0x00C00000L
#define WS_SYSMENU 0x00080000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L

// Dialog styles.
#define DS_MODALFRAME 0x0080L
#define DS_SETFONT 0x0040L
#define DS_3DLOOK 0x0004L
#define DS_CONTEXTHELP 0x2000L

// Button and static styles.
#define BS_CENTER 0x0300L
#define SS_NOPREFIX 0x0080L
#define SS_ETCHEDFRAME 0x0012L

// Dialog button ids.
#define IDOK 1

// Virtual-key codes of the accelerator table.
#define VK_BACK 0x08
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_F3 0x72
