#include "x11session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QProcessEnvironment>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <xcb/xcb.h>

// libxcb is loaded at run time: the client library is on every system that runs Qt's
// X11 platform, and the test programs are not linked against it.
struct X11Session::Xcb
{
    QLibrary library{QStringLiteral("xcb"), 1};
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;

#define TILLOR_XCB(name) decltype(&::name) name = nullptr
    TILLOR_XCB(xcb_connect);
    TILLOR_XCB(xcb_disconnect);
    TILLOR_XCB(xcb_connection_has_error);
    TILLOR_XCB(xcb_get_setup);
    TILLOR_XCB(xcb_setup_roots_iterator);
    TILLOR_XCB(xcb_intern_atom);
    TILLOR_XCB(xcb_intern_atom_reply);
    TILLOR_XCB(xcb_query_tree);
    TILLOR_XCB(xcb_query_tree_reply);
    TILLOR_XCB(xcb_query_tree_children);
    TILLOR_XCB(xcb_query_tree_children_length);
    TILLOR_XCB(xcb_get_property);
    TILLOR_XCB(xcb_get_property_reply);
    TILLOR_XCB(xcb_get_property_value);
    TILLOR_XCB(xcb_get_property_value_length);
    TILLOR_XCB(xcb_get_window_attributes);
    TILLOR_XCB(xcb_get_window_attributes_reply);
    TILLOR_XCB(xcb_get_geometry);
    TILLOR_XCB(xcb_get_geometry_reply);
    TILLOR_XCB(xcb_get_selection_owner);
    TILLOR_XCB(xcb_get_selection_owner_reply);
    TILLOR_XCB(xcb_send_event);
    TILLOR_XCB(xcb_flush);
    TILLOR_XCB(xcb_get_image);
    TILLOR_XCB(xcb_get_image_reply);
    TILLOR_XCB(xcb_get_image_data);
    TILLOR_XCB(xcb_get_image_data_length);
    TILLOR_XCB(xcb_set_input_focus);
#undef TILLOR_XCB

    bool load()
    {
        if (!library.load())
            return false;
        bool ok = true;
#define TILLOR_RESOLVE(name)                                                                       \
    name = reinterpret_cast<decltype(name)>(library.resolve(#name));                               \
    ok = ok && name != nullptr
        TILLOR_RESOLVE(xcb_connect);
        TILLOR_RESOLVE(xcb_disconnect);
        TILLOR_RESOLVE(xcb_connection_has_error);
        TILLOR_RESOLVE(xcb_get_setup);
        TILLOR_RESOLVE(xcb_setup_roots_iterator);
        TILLOR_RESOLVE(xcb_intern_atom);
        TILLOR_RESOLVE(xcb_intern_atom_reply);
        TILLOR_RESOLVE(xcb_query_tree);
        TILLOR_RESOLVE(xcb_query_tree_reply);
        TILLOR_RESOLVE(xcb_query_tree_children);
        TILLOR_RESOLVE(xcb_query_tree_children_length);
        TILLOR_RESOLVE(xcb_get_property);
        TILLOR_RESOLVE(xcb_get_property_reply);
        TILLOR_RESOLVE(xcb_get_property_value);
        TILLOR_RESOLVE(xcb_get_property_value_length);
        TILLOR_RESOLVE(xcb_get_window_attributes);
        TILLOR_RESOLVE(xcb_get_window_attributes_reply);
        TILLOR_RESOLVE(xcb_get_geometry);
        TILLOR_RESOLVE(xcb_get_geometry_reply);
        TILLOR_RESOLVE(xcb_get_selection_owner);
        TILLOR_RESOLVE(xcb_get_selection_owner_reply);
        TILLOR_RESOLVE(xcb_send_event);
        TILLOR_RESOLVE(xcb_flush);
        TILLOR_RESOLVE(xcb_get_image);
        TILLOR_RESOLVE(xcb_get_image_reply);
        TILLOR_RESOLVE(xcb_get_image_data);
        TILLOR_RESOLVE(xcb_get_image_data_length);
        TILLOR_RESOLVE(xcb_set_input_focus);
#undef TILLOR_RESOLVE
        return ok;
    }

    bool connect(const QString& display)
    {
        connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (!connection || xcb_connection_has_error(connection))
            return false;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        return true;
    }

    void disconnect()
    {
        if (connection)
            xcb_disconnect(connection);
        connection = nullptr;
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : 0;
        std::free(reply);
        return result;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        if (!reply)
            return QByteArray();
        const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    QList<xcb_window_t> children(xcb_window_t window)
    {
        QList<xcb_window_t> list;
        xcb_query_tree_reply_t* reply =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!reply)
            return list;
        const xcb_window_t* ids = xcb_query_tree_children(reply);
        for (int i = 0; i < xcb_query_tree_children_length(reply); ++i)
            list << ids[i];
        std::free(reply);
        return list;
    }

    // Visits every window below the root with its depth (1 = top-level).
    void walk(xcb_window_t window, int depth, const std::function<void(xcb_window_t, int)>& visit)
    {
        for (xcb_window_t child : children(window)) {
            visit(child, depth);
            walk(child, depth + 1, visit);
        }
    }
};

X11Session::X11Session() : x(std::make_unique<Xcb>()) {}

X11Session::~X11Session()
{
    stop();
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

bool X11Session::start(bool withTray, QString* error)
{
    if (!x->load()) {
        *error = QStringLiteral("libxcb cannot be loaded: ") + x->library.errorString();
        return false;
    }
    // -displayfd: the server takes the first free display number and tells it.
    m_xvfb.setProgram(QStringLiteral("Xvfb"));
    m_xvfb.setArguments({"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    m_xvfb.start();
    if (!m_xvfb.waitForStarted(5000)) {
        *error = QStringLiteral("Xvfb does not start: ") + m_xvfb.errorString();
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    while (!m_xvfb.canReadLine() && m_xvfb.state() == QProcess::Running && timer.elapsed() < 10000)
        m_xvfb.waitForReadyRead(50);
    if (!m_xvfb.canReadLine()) {
        *error = QStringLiteral("Xvfb gave no display: ") +
                 QString::fromLocal8Bit(m_xvfb.readAllStandardError());
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine().trimmed());
    if (!x->connect(m_display)) {
        *error = QStringLiteral("cannot connect to ") + m_display;
        return false;
    }
    return !withTray || startTray(error);
}

bool X11Session::startTray(QString* error)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    m_trayer.setProcessEnvironment(env);
    m_trayer.setProgram(QStringLiteral("trayer"));
    m_trayer.setArguments({"--SetDockType", "true", "--edge", "bottom"});
    m_trayer.start();
    if (!m_trayer.waitForStarted(5000) || !waitUntil([this]() { return trayPresent(); }, 10000)) {
        *error = QStringLiteral("trayer does not take the tray: ") +
                 QString::fromLocal8Bit(m_trayer.readAllStandardError());
        return false;
    }
    return true;
}

void X11Session::stop()
{
    x->disconnect();
    for (QProcess* p : {&m_trayer, &m_xvfb}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
}

void X11Session::stopTray()
{
    if (m_trayer.state() == QProcess::NotRunning)
        return;
    m_trayer.terminate();
    if (!m_trayer.waitForFinished(5000)) {
        m_trayer.kill();
        m_trayer.waitForFinished(2000);
    }
}

bool X11Session::trayPresent()
{
    if (!x->connection)
        return false;
    xcb_get_selection_owner_reply_t* reply = x->xcb_get_selection_owner_reply(
        x->connection, x->xcb_get_selection_owner(x->connection, x->atom("_NET_SYSTEM_TRAY_S0")),
        nullptr);
    const bool owned = reply && reply->owner != 0;
    std::free(reply);
    return owned;
}

QList<X11Session::Window> X11Session::windowsOf(qint64 pid)
{
    QList<Window> found;
    if (!x->connection)
        return found;
    const xcb_atom_t pidAtom = x->atom("_NET_WM_PID");
    const xcb_atom_t nameAtom = x->atom("_NET_WM_NAME");
    x->walk(x->root, 1, [&](xcb_window_t id, int depth) {
        const QByteArray value = x->property(id, pidAtom);
        if (value.size() < 4 || *reinterpret_cast<const quint32*>(value.constData()) != pid)
            return;
        Window window;
        window.id = id;
        window.title = QString::fromUtf8(x->property(id, nameAtom));
        window.topLevel = depth == 1;
        xcb_get_window_attributes_reply_t* attributes = x->xcb_get_window_attributes_reply(
            x->connection, x->xcb_get_window_attributes(x->connection, id), nullptr);
        window.mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        xcb_get_geometry_reply_t* geometry = x->xcb_get_geometry_reply(
            x->connection, x->xcb_get_geometry(x->connection, id), nullptr);
        if (geometry) {
            window.width = geometry->width;
            window.height = geometry->height;
        }
        std::free(geometry);
        found << window;
    });
    return found;
}

bool X11Session::trayIconDocked(qint64 pid)
{
    for (const Window& window : windowsOf(pid)) {
        if (!window.topLevel && window.mapped)
            return true;
    }
    return false;
}

bool X11Session::closeWindow(quint32 id)
{
    if (!x->connection)
        return false;
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = x->atom("WM_PROTOCOLS");
    event.data.data32[0] = x->atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    x->xcb_send_event(x->connection, 0, id, XCB_EVENT_MASK_NO_EVENT,
                      reinterpret_cast<const char*>(&event));
    x->xcb_flush(x->connection);
    return true;
}

X11Session::Image X11Session::grab(quint32 id)
{
    Image image;
    if (!x->connection)
        return image;
    xcb_get_geometry_reply_t* geometry =
        x->xcb_get_geometry_reply(x->connection, x->xcb_get_geometry(x->connection, id), nullptr);
    if (!geometry)
        return image;
    const int width = geometry->width;
    const int height = geometry->height;
    const int depth = geometry->depth;
    std::free(geometry);
    xcb_get_image_reply_t* reply = x->xcb_get_image_reply(
        x->connection,
        x->xcb_get_image(x->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, width, height, ~0u),
        nullptr);
    if (!reply)
        return image;
    const int length = x->xcb_get_image_data_length(reply);
    // 24-bit depth comes as 32 bits a pixel, one row after the other.
    if (depth == 24 && length == width * height * 4) {
        image.width = width;
        image.height = height;
        image.pixels =
            QByteArray(reinterpret_cast<const char*>(x->xcb_get_image_data(reply)), length);
    }
    std::free(reply);
    return image;
}

bool X11Session::pressKey(quint32 id, quint8 keycode, quint16 modifiers)
{
    if (!x->connection)
        return false;
    // There is no window manager to give the window the keyboard.
    x->xcb_set_input_focus(x->connection, XCB_INPUT_FOCUS_POINTER_ROOT, id, XCB_CURRENT_TIME);
    for (const quint8 type : {quint8(XCB_KEY_PRESS), quint8(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = type;
        event.detail = keycode;
        event.time = XCB_CURRENT_TIME;
        event.root = x->root;
        event.event = id;
        event.state = modifiers;
        event.same_screen = 1;
        x->xcb_send_event(x->connection, 0, id,
                          type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS
                                                : XCB_EVENT_MASK_KEY_RELEASE,
                          reinterpret_cast<const char*>(&event));
    }
    x->xcb_flush(x->connection);
    return true;
}
