#pragma once
// What the screen reader client reads of an MSAA object, in words, and how it prints a line.
#define WIN32_LEAN_AND_MEAN
#include <ole2.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>

// The object id under which the game's board answers with its announcer.
inline constexpr LONG kAnnouncerObjectId = 1;

inline std::string Narrow(const wchar_t* text, int length = -1) {
  if (!text) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, narrow.data(), size, nullptr, nullptr);
  if (length < 0 && !narrow.empty()) narrow.pop_back();
  return narrow;
}

// One line of what was read, out at once: the caller reads the output as it comes.
inline void Line(const std::string& text) {
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
}

inline VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

inline std::string NameOf(IAccessible* object, long id) {
  BSTR name = nullptr;
  if (FAILED(object->get_accName(Child(id), &name)) || !name) return {};
  std::string text = Narrow(name);
  SysFreeString(name);
  return text;
}

inline std::string DescriptionOf(IAccessible* object, long id) {
  BSTR description = nullptr;
  if (FAILED(object->get_accDescription(Child(id), &description)) || !description) return {};
  std::string text = Narrow(description);
  SysFreeString(description);
  return text;
}

inline std::string RoleOf(IAccessible* object, long id) {
  VARIANT role;
  VariantInit(&role);
  if (FAILED(object->get_accRole(Child(id), &role)) || role.vt != VT_I4) return "?";
  switch (role.lVal) {
    case ROLE_SYSTEM_TABLE:
      return "table";
    case ROLE_SYSTEM_CELL:
      return "cell";
    case ROLE_SYSTEM_ALERT:
      return "alert";
    case ROLE_SYSTEM_STATICTEXT:
      return "text";
    case ROLE_SYSTEM_GRAPHIC:
      return "graphic";
    case ROLE_SYSTEM_SEPARATOR:
      return "separator";
    case ROLE_SYSTEM_DIALOG:
      return "dialog";
    default:
      return std::to_string(role.lVal);
  }
}

// The object an event names, and in `id` the child it means (CHILDID_SELF for the object
// itself); null when it cannot be read.
inline IAccessible* ObjectOfEvent(HWND hwnd, LONG object, LONG child, long& id) {
  IAccessible* accessible = nullptr;
  VARIANT which;
  VariantInit(&which);
  if (FAILED(AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(object), static_cast<DWORD>(child),
                                       &accessible, &which)))
    return nullptr;
  id = which.vt == VT_I4 ? which.lVal : CHILDID_SELF;
  return accessible;
}
