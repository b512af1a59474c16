// Starts a program and watches the X server for its window: prints the time
// from exec to the top-level window mapped and to the window painted in full
// (every pixel damaged by the client's drawing after its first expose), and
// the program's resident memory at that moment. Nothing inside the program
// is asked: the server's events alone tell.
//
//   startup_watch [--deadline SECONDS] PROGRAM [ARGS...]
//     -> "map_ms paint_ms rss_kb", or "late" (status 3) when the window was
//        not painted in full within the deadline (default 20 s): the
//        program is then stopped, so one start that hangs costs a benchmark
//        run the deadline, not minutes.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/resident_memory.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "startup_watch: %s\n", what);
  std::exit(2);
}

// Which pixels of a window the client has drawn since its first expose.
struct Coverage {
  int width = 0, height = 0;
  std::vector<bool> drawn;
  long remaining = 0;

  void Reset(int w, int h) {
    width = w;
    height = h;
    drawn.assign(static_cast<std::size_t>(w) * h, false);
    remaining = static_cast<long>(w) * h;
  }
  void Add(int x, int y, int w, int h) {
    for (int row = std::max(0, y); row < std::min(height, y + h); ++row) {
      for (int col = std::max(0, x); col < std::min(width, x + w); ++col) {
        const std::size_t cell = static_cast<std::size_t>(row) * width + col;
        if (!drawn[cell]) {
          drawn[cell] = true;
          --remaining;
        }
      }
    }
  }
};

struct Watched {
  bool mapped = false;
  bool exposed = false;
  Coverage coverage;
};

}  // namespace

// Long enough for any start on a loaded machine (a start takes about 50 ms),
// short enough that a hung start does not stall the run.
constexpr double kDefaultDeadlineSeconds = 20;

int main(int argc, char** argv) {
  double deadlineMs = kDefaultDeadlineSeconds * 1000;
  if (argc >= 3 && std::string(argv[1]) == "--deadline") {
    char* end = nullptr;
    const double seconds = std::strtod(argv[2], &end);
    if (end == argv[2] || *end != '\0' || !(seconds > 0)) Fail("--deadline takes seconds > 0");
    deadlineMs = seconds * 1000;
    argc -= 2;
    argv += 2;
  }
  if (argc < 2) Fail("usage: startup_watch [--deadline SECONDS] PROGRAM [ARGS...]");
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) Fail("cannot open the display");
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

  const xcb_query_extension_reply_t* damageExtension =
      xcb_get_extension_data(connection, &xcb_damage_id);
  if (!damageExtension || !damageExtension->present) Fail("the server has no DAMAGE extension");
  std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                           nullptr));
  const uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

  // New top-level windows are children of the root: watch them appear.
  const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &rootEvents);
  xcb_flush(connection);
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) Fail("cannot fork");
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror("startup_watch: exec");
    _exit(127);
  }

  std::map<xcb_window_t, Watched> windows;
  double mapMs = -1, paintMs = -1;
  while (paintMs < 0) {
    if (MillisecondsSince(start) > deadlineMs) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      xcb_disconnect(connection);
      std::printf("late\n");
      return 3;
    }
    xcb_generic_event_t* event = xcb_poll_for_event(connection);
    if (!event) {
      if (xcb_connection_has_error(connection)) Fail("the display closed");
      // Wake for the next event, or now and then to see the program still runs.
      pollfd wake{xcb_get_file_descriptor(connection), POLLIN, 0};
      poll(&wake, 1, 100);
      if (waitpid(child, nullptr, WNOHANG) == child)
        Fail("the program ended before its window was painted");
      continue;
    }
    // When the server's report came, before the watcher's own work on it
    // (marking a full window's pixels takes a millisecond or more).
    const double receivedMs = MillisecondsSince(start);
    const uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      // Drawing is reported as it happens, rectangle by rectangle, so that no
      // paint can slip between two reports.
      const xcb_damage_damage_t damage = xcb_generate_id(connection);
      xcb_damage_create(connection, damage, created->window,
                        XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
      const uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(connection, created->window, XCB_CW_EVENT_MASK, &events);
      xcb_flush(connection);
      windows[created->window].coverage.Reset(created->width, created->height);
    } else if (type == XCB_CONFIGURE_NOTIFY) {
      const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
      auto found = windows.find(configured->window);
      if (found != windows.end() && !found->second.exposed) {
        found->second.coverage.Reset(configured->width, configured->height);
      }
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
      auto found = windows.find(mapped->window);
      if (found != windows.end() && mapped->event == screen->root) {
        found->second.mapped = true;
        if (mapMs < 0) mapMs = receivedMs;
      }
    } else if (type == XCB_EXPOSE) {
      const auto* exposed = reinterpret_cast<xcb_expose_event_t*>(event);
      auto found = windows.find(exposed->window);
      if (found != windows.end() && found->second.mapped) found->second.exposed = true;
    } else if (type == damageNotify) {
      const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      auto found = windows.find(damaged->drawable);
      // The server's own clearing at map time comes before the expose; only
      // the client's drawing after it counts.
      if (found != windows.end() && found->second.exposed) {
        Coverage& coverage = found->second.coverage;
        coverage.Add(damaged->area.x, damaged->area.y, damaged->area.width, damaged->area.height);
        if (coverage.remaining == 0) paintMs = receivedMs;
      }
    }
    std::free(event);
  }
  const long rss = ResidentKilobytes(std::to_string(child));
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(connection);
  std::printf("%.2f %.2f %ld\n", mapMs, paintMs, rss);
  return 0;
}
