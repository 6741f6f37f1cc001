#include "ui/devstatusdialog.h"

#include "codecs/textencoding.h"
#include "device/errorcodetext.h"
#include "device/traymessage.h"
#include "device/wserial.h"
#include "protocol/devicecommand.h"
#include "protocol/statusbits.h"
#include "service/devicesession.h"
#include "settings/appsettings.h"
#include "ui/dpiscaler.h"
#include "ui/mainwindow.h"
#include "ui_devstatusdialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QTimer>

namespace {

const QString bitClear = QStringLiteral(":/images/cboff.png");
const QString bitSet = QStringLiteral(":/images/cbon.png");

// The bytes shown bit by bit; byte 3 carries the error code instead.
constexpr int bitBytes[] = {0, 1, 2, 4, 5};
// Bit 7 is always set and not shown.
constexpr int shownBits = StatusBit::MeaningBits;

constexpr int designWidth = 700;
constexpr int designHeight = 672;

} // namespace

DevStatusDialog::DevStatusDialog(const QByteArray& statusBytes, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::DevStatusDialog>()), m_statusBytes(statusBytes),
      m_mainWindow(parent)
{
    ui->setupUi(this);
    if (auto* window = qobject_cast<MainWindow*>(parent)) {
        resize(window->scaleX(designWidth), window->scaleY(designHeight));
    } else {
        DpiScaler scaler;
        resize(scaler.scaleX(designWidth), scaler.scaleY(designHeight));
    }
    // Never smaller than the texts of the language need: the form's least sizes are
    // those of the English texts.
    for (QGroupBox* box : findChildren<QGroupBox*>())
        box->setMinimumSize(box->minimumSize().expandedTo(box->minimumSizeHint()));
    setMinimumSize(minimumSize().expandedTo(layout()->totalMinimumSize()));

    const QPixmap clear(bitClear);
    const QPixmap set(bitSet);
    for (int byte : bitBytes) {
        for (int bit = 0; bit < shownBits; ++bit) {
            auto* mark = findChild<QLabel*>(QStringLiteral("check_%1%2").arg(byte).arg(bit));
            if (mark)
                mark->setPixmap(statusBit(byte, bit) ? set : clear);
        }
    }
    setErrorText(QString::number(errorCode()));
}

DevStatusDialog::~DevStatusDialog() = default;

int DevStatusDialog::errorCode() const
{
    return StatusBit::errorCode(m_statusBytes);
}

bool DevStatusDialog::statusBit(int byte, int bit) const
{
    return byte < m_statusBytes.size() && (quint8(m_statusBytes.at(byte)) >> bit) & 1;
}

void DevStatusDialog::setErrorText(const QString& text)
{
    m_errorText = text;
    ui->editErrorCode->setPlainText(text);
}

void DevStatusDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The bits are on screen first; the answer may take a while.
    if (!m_explained)
        QTimer::singleShot(0, this, &DevStatusDialog::explainErrorCode);
}

void DevStatusDialog::explainErrorCode()
{
    if (m_explained)
        return;
    m_explained = true;
    const int code = errorCode();
    if (code == 0)
        return;
    QString text = QString::number(code);
    const QString fromDevice = askDevice(code);
    if (!fromDevice.isEmpty())
        text += QStringLiteral("\r\n\r\n") + fromDevice;
    else
        text += errorCodeMessage(code);
    setErrorText(text);
}

QString DevStatusDialog::askDevice(int code)
{
    auto* sink = dynamic_cast<MessageSink*>(m_mainWindow);
    WSerial link(nullptr, sink);
    // A port held by the service cannot be opened; the link has said so in the tray.
    const AppSettings& settings = AppSettings::instance();
    if (!link.open(settings.PortName, Serial::baudForIndex(settings.BaudIndex)))
        return QString();
    m_synTotal = 0;
    connect(&link, &WSerial::synCount, this, &DevStatusDialog::synCount);
    m_asking = &link;
    DeviceSession session(link, sink, settings);
    session.read(DeviceCommand::ErrorText, QByteArray::number(code));
    m_asking = nullptr;
    const QByteArray answer =
        errorTextInAnswer(session.lastAnswer(), code).value_or(QByteArray());
    link.close(false);
    // The running counts come at every tenth SYN; the link knows the exact number.
    if (link.exchangeSynCount() > 0)
        synCount(link.exchangeSynCount());
    return TextEncoding::fromDevice(answer);
}

QString DevStatusDialog::errorCodeMessage(int code)
{
    // The message follows the code in the text box after an empty line.
    return code == 0 ? QString() : QStringLiteral("\r\n\r\n") + ::errorCodeText(code);
}

void DevStatusDialog::synCount(int count)
{
    m_synTotal = count;
    ui->lineSynCount->setText(tr("SYN Count") + QStringLiteral(": %1").arg(m_synTotal));
}

void DevStatusDialog::on_btnCancel_clicked()
{
    reject();
}

void DevStatusDialog::reject()
{
    // Closed while the device is asked: the question ends at the device's next byte.
    if (m_asking)
        m_asking->cancel();
    QDialog::reject();
}
