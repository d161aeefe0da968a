#include "taskbar.h"

#include "screen.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace velorna {

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return result;
}

struct X11
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
};

const X11 *x11()
{
    static const X11 found = [] {
        X11 x;
        auto *native = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                               : nullptr;
        if (!native || !native->connection())
            return x;
        x.connection = native->connection();
        x.root = xcb_setup_roots_iterator(xcb_get_setup(x.connection)).data->root;
        x.state = atom(x.connection, "_NET_WM_STATE");
        x.skipTaskbar = atom(x.connection, "_NET_WM_STATE_SKIP_TASKBAR");
        return x;
    }();
    return found.connection ? &found : nullptr;
}

// A window that is not mapped yet carries its state as a property, which Qt keeps when it maps
// the window; a mapped one asks the window manager through the root window.
void setSkipTaskbar(const X11 &x, xcb_window_t window, bool mapped, bool skip)
{
    if (!mapped) {
        if (skip)
            xcb_change_property(x.connection, XCB_PROP_MODE_APPEND, window, x.state, XCB_ATOM_ATOM,
                                32, 1, &x.skipTaskbar);
        return;
    }
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = x.state;
    message.data.data32[0] = skip ? 1 : 0; // add or remove
    message.data.data32[1] = x.skipTaskbar;
    message.data.data32[3] = 1; // from an ordinary application
    xcb_send_event(x.connection, 0, x.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
}

} // namespace

void updateTaskbar(const std::vector<Screen *> &screens, const Screen *mapping)
{
    const X11 *x = x11();
    if (!x || screens.empty())
        return;
    const Screen *owner = nullptr;
    if (screens.front()->isVisible())
        owner = screens.front();
    for (const Screen *screen : screens)
        if (!owner && screen->isVisible())
            owner = screen;
    for (const Screen *screen : screens) {
        if (!screen->isVisible() || !screen->windowHandle())
            continue;
        setSkipTaskbar(*x, xcb_window_t(screen->winId()), screen != mapping, screen != owner);
    }
    xcb_flush(x->connection);
}

} // namespace velorna
