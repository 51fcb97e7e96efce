/*
 * Fetches the pointer's current picture, size and hot spot from the X server through the XFixes
 * extension. A call opens a connection of its own, which `closer` shuts on each return path, so
 * nothing is kept between calls.
 */
#include "x_cursor.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>

std::optional<CursorImage> CurrentCursor() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> closer(connection,
                                                                              xcb_disconnect);
  if (xcb_connection_has_error(connection)) return std::nullopt;
  // The extension answers only a client that has told it which version it speaks.
  std::free(xcb_xfixes_query_version_reply(
      connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, 0), nullptr));
  xcb_xfixes_get_cursor_image_reply_t* reply = xcb_xfixes_get_cursor_image_reply(
      connection, xcb_xfixes_get_cursor_image(connection), nullptr);
  if (!reply) return std::nullopt;
  CursorImage image{reply->width, reply->height, reply->xhot, reply->yhot, {}};
  const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(reply);
  // The pixels lie inside the reply's own memory, so they must be copied out before the reply is
  // freed.
  image.argb.assign(pixels, pixels + xcb_xfixes_get_cursor_image_cursor_image_length(reply));
  std::free(reply);
  return image;
}
