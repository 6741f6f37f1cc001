#include "scriptedchannel.h"
#include "files/answerfile.h"
#include "service/deviceerrortext.h"
#include "service/identification.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

CommandRecord record(const QByteArray& line, int result, const QByteArray& answer = QByteArray())
{
    CommandRecord r;
    r.line = line;
    r.result = Result::Code(result);
    r.answer = answer;
    return r;
}

} // namespace

class TestAnswerFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void statusCode_data();
    void statusCode();
    void answerPath_data();
    void answerPath();
    void uniqueAnswerPath_data();
    void uniqueAnswerPath();
    void tempTwin();
    void answerLine_data();
    void answerLine();
    void rollingDigit();
    void deviceErrorText_data();
    void deviceErrorText();
    void openErrorDiagnostics_data();
    void openErrorDiagnostics();
    void fileLifecycle_data();
    void fileLifecycle();
    void folderCannotBeCreated();

private:
    AppSettings& settings = AppSettings::instance();
};

void TestAnswerFile::init()
{
    settings = AppSettings();
    settings.AnswFileOpts = 2;
    settings.AnswFileType = 0;
    settings.ExecFileNameParam = true;
}

void TestAnswerFile::statusCode_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("classical");
    QTest::addColumn<QByteArray>("errorCode");
    const struct
    {
        int result;
        const char* classical;
        const char* errorCode;
    } rows[] = {
        {0, "Ok", "00"},   {200, "Sd", "01"}, {201, "No", "12"}, {202, "Er", "31"},
        {203, "Er", "32"}, {204, "Er", "33"}, {205, "Er", "11"}, {206, "Er", "34"},
        {207, "Er", "35"}, {208, "Er", "36"}, {209, "Er", "20"}, {210, "Er", "37"},
        {211, "Er", "38"}, {212, "Er", "21"}, {213, "Er", "39"}, {214, "Er", "40"},
        {215, "Sd", "41"}, {216, "Er", "42"}, {217, "Er", "43"}, {218, "Er", "44"},
        {219, "Er", "45"}, {220, "Er", "02"}, {221, "Er", "05"}, {222, "Er", "06"},
        {223, "Er", "09"}, {224, "Er", "07"}, {225, "No", "04"}, {226, "Er", "08"},
        {227, "Sd", "03"}, {228, "Er", "13"}, {229, "__", "46"}, {230, "Er", "10"},
        {231, "Er", "14"}, {232, "Er", "47"}, {233, "Er", "48"}, {42, "__", "10"},
        {234, "Er", "49"}, {199, "__", "10"}, {235, "__", "10"},
    };
    for (const auto& row : rows)
        QTest::addRow("%d", row.result)
            << row.result << QByteArray(row.classical) << QByteArray(row.errorCode);
}

void TestAnswerFile::statusCode()
{
    QFETCH(int, result);
    QFETCH(QByteArray, classical);
    QFETCH(QByteArray, errorCode);
    QCOMPARE(AnswerFile::statusCode(result, 0), classical);
    QCOMPARE(AnswerFile::statusCode(result, 2), classical);
    QCOMPARE(AnswerFile::statusCode(result, 1), errorCode);
}

void TestAnswerFile::answerPath_data()
{
    QTest::addColumn<bool>("fileMode");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("answerName");
    QTest::addColumn<QString>("commandFile");
    QTest::addColumn<QString>("expected");

    const QString cmd = QStringLiteral("/in/sale.txt");
    QTest::newRow("extended, file mode")
        << true << 2 << "/out" << cmd << "/out/answer_sale_261224_030405.txt";
    QTest::newRow("extended, file mode, command folder")
        << true << 2 << "" << cmd << "/in/answer_sale_261224_030405.txt";
    QTest::newRow("extended, folder mode") << false << 2 << "/out" << cmd << "/out/sale.rep";
    QTest::newRow("extended, folder mode, command folder")
        << false << 2 << "" << cmd << "/in/sale.rep";
    // The whole base name: files whose names end alike get answers of their own.
    QTest::newRow("extended, two dots") << false << 2 << "/out"
                                        << "/in/pos.1.txt"
                                        << "/out/pos.1.rep";
    QTest::newRow("extended, x.c.txt") << false << 2 << "/out"
                                       << "/in/x.c.txt"
                                       << "/out/x.c.rep";
    QTest::newRow("extended, y.c.txt") << false << 2 << "/out"
                                       << "/in/y.c.txt"
                                       << "/out/y.c.rep";
    QTest::newRow("extended, file mode, x.c.txt") << true << 2 << "/out"
                                                  << "/in/x.c.txt"
                                                  << "/out/answer_x.c_261224_030405.txt";
    QTest::newRow("extended, file mode, y.c.txt") << true << 2 << "/out"
                                                  << "/in/y.c.txt"
                                                  << "/out/answer_y.c_261224_030405.txt";
    QTest::newRow("extended, no dot") << true << 2 << "/out"
                                      << "/in/sale"
                                      << "/out/answer_sale_261224_030405.txt";
    QTest::newRow("extended, dotted folder") << false << 2 << ""
                                             << "/in/v1.2/sale.txt"
                                             << "/in/v1.2/sale.rep";
    QTest::newRow("date and time, file mode")
        << true << 1 << "/out" << cmd << "/out/261224_030405.txt";
    QTest::newRow("date and time, folder mode")
        << false << 1 << "" << cmd << "/in/261224_030405.rep";
    QTest::newRow("fixed path") << true << 0 << "/out/reply.txt" << cmd << "/out/reply.txt";
    QTest::newRow("fixed default") << true << 0 << "" << cmd << "/in/DEFANSW.TXT";
    QTest::newRow("fixed default, folder mode") << false << 0 << "" << cmd << "/in/DEFANSW.rep";
    QTest::newRow("fixed bare name") << true << 0 << "reply.txt" << cmd << "/in/reply.txt";
    QTest::newRow("fixed path, folder mode")
        << false << 0 << "/out/reply.txt" << cmd << "/out/reply.rep";
    // Only the name is cut: a dot in a folder once left a relative path.
    QTest::newRow("fixed path, dotted folder, folder mode")
        << false << 0 << "/home/u/.local/DEFANSW.TXT" << cmd << "/home/u/.local/DEFANSW.rep";
    QTest::newRow("fixed path, no extension, folder mode")
        << false << 0 << "/srv/a.b/reply" << cmd << "/srv/a.b/reply.rep";
    QTest::newRow("fixed bare name, two dots, folder mode")
        << false << 0 << "reply.v2.txt" << cmd << "/in/reply.v2.rep";
}

void TestAnswerFile::answerPath()
{
    QFETCH(bool, fileMode);
    QFETCH(int, option);
    QFETCH(QString, answerName);
    QFETCH(QString, commandFile);
    QFETCH(QString, expected);
    settings.ExecFileNameParam = fileMode;
    settings.AnswFileOpts = option;
    settings.AnswFileName = answerName;
    const QDateTime now(QDate(2026, 12, 24), QTime(3, 4, 5));
    QCOMPARE(AnswerFile::answerPath(commandFile, settings, now), expected);
}

void TestAnswerFile::uniqueAnswerPath_data()
{
    QTest::addColumn<bool>("fileMode");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("temp");
    QTest::addColumn<QStringList>("taken"); // names already in the folder (a Temp/ prefix: there)
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const QString stamp = QStringLiteral("261224_030405.txt");
    QTest::newRow("date and time, free") << true << 1 << false << QStringList{} << stamp << stamp;
    QTest::newRow("date and time, taken")
        << true << 1 << false << QStringList{stamp} << stamp << "261224_030405_1.txt";
    QTest::newRow("date and time, two taken")
        << true << 1 << false << QStringList{stamp, "261224_030405_1.txt"} << stamp
        << "261224_030405_2.txt";
    QTest::newRow("date and time, folder mode")
        << false << 1 << false << QStringList{"261224_030405.rep"} << "261224_030405.rep"
        << "261224_030405_1.rep";
    QTest::newRow("date and time, taken in Temp")
        << true << 1 << true << QStringList{"Temp/" + stamp} << stamp << "261224_030405_1.txt";
    QTest::newRow("extended, file mode")
        << true << 2 << false << QStringList{"answer_sale_" + stamp} << "answer_sale_" + stamp
        << "answer_sale_261224_030405_1.txt";
    // Names that are meant to be replaced by the next answer.
    QTest::newRow("extended, folder mode")
        << false << 2 << false << QStringList{"sale.rep"} << "sale.rep" << "sale.rep";
    QTest::newRow("fixed") << true << 0 << false << QStringList{"reply.txt"} << "reply.txt"
                           << "reply.txt";
}

// Answers stamped with the same second replaced each other.
void TestAnswerFile::uniqueAnswerPath()
{
    QFETCH(bool, fileMode);
    QFETCH(int, option);
    QFETCH(bool, temp);
    QFETCH(QStringList, taken);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Temp"))));
    for (const QString& file : taken) {
        QFile f(dir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    settings.ExecFileNameParam = fileMode;
    settings.AnswFileOpts = option;
    settings.AnswTempFile = temp;
    QCOMPARE(AnswerFile::uniqueAnswerPath(dir.filePath(name), settings), dir.filePath(expected));
}

void TestAnswerFile::tempTwin()
{
    QCOMPARE(AnswerFile::tempTwin(QStringLiteral("/out/sale.rep")),
             QStringLiteral("/out/Temp/sale.rep"));
    QCOMPARE(AnswerFile::tempTwin(QStringLiteral("sale.rep")), QStringLiteral("sale.rep"));
}

void TestAnswerFile::answerLine_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray sale = "S,1,______,_,__;Bread;1.20;\n";
    QTest::newRow("first success") << QByteArray("AB123456") << 0 << sale << 0 << QByteArray()
                                   << QByteArray() << QByteArray("S,1,123456,1,Ok;Bread;1.20;\n");
    QTest::newRow("answer data before the line end")
        << QByteArray("AB123456") << 0 << sale << 0 << QByteArray("12,34") << QByteArray()
        << QByteArray("S,1,123456,1,Ok;Bread;1.20;12,34\n");
    QTest::newRow("carriage return kept last")
        << QByteArray("AB123456") << 0 << QByteArray("S,1,______,_,__;x;\r\n") << 0
        << QByteArray("A") << QByteArray() << QByteArray("S,1,123456,1,Ok;x;A\r\n");
    QTest::newRow("failure classical")
        << QByteArray("AB123456") << 0 << sale << 224 << QByteArray() << QByteArray()
        << QByteArray("S,1,123456,_,Er;Bread;1.20;\n");
    QTest::newRow("failure error code")
        << QByteArray("AB123456") << 1 << sale << 224 << QByteArray() << QByteArray()
        << QByteArray("S,1,123456,_,07;Bread;1.20;\n");
    QTest::newRow("serial of seven") << QByteArray("1234567") << 0 << sale << 0 << QByteArray()
                                     << QByteArray() << QByteArray("S,1,------,1,Ok;Bread;1.20;\n");
    QTest::newRow("no serial") << QByteArray() << 0 << sale << 0 << QByteArray() << QByteArray()
                               << QByteArray("S,1,------,1,Ok;Bread;1.20;\n");
    QTest::newRow("status bytes") << QByteArray("AB123456") << 2 << sale << 0 << QByteArray("7")
                                  << QByteArray::fromHex("808088808080")
                                  << QByteArray("S,1,123456,1,Ok;Bread;1.20;7[808088808080]\n");
    QTest::newRow("status byte below 0x10")
        << QByteArray("AB123456") << 2 << sale << 0 << QByteArray()
        << QByteArray::fromHex("800880808080")
        << QByteArray("S,1,123456,1,Ok;Bread;1.20;[800880808080]\n");
    QTest::newRow("status bytes type without status")
        << QByteArray("AB123456") << 2 << sale << 0 << QByteArray() << QByteArray()
        << QByteArray("S,1,123456,1,Ok;Bread;1.20;\n");
    QTest::newRow("failure line of a file")
        << QByteArray("AB123456") << 0 << QByteArray("?,1,______,_,__;") << 227 << QByteArray()
        << QByteArray() << QByteArray("?,1,123456,_,Sd;");
    // F4 and F5 are the header's own: look-alikes in the DATA part stay as written.
    QTest::newRow("F4 empty, look-alike in data")
        << QByteArray("AB123456") << 0 << QByteArray("S,1,______,,__;a,_,b;\n") << 0 << QByteArray()
        << QByteArray() << QByteArray("S,1,123456,,Ok;a,_,b;\n");
    QTest::newRow("F5 empty, look-alike in data")
        << QByteArray("AB123456") << 0 << QByteArray("S,1,______,_,;x,__;\n") << 0 << QByteArray()
        << QByteArray() << QByteArray("S,1,123456,1,;x,__;\n");
    QTest::newRow("header fields empty, look-alikes in data")
        << QByteArray("AB123456") << 0 << QByteArray("S,1,,,;y,_,__;\n") << 224 << QByteArray()
        << QByteArray() << QByteArray("S,1,123456,,;y,_,__;\n");
    QTest::newRow("failure with status bytes type")
        << QByteArray("AB123456") << 2 << sale << 215 << QByteArray() << QByteArray()
        << QByteArray("S,1,123456,_,Sd;Bread;1.20; Virtual COM port removed\n");
    // A failed void names its cause in its text: the diagnostics do not say it again.
    QTest::newRow("failed void, cause said once")
        << QByteArray("AB123456") << 2
        << QByteArray("V,1,______,_,__;Receipt not voided: Comm. error\n") << 200 << QByteArray()
        << QByteArray() << QByteArray("V,1,123456,_,Sd;Receipt not voided: Comm. error\n");
    QTest::newRow("line without header")
        << QByteArray("AB123456") << 0 << QByteArray("Failed to open bon") << 230 << QByteArray()
        << QByteArray() << QByteArray("Failed to open bon");
}

void TestAnswerFile::answerLine()
{
    QFETCH(QByteArray, serial);
    QFETCH(int, type);
    QFETCH(QByteArray, line);
    QFETCH(int, result);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, expected);
    settings.AnswFileType = type;
    ScriptedChannel channel;
    DeviceIdentity identity;
    identity.serialNumber = serial;
    RunAnswerSink sink(channel);
    AnswerFile writer(sink, identity.serialNumber, settings);
    QCOMPARE(writer.answerLine(record(line, result, answer), status, {}), expected);
    QVERIFY(channel.sent.isEmpty());
}

void TestAnswerFile::rollingDigit()
{
    ScriptedChannel channel;
    DeviceIdentity identity;
    identity.serialNumber = "AB123456";
    RunAnswerSink sink(channel);
    AnswerFile writer(sink, identity.serialNumber, settings);
    QByteArray digits;
    for (int i = 0; i < 12; ++i) {
        const int result = i == 5 ? 204 : 0;
        const QByteArray line = writer.answerLine(record("1,1,______,_,__;\n", result), {}, {});
        digits += line.at(11);
    }
    QCOMPARE(digits, QByteArray("12345_678901"));
    QCOMPARE(writer.lineDigit(), quint8(1));

    CommandRecord special;
    special.special = 1;
    special.answer = "1;Bread;1.20";
    QCOMPARE(writer.answerLine(special, {}, {}), QByteArray("1;Bread;1.20\n"));

    CommandRecord made;
    made.deviceCommand = 48;
    made.data = "1,0000";
    QCOMPARE(writer.answerLine(made, {}, {}), QByteArray("48,1,123456,2,Ok;1,0000;"));
}

void TestAnswerFile::deviceErrorText_data()
{
    QTest::addColumn<int>("result174");
    QTest::addColumn<QByteArray>("answer174");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("text found") << 0 << QByteArray("42,Wrong password")
                                << QByteArray(" Wrong password");
    QTest::newRow("other code") << 0 << QByteArray("41,Wrong value") << QByteArray();
    QTest::newRow("longer code ending in it") << 0 << QByteArray("142,Wrong value")
                                              << QByteArray();
    QTest::newRow("empty text") << 0 << QByteArray("42,") << QByteArray(" ");
    QTest::newRow("exchange fails") << 200 << QByteArray() << QByteArray();
}

void TestAnswerFile::deviceErrorText()
{
    QFETCH(int, result174);
    QFETCH(QByteArray, answer174);
    QFETCH(QByteArray, tail);
    settings.AnswFileType = 2;
    ScriptedChannel channel;
    channel.reply(174, result174, answer174, QByteArray::fromHex("808080808080"));
    const QByteArray status = QByteArray::fromHex("A08080AA8080"); // error code 42
    DeviceIdentity identity;
    identity.serialNumber = "AB123456";
    RunAnswerSink sink(channel);
    AnswerFile writer(sink, identity.serialNumber, settings);
    const QByteArray expected = "S,1,123456,_,Er;x;" +
                                channel.link().resultText(204, false).toLatin1() +
                                "[A08080AA8080]" + tail + "\n";
    // The run asks the device for the text before it writes the line.
    const CommandRecord failed = record("S,1,______,_,__;x;\n", 204);
    const QByteArray text = readDeviceErrorText(channel, writer.deviceErrorCode(failed, status));
    QCOMPARE(writer.answerLine(failed, status, text), expected);
    QCOMPARE(channel.sent.size(), 1);
    QCOMPARE(channel.sent.at(0).first, 174);
    QCOMPARE(channel.sent.at(0).second, QByteArray("42"));
}

void TestAnswerFile::openErrorDiagnostics_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("separator"); // between the result text and the open error
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("failure line of a file")
        << QByteArray("?,1,______,_,__;") << 227 << QByteArray("?,1,123456,_,Sd;")
        << QByteArray(" - ") << QByteArray();
    QTest::newRow("success after the open error")
        << QByteArray("S,1,______,_,__;x;\r\n") << 0 << QByteArray("S,1,123456,1,Ok;x;A")
        << QByteArray(",") << QByteArray("\r\n");
}

void TestAnswerFile::openErrorDiagnostics()
{
    QFETCH(QByteArray, line);
    QFETCH(int, result);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, end);
    settings.AnswFileType = 2;
    ScriptedChannel channel;
    channel.link().openFailure = QStringLiteral(
        "Could not open communication device: /dev/no-such-tty - Error No such file or "
        "directory (2).");
    QVERIFY(!channel.link().open(QStringLiteral("/dev/no-such-tty"), 19200));
    QByteArray openError = channel.link().openError().toLatin1();
    QVERIFY(!openError.isEmpty());
    openError.replace('\r', QByteArray()).replace('\n', QByteArray());
    DeviceIdentity identity;
    identity.serialNumber = "AB123456";
    RunAnswerSink sink(channel);
    AnswerFile writer(sink, identity.serialNumber, settings);
    const QByteArray resultText =
        result == 0 ? QByteArray() : channel.link().resultText(quint16(result), false).toLatin1();
    QCOMPARE(writer.answerLine(record(line, result, result == 0 ? "A" : ""), {}, {}),
             head + resultText + separator + openError + end);
}

void TestAnswerFile::fileLifecycle_data()
{
    QTest::addColumn<bool>("temp");
    QTest::newRow("direct") << false;
    QTest::newRow("temp twin") << true;
}

void TestAnswerFile::fileLifecycle()
{
    QFETCH(bool, temp);
    QTemporaryDir dir;
    settings.AnswFileOpts = 0;
    settings.AnswFileName = dir.filePath(QStringLiteral("reply.txt"));
    settings.AnswTempFile = temp;
    const QString finalPath = settings.AnswFileName;
    const QString working = dir.filePath(temp ? "Temp/reply.txt" : "reply.txt");
    {
        QFile old(finalPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an answer of an earlier run\n");
    }
    ScriptedChannel channel;
    DeviceIdentity identity;
    identity.serialNumber = "AB123456";
    RunAnswerSink sink(channel);
    AnswerFile writer(sink, identity.serialNumber, settings);
    writer.prepareAnswerFile(dir.filePath(QStringLiteral("sale.txt")));
    QCOMPARE(writer.fileName(), finalPath);
    QCOMPARE(readAll(working), QByteArray());

    writer.writeAnswerLine(record("S,1,______,_,__;a;\n", 0), {}, {});
    writer.writeAnswerLine(record("S,2,______,_,__;b;\n", 0), {}, {});
    const QByteArray lines = "S,1,123456,1,Ok;a;\nS,2,123456,2,Ok;b;\n";
    QCOMPARE(readAll(working), lines);
    if (temp)
        QCOMPARE(readAll(finalPath), QByteArray("an answer of an earlier run\n"));

    writer.publishAnswerFile();
    QCOMPARE(readAll(finalPath), lines);
    QVERIFY(!temp || !QFile::exists(working));
    QVERIFY(channel.trayMessages.isEmpty());
}

void TestAnswerFile::folderCannotBeCreated()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("plainfile"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    settings.AnswFileOpts = 2;
    settings.AnswFileName = blocker + QStringLiteral("/answers");
    ScriptedChannel channel;
    DeviceIdentity identity;
    RunAnswerSink sink(channel);
    AnswerFile writer(sink, identity.serialNumber, settings);
    QStringList labels;
    writer.setLabelReporter([&labels](const QString& text) { labels.append(text); });
    writer.prepareAnswerFile(dir.filePath(QStringLiteral("sale.txt")));
    writer.writeAnswerLine(record("S,1,______,_,__;a;\n", 0), {}, {});
    writer.publishAnswerFile();
    QCOMPARE(channel.trayMessages,
             QStringList({"Error: Can't create Temp folder for answer file. Please check path.",
                          "Error: Can't create answer file. Please check path."}));
    QCOMPARE(labels, QStringList({"Can't create Temp folder for answer file. Please check path.",
                                  "Can't create answer file. Please check path."}));
}

QTEST_GUILESS_MAIN(TestAnswerFile)
#include "tst_answerfile.moc"
