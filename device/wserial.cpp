#include "device/wserial.h"

#include "device/answerparser.h"
#include "device/commandclass.h"
#include "device/frame.h"
#include "device/portdiscovery.h"
#include "device/portname.h"
#include "protocol/resultcode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QMutexLocker>
#include <QTime>

#include <cerrno>
#include <cstring>
#include <new>

namespace {

// Process-wide state shared by every link object.
std::atomic<quint8> sequenceCounter{Frame::FirstSequence};

// The abort and removal events of one link: they exist only while that link has the
// port open, and a missing event counts as not signalled.
enum EventBits : int { EventsExist = 1, AbortSignalled = 2, RemovalSignalled = 4 };

// The event words of every open link, with the device each opened, so that a removal
// reaches them.
struct OpenLink
{
    std::atomic<int>* events;
    QString path;
    QString target; // where the path led when it was opened (a symlink's node)
};
QMutex openLinksLock;
QList<OpenLink> openLinks;

int indexOfLink(const std::atomic<int>* events)
{
    for (int i = 0; i < openLinks.size(); ++i) {
        if (openLinks.at(i).events == events)
            return i;
    }
    return -1;
}

constexpr quint8 firstSequence = Frame::FirstSequence;
constexpr quint8 invalidClockSequence = 0x47;
constexpr int trayMessageSeconds = 20;

// A wait reads in slices this long, so that a removal or a cancel is seen at once and
// not only when a whole second of silence has passed.
constexpr int readSliceMs = 100;
constexpr int silenceLimitSeconds = 5;
constexpr int receiveBufferSize = 1024;
constexpr int answerLimit = 1000;
constexpr int tries = 3;
// Pending events are processed between received bytes at most this often: often enough
// for a responsive window, rarely enough not to slow a fast line.
constexpr int eventSliceMs = 10;
constexpr int retryPauseMs = 100;

constexpr int probeFirstMs = 200;
constexpr int probeSecondMs = 50;

constexpr int bluetoothRetryMs = 1000;

// Results after which `execute` does not try again.
constexpr quint16 finalResults[] = {Result::Ok, Result::NotPassed, Result::UserBreak,
                                    Result::DeviceBusy, Result::PortRemoved};

bool isFinal(quint16 result)
{
    for (quint16 r : finalResults) {
        if (r == result)
            return true;
    }
    return false;
}

quint8 nextSequence()
{
    quint8 current = sequenceCounter.load();
    quint8 next;
    do {
        next = quint8(current + 1);
        if (next < firstSequence)
            next = firstSequence;
    } while (!sequenceCounter.compare_exchange_weak(current, next));
    return next;
}

} // namespace

WSerial::WSerial(QObject* parent, MessageSink* sink) : QObject(parent), m_sink(sink)
{
    const QTime now = QTime::currentTime();
    if (now.isValid()) {
        const int step = now.second() + now.hour();
        m_sequence = quint8(sequenceCounter.fetch_add(quint8(step)) + step);
    } else {
        sequenceCounter.store(invalidClockSequence);
        m_sequence = invalidClockSequence;
    }
}

WSerial::~WSerial()
{
    // The port stays as the owner left it; only the events go.
    destroyEvents();
}

void WSerial::signalRemoval()
{
    QMutexLocker lock(&openLinksLock);
    for (const OpenLink& link : std::as_const(openLinks))
        link.events->fetch_or(AbortSignalled | RemovalSignalled);
}

int WSerial::signalRemoval(const QStringList& nodes)
{
    QMutexLocker lock(&openLinksLock);
    int signalled = 0;
    for (const OpenLink& link : std::as_const(openLinks)) {
        if (nodes.contains(link.path) || (!link.target.isEmpty() && nodes.contains(link.target))) {
            link.events->fetch_or(AbortSignalled | RemovalSignalled);
            ++signalled;
        }
    }
    return signalled;
}

void WSerial::createEvents()
{
    const QString target = QFileInfo(m_devicePath).canonicalFilePath();
    QMutexLocker lock(&openLinksLock);
    m_events.store(EventsExist);
    const int at = indexOfLink(&m_events);
    if (at >= 0)
        openLinks[at] = OpenLink{&m_events, m_devicePath, target};
    else
        openLinks.append(OpenLink{&m_events, m_devicePath, target});
}

void WSerial::destroyEvents()
{
    QMutexLocker lock(&openLinksLock);
    m_events.store(0);
    const int at = indexOfLink(&m_events);
    if (at >= 0)
        openLinks.removeAt(at);
}

bool WSerial::abortSignalled() const
{
    const int v = m_events.load();
    return (v & EventsExist) && (v & AbortSignalled);
}

bool WSerial::removalSignalled() const
{
    const int v = m_events.load();
    return (v & EventsExist) && (v & RemovalSignalled);
}

int WSerial::exchangeSynCount() const
{
    return m_synCount;
}

void WSerial::showMessage(const QString& text)
{
    if (m_sink)
        m_sink->showTrayMessage(text, TrayIcon::Critical, trayMessageSeconds);
}

bool WSerial::openFailed(const QString& text)
{
    m_openError = text;
    showMessage(text);
    return false;
}

bool WSerial::open(const QString& port, int baud)
{
    close(false);

    // Read once: the caller may pass a field of the settings record, which the window edits.
    const QString stored = port;

    QString name;
    QString path;
    try {
        name = PortName::normalise(stored);
    } catch (const std::bad_alloc&) {
        return openFailed(tr("Could not open communication device: %1 - Error %2. (3)")
                              .arg(stored, QString::fromStdString(Serial::errorText(ENOMEM))));
    }

    if (PortName::isBluetooth(name)) {
        m_port.setBluetoothMode(true);
        path = PortName::fallbackPath(name);
    } else if (name.startsWith(QLatin1Char('/'))) {
        // A device path names the port itself; no friendly name can match it.
        m_port.setBluetoothMode(false);
        path = name;
    } else {
        m_port.setBluetoothMode(false);
        bool failed = false;
        path = findDevicePath(stored, DeviceKind::UsbDevices, &failed);
        if (!failed && !path.isEmpty())
            m_usbDevice = true;
        if (!failed && path.isEmpty())
            path = findDevicePath(stored, DeviceKind::ComPorts, &failed);
        if (failed) {
            return openFailed(tr("Could not open communication device: %1 - Error %2. (1)")
                                  .arg(name, QString::fromStdString(Serial::errorText(errno))));
        }
        const QList<PortRecord> ports = systemPorts();
        if (path.isEmpty()) {
            // The device that was opened by this name came back under another port name.
            if (const PortRecord* record =
                    findUsbDevice(ports, m_usbHardwareId, m_usbSerialNumber)) {
                path = record->devicePath;
                m_usbDevice = true;
            }
        }
        if (path.isEmpty())
            path = PortName::fallbackPath(name);
        rememberUsbDevice(ports, path);
    }

    bool opened = m_port.openDevice(path.toStdString());
    if (!opened && m_port.bluetoothMode() && Serial::isBluetoothTransient(m_port.lastError())) {
        sleepWithEvents(bluetoothRetryMs);
        opened = m_port.openDevice(path.toStdString());
    }
    if (!opened) {
        const int error = m_port.lastError();
        QString text = QString::fromStdString(Serial::errorText(error));
        if (m_usbDevice && Serial::isUsbNotFunctioning(error))
            text = tr("Not functioning. Plug off and then plug in the USB cable in the USB "
                      "connector of the device.");
        return openFailed(tr("Could not open communication device: %1 - Error %2 (%3).")
                              .arg(stored, text, QString::number(error)));
    }

    if (!m_port.configure(baud, 8, 1, 0)) {
        showMessage(tr("Failed to configure communication device: %1.").arg(stored));
        m_port.purge();
        m_port.closeDevice(true);
        m_isOpen = false;
        destroyEvents();
        return false;
    }

    m_isOpen = true;
    m_devicePath = path;
    m_hasBeenOpened = true;
    // The answer lines report the open error; it must not outlive a successful open.
    m_openError.clear();
    createEvents();

    if (!m_port.bluetoothMode()) {
        // A device still busy with an earlier command answers SYN right away.
        char byte = 0;
        if (m_port.readBytes(&byte, 1, probeFirstMs) == 1 && byte == Frame::Syn) {
            m_port.drainInput();
            byte = 0;
            if (m_port.readBytes(&byte, 1, probeSecondMs) == 1 && byte == Frame::Syn)
                showMessage(tr("The previous operation is still running.") +
                            QStringLiteral(" %1").arg(int(quint8(byte))));
        }
    }
    return true;
}

void WSerial::rememberUsbDevice(const QList<PortRecord>& ports, const QString& path)
{
    for (const PortRecord& port : ports) {
        if (port.devicePath == path && !port.serialNumber.isEmpty() && port.hasHardwareId) {
            m_usbHardwareId = port.hardwareId;
            m_usbSerialNumber = port.serialNumber;
            return;
        }
    }
}

void WSerial::close(bool portRemoved)
{
    // The device may still be answering a command sent ahead: the port is not given to
    // another program in the middle of it.
    if (!portRemoved && m_isOpen && m_sentAhead) {
        dropAheadAnswer();
        if (!m_isOpen)
            return; // the wait found the device gone or the link cancelled, and closed it
    }
    m_sentAhead = false;
    // The removal outlives the events: every later exchange on this port says so, until
    // the next open.
    m_portRemoved = portRemoved;
    if (portRemoved) {
        m_port.closeDevice(false);
    } else {
        m_port.purge();
        m_port.closeDevice(true);
    }
    m_isOpen = false;
    dropReceived();
    destroyEvents();
}

bool WSerial::isOpen() const
{
    // A port whose device went away is no open port to keep: the next open replaces it.
    return m_isOpen && !removalSignalled();
}

QString WSerial::devicePath() const
{
    return m_devicePath;
}

QString WSerial::openError() const
{
    return m_openError;
}

int WSerial::lastCommand() const
{
    return m_lastCommand;
}

void WSerial::cancel()
{
    m_userBreak = true;
}

void WSerial::sleepWithEvents(int milliseconds)
{
    const int slice = milliseconds / 10;
    for (int i = 0; i < 10; ++i) {
        {
            QMutexLocker lock(&m_sleepMutex);
            m_sleepCondition.wait(&m_sleepMutex, slice);
        }
        QCoreApplication::processEvents();
    }
}

void WSerial::sendFrame(int command, const QByteArray& data)
{
    if (abortSignalled()) {
        close(removalSignalled());
        return;
    }
    m_lastCommand = command;
    const QByteArray frame = Frame::buildCommand(m_sequence, quint8(command), data);
    // The result is left unread: a frame that did not go out gets no answer, so the wait
    // ends with the silence result and the frame is sent again like any lost one.
    m_port.writeBytes(frame.constData(), int(frame.size()));
}

void WSerial::startCommand(int command, const QByteArray& data)
{
    const CommandClass kind = classifyCommand(command, data);
    m_lastCommand = command;
    m_lastData = data;
    m_expectPassed = kind.expectPassed;
    m_checkPaper = kind.checkPaper;
    m_sequence = nextSequence();
}

void WSerial::sendAhead(int command, const QByteArray& data)
{
    if (command == 0 || !isOpen() || dropAheadAnswer() == Result::PortRemoved)
        return;
    startCommand(command, data);
    m_port.purge();
    dropReceived();
    sendFrame(command, data);
    m_sentAhead = m_isOpen;
}

Result::Code WSerial::dropAheadAnswer()
{
    if (!m_sentAhead)
        return Result::Ok;
    m_sentAhead = false;
    quint16 syns = 0;
    return waitAnswer(m_expectPassed, m_checkPaper, &syns);
}

Result::Code WSerial::execute(int command, const QByteArray& data)
{
    m_userBreak = false;
    // Command 0 only waits for the answer to the last command, the one sent ahead too.
    const bool sentAhead =
        m_sentAhead && (command == 0 || (command == m_lastCommand && data == m_lastData));
    if (sentAhead) {
        m_sentAhead = false;
    } else if (dropAheadAnswer() == Result::PortRemoved) {
        m_answerData.clear();
        m_statusBytes.clear();
        return Result::PortRemoved;
    }
    m_answerData.clear();
    m_statusBytes.clear();
    const CommandClass kind = classifyCommand(command, data);
    if (command != 0 && !sentAhead)
        startCommand(command, data);
    m_synCount = 0;
    Result::Code result = Result::CommError;
    m_tries = 0;
    for (int attempt = 1;; ++attempt) {
        m_tries = attempt;
        // A command sent ahead is out already: its first try only waits.
        if (command != 0 && !(sentAhead && attempt == 1)) {
            m_port.purge();
            dropReceived();
            sendFrame(command, data);
        }
        result = waitAnswer(kind.expectPassed, kind.checkPaper, &m_synCount);
        // A device-reported error is never retried: the command may have been done.
        if (isFinal(result) || StatusBit::isSet(m_statusBytes, StatusBit::GeneralError))
            break;
        if (attempt >= tries)
            break;
        sleepWithEvents(retryPauseMs);
    }
    return result;
}

bool WSerial::nextByte(char* byte)
{
    if (m_receivedAt == m_receivedEnd) {
        // One read takes whatever the line holds, so that a healthy answer costs a wait
        // and a read, not two system calls a byte.
        const int n = m_port.readBytes(m_received, int(sizeof m_received), readSliceMs);
        if (n <= 0)
            return false;
        m_receivedAt = 0;
        m_receivedEnd = n;
    }
    *byte = m_received[m_receivedAt++];
    return true;
}

void WSerial::dropReceived()
{
    m_receivedAt = m_receivedEnd = 0;
}

Result::Code WSerial::waitAnswer(bool expectPassed, bool checkPaper, quint16* synCounter)
{
    if (abortSignalled()) {
        if (removalSignalled()) {
            close(true);
            return Result::PortRemoved;
        }
        close(false);
        return Result::UserBreak;
    }
    m_answerData.clear();
    quint16 ownCounter = 0;
    quint16& syns = synCounter ? *synCounter : ownCounter;
    QByteArray buffer(receiveBufferSize, '\0');
    int index = 0;
    QElapsedTimer started;
    started.start();
    QElapsedTimer lastByte;
    lastByte.start();
    const int busyLimit = busyLimitSeconds(m_lastCommand, m_lastData);
    const AnswerCheck check{expectPassed, checkPaper, quint8(m_lastCommand), m_sequence};
    QElapsedTimer eventsProcessed;
    eventsProcessed.start();

    for (;;) {
        // A closed port yields nothing; there is nothing to wait for.
        if (!m_port.isDeviceOpen())
            return m_portRemoved ? Result::PortRemoved : Result::CommError;
        // Looked at before every byte, not only after a silent read: a device that keeps
        // sending (a long answer, SYN while it is busy) would hide its removal.
        if (removalSignalled()) {
            close(true);
            return Result::PortRemoved;
        }
        const bool fromLine = m_receivedAt == m_receivedEnd;
        char byte = 0;
        if (!nextByte(&byte)) {
            if (m_port.deviceRemoved()) {
                close(true);
                return Result::PortRemoved;
            }
            if (lastByte.elapsed() / 1000 > silenceLimitSeconds)
                return Result::CommError;
            // A silent device must not freeze the window that waits for it, nor keep an
            // operator who gave up waiting.
            QCoreApplication::processEvents();
            eventsProcessed.restart();
            if (m_userBreak)
                return Result::UserBreak;
            continue;
        }
        // The clocks are read once for each read from the line, not for each byte of it.
        if (fromLine) {
            lastByte.restart();
            if (eventsProcessed.hasExpired(eventSliceMs)) {
                QCoreApplication::processEvents();
                eventsProcessed.restart();
            }
        }
        if (byte == Frame::End && !std::memchr(buffer.constData(), Frame::Start, size_t(index))) {
            // The end of an answer whose start went by before this wait: on a slow line,
            // the tail of the answer to a frame sent before a restart. Not this answer.
            index = 0;
            continue;
        }
        if (byte == Frame::End) {
            buffer[index] = byte;
            // The received text ends at its first zero byte.
            const QByteArray text(buffer.constData());
            m_statusBytes.clear();
            return parseAnswer(text, check, m_answerData, m_statusBytes);
        }
        if (byte == Frame::Syn) {
            ++syns;
            if (syns % 10 == 0)
                Q_EMIT synCount(syns);
            if (started.elapsed() / 1000 > busyLimit)
                return Result::DeviceBusy;
        } else {
            buffer[index++] = byte;
        }
        if (index > answerLimit)
            return Result::ParseError;
        if (m_userBreak)
            return Result::UserBreak;
    }
}
