#pragma once

#include <xcb/xcb.h>

// The two questions the program asks an X server of its own accord, for
// the messages it sends the window manager and the desktop.

// The atom of `name`, XCB_ATOM_NONE when the server gives none.
xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name);

// The root window of the screen `window` is on, XCB_WINDOW_NONE when unknown.
xcb_window_t X11RootOf(xcb_connection_t* connection, xcb_window_t window);
