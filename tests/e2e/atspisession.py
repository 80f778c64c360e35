"""What the end-to-end runs through the desktop's accessibility bus share: a private session bus
and the AT-SPI bus started on it with accessibility switched on, the wait for what the bus shows,
and the reading and actions of its objects, always afresh.

Each script names itself first (use(NAME)), for the lines it prints and the failure it ends with.
"""

import os
import subprocess
import sys
import time

NAME = "e2e"


def use(name):
    global NAME
    NAME = name


def fail(message):
    print(f"{NAME}: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def say(message):
    print(f"{NAME}: {message}", flush=True)


def expect_one_argument(usage):
    """The script's one argument, once it has that and a display; else the usage, status 2."""
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} {usage}", file=sys.stderr)
        sys.exit(2)
    if not os.environ.get("DISPLAY"):
        print(f"{NAME}: no DISPLAY; run it through scripts/xvfb-session.sh", file=sys.stderr)
        sys.exit(2)
    return sys.argv[1]


def game_environment(scratch):
    """What the game runs in: X11, SDL's dummy sound, and its data, runtime, settings and state
    folders in `scratch`, so that it starts with the default settings and no records, and never
    reads or writes the player's own."""
    env = dict(os.environ)
    env.update({
        "QT_QPA_PLATFORM": "xcb",
        "SDL_AUDIODRIVER": "dummy",
        "XDG_DATA_HOME": os.path.join(scratch, "home"),
        "XDG_RUNTIME_DIR": os.path.join(scratch, "runtime"),
        "XDG_CONFIG_HOME": os.path.join(scratch, "config"),
        "XDG_STATE_HOME": os.path.join(scratch, "state"),
    })
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def pump(seconds):
    """Lets the bus's events in for a while: they are delivered through GLib's main loop."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, probe, timeout=30.0, interval=0.2):
    """Polls probe() until it gives something true, and returns that; fails after timeout."""
    end = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception as error:  # the bus may answer slowly or the object may be gone
            found = None
            last_error = error
        else:
            last_error = None
        if found:
            return found
        if time.monotonic() > end:
            detail = f" (last error: {last_error})" if last_error else ""
            fail(f"{what} within {timeout:.0f} s{detail}")
        pump(interval)


def start_session_bus(scratch):
    """A private session bus; its address is exported for everything started after it. The
    services it starts on demand run in the scratch folder's settings and cache folders: the AT-SPI
    bus launcher keeps the switched-on accessibility in GSettings, which dconf would otherwise write
    into the user's own settings, turning accessibility on for their desktop."""
    env = dict(os.environ)
    for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
        env[name] = os.path.join(scratch, "bus-" + name.lower())
        os.makedirs(env[name], mode=0o700)
    try:
        bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             "--address=unix:dir=" + scratch],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
    except OSError as error:
        fail(f"the private session bus cannot be started: {error} (is dbus-daemon installed?)")
    address = bus.stdout.readline().strip()
    if not address:
        fail("the private session bus did not start: " + bus.stderr.read().strip())
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    return bus


def start_accessibility_bus():
    """Starts the AT-SPI bus through the session bus (the bus launcher is started on demand) and
    switches accessibility on, as a desktop does when a screen reader starts."""
    from gi.repository import Gio, GLib

    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                  None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 20000,
                                  None)
        address = reply.unpack()[0]
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                          "Set",
                          GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                                 GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, 5000, None)
        # The registry answers on the accessibility bus once that bus runs.
        a11y = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        a11y.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                       "org.freedesktop.DBus.Peer", "Ping", None, None,
                       Gio.DBusCallFlags.NONE, 20000, None)
    except GLib.Error as error:
        fail("the AT-SPI bus could not be started on the private session bus: "
             f"{error.message} (are at-spi2-core and its bus launcher installed?)")
    return address


def fresh(accessible):
    """The accessible with its names and states read afresh, never from a cache that events might
    leave behind."""
    from gi.repository import Atspi

    Atspi.Accessible.clear_cache(accessible)
    return accessible


def states(accessible):
    return fresh(accessible).getState()


def action_index(accessible, name):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action, i
    names = [action.getName(i) for i in range(action.nActions)]
    fail(f"{accessible.name!r} offers no {name} action, only {names}")


def do_action(accessible, name, may_block=False):
    action, index = action_index(accessible, name)
    try:
        action.doAction(index)
    except Exception:
        # The game answers a press only when its handler returns: a whole game, or a modal
        # box, outlasts the bus's call timeout. What the press did is read afterwards.
        if not may_block:
            raise


def find_window(desktop, title):
    """The application on the bus with a window of that title, and the window; or None."""
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title:
                return app, window
    return None


def end_processes(processes):
    """Ends each process still running: SIGTERM, then SIGKILL after five seconds."""
    for process in processes:
        if process is not None and process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
