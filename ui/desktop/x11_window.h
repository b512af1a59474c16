#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

// The two questions the program asks an X server of its own accord, and the
// one kind of message it sends the window manager.

// The atom of `name`, XCB_ATOM_NONE when the server gives none.
xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name);

// The root window of the screen `window` is on, XCB_WINDOW_NONE when unknown.
xcb_window_t X11RootOf(xcb_connection_t* connection, xcb_window_t window);

// The source indication of the window manager's requests (EWMH): an
// application's own, not a pager's.
inline constexpr std::uint32_t kFromApplication = 1;

// Asks the window manager something about `window`: a client message of
// five 32-bit words of `type`, sent to the root window for the manager to
// redirect, as the EWMH has clients ask about managed windows.
void AskWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                      xcb_atom_t type, const std::array<std::uint32_t, 5>& words);
