#include "platform/win32/dialog_scale.h"

#include <cstring>
#include <string_view>

#include "platform/win32/dpi.h"

namespace {

constexpr std::u16string_view kRasterFace = u"MS Sans Serif";
constexpr std::u16string_view kScalableFace = u"MS Shell Dlg";
// The font a scaled dialog's controls show their text in.
constexpr wchar_t kFontProperty[] = L"Brisol.DialogFont";

// The fields of a DIALOG template up to its font's name, read as the dialog manager reads them.
class TemplateWords {
 public:
  explicit TemplateWords(ResourceBytes bytes) : bytes_(bytes) {}

  bool Ok() const { return ok_; }
  std::size_t Offset() const { return offset_; }
  std::uint16_t Word() {
    if (offset_ + 2 > bytes_.size()) {
      ok_ = false;
      return 0;
    }
    const auto word = static_cast<std::uint16_t>(bytes_[offset_] | bytes_[offset_ + 1] << 8);
    offset_ += 2;
    return word;
  }
  void Skip(std::size_t count) {
    ok_ = ok_ && offset_ + count <= bytes_.size();
    offset_ += count;
  }
  // A text ending in a zero word.
  std::u16string Text() {
    std::u16string text;
    for (std::uint16_t c = Word(); ok_ && c != 0; c = Word()) text += static_cast<char16_t>(c);
    return text;
  }
  // A menu or class field: absent (0), an ordinal (0xFFFF and a number) or a text.
  void NameOrOrdinal() {
    const std::size_t start = offset_;
    const std::uint16_t first = Word();
    if (first == 0xFFFF) {
      Word();
    } else if (first != 0) {
      offset_ = start;
      Text();
    }
  }

 private:
  ResourceBytes bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

std::size_t AlignedTo4(std::size_t offset) {
  return (offset + 3) / 4 * 4;
}

std::vector<DWORD> Aligned(const std::vector<std::uint8_t>& bytes) {
  std::vector<DWORD> words((bytes.size() + sizeof(DWORD) - 1) / sizeof(DWORD));
  std::memcpy(words.data(), bytes.data(), bytes.size());
  return words;
}

}  // namespace

std::vector<DWORD> TemplateWithScalableFace(ResourceBytes bytes) {
  const std::vector<std::uint8_t> original(bytes.begin(), bytes.end());
  if (original.size() < 4) return Aligned(original);
  const std::uint32_t style = original[0] | original[1] << 8 | original[2] << 16 |
                              static_cast<std::uint32_t>(original[3]) << 24;
  TemplateWords words(bytes);
  words.Skip(18);         // style, extended style, item count, position, size
  words.NameOrOrdinal();  // menu
  words.NameOrOrdinal();  // class
  words.Text();           // caption
  if (!(style & DS_SETFONT)) return Aligned(original);
  words.Word();  // point size
  const std::size_t face = words.Offset();
  if (words.Text() != kRasterFace || !words.Ok()) return Aligned(original);
  // The controls start at the next 4-byte boundary after the name, in the copy as in the
  // original, and are copied as they are.
  const std::size_t items = AlignedTo4(words.Offset());
  std::vector<std::uint8_t> copy(original.begin(), original.begin() + static_cast<long>(face));
  for (const char16_t c : kScalableFace) copy.insert(copy.end(), {static_cast<std::uint8_t>(c), 0});
  copy.insert(copy.end(), {0, 0});
  copy.resize(AlignedTo4(copy.size()), 0);
  if (items < original.size())
    copy.insert(copy.end(), original.begin() + static_cast<long>(items), original.end());
  return Aligned(copy);
}

namespace {

int DialogUnits(int units, int base, int per) {
  return MulDiv(units, base, per);
}

RECT Scaled(int x, int y, int width, int height, SIZE base, int scale) {
  const int left = DialogUnits(x, base.cx, 4) * scale;
  const int top = DialogUnits(y, base.cy, 8) * scale;
  return RECT{left, top, left + DialogUnits(width, base.cx, 4) * scale,
              top + DialogUnits(height, base.cy, 8) * scale};
}

// The base of the dialog units of `font` as the dialog manager measures it: the average width
// of the Latin letters, rounded, and the font's height.
SIZE BaseUnits(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE letters{};
  GetTextExtentPoint32W(dc, kLetters, 52, &letters);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return SIZE{(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

}  // namespace

DialogLayout LayoutAtScale(const DialogTemplate& dialog, SIZE base, int scale) {
  DialogLayout layout{};
  const RECT whole = Scaled(dialog.x, dialog.y, dialog.width, dialog.height, base, scale);
  layout.position = POINT{whole.left, whole.top};
  layout.client = SIZE{whole.right - whole.left, whole.bottom - whole.top};
  for (const DialogItemTemplate& item : dialog.items)
    layout.controls.push_back(Scaled(item.x, item.y, item.width, item.height, base, scale));
  return layout;
}

void ScaleDialog(HWND hwnd, const DialogTemplate& dialog) {
  HWND owner = GetWindow(hwnd, GW_OWNER);
  // The dialog manager's font, of the template's face.
  auto* templateFont = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  LOGFONTW face{};
  if (!dialog.pointSize || !templateFont || !GetObjectW(templateFont, sizeof face, &face)) return;
  // The template's font at 96 dpi gives the layout; at the scale, the text.
  face.lfHeight = -MulDiv(*dialog.pointSize, 96, 72);
  HFONT at96 = CreateFontIndirectW(&face);
  if (!at96) return;
  const SIZE base = BaseUnits(at96);
  DeleteObject(at96);
  const int scale = owner ? WindowScale(owner) : 1;
  face.lfHeight *= scale;
  HFONT font = CreateFontIndirectW(&face);
  if (!font) return;
  SetPropW(hwnd, kFontProperty, font);

  const DialogLayout layout = LayoutAtScale(dialog, base, scale);
  std::size_t index = 0;
  for (HWND control = GetWindow(hwnd, GW_CHILD); control && index < layout.controls.size();
       control = GetWindow(control, GW_HWNDNEXT), ++index) {
    const RECT& at = layout.controls[index];
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    MoveWindow(control, at.left, at.top, at.right - at.left, at.bottom - at.top, FALSE);
  }
  RECT outer{0, 0, layout.client.cx, layout.client.cy};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
  // The template's position is where the dialog's whole window goes, from the owner's client
  // area.
  POINT at = layout.position;
  if (owner) ClientToScreen(owner, &at);
  SetWindowPos(hwnd, nullptr, at.x, at.y, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void ForgetDialogScale(HWND hwnd) {
  if (auto* font = static_cast<HFONT>(RemovePropW(hwnd, kFontProperty))) DeleteObject(font);
}
