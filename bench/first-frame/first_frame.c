/*
 * first-frame: starts a program and reports, from the X server's own events,
 * how long it took until its first top-level window was mapped and until
 * something was first drawn into that window, and the program's resident
 * memory at that moment.
 *
 *   first-frame [--settle-ms N] [--keep] -- program [args...]
 *
 * Prints one line:  map_ms=<ms> frame_ms=<ms> rss_kb=<kB>
 * The program is then terminated (SIGTERM, then SIGKILL), unless --keep.
 *
 * How: before the program starts, we listen on the root window for
 * CreateNotify and MapNotify. Every new top-level window gets a DAMAGE
 * object at once, so the first drawing into it (its first frame) arrives as
 * a DamageNotify event. Time is taken with CLOCK_MONOTONIC from just before
 * fork().
 */
#define _GNU_SOURCE
#include <errno.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <poll.h>

#include <xcb/xcb.h>
#include <xcb/damage.h>

enum { MaxWindows = 256 };

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static long resident_kb(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* file = fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, file))
        if (sscanf(line, "VmRSS: %ld kB", &kb) == 1)
            break;
    fclose(file);
    return kb;
}

static void usage(void)
{
    fprintf(stderr, "usage: first-frame [--settle-ms N] [--timeout-ms N] [--keep] -- program [args...]\n");
    exit(2);
}

int main(int argc, char** argv)
{
    int settle_ms = 300;
    int timeout_ms = 30000;
    int keep = 0;
    int first = 1;
    for (; first < argc; ++first) {
        if (strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else if (strcmp(argv[first], "--settle-ms") == 0 && first + 1 < argc) {
            settle_ms = atoi(argv[++first]);
        } else if (strcmp(argv[first], "--timeout-ms") == 0 && first + 1 < argc) {
            timeout_ms = atoi(argv[++first]);
        } else if (strcmp(argv[first], "--keep") == 0) {
            keep = 1;
        } else {
            usage();
        }
    }
    if (first >= argc)
        usage();

    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "first-frame: cannot open the display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage_extension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage_extension || !damage_extension->present) {
        fprintf(stderr, "first-frame: the X server has no DAMAGE extension\n");
        return 2;
    }
    xcb_damage_query_version_reply_t* version =
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), NULL);
    free(version);

    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const double start = now_ms();
    pid_t pid = fork();
    if (pid < 0) {
        perror("first-frame: fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[first], argv + first);
        fprintf(stderr, "first-frame: cannot run %s: %s\n", argv[first], strerror(errno));
        _exit(127);
    }

    xcb_window_t watched[MaxWindows];
    int watched_count = 0;
    xcb_window_t mapped = XCB_NONE;
    double map_ms = -1, frame_ms = -1;
    struct pollfd descriptor = {xcb_get_file_descriptor(connection), POLLIN, 0};

    while (frame_ms < 0) {
        double left = timeout_ms - (now_ms() - start);
        int status;
        if (left <= 0 || waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "first-frame: %s\n", left <= 0 ? "timed out" : "the program ended before drawing");
            if (left <= 0)
                kill(pid, SIGKILL);
            return 1;
        }
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            poll(&descriptor, 1, left < 50 ? (int)left : 50);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_create_notify_event_t* created = (const xcb_create_notify_event_t*)event;
            if (created->parent == screen->root && watched_count < MaxWindows) {
                xcb_damage_damage_t damage = xcb_generate_id(connection);
                xcb_damage_create(connection, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                watched[watched_count++] = created->window;
                xcb_flush(connection);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_map_notify_event_t* map = (const xcb_map_notify_event_t*)event;
            if (map->event == screen->root && mapped == XCB_NONE) {
                for (int i = 0; i < watched_count; ++i)
                    if (watched[i] == map->window) {
                        mapped = map->window;
                        map_ms = now_ms() - start;
                    }
            }
        } else if (type == damage_extension->first_event + XCB_DAMAGE_NOTIFY) {
            const xcb_damage_notify_event_t* damaged = (const xcb_damage_notify_event_t*)event;
            if (mapped != XCB_NONE && damaged->drawable == mapped)
                frame_ms = now_ms() - start;
        }
        free(event);
    }

    /* Memory once shown: give the program a moment to finish the frame. */
    struct timespec pause = {settle_ms / 1000, (settle_ms % 1000) * 1000000L};
    nanosleep(&pause, NULL);
    const long rss = resident_kb(pid);
    printf("map_ms=%.1f frame_ms=%.1f rss_kb=%ld\n", map_ms, frame_ms, rss);
    fflush(stdout);

    if (!keep) {
        kill(pid, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid, NULL, WNOHANG) == pid)
                return 0;
            struct timespec tick = {0, 20 * 1000000L};
            nanosleep(&tick, NULL);
        }
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
    }
    xcb_disconnect(connection);
    return 0;
}
