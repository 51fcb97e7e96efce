#!/bin/sh
# Fails when a header of the platform API (platform/*.h) reaches past the API: includes a header
# of a folder below it (core/, winres/, the window layer, a driver, the system services), names
# a type of the toolkit, of the system or of the resource readers outside a comment, or befriends
# a class the API does not declare. The program is written against these headers alone.
cd "$(dirname "$0")/../../platform" || exit 2
status=0
code() { sed 's|//.*||' "$1"; }
for header in ./*.h; do
  if grep -nE '^#include "platform/[a-z0-9_]+/' "$header"; then
    echo "$header includes a header from below the API." >&2
    status=1
  fi
  if code "$header" | grep -nE '\<(Q[A-Z][A-Za-z]+|xcb_[a-z_]+|H(WND|DC|MENU|ICON|BITMAP|INSTANCE|ACCEL|CURSOR)|[LW]PARAM|LRESULT|DWORD|DialogTemplate|DialogItemTemplate|TemplateName|DibImage|DibColour|ResourceBytes|MenuTemplateItem|AcceleratorEntry|GroupIconEntry|TElementEvents|TDriver)\>'; then
    echo "$header names a toolkit, system or implementation type." >&2
    status=1
  fi
  for friend in $(code "$header" | sed -n 's/^ *friend \(class\|struct\) \([A-Za-z_]*\);.*/\2/p'); do
    if ! grep -qE "^(class|struct) $friend\>" ./*.h; then
      echo "$header befriends $friend, which is no class of the API." >&2
      status=1
    fi
  done
done
[ "$status" -eq 0 ] && echo "The API headers include and name nothing below the API."
exit "$status"
