/*
 * Lets C++ providers talk to UI Automation across a binary contract: the entry points, interface
 * layouts and numbers have to match those the system uses. A window answers WM_GETOBJECT with its
 * provider through UiaReturnRawElementProvider; clients then ask that provider for patterns by
 * PATTERNID and call the returned object through the matching interface. Changes travel the other
 * way, through the raise functions, under an event or property id.
 */
#pragma once
// The parts of UI Automation's provider API that MinGW-w64's headers lack or cannot give C++
// (uiautomationcoreapi.h names a parameter `new`): the functions of uiautomationcore.dll the
// program calls, the Invoke, Grid and GridItem pattern interfaces, and the identifiers it uses.

#include "platform/win32/win32.h"

#include <ole2.h>
#include <uiautomationcore.h>

extern "C" {
LRESULT WINAPI UiaReturnRawElementProvider(HWND hwnd, WPARAM wParam, LPARAM lParam,
                                           IRawElementProviderSimple* provider);
HRESULT WINAPI UiaHostProviderFromHwnd(HWND hwnd, IRawElementProviderSimple** provider);
HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* provider, EVENTID id);
HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* provider,
                                                      PROPERTYID id, VARIANT oldValue,
                                                      VARIANT newValue);
BOOL WINAPI UiaClientsAreListening();
}

// Windows 10 1709 and later; looked up at run time, since older systems (and Wine 8) lack it.
enum TNotificationKind { NotificationKind_ActionCompleted = 2 };
enum TNotificationProcessing { NotificationProcessing_All = 2 };
using TUiaRaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, int kind,
                                                    int processing, BSTR text, BSTR activityId);

// Arrives as the object id in WM_GETOBJECT's lParam when a client wants the UI Automation
// provider; a LONG, because the id is a signed 32-bit value even where LPARAM has 64 bits.
inline constexpr LONG kUiaRootObjectId = -25;
// As the first number of a fragment's runtime id, it has UI Automation put the host window's own
// id in front, so the rest need be unique only within that window.
inline constexpr int kUiaAppendRuntimeId = 3;
// The literal is above the signed 32-bit range; the cast makes it negative, which is what FAILED()
// tests.
inline constexpr HRESULT kUiaElementNotAvailable = static_cast<HRESULT>(0x80040201);

inline constexpr PATTERNID kUiaInvokePatternId = 10000;
inline constexpr PATTERNID kUiaGridPatternId = 10006;
inline constexpr PATTERNID kUiaGridItemPatternId = 10007;
inline constexpr PROPERTYID kUiaControlTypePropertyId = 30003;
inline constexpr PROPERTYID kUiaNamePropertyId = 30005;
inline constexpr PROPERTYID kUiaHasKeyboardFocusPropertyId = 30008;
inline constexpr PROPERTYID kUiaIsKeyboardFocusablePropertyId = 30009;
inline constexpr PROPERTYID kUiaIsEnabledPropertyId = 30010;
inline constexpr PROPERTYID kUiaAutomationIdPropertyId = 30011;
inline constexpr EVENTID kUiaAutomationFocusChangedEventId = 20005;
inline constexpr int kUiaDataGridControlTypeId = 50028;
inline constexpr int kUiaDataItemControlTypeId = 50029;

// {54fcb24b-e18e-47a2-b4d3-eccbe77599a2}
inline constexpr IID kIID_IInvokeProvider = {
    0x54fcb24b, 0xe18e, 0x47a2, {0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2}};
// {b17d6187-0907-464b-a168-0ef17a1572b1}
inline constexpr IID kIID_IGridProvider = {
    0xb17d6187, 0x0907, 0x464b, {0xa1, 0x68, 0x0e, 0xf1, 0x7a, 0x15, 0x72, 0xb1}};
// {d02541f1-fb81-4d64-ae32-f520f8a6dbd1}
inline constexpr IID kIID_IGridItemProvider = {
    0xd02541f1, 0xfb81, 0x4d64, {0xae, 0x32, 0xf5, 0x20, 0xf8, 0xa6, 0xdb, 0xd1}};

struct IInvokeProvider : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};

// Calls go by vtable slot, so the declaration order is part of the interface: after IUnknown's
// slots 0 to 2, GetItem is 3, get_RowCount 4 and get_ColumnCount 5. Swapping the last two would
// give clients rows for columns without an error.
struct IGridProvider : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column,
                                            IRawElementProviderSimple** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RowCount(int* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int* count) = 0;
};

struct IGridItemProvider : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Row(int* row) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Column(int* column) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RowSpan(int* span) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* span) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) = 0;
};
