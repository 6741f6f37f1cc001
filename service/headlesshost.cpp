#include "service/headlesshost.h"

#include "device/wserial.h"
#include "service/hotplughandler.h"
#include "service/outputthread.h"
#include "settings/settingssource.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <cstdio>

namespace {

// Kinds of tray icons as the log names them, indexed by TrayIcon.
constexpr const char* iconKinds[] = {"message", "information", "warning", "critical"};

QString translated(const char* text)
{
    return QCoreApplication::translate("OutputThread", text);
}

} // namespace

HeadlessHost::HeadlessHost(const SettingsSource& settings, LogWriter log, CallTaker takeCall,
                           QObject* parent)
    : QObject(parent), m_settings(settings), m_log(std::move(log)), m_takeCall(std::move(takeCall)),
      m_link(std::make_unique<WSerial>(nullptr, this))
{
}

HeadlessHost::~HeadlessHost() = default;

QString HeadlessHost::iconKind(TrayIcon icon)
{
    const int index = int(icon);
    if (index < 0 || index >= int(std::size(iconKinds)))
        return QString::fromLatin1(iconKinds[0]);
    return QString::fromLatin1(iconKinds[index]);
}

void HeadlessHost::attach(OutputThread& thread)
{
    m_thread = &thread;
    connect(&thread, &OutputThread::operatorQuestionAsked, this, &HeadlessHost::answerStop);
    connect(&thread, &OutputThread::identityChanged, this, &HeadlessHost::reportIdentity);
    // The answer-file messages need no second line: their tray message is logged.
}

DeviceLink& HeadlessHost::deviceLink()
{
    return *m_link;
}

bool HeadlessHost::openDeviceLink()
{
    const SettingsSource::Snapshot settings = m_settings.snapshot();
    if (settings->AlwaysOpenPort && m_link->isOpen())
        return true;
    const bool opened = m_link->open(settings->PortName, Serial::baudForIndex(settings->BaudIndex));
    emit deviceLinkOpened(opened, settings->PortName);
    if (opened)
        return true;
    showTrayMessage(translated(QT_TRANSLATE_NOOP("OutputThread", "Failed to open device %1."))
                        .arg(settings->PortName),
                    TrayIcon::Critical, 10);
    return false;
}

void HeadlessHost::closeDeviceLink()
{
    if (m_link->isOpen())
        m_link->close(false);
}

void HeadlessHost::showTrayMessage(const QString& text, TrayIcon icon, int)
{
    const QString line = QLatin1Char('[') + iconKind(icon) + QStringLiteral("] ") + text;
    log(line);
    if (m_stderrIsJournal)
        return;
    std::fprintf(stderr, "tillor: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void HeadlessHost::setDeviceBusyHook(std::function<void()> hook)
{
    connect(
        m_link.get(), &WSerial::synCount, this, [hook = std::move(hook)](int) { hook(); },
        Qt::DirectConnection);
}

bool HeadlessHost::takeCall()
{
    return m_takeCall ? m_takeCall() : false;
}

void HeadlessHost::log(const QString& text)
{
    QMutexLocker lock(&m_logLock);
    if (m_log)
        m_log(text);
}

void HeadlessHost::answerStop(int code)
{
    if (!m_thread)
        return;
    if (code == OperatorQuestion::OpenFiscalReceipt) {
        const bool voidIt = m_openReceiptChoice == OperatorQuestion::VoidReceipt;
        log(voidIt ? QStringLiteral("A fiscal receipt is open: answered \"Void Bon\"")
                   : QStringLiteral("A fiscal receipt is open: answered \"Cancel\""));
        // Without a window nobody sees the question: say what blocks every sale and how
        // to clear it.
        if (!voidIt)
            showTrayMessage(openReceiptHint(m_settings.snapshot()->InstanceArg), TrayIcon::Warning,
                            0);
        m_thread->answerOperatorQuestion(m_openReceiptChoice);
    }
}

QString HeadlessHost::openReceiptHint(const QString& instance)
{
    const QString command =
        instance.isEmpty() ? QStringLiteral("tillorctl receipt void")
                           : QStringLiteral("tillorctl receipt void --instance %1").arg(instance);
    return translated(QT_TRANSLATE_NOOP(
                          "OutputThread",
                          "A fiscal receipt is open on the device and no sale can be registered "
                          "until it is closed. Void it with \"%1\" (or start the service with "
                          "--void-open-receipt)."))
        .arg(command);
}

void HeadlessHost::reportIdentity(const QByteArray& serialNumber, const QByteArray& fmNumber,
                                  const QByteArray& vatNumber)
{
    log(QStringLiteral("Device: serial number %1, fiscal memory %2, VAT number %3")
            .arg(QString::fromLatin1(serialNumber), QString::fromLatin1(fmNumber),
                 QString::fromLatin1(vatNumber)));
}

void HeadlessHost::watchHotplug(HotplugWatcher& watcher)
{
    delete m_hotplug;
    HotplugHandler::Hooks hooks;
    hooks.log = [this](const QString& text) { log(text); };
    hooks.serviceRunning = [this]() { return m_thread && !m_thread->isPaused(); };
    hooks.reopenPort = [this]() {
        if (m_thread)
            m_thread->requestReopen();
    };
    m_hotplug = new HotplugHandler(watcher, *m_link, m_settings, hooks,
                                   QStringLiteral("headlesshost"), this);
}
