#include "platform/X11PointerButtons.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <optional>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace {

// Where Qt reads the pointer through the X input extension (version 2), the server sends the
// buttons as that extension's events, and the core ones only where it does not.
int inputExtensionOpcode() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return -1;
    constexpr char kName[] = "XInputExtension";
    const xcb_query_extension_cookie_t cookie =
        xcb_query_extension(connection, std::strlen(kName), kName);
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    const int opcode = reply && reply->present ? reply->major_opcode : -1;
    std::free(reply);
    return opcode;
}

} // namespace

X11PointerButtons::X11PointerButtons(std::function<quintptr()> window,
                                     std::function<void(const Button&)> onButton)
    : window_(std::move(window)), onButton_(std::move(onButton)) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    inputExtension_ = inputExtensionOpcode();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11PointerButtons::~X11PointerButtons() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11PointerButtons::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & ~0x80;
    std::optional<Button> button;
    xcb_window_t over = 0;
    if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE) {
        const auto* core = reinterpret_cast<const xcb_button_press_event_t*>(event);
        over = core->event;
        button = Button{type == XCB_BUTTON_PRESS, core->detail, {core->event_x, core->event_y}};
    } else if (type == XCB_GE_GENERIC && inputExtension_ >= 0) {
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        if (generic->extension != inputExtension_ ||
            (generic->event_type != XCB_INPUT_BUTTON_PRESS &&
             generic->event_type != XCB_INPUT_BUTTON_RELEASE))
            return false;
        const auto* input = reinterpret_cast<const xcb_input_button_press_event_t*>(event);
        // The server sends each button both as the device's own (its source is itself) and as
        // the master pointer's: the pointer's alone count.
        if (input->deviceid == input->sourceid)
            return false;
        over = input->event;
        // Positions in 16.16 fixed point.
        button = Button{input->event_type == XCB_INPUT_BUTTON_PRESS,
                        int(input->detail),
                        {input->event_x >> 16, input->event_y >> 16}};
    }
    if (!button || over == 0 || over != window_())
        return false;
    onButton_(*button);
    return false; // Qt goes on with the event as before
}
