#include "device/answerparser.h"
#include "device/frame.h"
#include "protocol/resultcode.h"

#include <QtTest>

namespace {

const QByteArray okStatus("\x80\x80\x80\x80\x80\x80", 6);

QByteArray answer(const QByteArray& data, const QByteArray& status = okStatus, quint8 seq = 0x30,
                  quint8 cmd = 0x4A)
{
    return Frame::buildAnswer(seq, cmd, data, status);
}

// An answer frame with the checked part given byte for byte and a correct checksum.
QByteArray withChecked(const QByteArray& checked)
{
    return QByteArray(1, Frame::Start) + checked + Frame::checksum(checked) +
           QByteArray(1, Frame::End);
}

QByteArray status(const char* hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

class TestAnswerParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void dataAndStatusOfAcceptedAnswer();
};

void TestAnswerParser::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("expectPassed");
    QTest::addColumn<bool>("checkPaper");
    QTest::addColumn<int>("expected");

    const QByteArray good = answer("P,123");
    QTest::newRow("accepted") << good << false << false << int(Result::Ok);
    QTest::newRow("garbage and SYN before the start")
        << QByteArray("\x15xyz\x16", 5) + good << false << false << int(Result::Ok);
    QTest::newRow("no start") << good.mid(1) << false << false << int(Result::ParseError);
    QTest::newRow("no terminator") << QByteArray("\x01\x2B\x30\x4A\x04\x80\x80\x80\x80\x80\x80\x03")
                                   << false << false << int(Result::ParseError);
    QByteArray noEnd = good;
    noEnd.chop(1);
    QTest::newRow("no end") << noEnd << false << false << int(Result::ParseError);
    QByteArray badSum = good;
    badSum[badSum.size() - 2] = char(badSum.at(badSum.size() - 2) ^ 1);
    QTest::newRow("checksum differs") << badSum << false << false << int(Result::ChecksumError);
    QTest::newRow("short checksum") << good.left(good.size() - 2) + QByteArray(1, Frame::End)
                                    << false << false << int(Result::ChecksumError);

    // Checked part: LEN SEQ CMD DATA 0x04 S0..S5 0x05.
    const QByteArray body = QByteArray("\x30\x4A", 2) + QByteArray(1, Frame::Separator) + okStatus +
                            QByteArray(1, Frame::Terminator);
    QTest::newRow("shortest accepted")
        << withChecked(char(0x2B) + body) << false << false << int(Result::Ok);
    QTest::newRow("LEN disagrees")
        << withChecked(char(0x2C) + body) << false << false << int(Result::ParseError);
    QTest::newRow("LEN 0xFF unchecked")
        << withChecked(char(0xFF) + body) << false << false << int(Result::Ok);
    QTest::newRow("LEN 0xFE checked")
        << withChecked(char(0xFE) + body) << false << false << int(Result::ParseError);
    QTest::newRow("LEN 0x1F unchecked")
        << withChecked(char(0x1F) + body) << false << false << int(Result::Ok);
    QTest::newRow("LEN 0x10 unchecked, longer frame")
        << withChecked(char(0x10) + QByteArray("\x30\x4AP,1,2", 7) + body.mid(2)) << false << false
        << int(Result::Ok);
    QTest::newRow("fewer than 11 checked bytes")
        << withChecked(QByteArray("\xFF\x30\x4A\x04\x80\x80\x80\x80\x80\x05", 10)) << false << false
        << int(Result::ParseError);
    QTest::newRow("other SEQ") << answer("", okStatus, 0x31) << false << false
                               << int(Result::WrongSequence);
    QTest::newRow("other CMD") << answer("", okStatus, 0x30, 0x4B) << false << false
                               << int(Result::WrongCommand);
    QTest::newRow("no separator") << withChecked(QByteArray(
                                         "\x2B\x30\x4A\x80\x80\x80\x80\x80\x80\x80\x05", 11))
                                  << false << false << int(Result::ParseError);
    QTest::newRow("five status bytes")
        << withChecked(QByteArray("\x2B\x30\x4AP\x04\x80\x80\x80\x80\x80\x05", 11)) << false
        << false << int(Result::StatusBytesError);
    QTest::newRow("status byte without bit 7")
        << answer("", status("808080807F80")) << false << false << int(Result::StatusBytesError);

    // Status evaluation.
    QTest::newRow("forbidden command")
        << answer("", status("A08280808080")) << false << false << int(Result::InvalidMode);
    QTest::newRow("invalid command")
        << answer("", status("A28280808080")) << false << false << int(Result::InvalidCommand);
    QTest::newRow("error with journal paper out")
        << answer("", status("A38284808080")) << false << false << int(Result::JournalPaperOut);
    QTest::newRow("syntax error") << answer("", status("A18080808080")) << false << false
                                  << int(Result::OperationFailed);
    QTest::newRow("receipt open counts as error")
        << answer("", status("A08088808080")) << false << false << int(Result::OperationFailed);
    QTest::newRow("error code in S3")
        << answer("", status("A08080C28080")) << false << false << int(Result::OperationFailed);
    QTest::newRow("general error alone")
        << answer("P", status("A08080808080")) << true << false << int(Result::Ok);
    QTest::newRow("error code without general error")
        << answer("", status("808080C28080")) << false << false << int(Result::Ok);
    QTest::newRow("paper low, paper checked")
        << answer("", status("A08081808080")) << false << true << int(Result::PaperOut);
    QTest::newRow("journal paper low, paper checked")
        << answer("", status("A08090808080")) << false << true << int(Result::PaperOut);
    QTest::newRow("paper low, not checked, passed")
        << answer("P", status("A08081808080")) << true << false << int(Result::Ok);
    QTest::newRow("paper out before the error bits")
        << answer("", status("A38281808080")) << false << true << int(Result::PaperOut);
    QTest::newRow("journal out, not checked")
        << answer("", status("A08084808080")) << false << false << int(Result::Ok);
    QTest::newRow("P expected, empty data")
        << answer("") << true << false << int(Result::NotPassed);
    QTest::newRow("P expected, other data")
        << answer("F,1") << true << false << int(Result::NotPassed);
    QTest::newRow("P expected and given") << answer("P") << true << true << int(Result::Ok);
}

void TestAnswerParser::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, expectPassed);
    QFETCH(bool, checkPaper);
    QFETCH(int, expected);
    QByteArray data;
    QByteArray statusOut;
    const AnswerCheck check{expectPassed, checkPaper, 0x4A, 0x30};
    QCOMPARE(int(parseAnswer(text, check, data, statusOut)), expected);
}

void TestAnswerParser::dataAndStatusOfAcceptedAnswer()
{
    QByteArray data;
    QByteArray statusOut;
    const QByteArray s = status("80C08082808F");
    const QByteArray text = answer("12345678,ABC", s, 0xFF, 0x5A);
    QCOMPARE(int(parseAnswer(text, {false, false, 0x5A, 0xFF}, data, statusOut)), int(Result::Ok));
    QCOMPARE(data, QByteArray("12345678,ABC"));
    QCOMPARE(statusOut, s);
}

QTEST_APPLESS_MAIN(TestAnswerParser)
#include "tst_answerparser.moc"
