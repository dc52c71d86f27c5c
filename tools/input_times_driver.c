/* Drives two 5-disc trials of build/x11_trial on an X display with the XTest extension and
 * writes what the X server says happened: the server time of every button press and
 * release (XInput2 raw events) and of every drawing on the screen (Damage), one line each:
 *   press|release|key <ms>        damage <ms> <x> <y> <w> <h>
 * A second connection floods the server with pointer motion (one pixel back and forth)
 * while the drags run. Built and run by tools/measure-input-times.
 * Usage: input_times_driver > events.txt, then the line "AREA_X AREA_Y NEXT_X NEXT_Y" (the
 * screen places of the puzzle area and of ">>") on its standard input once the window is up. */
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static void sleepMs(double ms) {
    struct timespec t = {(time_t)(ms / 1000), (long)((ms - 1000 * (long)(ms / 1000)) * 1e6)};
    nanosleep(&t, NULL);
}

/* Pixels over towers A, B and C in the puzzle area, and a height over the discs. */
static const int TowerX[4] = {0, 100, 350, 600};
static const int DiscY = 230;

static void hanoi(int n, int f, int t, int moves[][2], int* count) {
    if (n == 0) return;
    hanoi(n - 1, f, 6 - f - t, moves, count);
    moves[*count][0] = f;
    moves[*count][1] = t;
    ++*count;
    hanoi(n - 1, 6 - f - t, t, moves, count);
}

static void drive(void) {
    int ax, ay, nx, ny;
    if (scanf("%d %d %d %d", &ax, &ay, &nx, &ny) != 4) return;
    Display* d = XOpenDisplay(NULL);
    int moves[64][2], count = 0;
    hanoi(5, 1, 3, moves, &count);
    for (int trial = 1; trial <= 2; ++trial) {
        sleepMs(trial == 1 ? 1000 : 1200);  /* the puzzle is seen */
        for (int k = 0; k < count; ++k) {
            XTestFakeMotionEvent(d, -1, ax + TowerX[moves[k][0]], ay + DiscY, CurrentTime);
            XTestFakeButtonEvent(d, 1, True, CurrentTime);
            XFlush(d);
            sleepMs(150 + 37 * (k % 5));
            XTestFakeMotionEvent(d, -1, ax + TowerX[moves[k][1]], ay + DiscY, CurrentTime);
            XTestFakeButtonEvent(d, 1, False, CurrentTime);
            XFlush(d);
            sleepMs(200 + 53 * (k % 7));
        }
        if (trial == 1) {
            sleepMs(500);
            XTestFakeMotionEvent(d, -1, nx + 10, ny + 10, CurrentTime);
            XTestFakeButtonEvent(d, 1, True, CurrentTime);
            XTestFakeButtonEvent(d, 1, False, CurrentTime);
            XFlush(d);
            sleepMs(800);  /* the reminder box; Return closes it and the next trial starts */
            const KeyCode ret = XKeysymToKeycode(d, XK_Return);
            XTestFakeKeyEvent(d, ret, True, CurrentTime);
            XTestFakeKeyEvent(d, ret, False, CurrentTime);
            XFlush(d);
        }
    }
    sleepMs(1000);
    XCloseDisplay(d);
}

static void flood(void) {
    Display* d = XOpenDisplay(NULL);
    for (long i = 0;; ++i) {
        XTestFakeRelativeMotionEvent(d, (i & 1) ? 1 : -1, 0, CurrentTime);
        if (i % 64 == 0) XSync(d, False);
    }
}

int main(void) {
    Display* d = XOpenDisplay(NULL);
    if (!d) return 1;
    int xiOpcode, ev, err, damageEvent, damageError;
    if (!XQueryExtension(d, "XInputExtension", &xiOpcode, &ev, &err)) return 1;
    if (!XDamageQueryExtension(d, &damageEvent, &damageError)) return 1;
    const Window root = DefaultRootWindow(d);
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {0};
    XIEventMask mask = {XIAllMasterDevices, sizeof bits, bits};
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XISetMask(bits, XI_RawKeyRelease);
    XISelectEvents(d, root, &mask, 1);
    XDamageCreate(d, root, XDamageReportRawRectangles);
    XSync(d, False);

    const pid_t driver = fork();
    if (driver == 0) {
        drive();
        _exit(0);
    }
    const pid_t flooder = fork();
    if (flooder == 0) flood();
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == GenericEvent && e.xcookie.extension == xiOpcode && XGetEventData(d, &e.xcookie)) {
                const XIRawEvent* raw = (const XIRawEvent*)e.xcookie.data;
                if (e.xcookie.evtype == XI_RawKeyRelease)
                    printf("key %lu\n", raw->time);
                else if (raw->detail == 1)
                    printf("%s %lu\n", e.xcookie.evtype == XI_RawButtonPress ? "press" : "release", raw->time);
                XFreeEventData(d, &e.xcookie);
            } else if (e.type == damageEvent + XDamageNotify) {
                const XDamageNotifyEvent* n = (const XDamageNotifyEvent*)&e;
                printf("damage %lu %d %d %d %d\n", n->timestamp, n->area.x, n->area.y, n->area.width, n->area.height);
            }
        }
        if (waitpid(driver, NULL, WNOHANG) == driver) break;
        sleepMs(0.2);
    }
    kill(flooder, SIGKILL);
    waitpid(flooder, NULL, 0);
    fflush(stdout);
    return 0;
}
