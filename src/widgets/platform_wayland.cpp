#include "widgets/platform.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

#include <cstdint>
#include <type_traits>
#include <utility>

// On a Wayland desktop a window gets the keyboard only when the desktop
// lets it. Under strict focus rules a page that the student opens with a key
// or a click appears without it, because the page that had it is hidden
// before the new one is shown. The protocol's way across is an activation
// token (xdg-activation-v1): asked for by the page that still has the
// keyboard, with the serial of the press that led to the change, and handed
// to the new page once it is on screen.
//
// Qt asks for tokens only with the latest input event's serial (a key's
// release, when Space pushes a button) and from the window that has the
// focus at the time, which here is already gone. The program therefore asks
// for its own, through objects of its own on Qt's connection to the desktop
// (Qt 6.5 makes that connection public), and gives the token to the
// new page through XDG_ACTIVATION_TOKEN, which Qt uses at the window's next
// activation. The press's serial and the surface that has the keyboard come
// from a keyboard and a pointer of the program's own on the desktop's seat.
//
// libwayland is already loaded by Qt's wayland plug-in; the few calls and
// interfaces used (xdg-activation's two; wl_seat, wl_keyboard and wl_pointer
// at version 1) are declared here from its stable ABI, so the build needs no
// Wayland headers.

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#if QT_CONFIG(wayland)
#define TARSILO_WAYLAND_ACTIVATION
#endif
#endif

#ifdef TARSILO_WAYLAND_ACTIVATION

extern "C" {
struct wl_proxy;
struct wl_event_queue;
struct wl_interface;
struct wl_message {
    const char *name;
    const char *signature;
    const wl_interface **types;
};
struct wl_interface {
    const char *name;
    int version;
    int method_count;
    const wl_message *methods;
    int event_count;
    const wl_message *events;
};
using Handler = void (*)();
}

namespace {

// libwayland's client calls that a token takes, found in the loaded library.
struct Libwayland {
    wl_event_queue *(*createQueue)(wl_display *);
    void *(*createWrapper)(void *);
    void (*destroyWrapper)(void *);
    void (*setQueue)(wl_proxy *, wl_event_queue *);
    wl_proxy *(*marshalConstructor)(wl_proxy *, uint32_t, const wl_interface *, ...);
    wl_proxy *(*marshalConstructorVersioned)(wl_proxy *, uint32_t, const wl_interface *, uint32_t, ...);
    void (*marshal)(wl_proxy *, uint32_t, ...);
    int (*addListener)(wl_proxy *, Handler *, void *);
    void (*destroy)(wl_proxy *);
    int (*roundtripQueue)(wl_display *, wl_event_queue *);
    const wl_interface *registryInterface;

    bool resolve()
    {
        QLibrary library(QStringLiteral("wayland-client"), 0);
        const auto find = [&library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        return find(createQueue, "wl_display_create_queue") && find(createWrapper, "wl_proxy_create_wrapper")
               && find(destroyWrapper, "wl_proxy_wrapper_destroy") && find(setQueue, "wl_proxy_set_queue")
               && find(marshalConstructor, "wl_proxy_marshal_constructor")
               && find(marshalConstructorVersioned, "wl_proxy_marshal_constructor_versioned")
               && find(marshal, "wl_proxy_marshal") && find(addListener, "wl_proxy_add_listener")
               && find(destroy, "wl_proxy_destroy") && find(roundtripQueue, "wl_display_roundtrip_queue")
               && find(registryInterface, "wl_registry_interface");
    }
};

// The interfaces as the protocols define them, at the versions bound here
// (wl_seat 1); object arguments go unchecked.
const wl_interface *untyped[5] = {};
extern const wl_interface tokenInterface;
extern const wl_interface keyboardInterface;
extern const wl_interface pointerInterface;
const wl_interface *newToken[] = {&tokenInterface};
const wl_interface *newPointer[] = {&pointerInterface};
const wl_interface *newKeyboard[] = {&keyboardInterface};
const wl_interface *newTouch[] = {nullptr};

const wl_message activationRequests[] = {
    {"destroy", "", untyped}, {"get_activation_token", "n", newToken}, {"activate", "so", untyped}};
const wl_interface activationInterface = {"xdg_activation_v1", 1, 3, activationRequests, 0, nullptr};
const wl_message tokenRequests[] = {{"set_serial", "uo", untyped},
                                    {"set_app_id", "s", untyped},
                                    {"set_surface", "o", untyped},
                                    {"commit", "", untyped},
                                    {"destroy", "", untyped}};
const wl_message tokenEvents[] = {{"done", "s", untyped}};
const wl_interface tokenInterface = {"xdg_activation_token_v1", 1, 5, tokenRequests, 1, tokenEvents};
const wl_message seatRequests[] = {
    {"get_pointer", "n", newPointer}, {"get_keyboard", "n", newKeyboard}, {"get_touch", "n", newTouch}};
const wl_message seatEvents[] = {{"capabilities", "u", untyped}};
const wl_interface seatInterface = {"wl_seat", 1, 3, seatRequests, 1, seatEvents};
const wl_message keyboardEvents[] = {{"keymap", "uhu", untyped},
                                     {"enter", "uoa", untyped},
                                     {"leave", "uo", untyped},
                                     {"key", "uuuu", untyped},
                                     {"modifiers", "uuuuu", untyped}};
const wl_interface keyboardInterface = {"wl_keyboard", 1, 0, nullptr, 5, keyboardEvents};
const wl_message pointerRequests[] = {{"set_cursor", "u?oii", untyped}};
const wl_message pointerEvents[] = {{"enter", "uoff", untyped},
                                    {"leave", "uo", untyped},
                                    {"motion", "uff", untyped},
                                    {"button", "uuuu", untyped},
                                    {"axis", "uuf", untyped}};
const wl_interface pointerInterface = {"wl_pointer", 1, 1, pointerRequests, 5, pointerEvents};

enum : uint32_t {
    displayGetRegistry = 1,
    registryBind = 0,
    seatGetPointer = 0,
    seatGetKeyboard = 1,
    activationGetToken = 1,
    tokenSetSerial = 0,
    tokenSetAppId = 1,
    tokenSetSurface = 2,
    tokenCommit = 3,
    tokenDestroy = 4,
    seatHasPointer = 1,
    seatHasKeyboard = 2,
    pressed = 1,
};

// The listeners of the program's own keyboard and pointer (below).
extern Handler keyboardHandlers[5];
extern Handler pointerHandlers[5];

// What the program's own keyboard and pointer on the seat have seen, and
// the activation interface, all on a queue of the program's own, which is
// read only when a token is asked for.
class Desktop
{
public:
    static Desktop *connect()
    {
        auto *application = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
        static Desktop *desktop = application ? new Desktop(application->display()) : nullptr;
        return desktop && desktop->m_activation && desktop->m_seat ? desktop : nullptr;
    }

    // A token for the press that was last made on the surface that has the
    // keyboard; empty where the desktop gives none.
    QByteArray token()
    {
        m_wl.roundtripQueue(m_display, m_queue);
        if (!m_pressSerial)
            return {};
        wl_proxy *token = m_wl.marshalConstructor(m_activation, activationGetToken, &tokenInterface, nullptr);
        static Handler tokenHandlers[] = {reinterpret_cast<Handler>(
            +[](void *data, wl_proxy *, const char *token) { *static_cast<QByteArray *>(data) = token; })};
        QByteArray given;
        m_wl.addListener(token, tokenHandlers, &given);
        m_wl.marshal(token, tokenSetSerial, m_pressSerial, m_seat);
        m_wl.marshal(token, tokenSetAppId, QGuiApplication::desktopFileName().toUtf8().constData());
        if (m_keyboardFocus)
            m_wl.marshal(token, tokenSetSurface, m_keyboardFocus);
        m_wl.marshal(token, tokenCommit);
        m_wl.roundtripQueue(m_display, m_queue);
        m_wl.marshal(token, tokenDestroy);
        m_wl.destroy(token);
        return given;
    }

    // The surface with the keyboard goes with the page that is hidden: only
    // one page is on screen at a time.
    void forgetKeyboardFocus() { m_keyboardFocus = nullptr; }

    // What the program's own keyboard and pointer tell.
    void keyboardFocus(wl_proxy *surface) { m_keyboardFocus = surface; }
    void press(uint32_t serial, uint32_t state)
    {
        if (state == pressed)
            m_pressSerial = serial;
    }

private:
    explicit Desktop(wl_display *display)
        : m_display(display)
    {
        if (!m_wl.resolve())
            return;
        m_queue = m_wl.createQueue(display);
        auto *onQueue = static_cast<wl_proxy *>(m_wl.createWrapper(display));
        m_wl.setQueue(onQueue, m_queue);
        wl_proxy *registry = m_wl.marshalConstructor(onQueue, displayGetRegistry, m_wl.registryInterface, nullptr);
        m_wl.destroyWrapper(onQueue);
        static Handler registryHandlers[] = {
            reinterpret_cast<Handler>(+[](void *data, wl_proxy *registry, uint32_t name, const char *interface,
                                          uint32_t) { static_cast<Desktop *>(data)->bind(registry, name, interface); }),
            reinterpret_cast<Handler>(+[](void *, wl_proxy *, uint32_t) {}),
        };
        m_wl.addListener(registry, registryHandlers, this);
        m_wl.roundtripQueue(display, m_queue);
        m_wl.destroy(registry);
        // The seat's devices, from now on.
        m_wl.roundtripQueue(display, m_queue);
    }

    void bind(wl_proxy *registry, uint32_t name, const char *interface)
    {
        const QByteArray bound(interface);
        const wl_interface *wanted = bound == activationInterface.name        ? &activationInterface
                                     : bound == seatInterface.name && !m_seat ? &seatInterface
                                                                              : nullptr;
        if (!wanted)
            return;
        wl_proxy *proxy =
            m_wl.marshalConstructorVersioned(registry, registryBind, wanted, 1, name, wanted->name, 1, nullptr);
        if (wanted == &seatInterface) {
            m_seat = proxy;
            static Handler seatHandlers[] = {reinterpret_cast<Handler>(
                +[](void *data, wl_proxy *, uint32_t caps) { static_cast<Desktop *>(data)->follow(caps); })};
            m_wl.addListener(m_seat, seatHandlers, this);
        } else {
            m_activation = proxy;
        }
    }

    // The devices come and go with the seat's capabilities.
    void follow(uint32_t capabilities)
    {
        followDevice(m_keyboard, capabilities & seatHasKeyboard, seatGetKeyboard, keyboardInterface, keyboardHandlers);
        followDevice(m_pointer, capabilities & seatHasPointer, seatGetPointer, pointerInterface, pointerHandlers);
    }

    void followDevice(wl_proxy *&device, bool present, uint32_t request, const wl_interface &interface,
                      Handler *handlers)
    {
        if (present && !device) {
            device = m_wl.marshalConstructor(m_seat, request, &interface, nullptr);
            m_wl.addListener(device, handlers, this);
        } else if (!present && device) {
            m_wl.destroy(device);
            device = nullptr;
        }
    }

    Libwayland m_wl{};
    wl_display *m_display;
    wl_event_queue *m_queue = nullptr;
    wl_proxy *m_activation = nullptr;
    wl_proxy *m_seat = nullptr;
    wl_proxy *m_keyboard = nullptr;
    wl_proxy *m_pointer = nullptr;
    wl_proxy *m_keyboardFocus = nullptr;
    uint32_t m_pressSerial = 0;
};

Desktop *of(void *data)
{
    return static_cast<Desktop *>(data);
}

Handler keyboardHandlers[] = {
    reinterpret_cast<Handler>(+[](void *, wl_proxy *, uint32_t, int32_t keymap, uint32_t) { ::close(keymap); }),
    reinterpret_cast<Handler>(
        +[](void *data, wl_proxy *, uint32_t, wl_proxy *surface, void *) { of(data)->keyboardFocus(surface); }),
    reinterpret_cast<Handler>(+[](void *data, wl_proxy *, uint32_t, wl_proxy *) { of(data)->keyboardFocus(nullptr); }),
    reinterpret_cast<Handler>(+[](void *data, wl_proxy *, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
        of(data)->press(serial, state);
    }),
    reinterpret_cast<Handler>(+[](void *, wl_proxy *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}),
};

Handler pointerHandlers[] = {
    reinterpret_cast<Handler>(+[](void *, wl_proxy *, uint32_t, wl_proxy *, int32_t, int32_t) {}),
    reinterpret_cast<Handler>(+[](void *, wl_proxy *, uint32_t, wl_proxy *) {}),
    reinterpret_cast<Handler>(+[](void *, wl_proxy *, uint32_t, int32_t, int32_t) {}),
    reinterpret_cast<Handler>(+[](void *data, wl_proxy *, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
        of(data)->press(serial, state);
    }),
    reinterpret_cast<Handler>(+[](void *, wl_proxy *, uint32_t, uint32_t, int32_t) {}),
};

// The token that the page left behind, for the page that is shown next.
QByteArray handedOver;

// Activates the page with the token once it is on screen: a desktop may
// take a token for a window that is not yet mapped as the start of a
// launch, not as a wish for the keyboard.
class ActivationOnExposure : public QObject
{
public:
    ActivationOnExposure(QWidget *page, QByteArray token)
        : QObject(page),
          m_page(page),
          m_token(std::move(token))
    {
        if (page->windowHandle()->isExposed())
            activate();
        else
            page->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_page->windowHandle()->isExposed()) {
            m_page->windowHandle()->removeEventFilter(this);
            activate();
        }
        return false;
    }

private:
    // After the frame that the exposure draws has gone out.
    void activate()
    {
        QTimer::singleShot(0, m_page, [page = m_page, token = m_token] {
            qputenv("XDG_ACTIVATION_TOKEN", token);
            page->activateWindow();
        });
        deleteLater();
    }

    QWidget *m_page;
    QByteArray m_token;
};

} // namespace

namespace platform {

void handKeyboardFrom(QWidget *page)
{
    Desktop *desktop = Desktop::connect();
    if (!desktop)
        return;
    if (page->windowHandle() == QGuiApplication::focusWindow())
        handedOver = desktop->token();
    desktop->forgetKeyboardFocus();
}

void handKeyboardTo(QWidget *page)
{
    // From the first page on, so that the presses on it are seen.
    Desktop::connect();
    if (!handedOver.isEmpty())
        new ActivationOnExposure(page, std::exchange(handedOver, {}));
}

} // namespace platform

#else

// Before Qt 6.5 the program cannot reach Qt's connection to the desktop,
// and the page takes whatever Qt's own activation gets it.
namespace platform {

void handKeyboardFrom(QWidget *)
{
}

void handKeyboardTo(QWidget *)
{
}

} // namespace platform

#endif
